/*
 * Builds the main battle canvas: money and population counters, wave clock, ready countdown, wave
 * banner, boss warning, item toasts and the castle's HP bar. Each part first creates its widgets
 * and then stores pointers to them in the controller that drives them. A null controller is
 * allowed: the widgets are still made but stay unconnected. Nothing connects them afterwards, so
 * the hub's controllers have to be in place before Build_BattleScreen runs.
 */
#include "battle/BattleScreen.h"

#include <string>

#include "battle/BossWarningPanel.h"
#include "battle/DamageController.h"
#include "battle/GameManager.h"
#include "battle/GetItemController.h"
#include "battle/GetItemObject.h"
#include "battle/MoneyController.h"
#include "battle/WaveController.h"
#include "core/data/LanguageManager.h"
#include "units/CastleController.h"
#include "core/ui/CanvasGroupController.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace {

constexpr int kWaveText = 10204;
constexpr int kStartText = 10105;
// Above the aid buttons' canvas at 9 and below the unit information canvas at 12.
constexpr int kCanvasOrder = 10;
const engine::Color kPanel{0.05f, 0.07f, 0.1f, 0.75f};
const engine::Color kButton{0.85f, 0.35f, 0.25f, 1};
const engine::Color kGold{1, 0.85f, 0.3f, 1};
// The counters in a row along the top left, narrow enough to leave the RELIC and SYNERGY buttons room
// before the wave clock on a 4:3 screen.
constexpr float kCounterWidth = 170;
// The panel width plus a gap of 10, which puts the three counters at x 20, 200 and 380.
constexpr float kCounterStep = 180;
constexpr float kCounterLeft = 20;

engine::Object* Node(engine::Object* parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 at,
                     engine::Vec2 size) {
  engine::Object* o = engine::UI::CreateObject(name, parent);
  engine::RectTransform::Of(o)->Place(anchor, anchor, at, size);
  return o;
}

engine::Image* Picture(engine::Object* parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 at,
                       engine::Vec2 size, engine::Color color, const std::string& sprite = "") {
  auto* image = Node(parent, name, anchor, at, size)->AddComponent<engine::Image>();
  image->color = color;
  image->sprite = sprite;
  // Pictures let taps through. Without this an icon would catch them, and the boss warning, which
  // covers the whole canvas, would block every button beneath it while it is on.
  image->raycastTarget = false;
  return image;
}

// The label is returned without text; the caller or the controller that receives it fills it in.
engine::Text* Label(engine::Object* parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 at,
                    engine::Vec2 size, int fontSize, engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
  auto* label = Node(parent, name, anchor, at, size)->AddComponent<engine::Text>();
  label->fontSize = fontSize;
  label->alignment = align;
  label->outline = true;
  return label;
}

/// One counter: a dark panel under its home anchor, an icon and the number.
engine::Text* Counter(engine::Object* canvas, MoneyController* money, int panel, const std::string& name,
                      const std::string& icon, float x) {
  // The box sits in the middle of a home node of the same size, so it can be moved about while the
  // home still marks its place in the row.
  engine::Object* home = Node(canvas, name + "Home", {0, 1}, {x, -36}, {kCounterWidth, 52});
  engine::Object* box = Node(home, name, {0.5f, 0.5f}, {0, 0}, {kCounterWidth, 52});
  box->AddComponent<engine::Image>()->color = kPanel;
  Picture(box, "Icon", {0, 0.5f}, {10, 0}, {40, 40}, engine::Color::White(), icon);
  // The number stays inside its panel, clear of the buttons that follow the counters.
  engine::Text* value = Label(box, "Value", {0, 0.5f}, {56, 0}, {kCounterWidth - 62, 44}, 26, engine::TextAnchor::MiddleLeft);
  // The same index is used in both arrays, which keeps a panel paired with its home.
  if (money) {
    money->m_arrPanel[panel] = box;
    money->m_arrPanelHome[panel] = home;
  }
  return value;
}

void Build_Counters(engine::Object* canvas, MoneyController* money) {
  engine::Text* rj = Counter(canvas, money, MoneyController::kRedJellyPanel, "RedJellyPanel", "RJ", kCounterLeft);
  engine::Text* jp =
      Counter(canvas, money, MoneyController::kJellyPiecePanel, "JellyPiecePanel", "JP", kCounterLeft + kCounterStep);
  engine::Text* population = Counter(canvas, money, MoneyController::kPopulationPanel, "PopulationPanel",
                                     "Icon_Population", kCounterLeft + 2 * kCounterStep);
  engine::Text* income = Label(canvas, "Income", {0, 1}, {kCounterLeft, -78}, {kCounterWidth, 28}, 20);
  // Counter has already handed over the panels and homes; what remains are the texts that show the
  // numbers.
  if (!money) return;
  money->m_redJellyText = rj;
  money->m_jellyPieceText = jp;
  money->m_populationText = population;
  money->m_incomeText = income;
}

void Build_WaveViews(engine::Object* canvas, WaveController* wave) {
  engine::Object* info = Node(canvas, "WaveInfo", {1, 1}, {-10, -36}, {220, 84});
  info->AddComponent<engine::Image>()->color = kPanel;
  engine::Text* number = Label(info, "WaveNum", {0.5f, 0.5f}, {0, 12}, {220, 56}, 26);
  engine::Text* clock = Label(info, "WaveTime", {0.5f, 0.5f}, {0, -28}, {220, 26}, 20);
  number->text = LanguageManager::Get_Text(kWaveText);
  // Uses the wave's own formatter, so the clock looks the same before the first wave as it does
  // when running.
  clock->text = WaveController::Format_WaveTime(0);
  // Under the castle's bar, above the castle itself.
  engine::Object* ready = Node(canvas, "Ready", {0.5f, 1}, {0, -110}, {280, 200});
  engine::Text* readyWave = Label(ready, "ReadyWave", {0.5f, 0.5f}, {0, 70}, {280, 40}, 28);
  engine::Text* readyTime = Label(ready, "ReadyTime", {0.5f, 0.5f}, {0, 20}, {280, 56}, 48);
  readyTime->color = kGold;
  engine::Object* start = Node(ready, "StartWave", {0.5f, 0.5f}, {0, -50}, {220, 64});
  start->AddComponent<engine::Image>()->color = kButton;
  Label(start, "Text", {0.5f, 0.5f}, {0, 0}, {220, 64}, 28)->text = LanguageManager::Get_Text(kStartText);
  auto* button = start->AddComponent<engine::Button>();
  // Starts hidden. Its click handler is added further down, once it is known that there is a wave
  // controller to call.
  start->SetActive(false);
  // The banner slides across above the castle, where the ready countdown stood.
  engine::Image* banner = Picture(canvas, "WaveBanner", {0.5f, 1}, {-1200, -120}, {1280, 130}, {0, 0, 0, 0.6f});
  // The number is a sibling of the banner, not its child, so the two have to be shown, hidden and
  // moved separately. Both start from x -1200.
  engine::Text* bannerNumber = Label(canvas, "WaveBannerNumber", {0.5f, 1}, {-1200, -125}, {800, 120}, 72);
  bannerNumber->color = kGold;
  banner->gameObject()->SetActive(false);
  bannerNumber->gameObject()->SetActive(false);
  // The tint starts with alpha 0, so switching the object on shows nothing until its alpha is
  // raised.
  engine::Image* warning = Picture(canvas, "BossWarning", {0.5f, 0.5f}, {0, 0}, {1280, 720}, {1, 0.2f, 0.2f, 0});
  // Replaces the fixed 1280 by 720 with the size of the canvas, so the tint reaches the edges on
  // other screen shapes too.
  engine::RectTransform::Of(warning->gameObject())->Stretch();
  auto* warningPanel = warning->gameObject()->AddComponent<BossWarningPanel>();
  warningPanel->m_alphaPanel = warning;
  warning->gameObject()->SetActive(false);
  // From here on the wave controller is dereferenced; everything above works without one.
  if (!wave) return;
  button->onClick.AddListener([wave] { wave->OnClick_Start_Wave(); });
  wave->m_waveNumText = number;
  wave->m_waveTimeText = clock;
  wave->m_waveReadyWaveText = readyWave;
  wave->m_waveReadyTimeText = readyTime;
  wave->m_waveStartBtnObj = start;
  wave->m_waveImgObj = banner->gameObject();
  wave->m_startWaveNumText = bannerNumber;
  wave->m_bossWarningPanel = warningPanel;
}

// Builds the parts of three layouts on one panel: an icon with a notice, a wide text, and a card
// with picture, name and stars. They overlap, so filling a toast means showing one set and hiding
// the others. The toast is returned inactive.
GetItemObject* Build_Toast(engine::Object* parent) {
  engine::Object* o = Node(parent, "GetItemObject", {0.5f, 0.5f}, {0, 0}, {360, 60});
  o->AddComponent<engine::Image>()->color = kPanel;
  // A toast passing over the field or a button must not swallow the tap meant for what lies under
  // it.
  o->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  auto* toast = o->AddComponent<GetItemObject>();
  toast->m_canvasGroupController = o->AddComponent<CanvasGroupController>();
  toast->m_itemIcon = Picture(o, "Icon", {0, 0.5f}, {32, 0}, {44, 44}, engine::Color::White());
  toast->m_noticeText = Label(o, "Text", {0, 0.5f}, {200, 0}, {280, 56}, 20, engine::TextAnchor::MiddleLeft);
  toast->m_wideText = Label(o, "Wide", {0.5f, 0.5f}, {0, 0}, {340, 56}, 20);
  toast->m_cardObj = Node(o, "Card", {0.5f, 0.5f}, {0, 0}, {360, 60});
  toast->m_cardPicture = Picture(toast->m_cardObj, "Picture", {0, 0.5f}, {32, 0}, {44, 44}, engine::Color::White());
  toast->m_cardNameText =
      Label(toast->m_cardObj, "Name", {0, 0.5f}, {200, 0}, {280, 56}, 20, engine::TextAnchor::MiddleLeft);
  // Stars stand 14 apart and are 12 wide, which leaves a gap of 2: the first is at x 60, the
  // second at 74, the third at 88.
  for (size_t i = 0; i < toast->m_arrStarObj.size(); ++i)
    toast->m_arrStarObj[i] = Picture(toast->m_cardObj, "Star_" + std::to_string(i), {0, 0}, {60.0f + 14 * i, 10},
                                     {12, 12}, kGold, "Star")->gameObject();
  o->SetActive(false);
  return toast;
}

void Build_Feed(engine::Object* canvas, GetItemController* feed) {
  // Toasts slide in at the right under the store button, above the walkers.
  engine::Object* spawn = Node(canvas, "GetItemSpawnPos", {1, 1}, {-200, -364}, {0, 0});
  // Both nodes are markers without size or picture. They lie at the same height, one 200 inside
  // the right edge and this one 200 beyond it, so a slide between them is level and begins or ends
  // off the canvas.
  engine::Object* init = Node(canvas, "GetItemInitPos", {1, 1}, {200, -364}, {0, 0});
  if (!feed) return;
  feed->m_spawnPos = spawn;
  feed->m_initPos = init;
  // The function is handed over, not called: toasts are made when the feed asks for them.
  feed->m_toastFactory = Build_Toast;
}

// The castle's picture along the top edge, above the counters and the buttons, and beside it its HP bar
// with the HP in numbers, which the castle shows once it is hurt.
void Build_CastleHp(engine::Object* canvas, CastleController* castle) {
  engine::Object* panel = Node(canvas, "CastleHp", {0.5f, 1}, {0, -2}, {460, 32});
  Picture(panel, "Panel", {0.5f, 0.5f}, {0, 0}, {460, 32}, kPanel);
  engine::Image* picture = Picture(panel, "Castle", {0, 0.5f}, {8, 0}, {26, 30}, engine::Color::White());
  // The sprite is still empty here and comes from the castle later; keeping its aspect fits a
  // picture of any proportions into 26 by 30 without distortion.
  picture->preserveAspect = true;
  engine::Object* bar = Node(panel, "HpBar", {0, 0.5f}, {44, 0}, {408, 22});
  Picture(bar, "Frame", {0.5f, 0.5f}, {0, 0}, {408, 22}, engine::Color::White(), "HpBar_Frame");
  // 10 narrower and 8 lower than the frame, so a border of 5 at the sides and 4 above and below
  // stays visible around the fill.
  engine::Image* fill = Picture(bar, "Fill", {0.5f, 0.5f}, {0, 0}, {398, 14}, engine::Color::White(), "HpBar_Fill");
  // A filled image is cut off by its fill amount and not squeezed: at 0.5 the left or right 199 of
  // its 398 units remain.
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  engine::Text* text = Label(bar, "Text", {0.5f, 0.5f}, {0, 0}, {408, 22}, 16);
  // Frame, fill and text are children of the bar and vanish with it, while the castle's picture
  // hangs on the panel and stays visible.
  bar->SetActive(false);
  if (!castle) return;
  castle->m_castleImage = picture;
  castle->m_castleHpProgressObj = bar;
  castle->m_castleHpProgressImage = fill;
  castle->m_castleHpText = text;
}

}  // namespace

void Build_BattleScreen(GameManager& hub) {
  engine::Object* canvas = engine::UI::CreateCanvas("BattleCanvas", kCanvasOrder);
  engine::Object* damageLayer = engine::UI::CreateObject("DamageTexts", canvas);
  // Stretched over the canvas, so damage texts can be placed anywhere on it.
  engine::RectTransform::Of(damageLayer)->Stretch();
  if (hub.m_damageController) hub.m_damageController->m_container = damageLayer;
  Build_Counters(canvas, hub.m_moneyController);
  Build_WaveViews(canvas, hub.m_waveController);
  // The feed comes from its own singleton and not from the hub. It must exist by now, or the two
  // markers are built and no toast factory is set.
  Build_Feed(canvas, GetItemController::Instance());
  Build_CastleHp(canvas, hub.m_castleController);
}
