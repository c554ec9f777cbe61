/*
 * Builds the commander choice screen as a tree of engine objects and stores pointers to the parts
 * in the fields of the controller, the detail panel, the tiles and the cards.
 * Build_CommanderScreen makes the canvas and the controller first, because the later builders
 * write into that controller and capture it in button callbacks. Tiles and start cards are not
 * made up front: their builders are handed over as factories. Pieces that start hidden are
 * switched off once their children exist, and nothing here switches them on again.
 */
#include "battle_systems/CommanderScreen.h"

#include <string>

#include "battle_systems/CommandPanel.h"
#include "battle_systems/CommanderController.h"
#include "battle_systems/CommanderDetailPanel.h"
#include "battle_systems/CommanderStartCardObject.h"
#include "battle_systems/CommanderUnitDetail.h"
#include "battle_systems/ScreenWidgets.h"
#include "core/data/LanguageManager.h"
#include "core/ui/CanvasGroupController.h"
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

// Text ids for LanguageManager. The strings are fetched while the screen is built and nothing here
// refreshes them later.
constexpr int kOkText = 9001;
constexpr int kConfirmText = 10223;
constexpr int kCanvasOrder = 20;  // over the battle screen and the hand
// Shared by the tiles, the spacer in their row and the result tile, so one can stand in for
// another without a jump in size.
constexpr Vec2 kTileSize{220, 300};
constexpr Vec2 kStartCardSize{64, 64};
// Number of characteristic icons; the index handed to OnClick_Characteristic runs from 0 to 5.
constexpr int kUniqueIcons = 6;
// What the skill explanation's three numbers are: red jelly, jelly pieces, cooldown in seconds.
constexpr int kSkillCostCaptions[] = {104, 105, 10516};
const engine::Color kShade{0, 0, 0, 0.85f};
const engine::Color kPanel{0.12f, 0.14f, 0.2f, 1};
const engine::Color kButton{0.85f, 0.35f, 0.25f, 1};
const engine::Color kGold{1, 0.85f, 0.3f, 1};

using widgets::Label;
using widgets::Node;
using widgets::Picture;

// Takes no size because the stretched rect follows its parent.
engine::Object* FullScreen(engine::Object* parent, const std::string& name) {
  engine::Object* o = engine::UI::CreateObject(name, parent);
  engine::RectTransform::Of(o)->Stretch();
  return o;
}

using widgets::Fader;

// A labelled button: a coloured background, a text as large as the button and the click handler.
// Callbacks passed in here capture raw pointers, so the captured component must live as long as
// the button; the callers put both in the same screen tree.
engine::Object* Press(engine::Object* parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text,
                      std::function<void()> onClick) {
  engine::Object* o = Node(parent, name, at, size);
  o->AddComponent<engine::Image>()->color = kButton;
  Label(o, "Text", {0, 0}, size, 24, text);
  o->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
  return o;
}

// Factory for one commander tile. The {0, 0} position is a placeholder, since the row made in
// Build_List has a layout group that arranges its children.
CommandPanel* Build_Tile(engine::Object* container) {
  engine::Object* o = Node(container, "CommandPanel", {0, 0}, kTileSize);
  auto* tile = o->AddComponent<CommandPanel>();
  o->AddComponent<engine::Image>()->color = kPanel;
  tile->m_commanderImage = Picture(o, "Portrait", {0, 10}, {200, 260}, engine::Color::White());
  tile->m_lockImage = Picture(o, "Lock", {0, 10}, {80, 80}, engine::Color::White(), "Icon_Lock");
  tile->m_moreInfoParentTr = Node(o, "MoreInfo", {80, 120}, {0, 0});
  // A tile has two buttons: this small child opens the detail, while the one added to the tile
  // object itself selects the commander.
  tile->m_detailBtnObj = Press(o, "DetailBtn", {80, 120}, {48, 48}, "i", [tile] { tile->OnClick_Detail(); });
  o->AddComponent<engine::Button>()->onClick.AddListener([tile] { tile->OnClick_Select(); });
  return tile;
}

// Factory for one start card, sized to match the grid cell in the detail panel.
CommanderStartCardObject* Build_StartCard(engine::Object* container) {
  engine::Object* o = Node(container, "StartCard", {0, 0}, kStartCardSize);
  auto* card = o->AddComponent<CommanderStartCardObject>();
  card->m_bgImage = o->AddComponent<engine::Image>();
  card->m_antImage = Picture(o, "Icon", {0, 4}, {52, 52}, engine::Color::White());
  card->m_numText = Label(o, "Num", {18, -22}, {40, 20}, 16);
  o->AddComponent<engine::Button>()->onClick.AddListener([card] { card->OnClick_Open_Detail(); });
  // The card is returned hidden, so the caller of the factory has to switch it on after filling
  // it.
  o->SetActive(false);
  return card;
}

// Builds the unit card that opens from the detail panel. Each background picture is created before
// the label on the same spot, which keeps the text the later sibling; keep that order when adding
// elements.
CommanderUnitDetail* Build_UnitDetail(engine::Object* parent) {
  engine::Object* o = Node(parent, "UnitDetail", {0, 0}, {320, 460});
  o->AddComponent<engine::Image>()->color = kPanel;
  auto* card = o->AddComponent<CommanderUnitDetail>();
  const engine::Color white = engine::Color::White();
  card->m_cardBgImage = Picture(o, "CardBG", {0, 0}, {320, 460}, white);
  card->m_populationBgImage = Picture(o, "PopulationBG", {-130, 200}, {40, 40}, white);
  card->m_populationText = Label(o, "Population", {-130, 200}, {40, 40}, 20);
  card->m_nameBgImage = Picture(o, "NameBG", {20, 200}, {250, 40}, white);
  card->m_nameText = Label(o, "Name", {20, 200}, {240, 34}, 22);
  card->m_unitBgImage = Picture(o, "UnitBG", {0, 95}, {300, 150}, white);
  // Just an empty holder for the figure; nothing is put in it while the card is built.
  card->m_skeletonHolder = Node(o, "Figure", {0, 90}, {140, 130});
  card->m_attackTypeImage = Picture(o, "AttackType", {125, 145}, {32, 32}, white);
  card->m_classImage = Picture(o, "ClassIcon", {-125, 145}, {32, 32}, white);
  card->m_classText = Label(o, "Class", {-70, -5}, {140, 26}, 18);
  card->m_costText = Label(o, "Cost", {80, -5}, {120, 26}, 20);
  card->m_costText->color = kGold;
  card->m_expBgImage = Picture(o, "SkillBG", {0, -70}, {300, 88}, white);
  card->m_skillText = Label(o, "Skill", {0, -70}, {290, 80}, 14);
  card->m_hpText = Label(o, "Hp", {-80, -135}, {140, 26}, 18);
  card->m_atkText = Label(o, "Atk", {80, -135}, {140, 26}, 18);
  card->m_phyDefText = Label(o, "PhyDef", {-80, -168}, {140, 26}, 18);
  card->m_magDefText = Label(o, "MagDef", {80, -168}, {140, 26}, 18);
  Press(o, "CloseBtn", {0, -208}, {160, 40}, LanguageManager::Get_Text(kOkText), [card] { card->OnClick_Close(); });
  o->SetActive(false);
  return card;
}

// Builds the two explanation bubbles, both hidden. Their {0, 0} position is provisional, as a
// bubble is meant to stand beside the icon that was tapped.
void Build_Explanations(engine::Object* o, CommanderDetailPanel* panel) {
  panel->m_skillExpPanel = Node(o, "SkillExp", {0, 0}, {360, 180});
  panel->m_skillExpPanel->AddComponent<engine::Image>()->color = kShade;
  panel->m_skillNameText = Label(panel->m_skillExpPanel, "Name", {0, 65}, {340, 30}, 22);
  panel->m_skillExpText = Label(panel->m_skillExpPanel, "Exp", {0, 12}, {340, 70}, 16);
  // The captions are indexed by the same i, so the array of cost texts must not grow past the
  // three entries of kSkillCostCaptions.
  for (size_t i = 0; i < panel->m_arrSkillCostText.size(); ++i) {
    // Centres three columns on the bubble: x is -115, 0 and 115, and captions 112 wide leave a gap
    // of 3 between them.
    const float x = -115.0f + 115 * static_cast<float>(i);
    Label(panel->m_skillExpPanel, "CostCaption_" + std::to_string(i), {x, -42}, {112, 22}, 14,
          LanguageManager::Get_Text(kSkillCostCaptions[i]));
    panel->m_arrSkillCostText[i] = Label(panel->m_skillExpPanel, "Cost_" + std::to_string(i), {x, -68}, {100, 26}, 18);
  }
  panel->m_skillExpPanel->SetActive(false);
  panel->m_characteristicExpPanel = Node(o, "CharacteristicExp", {0, 0}, {360, 120});
  panel->m_characteristicExpPanel->AddComponent<engine::Image>()->color = kShade;
  panel->m_characteristicExpText = Label(panel->m_characteristicExpPanel, "Exp", {0, 0}, {340, 100}, 16);
  panel->m_characteristicExpPanel->SetActive(false);
}

// Builds the detail panel and hides it. The bubbles and then the unit card are added last, which
// makes them later siblings than the icons they may overlap.
CommanderDetailPanel* Build_DetailPanel(engine::Object* parent) {
  engine::Object* o = Node(parent, "DetailPanel", {0, 0}, {1000, 620});
  o->AddComponent<engine::Image>()->color = kPanel;
  auto* panel = o->AddComponent<CommanderDetailPanel>();
  panel->m_commanderImage = Picture(o, "Portrait", {-360, 120}, {220, 300}, engine::Color::White());
  panel->m_levelText = Label(o, "Level", {-360, -60}, {200, 32}, 24);
  panel->m_expPercentText = Label(o, "ExpPercent", {-360, -100}, {200, 26}, 18);
  panel->m_expProgressImage = Picture(o, "ExpBar", {-360, -130}, {200, 16}, kGold);
  // A filled image can show a fraction of itself, which is what lets the bar follow the
  // experience.
  panel->m_expProgressImage->type = engine::Image::Type::Filled;
  panel->m_expProgressText = Label(o, "ExpProgress", {-360, -160}, {220, 26}, 16);
  for (size_t i = 0; i < panel->m_arrSkillImage.size(); ++i) {
    // Icons start at x -160 and stand 100 apart; being 80 wide, they leave a gap of 20.
    engine::Image* icon = Picture(o, "Skill_" + std::to_string(i), {-160.0f + 100 * i, 220}, {80, 80},
                                  engine::Color::White());
    // Set explicitly so that the icon can receive taps, whatever Picture chose for it.
    icon->raycastTarget = true;
    // The index is captured by value, so each icon keeps its own; a reference would dangle once
    // the loop ends.
    icon->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([panel, i] {
      panel->OnClick_Skill(static_cast<int>(i));
    });
    panel->m_arrSkillImage[i] = icon;
  }
  for (int i = 0; i < kUniqueIcons; ++i) {
    engine::Image* icon = Picture(o, "Characteristic_" + std::to_string(i), {-160.0f + 80 * i, 110}, {64, 64},
                                  engine::Color::White());
    icon->raycastTarget = true;
    icon->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([panel, i] {
      panel->OnClick_Characteristic(i);
    });
    // Appended in loop order, so an icon's place in the list equals the index its button reports.
    panel->m_arrUniqueCharacteristicImage.push_back(icon);
  }
  engine::Object* cards = Node(o, "StartCards", {130, -140}, {600, 160});
  auto* grid = cards->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = kStartCardSize;
  panel->m_startCardParent = cards;
  panel->m_startCardFactory = Build_StartCard;
  Press(o, "CloseBtn", {440, 270}, {80, 48}, "X", [panel] { panel->OnClick_Close(); });
  Build_Explanations(o, panel);
  panel->m_commanderUnitDetail = Build_UnitDetail(o);
  o->SetActive(false);
  return panel;
}

// Builds the tile row and the OK button, and gives the controller the factory with which it fills
// the row.
void Build_List(engine::Object* screen, CommanderController* choice) {
  engine::Object* list = Node(screen, "CommandList", {0, 40}, {1000, 340});
  choice->m_commandListPanel = Fader(list);
  engine::Object* tiles = Node(list, "Tiles", {0, 0}, {1000, kTileSize.y});
  auto* row = tiles->AddComponent<engine::HorizontalLayoutGroup>();
  // Four tiles fit the row exactly: 4 * 220 + 3 * 40 = 1000. A fifth would need a wider row or
  // smaller spacing.
  row->spacing = 40;
  row->childAlignment = engine::TextAnchor::MiddleCenter;
  choice->m_commandPanelParent = tiles;
  // An empty, tile-sized child of the same row, able to hold a tile's room when it is switched on.
  choice->m_spaceTile = Node(tiles, "SpaceTile", {0, 0}, kTileSize);
  choice->m_spaceTile->SetActive(false);
  choice->m_tileFactory = Build_Tile;
  // Parented to the screen and not to the list, so fading the list panel does not take the button
  // with it.
  choice->m_okBtnObj = Press(screen, "OkBtn", {0, -250}, {220, 64}, LanguageManager::Get_Text(kOkText), [choice] {
    choice->OnClick_CommanderSelect_Ok();
  });
}

void Build_Result(engine::Object* screen, CommanderController* choice) {
  engine::Object* result = FullScreen(screen, "ResultPanel");
  choice->m_resultPanel = Fader(result);
  // The result panel covers the whole screen and is created after the list, so it must let touches
  // through or it would swallow presses meant for the tiles and the OK button.
  choice->m_resultPanel->Set_BlockRayCast(false);
  choice->m_resultImage = Picture(result, "ResultTile", {0, 0}, kTileSize, engine::Color::White());
  choice->m_resultTile = choice->m_resultImage->gameObject();
  choice->m_resultTile->SetActive(false);
  // Has the same place and size as the OK button, which is why it starts hidden.
  choice->m_confirmBtnObj = Press(result, "ConfirmBtn", {0, -250}, {220, 64}, LanguageManager::Get_Text(kConfirmText), [choice] {
    choice->OnClick_SelectCommander_Result_Comfirm();
  });
  choice->m_confirmBtnObj->SetActive(false);
  engine::Object* title = FullScreen(screen, "StageTitle");
  choice->m_stageTitlePanel = Fader(title);
  choice->m_stageNumText = Label(title, "StageNum", {0, 40}, {800, 60}, 44);
  choice->m_stageNumText->color = kGold;
  choice->m_stageNameText = Label(title, "StageName", {0, -20}, {800, 44}, 30);
  title->SetActive(false);
}

}  // namespace

CommanderController* Build_CommanderScreen(CommanderControllerMaker make) {
  engine::Object* canvas = engine::UI::CreateCanvas("CommanderCanvas", kCanvasOrder);
  // A maker must return a valid controller, because the result is used below without a null check.
  CommanderController* choice = make ? make(canvas) : canvas->AddComponent<CommanderController>();
  engine::Object* screen = FullScreen(canvas, "CommanderSelectPanel");
  screen->AddComponent<engine::Image>()->color = kShade;
  choice->m_commanderSelectPanel = Fader(screen);
  Build_List(screen, choice);
  Build_Result(screen, choice);
  choice->m_commanderDetailPanel = Build_DetailPanel(screen);
  // Hides the screen and leaves the canvas active, so the controller sitting on the canvas is not
  // switched off with it.
  screen->SetActive(false);
  return choice;
}
