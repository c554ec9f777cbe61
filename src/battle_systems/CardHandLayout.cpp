/*
 * Creates the hand's canvas with a CardController on it, then lets one helper after another build
 * a group of widgets and store them in the controller's fields. Presses run back into the
 * controller, or into the pressed card, through pointers captured by the button callbacks. The
 * order of the helpers matters: later siblings draw over earlier ones, and the card views need the
 * container that Build_Hand stores. Panels and cards start inactive, so showing them is left to
 * the controller.
 */
#include "battle_systems/CardHandLayout.h"

#include <string>

#include "battle/BattleAidScreens.h"
#include "battle_systems/Card.h"
#include "battle_systems/CardController.h"
#include "battle_systems/CardEtcInfo.h"
#include "battle_systems/CardInfoScreen.h"
#include "core/data/LanguageManager.h"
#include "core/services/AnimationController.h"
#include "core/ui/CanvasGroupController.h"
#include "core/ui/NoticeController.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace {

using engine::Vec2;

constexpr int kOkText = 9001;
constexpr int kCanvasOrder = 10;        // above the battle's own widgets
constexpr int kNoticeCanvasOrder = 25;  // above the battle's panels, under the result screen
// The hand container, from the canvas's bottom centre, drawn at kHandScale: the hand stays under the
// ground line the units walk on, at 1280 x 720 and on a 4:3 screen alike.
constexpr Vec2 kHandOrigin{0, 78};
// Scales everything inside the container, positions included. An untilted card is 170 * 0.8 = 136
// high on the canvas and, centred at 78, spans 10 to 146, which stays below kDropZoneBottom.
constexpr float kHandScale = 0.8f;
constexpr Vec2 kCardSize{120, 170};
// Leaves 10 units between neighbouring cards 120 wide, before the fan tilts them.
constexpr float kSlotStep = 130;
constexpr float kDealY = 260;
constexpr float kFanDegrees = 3;
constexpr float kDropZoneBottom = 160;  // a drop below this line, over the hand, is a cancel

// The position runs from the anchor point in the parent to the widget's own centre, because the
// pivot is fixed at the middle.
engine::Object* Widget(const char* name, engine::Object* parent, Vec2 at, Vec2 size, Vec2 anchor = {0.5f, 0.5f}) {
  engine::Object* o = engine::UI::CreateObject(name, parent);
  engine::RectTransform::Of(o)->Place(anchor, {0.5f, 0.5f}, at, size);
  return o;
}

// Pass false for decoration laid over something pressable, so that the picture is not the one hit
// by the touch.
engine::Image* Picture(engine::Object* o, engine::Color color, bool takesTouches = true) {
  auto* image = o->AddComponent<engine::Image>();
  image->color = color;
  image->raycastTarget = takesTouches;
  return image;
}

engine::Text* Label(const char* name, engine::Object* parent, Vec2 at, Vec2 size, int fontSize,
                    const std::string& text = "") {
  auto* label = Widget(name, parent, at, size)->AddComponent<engine::Text>();
  label->fontSize = fontSize;
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->text = text;
  return label;
}

engine::Object* FullScreen(const char* name, engine::Object* parent) {
  engine::Object* o = engine::UI::CreateObject(name, parent);
  engine::RectTransform::Of(o)->Stretch();
  return o;
}

// The object needs a touchable Picture as its press area; the callers here add it before the
// button.
engine::Button* Pressable(engine::Object* o, std::function<void()> onClick) {
  auto* button = o->AddComponent<engine::Button>();
  button->onClick.AddListener(std::move(onClick));
  return button;
}

// The face, top to bottom: population and name, the ant on its backdrop between the class and attack-type
// icons, class and star, the skill, hit points and attack, the two defences, and the cost.
void Build_CardFace(Card* card, engine::Object* o) {
  const engine::Color white = engine::Color::White();
  card->m_populationImage = Picture(Widget("PopulationBG", o, {-46, 71}, {22, 22}), white, false);
  card->m_populationText = Label("Population", o, {-46, 71}, {22, 22}, 13);
  card->m_nameBGImage = Picture(Widget("NameBG", o, {11, 71}, {88, 22}), white, false);
  card->m_nameText = Label("Name", o, {11, 71}, {86, 22}, 13);
  card->m_unitBGImage = Picture(Widget("UnitBG", o, {0, 37}, {112, 42}), white, false);
  card->m_skeletonUIPOs = Widget("Figure", o, {0, 36}, {60, 40});
  card->m_classImage = Picture(Widget("ClassIcon", o, {-45, 48}, {18, 18}), white, false);
  card->m_atkPointIconImage = Picture(Widget("AtkPointIcon", o, {45, 48}, {18, 18}), white, false);
  card->m_classText = Label("Class", o, {-24, 6}, {64, 16}, 11);
  // The four labels lie on the same spot, each with one asterisk more than the last (index 2 reads
  // three), so the card has to show one at a time.
  for (int s = 0; s < 4; ++s) {
    const std::string stars(static_cast<size_t>(s + 1), '*');
    card->m_arrStar[s] = Label(("Star_" + std::to_string(s)).c_str(), o, {34, 6}, {44, 16}, 14, stars)->gameObject();
  }
  card->m_expBGImage = Picture(Widget("SkillBG", o, {0, -19}, {112, 36}), white, false);
  card->m_skillExpText = Label("Skill", o, {0, -19}, {108, 36}, 9);
  card->m_hpText = Label("Hp", o, {-28, -47}, {56, 16}, 12);
  card->m_atkText = Label("Atk", o, {28, -47}, {56, 16}, 12);
  card->m_defText[0] = Label("PhysicalDef", o, {-28, -61}, {56, 14}, 11);
  card->m_defText[1] = Label("MagicalDef", o, {28, -61}, {56, 14}, 11);
  card->m_costText = Label("Cost", o, {0, -76}, {100, 16}, 15);
}

// Returns a hidden card that already knows its controller but has no slot yet. The press callback
// may hold the card's raw pointer because button and card are components of the same object.
Card* Build_Card(int index, engine::Object* container, CardController* hand) {
  engine::Object* o = Widget(("Card_" + std::to_string(index)).c_str(), container, {0, 0}, kCardSize);
  auto* card = o->AddComponent<Card>();
  card->m_controller = hand;
  card->m_cardBGImage = Picture(o, engine::Color::White());
  Pressable(o, [card] { card->OnClick_ChangeCard(); });
  card->m_cardEdgeImage = Picture(Widget("Edge", o, {0, 0}, kCardSize + Vec2{10, 10}), {1, 0.85f, 0.2f, 1}, false);
  // As the first child the edge stays behind the face pieces. It measures 130 x 180 against the
  // card's 120 x 170, a rim of 5 on each side.
  card->m_cardEdgeImage->gameObject()->SetAsFirstSibling();
  card->m_cardEdgeImage->gameObject()->SetActive(false);
  Build_CardFace(card, o);
  // Made after the face so that it covers it; its picture takes no touches, so a press still
  // reaches the card underneath and can undo the mark.
  card->m_exchangePanel = Widget("Exchange", o, {0, 0}, kCardSize);
  Picture(card->m_exchangePanel, {0.1f, 0.1f, 0.1f, 0.6f}, false);
  Label("Mark", card->m_exchangePanel, {0, 0}, {100, 40}, 22, "X");
  card->m_exchangePanel->SetActive(false);
  o->SetActive(false);
  return card;
}

// The count label leaves through the pointer, which must not be null, because the caller adds the
// Deck or Tomb component that keeps it only afterwards.
engine::Object* Build_Pile(const char* name, engine::Object* container, float x, engine::Text** count) {
  engine::Object* pile = Widget(name, container, {x, 0}, {90, 120});
  Picture(pile, {0.35f, 0.3f, 0.25f, 1});
  *count = Label("Num", pile, {0, 0}, {80, 40}, 24, "0");
  return pile;
}

void Build_SelectPanel(engine::Object* canvas, CardController* hand) {
  engine::Object* panel = FullScreen("CardSelectPanel", canvas);
  // The dimmer fills the screen and is itself a button, so a press beside the panel's other
  // buttons lands on OnClick_CardSelectPanel.
  Picture(panel, {0, 0, 0, 0.5f});
  Pressable(panel, [hand] { hand->OnClick_CardSelectPanel(); });
  const char* sideNames[2] = {"LeftSpawnBtn", "RightSpawnBtn"};
  const int sides[2] = {-1, 1};
  for (int i = 0; i < 2; ++i) {
    engine::Object* button = Widget(sideNames[i], panel, {i == 0 ? -460.0f : 460.0f, 120}, {200, 90});
    Picture(button, {0.25f, 0.45f, 0.8f, 1});
    // The side is copied into the callback, since the local array is gone by the time of a press:
    // -1 for the left button, 1 for the right.
    Pressable(button, [hand, side = sides[i]] { hand->OnClick_SpawnAnt(side); });
    Label("Label", button, {0, 0}, {190, 80}, 26, i == 0 ? "<<" : ">>");
    hand->m_arrSpawnBtnObj[i] = button;
  }
  // Between the chosen card and the counters the panel borrows from the battle's top bar.
  engine::Object* compose = Widget("ComposeBtn", panel, {0, 170}, {200, 70});
  Picture(compose, {0.85f, 0.55f, 0.15f, 1});
  Pressable(compose, [hand] { hand->OnClick_Compose(); });
  Label("Label", compose, {0, 0}, {190, 60}, 24, "+1");
  // Hidden separately from the panel, so opening the panel does not bring this button up by
  // itself.
  compose->SetActive(false);
  hand->m_composeBtnObj = compose;
  engine::Object* etc = Widget("CardEtcInfo", panel, {-470, -40}, {220, 200});
  hand->m_cardEtcInfo = etc->AddComponent<CardEtcInfo>();
  // Six lines, 32 apart, run from y 80 down to -80; at 30 high they fill -95 to 95 of the 200 high
  // box.
  for (int i = 0; i < 6; ++i)
    hand->m_cardEtcInfo->m_abilityText[i] =
        Label(("Ability_" + std::to_string(i)).c_str(), etc, {0, 80.0f - 32 * i}, {200, 30}, 18);
  panel->SetActive(false);
  hand->m_cardSelecPanel = panel;
}

void Build_DragPanel(engine::Object* canvas, CardController* hand) {
  engine::Object* panel = FullScreen("MoveFingerPanel", canvas);
  // Each zone is its half of the screen above the hand, whatever the screen's width.
  auto zone = [panel](const char* name, float fromX) {
    engine::Object* o = engine::UI::CreateObject(name, panel);
    engine::RectTransform* rect = engine::RectTransform::Of(o);
    rect->anchorMin = {fromX, 0};
    rect->anchorMax = {fromX + 0.5f, 1};
    rect->pivot = {0.5f, 0};
    // With the vertical anchors stretched from 0 to 1, a negative height is taken off the
    // parent's. On a canvas 720 high the zone is 720 - 160 = 560 high, and the bottom pivot with
    // the offset below places it from 160 up to the top edge.
    rect->sizeDelta = {0, -kDropZoneBottom};
    rect->setAnchoredPosition({0, kDropZoneBottom});
    return o;
  };
  engine::Object* left = zone("LeftPanel", 0);
  engine::Object* right = zone("RightPanel", 0.5f);
  // Both zones start at alpha 0 and take no touches, so they do not get in the way of the finger
  // that drags a card.
  hand->m_moveFinger_LeftImage = Picture(left, {1, 1, 1, 0}, false);
  hand->m_moveFinger_RightImage = Picture(right, {1, 1, 1, 0}, false);
  panel->SetActive(false);
  hand->m_cardSelectPanel_MoveFinger = panel;
}

void Build_InitPanel(engine::Object* canvas, CardController* hand) {
  engine::Object* panel = FullScreen("CardInitPanel", canvas);
  // This picture takes touches and so covers what was built before it on the canvas. The hand is
  // built later and lies above it, which keeps the cards pressable while the panel is open.
  Picture(panel, {0, 0, 0, 0.35f});
  // The group goes on first, so it is already there when its controller is added.
  panel->AddComponent<engine::CanvasGroup>();
  hand->m_cardInitPanelCanvasGroupCtrl = panel->AddComponent<CanvasGroupController>();
  engine::Object* confirm = Widget("ConfirmBtn", panel, {0, 230}, {220, 80});
  Picture(confirm, {0.2f, 0.65f, 0.3f, 1});
  Pressable(confirm, [hand] { hand->OnClick_Card_Init_Confirm(); });
  Label("Label", confirm, {0, 0}, {210, 70}, 26, LanguageManager::Get_Text(kOkText));
  panel->SetActive(false);
}

void Build_Hand(engine::Object* canvas, CardController* hand) {
  engine::Object* container = engine::UI::CreateObject("HandPanel", canvas);
  // The container is a point without size, so child positions count from the hand's origin. A pile
  // at x 570 ends up 570 * 0.8 = 456 from the canvas's centre line.
  engine::RectTransform::Of(container)->Place({0.5f, 0}, {0.5f, 0.5f}, kHandOrigin, {0, 0});
  container->localScale = {kHandScale, kHandScale, 1};
  hand->m_parentCardTr = container;
  engine::Text* deckCount = nullptr;
  engine::Text* tombCount = nullptr;
  engine::Object* deck = Build_Pile("DeckPos", container, -570, &deckCount);
  Pressable(deck, [hand] { hand->OnClick_DeckInfo(); });
  hand->m_deck = deck->AddComponent<Deck>();
  hand->m_deck->m_numText = deckCount;
  engine::Object* tomb = Build_Pile("TombPos", container, 570, &tombCount);
  Pressable(tomb, [hand] { hand->OnClick_TombInfo(); });
  hand->m_tomb = tomb->AddComponent<Tomb>();
  hand->m_tomb->m_numText = tombCount;
  for (int i = 0; i < CardController::m_nMaxCardNum; ++i) {
    // Index 3 is the middle of seven slots; this and the tilt below depend on that count. Slot 0
    // gets x -390 and 9 degrees, slot 3 gets 0 and 0, slot 6 gets 390 and -9, so the cards fan
    // outwards on both sides.
    const float x = kSlotStep * static_cast<float>(i - 3);
    hand->m_arrInitDrawPos[i] = Widget(("InitDrawPos_" + std::to_string(i)).c_str(), container, {x, kDealY}, {0, 0});
    hand->m_arrHandPos[i] = Widget(("HandPos_" + std::to_string(i)).c_str(), container, {x, 0}, {0, 0});
    hand->m_arrHandPos[i]->localEulerAngles = {0, 0, kFanDegrees * static_cast<float>(3 - i)};
  }
  // Through the container's scale this point lies 78 + 190 * 0.8 = 230 above the bottom of the
  // canvas.
  hand->m_cardCenterTr = Widget("CardCenter", container, {0, 190}, {0, 0});
}

// With the field's other buttons, under the hand's dimmers and every open panel: the left column, below
// the enemy information button.
void Build_Reroll(CardController* hand) {
  // Anchored to the top left corner: the button covers 70 to 190 from the left edge and 200 to 260
  // below the top.
  engine::Object* button = Widget("RerollBtn", Aid_ButtonCanvas(), {130, -230}, {120, 60}, {0, 1});
  Picture(button, {0.55f, 0.3f, 0.7f, 1});
  Pressable(button, [hand] { hand->OnClick_Reroll(false); });
  hand->m_cardRerollCostText = Label("Cost", button, {0, 0}, {110, 56}, 22);
}

// Added after the cards so that it draws over them, and without touches so that they stay
// pressable beneath it.
void Build_ComposeFlash(engine::Object* canvas, CardController* hand) {
  engine::Object* flash = Widget("ComposeAnimation", canvas, {0, 0}, {300, 300});
  auto* image = Picture(flash, engine::Color::White(), false);
  hand->m_composeAnimation = flash->AddComponent<AnimationController>();
  hand->m_composeAnimation->m_isUI = true;
  hand->m_composeAnimation->m_image = image;
  hand->m_composeAnimation->m_isEnd_InActive = true;
  flash->SetActive(false);
}

}  // namespace

CardController* CardHandLayout::Build() {
  engine::Object* canvas = engine::UI::CreateCanvas(kCanvasName, kCanvasOrder);
  auto* hand = canvas->AddComponent<CardController>();
  // Drawing order: the cards lie over the dimmers.
  Build_Reroll(hand);
  Build_SelectPanel(canvas, hand);
  Build_DragPanel(canvas, hand);
  Build_InitPanel(canvas, hand);
  Build_Hand(canvas, hand);
  // Build_Hand sets this container, so it has to run before any card is built. As the cards join
  // after the piles and anchors, they also draw over the piles.
  engine::Object* views = hand->m_parentCardTr;
  for (int i = 0; i < CardController::m_nMaxCardNum; ++i) hand->Add_CardView(Build_Card(i, views, hand));
  Build_ComposeFlash(canvas, hand);
  hand->m_cardInfoPanel = Build_CardInfoScreen();
  // The hand's refusals are toasts; a battle screen without its own toasts gets them here, on a canvas
  // of their own above the battle's panels, so a toast shows over the list or picker that caused it.
  if (!NoticeController::Instance()) {
    // Order 25 puts toasts above both this canvas at 10 and the card list's canvas at 17.
    engine::Object* notices = engine::UI::CreateCanvas("NoticeCanvas", kNoticeCanvasOrder);
    notices->AddComponent<NoticeController>()->BuildDefaultViews(notices);
  }
  return hand;
}
