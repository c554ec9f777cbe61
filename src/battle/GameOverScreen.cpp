/*
 * Builds the result screen in code and wires it up: each widget that changes later is stored in a
 * field of the controller, its popup or the hub, and the buttons call back into them. The
 * controller is made first, because the builders write into it. Panels, animations and level-up
 * marks start hidden and the result's buttons start off, so nothing shows or reacts until the
 * controller's sequence turns it on. Reward entries and popup rows are not built here but handed
 * over as factories, to be made when the result is known.
 */
#include "battle/GameOverScreen.h"

#include <memory>
#include <string>

#include "battle/GameManager.h"
#include "battle/GameOverController.h"
#include "battle/GameOver_MoreInformation.h"
#include "battle/GameOver_MoreInformation_Ant.h"
#include "battle/GameOver_MoreInformation_Scroll.h"
#include "battle/GameOver_RewardItem.h"
#include "battle_systems/ScreenWidgets.h"
#include "core/data/LanguageManager.h"
#include "core/ui/CanvasGroupController.h"
#include "engine/Animator.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace {

using engine::Vec2;

// Text ids, looked up once while the screen is built; the labels keep the words they were given
// then.
constexpr int kRetryText = 10208;
constexpr int kNextText = 510;
constexpr int kHomeText = 10209;
constexpr int kInfoText = 10104;
constexpr int kOkText = 9001;
constexpr int kVictoryText = 10232;
constexpr int kDefeatText = 10233;
constexpr int kLevelUpText = 10234;
constexpr int kCanvasOrder = 30;      // over the battle screen, the hand and the commander choice
constexpr int kWaitCanvasOrder = 40;  // over everything while a save runs
// Shared by the victory and defeat animations.
constexpr float kAnimationSeconds = 1.5f;
// Also gives the reward row its height, so entries and row stay in step.
constexpr Vec2 kRewardSize{96, 96};
const engine::Color kShade{0, 0, 0, 0.7f};
const engine::Color kPanel{0.12f, 0.14f, 0.2f, 1};
const engine::Color kButton{0.85f, 0.35f, 0.25f, 1};
const engine::Color kGold{1, 0.85f, 0.3f, 1};
const engine::Color kBarBack{0.05f, 0.05f, 0.08f, 1};
// The statistics popup's captions: red jelly spent and gained, jelly pieces spent and gained; ants; scrolls.
constexpr int kMoneyCaptions[] = {10510, 10511, 10512, 10513};
constexpr int kAntsCaption = 10514;
constexpr int kScrollsCaption = 10515;

using widgets::Label;
using widgets::Node;
using widgets::Picture;

// Covers the parent whatever its size. It comes back active, so a caller that wants it hidden at
// first must switch it off.
engine::Object* FullScreen(engine::Object* parent, const std::string& name, engine::Color color) {
  engine::Object* o = engine::UI::CreateObject(name, parent);
  engine::RectTransform::Of(o)->Stretch();
  o->AddComponent<engine::Image>()->color = color;  // takes the touches meant for what lies below
  return o;
}

// The image gives the button its face and the area that takes the press, and the label spans the
// same size. Callbacks passed here hold plain pointers, so the controller or popup they name must
// live as long as the button.
engine::Button* Press(engine::Object* parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text,
                      std::function<void()> onClick) {
  engine::Object* o = Node(parent, name, at, size);
  o->AddComponent<engine::Image>()->color = kButton;
  Label(o, "Text", {0, 0}, size, 24, text);
  auto* button = o->AddComponent<engine::Button>();
  button->onClick.AddListener(std::move(onClick));
  return button;
}

/// A one-state animation of the given picture, played once.
engine::Animator* Build_Animation(engine::Object* canvas, const std::string& state) {
  engine::Object* o = Node(canvas, state + "Animation", {0, 60}, {640, 240});
  // Lets touches through, so the picture does not block what lies beneath it while it plays.
  o->AddComponent<engine::Image>()->raycastTarget = false;
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = state;
  controller->defaultState = state;
  // One clip, named like the state, that lasts kAnimationSeconds and does not loop.
  controller->states.push_back({state, {state}, kAnimationSeconds, false});
  auto* animator = o->AddComponent<engine::Animator>();
  animator->SetController(controller);
  animator->unscaledTime = true;  // the result is paced in unscaled time
  // Stays hidden until the result is known, since both the victory and the defeat animation are
  // built.
  o->SetActive(false);
  return animator;
}

// Without a name the view's m_nameText stays null, as in the account's block, so code that fills a
// view must check it. Positions inside are relative to the block.
GameOverExpView Build_ExpBlock(engine::Object* panel, const std::string& name, Vec2 at, bool withName) {
  engine::Object* o = Node(panel, name, at, {520, 120});
  o->AddComponent<engine::Image>()->color = kPanel;
  GameOverExpView view;
  view.m_picture = Picture(o, "Picture", {-200, 0}, {96, 96}, engine::Color::White());
  if (withName) view.m_nameText = Label(o, "Name", {20, 36}, {300, 30}, 22);
  view.m_levelText = Label(o, "Level", {-90, 36}, {120, 30}, 22);
  view.m_gainText = Label(o, "Gain", {170, 36}, {160, 30}, 20);
  view.m_gainText->color = kGold;
  // Has the same place and size as the bar, so the part not yet filled shows as this darker back.
  Picture(o, "BarBack", {50, -10}, {380, 20}, kBarBack);
  view.m_progressBar = Picture(o, "Bar", {50, -10}, {380, 20}, kGold);
  // The fill amount that GameOverExpBar sets has an effect on a Filled image only; with another
  // type the bar would look full all the time.
  view.m_progressBar->type = engine::Image::Type::Filled;
  view.m_progressText = Label(o, "Progress", {50, -40}, {380, 26}, 18);
  // The object is kept, not the image, so that switching it on at a level-up brings its caption
  // along.
  view.m_levelUpMark = Picture(o, "LevelUp", {-200, 50}, {80, 28}, engine::Color::White(), "LevelUp")->gameObject();
  Label(view.m_levelUpMark, "Text", {0, 0}, {80, 28}, 16, LanguageManager::Get_Text(kLevelUpText));
  view.m_levelUpMark->SetActive(false);
  return view;
}

// The place given is 0, 0 because the row's layout group positions the entries.
GameOver_RewardItem* Build_RewardItem(engine::Object* content) {
  engine::Object* o = Node(content, "RewardItem", {0, 0}, kRewardSize);
  o->AddComponent<engine::Image>()->color = kPanel;
  auto* item = o->AddComponent<GameOver_RewardItem>();
  item->m_itemImage = Picture(o, "Item", {0, 6}, {72, 72}, engine::Color::White());
  item->m_numText = Label(o, "Num", {0, -34}, {96, 24}, 18);
  item->m_cornerImage = Picture(o, "Corner", {32, 32}, {32, 32}, engine::Color::White());
  item->m_cornerText = Label(o, "CornerText", {-24, 34}, {56, 20}, 14);
  // Returned hidden, as RewardItemFactory promises, so an entry can be filled before it is
  // revealed.
  o->SetActive(false);
  return item;
}

// The size matches the cell of the popup's ant grid; change the two together.
GameOver_MoreInformation_Ant* Build_AntRow(engine::Object* content) {
  engine::Object* o = Node(content, "AntRow", {0, 0}, {80, 96});
  auto* row = o->AddComponent<GameOver_MoreInformation_Ant>();
  row->m_gradeImage = Picture(o, "Grade", {0, 8}, {80, 80}, engine::Color::White());
  // Smaller than the grade picture behind it, 68 in 80, which leaves a rim of 6 showing the grade
  // on each side.
  row->m_antImage = Picture(o, "Icon", {0, 8}, {68, 68}, engine::Color::White());
  // The stars lie on one spot and differ by picture, "Star_0" onwards. None is hidden here, so the
  // choice of star is left to the row.
  for (size_t i = 0; i < row->m_arrStarObj.size(); ++i)
    row->m_arrStarObj[i] = Picture(o, "Star_" + std::to_string(i), {-28, 40}, {20, 20}, kGold, "Star_" + std::to_string(i))->gameObject();
  row->m_countText = Label(o, "Count", {0, -40}, {80, 20}, 16);
  return row;
}

GameOver_MoreInformation_Scroll* Build_ScrollRow(engine::Object* content) {
  engine::Object* o = Node(content, "ScrollRow", {0, 0}, {400, 56});
  auto* row = o->AddComponent<GameOver_MoreInformation_Scroll>();
  row->m_gradeImage = Picture(o, "Grade", {-170, 0}, {52, 52}, engine::Color::White());
  // 44 in 52 leaves a rim of 4 in which the grade picture shows.
  row->m_scrollImage = Picture(o, "Picture", {-170, 0}, {44, 44}, engine::Color::White());
  row->m_nameText = Label(o, "Name", {0, 0}, {260, 40}, 18);
  row->m_countText = Label(o, "Count", {170, 0}, {60, 40}, 18);
  return row;
}

// Fixed captions and counters stand on the left, the ant and scroll lists on the right. The lists
// start empty and get their rows through the two factories.
GameOver_MoreInformation* Build_MoreInformation(engine::Object* panel) {
  engine::Object* o = Node(panel, "MoreInformation", {0, 0}, {900, 600});
  o->AddComponent<engine::Image>()->color = kPanel;
  auto* popup = o->AddComponent<GameOver_MoreInformation>();
  // These names, the fields below and kMoneyCaptions are matched by index, so a new entry must go
  // into all three at the same place and the loop's count must follow.
  const char* money[] = {"UseRedJelly", "ObtainRedJelly", "UseJellyPiece", "ObtainJellyPiece"};
  engine::Text** moneyTexts[] = {&popup->m_useRedJellyText, &popup->m_obtainRedJellyText,
                                 &popup->m_useJellyPieceText, &popup->m_obtainJellyPieceText};
  for (int i = 0; i < 4; ++i) {
    // Rows go down by 40 from 240: index 2 is "UseJellyPiece" with caption 10512 at height 160,
    // and the last row is at 120.
    const float y = 240.0f - 40 * i;
    Label(o, std::string(money[i]) + "_Caption", {-320, y}, {220, 32}, 20, LanguageManager::Get_Text(kMoneyCaptions[i]),
          engine::TextAnchor::MiddleLeft);
    *moneyTexts[i] = Label(o, money[i], {-150, y}, {110, 32}, 20, "", engine::TextAnchor::MiddleRight);
  }
  // Starts at 60, below the last money row at 120, and follows the size of the popup's array.
  for (size_t i = 0; i < popup->m_arrKillText.size(); ++i)
    popup->m_arrKillText[i] = Label(o, "Kill_" + std::to_string(i), {-330, 60.0f - 40 * i}, {200, 32}, 20);
  Label(o, "AntCaption", {150, 270}, {520, 28}, 20, LanguageManager::Get_Text(kAntsCaption));
  engine::Object* ants = Node(o, "AntContent", {150, 120}, {520, 260});
  // At a cell width of 80, no more than six ants fit side by side in the 520 of the content area.
  auto* grid = ants->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {80, 96};
  popup->m_antContent = ants;
  popup->m_antRowFactory = Build_AntRow;
  Label(o, "ScrollCaption", {150, -30}, {520, 28}, 20, LanguageManager::Get_Text(kScrollsCaption));
  engine::Object* scrolls = Node(o, "ScrollContent", {150, -170}, {520, 240});
  scrolls->AddComponent<engine::VerticalLayoutGroup>();
  popup->m_scrollContent = scrolls;
  popup->m_scrollRowFactory = Build_ScrollRow;
  // Closing is handled by the popup itself and does not pass through the controller.
  Press(o, "Button_Close", {410, 260}, {64, 48}, "X", [popup] { popup->OnClick_Close(); });
  o->SetActive(false);
  return popup;
}

void Build_Buttons(engine::Object* panel, GameOverController* result) {
  result->m_retryButton = Press(panel, "Button_Retry", {-260, -290}, {220, 72}, LanguageManager::Get_Text(kRetryText), [result] {
    result->OnClick_Retry();
  });
  // A child of the button, so the cost disappears with it when Check_NextStage hides the button in
  // the tutorial.
  result->m_retryCostText = Label(result->m_retryButton->gameObject(), "Cost", {70, -24}, {80, 24}, 18);
  result->m_nextStageButton = Press(panel, "Button_NextStage", {0, -290}, {220, 72}, LanguageManager::Get_Text(kNextText), [result] {
    result->OnClick_NextStage();
  });
  engine::Object* next = result->m_nextStageButton->gameObject();
  // The lock and the cost group are opposites: Set_NextStage shows the lock when the way is shut
  // and the cost when it is open.
  result->m_nextStageLockObj = Picture(next, "Lock", {-80, 0}, {40, 40}, engine::Color::White(), "Icon_Lock")->gameObject();
  result->m_nextStageCostObj = Node(next, "CostGroup", {70, -24}, {80, 24});
  result->m_nextStageCostText = Label(result->m_nextStageCostObj, "Cost", {0, 0}, {80, 24}, 18);
  result->m_homeButton = Press(panel, "Button_Home", {260, -290}, {220, 72}, LanguageManager::Get_Text(kHomeText), [result] { result->OnClick_Home(); });
  // Beside the result's title, inside a 4:3 screen too.
  result->m_moreInformationButton = Press(panel, "Button_MoreInformation", {340, 270}, {160, 48}, LanguageManager::Get_Text(kInfoText), [result] {
    result->OnClick_MoreInformation();
  });
  // Starts each button off; Show_Buttons turns them on when the save completes. Without this they
  // could be pressed while the result is still being granted.
  for (engine::Button* button : {result->m_retryButton, result->m_nextStageButton, result->m_homeButton,
                                 result->m_moreInformationButton})
    button->interactable = false;
}

// The shade fills the panel and takes touches, so the buttons below cannot be pressed until the
// player confirms. Check_NextStage sets the preview picture when it opens this.
void Build_NewStagePanel(engine::Object* panel, GameOverController* result) {
  engine::Object* o = FullScreen(panel, "NewStagePanel", kShade);
  result->m_newStageImage = Picture(o, "Preview", {0, 40}, {640, 360}, engine::Color::White());
  Press(o, "Button_NewStage_Confirm", {0, -240}, {220, 64}, LanguageManager::Get_Text(kOkText), [result] { result->OnClick_NewStage_Confirm(); });
  result->m_newStagePanel = o;
  o->SetActive(false);
}

// Fills in the controller's remaining widgets from top to bottom: banner, stage line, experience
// blocks, reward row, gold counter and buttons.
void Build_ResultPanel(engine::Object* canvas, GameOverController* result) {
  engine::Object* panel = engine::UI::CreateObject("ResultPanel", canvas);
  engine::RectTransform::Of(panel)->Stretch();
  panel->AddComponent<engine::CanvasGroup>();
  result->m_resultPanel = panel->AddComponent<CanvasGroupController>();
  // Both banners are built on the same spot, so just one of them may be active for a result.
  result->m_victoryObj = Picture(panel, "Victory", {0, 270}, {420, 110}, engine::Color::White(), "Victory")->gameObject();
  result->m_defeatObj = Picture(panel, "Defeat", {0, 270}, {420, 110}, engine::Color::White(), "Defeat")->gameObject();
  // The banners' words are labels over their pictures, so that they read in the player's language.
  Label(result->m_victoryObj, "Text", {0, 0}, {420, 110}, 56, LanguageManager::Get_Text(kVictoryText));
  Label(result->m_defeatObj, "Text", {0, 0}, {420, 110}, 56, LanguageManager::Get_Text(kDefeatText));
  result->m_stageNumText = Label(panel, "StageNum", {-380, 190}, {200, 40}, 30);
  result->m_stageNumText->color = kGold;
  result->m_stageNameText = Label(panel, "StageName", {-140, 190}, {300, 40}, 26);
  result->m_playTimeText = Label(panel, "PlayTime", {300, 190}, {240, 40}, 26);
  // Blocks of 520 centred at -290 and 290 leave a gap of 60 between them.
  result->m_accountView = Build_ExpBlock(panel, "Account", {-290, 80}, false);
  result->m_commanderView = Build_ExpBlock(panel, "Commander", {290, 80}, true);
  // Nine entries of 96 with gaps of 12 take 960 of the 1000 width; a tenth would need 1068.
  engine::Object* rewards = Node(panel, "RewardContent", {0, -70}, {1000, kRewardSize.y});
  auto* row = rewards->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 12;
  row->childAlignment = engine::TextAnchor::MiddleCenter;
  result->m_rewardContent = rewards;
  result->m_rewardItemFactory = Build_RewardItem;
  Picture(panel, "GoldIcon", {-70, -180}, {40, 40}, engine::Color::White(), "Gold");
  result->m_earnGoldText = Label(panel, "EarnGold", {40, -180}, {180, 40}, 28);
  result->m_earnGoldText->color = kGold;
  // What the counter shows before the gold has been counted.
  result->m_earnGoldText->text = "0";
  Build_Buttons(panel, result);
  // Built after the buttons, like the popup below, so that both lie over them.
  Build_NewStagePanel(panel, result);
  result->m_moreInformation = Build_MoreInformation(panel);
  panel->SetActive(false);
}

// Has a canvas of its own above the result's, 40 over 30, so it covers the result's buttons as
// well. The hub opens and closes it, for the save and on entering a stage.
engine::Object* Build_WaitPanel() {
  engine::Object* canvas = engine::UI::CreateCanvas("WaitCanvas", kWaitCanvasOrder);
  engine::Object* wait = FullScreen(canvas, "WaitPanel", {0, 0, 0, 0.4f});
  Label(wait, "Text", {0, 0}, {400, 60}, 28, "...");
  wait->SetActive(false);
  return wait;
}

}  // namespace

GameOverController* Build_GameOverScreen(GameManager& hub, GameOverControllerMaker make) {
  engine::Object* canvas = engine::UI::CreateCanvas("GameOverCanvas", kCanvasOrder);
  // An empty maker gives the plain controller. A maker that is passed must return a controller and
  // not null, since the result is used at once without a check.
  GameOverController* result = make ? make(canvas) : canvas->AddComponent<GameOverController>();
  // Made before the animations and the result panel, so it darkens the battle but not them.
  engine::Object* dim = FullScreen(canvas, "DimPanel", kShade);
  dim->SetActive(false);
  result->m_dimPanel = dim;
  result->m_victoryAnimator = Build_Animation(canvas, "Victory");
  result->m_defeatAnimator = Build_Animation(canvas, "Defeat");
  Build_ResultPanel(canvas, result);
  // Given to the hub once the widgets are in place, so the hub does not hold a half-built screen.
  hub.m_gameOverController = result;
  // A wait panel the hub already has is kept, so building this screen does not add a second one.
  if (!hub.m_waitPanel) hub.m_waitPanel = Build_WaitPanel();
  return result;
}
