/*
 * Builds the battle store's screen in code and hands its widgets to the controller, which fills
 * and toggles them later. Build_StoreScreen creates the canvas and the controller first, because
 * the other builders write into that controller and the buttons call it. Slots are not built here:
 * the controller receives Build_Slot as a function, along with the grid container to use. The
 * window and the detail page both start hidden, and labels built without text wait for the
 * controller or the slot to set them.
 */
#include "battle_systems/InGameStoreScreen.h"

#include <string>

#include "battle/BattleAidScreens.h"
#include "battle_systems/InGameStoreController.h"
#include "battle_systems/InGameStorePanel.h"
#include "battle_systems/ScreenWidgets.h"
#include "core/data/LanguageManager.h"
#include "engine/ui/LayoutGroup.h"

namespace {

using namespace widgets;

constexpr int kBuyText = 9107;
constexpr int kSoldOutText = 10222;
constexpr int kOkText = 9001;
constexpr int kStoreText = 154;
constexpr int kCanvasOrder = 16;  // over the hand and the scroll list
// Also used for the grid cells, both covers and the size of the container, so a change here
// resizes them together.
constexpr Vec2 kSlotSize{220, 250};
const engine::Color kShade{0, 0, 0, 0.75f};
const engine::Color kCover{0, 0, 0, 0.6f};

// Returns a slot with no offer; its texts, sprites and prices come from InGameStorePanel::Init.
// The sold-out and lock covers are created last so that they lie over the buttons.
InGameStorePanel* Build_Slot(engine::Object* container) {
  engine::Object* o = Node(container, "InGameStorePanel", {0, 0}, kSlotSize);
  auto* slot = o->AddComponent<InGameStorePanel>();
  slot->m_gradePanelImage = o->AddComponent<engine::Image>();
  slot->m_skeletonUIObj = Node(o, "Figure", {0, 40}, {120, 120});
  slot->m_scrollImage = Picture(o, "Scroll", {0, 40}, {100, 100}, engine::Color::White());
  slot->m_nameText = Label(o, "Name", {0, -40}, {210, 28}, 18);
  slot->m_levelOrGradeText = Label(o, "Grade", {0, 105}, {200, 24}, 16);
  slot->m_classImage = Picture(o, "Class", {-85, 105}, {32, 32}, engine::Color::White());
  // All four labels sit in the same place, and label i holds i + 1 asterisks. The slot shows one
  // at a time, so star 2 appears as "***".
  for (size_t i = 0; i < slot->m_arrStarObj.size(); ++i)
    slot->m_arrStarObj[i] = Label(o, "Star_" + std::to_string(i), {70, 105}, {70, 24}, 16,
                                  std::string(i + 1, '*'))->gameObject();
  slot->m_price_RJText = Label(o, "PriceRJ", {-50, -72}, {110, 24}, 16);
  slot->m_price_JPText = Label(o, "PriceJP", {60, -72}, {90, 24}, 16);
  // Press returns the button's object, so the Button component is fetched from it for the slot to
  // enable and disable. The click action holds a plain pointer to the slot, which sits on this
  // button's parent.
  engine::Object* buy = Press(o, "PurchaseBtn", {-30, -105}, {140, 36}, LanguageManager::Get_Text(kBuyText), [slot] { slot->OnClick_Purchase(); });
  slot->m_purchaseBtn = buy->GetComponent<engine::Button>();
  slot->m_detailBtn = Press(o, "DetailBtn", {80, -105}, {48, 36}, "i", [slot] { slot->OnClick_OpenDetail(); })
                         ->GetComponent<engine::Button>();
  // Both covers are active as built; Init hides the sold-out cover and sets the lock cover to
  // match the slot.
  slot->m_soldOutPanel = Node(o, "SoldOut", {0, 0}, kSlotSize);
  slot->m_soldOutPanel->AddComponent<engine::Image>()->color = kCover;
  Label(slot->m_soldOutPanel, "Text", {0, 0}, kSlotSize, 30, LanguageManager::Get_Text(kSoldOutText));
  slot->m_lockPanel = Node(o, "Lock", {0, 0}, kSlotSize);
  slot->m_lockPanel->AddComponent<engine::Image>()->color = kCover;
  Picture(slot->m_lockPanel, "Icon", {0, 0}, {80, 80}, engine::Color::White(), "Icon_Lock");
  return slot;
}

void Build_Buttons(engine::Object* box, InGameStoreController* store) {
  // The caption is left empty because it changes between the price and the count of free
  // refreshes. The label is therefore looked up below the button and kept.
  engine::Object* refresh = Press(box, "ItemUpdateBtn", {-380, -290}, {200, 56}, "", [store] { store->OnClick_ItemUpdate(); });
  store->m_itemUpdatePriceText = refresh->GetComponentInChildren<engine::Text>();
  store->m_freeItemUpdateAlarmObj = Picture(refresh, "FreeAlarm", {90, 24}, {20, 20}, {0.9f, 0.1f, 0.1f, 1})->gameObject();
  store->m_freeItemUpdateAlarmObj->SetActive(false);
  store->m_OpenNextSlotBtnObj = Press(box, "OpenNextSlotBtn", {-130, -290}, {200, 56}, "",
                                      [store] { store->OnClick_OpenNextSlot(); });
  store->m_openNextSlotPriceText = store->m_OpenNextSlotBtnObj->GetComponentInChildren<engine::Text>();
  engine::Object* upgrade = Press(box, "GradeUpgradeBtn", {120, -290}, {200, 56}, "", [store] { store->OnClick_GradeUpgrade(); });
  // Fetched before the level label is added to the same button, so the search cannot return that
  // label instead of the price.
  store->m_gradeUpgradePriceText = upgrade->GetComponentInChildren<engine::Text>();
  store->m_gradeUpgradeLevelText = Label(upgrade, "Level", {0, 40}, {200, 24}, 18, "Lv.0");
  Press(box, "GradeUpgradeInfoBtn", {250, -290}, {48, 48}, "?", [store] { store->OnClick_GradeUpgradeInformation(); });
  store->m_gradeUpgradeInfoPanel = Node(box, "GradeUpgradeInfo", {250, -170}, {260, 150});
  store->m_gradeUpgradeInfoPanel->AddComponent<engine::Image>()->color = kPanel;
  store->m_gradeUpgradeInfoText = Label(store->m_gradeUpgradeInfoPanel, "Text", {0, 0}, {240, 140}, 18);
  // The info button reads this active state to decide what to do, so starting hidden makes the
  // first press fill the text and open the panel.
  store->m_gradeUpgradeInfoPanel->SetActive(false);
  Press(box, "CloseBtn", {440, 300}, {56, 48}, "X", [store] { store->OnClick_Close_Store(); });
}

// The page hangs from the canvas and not from the store window, and is built after it so that it
// lies on top. Both inner pages stay active here; OpenDetail hides the one not needed.
void Build_Detail(engine::Object* canvas, InGameStoreController* store) {
  engine::Object* o = Node(canvas, "StoreDetailPanel", {0, 0}, {520, 520});
  o->AddComponent<engine::Image>()->color = kPanel;
  store->m_detailPanel = o;
  engine::Object* unit = Node(o, "Unit", {0, 20}, {500, 460});
  store->m_unit_DetailPanel = unit;
  // Five card layers share one centre and get lower by 30 each: 200, 170, 140, 110 and 80. Their
  // order must match the sprite prefixes in Open_UnitDetail, which keeps index 5 for the attack
  // type.
  for (size_t i = 0; i < 5; ++i)
    store->m_arrUnitDetailImage[i] = Picture(unit, "Card_" + std::to_string(i), {0, 120}, {300, 200 - 30.0f * i},
                                             engine::Color::White());
  store->m_arrUnitDetailImage[5] = Picture(unit, "AttackType", {-200, 200}, {32, 32}, engine::Color::White());
  store->m_classImage = Picture(unit, "Class", {200, 200}, {32, 32}, engine::Color::White());
  for (size_t i = 0; i < store->m_arrUnitDetailStarObj.size(); ++i)
    store->m_arrUnitDetailStarObj[i] =
        Label(unit, "Star_" + std::to_string(i), {0, 200}, {100, 24}, 18, std::string(i + 1, '*'))->gameObject();
  store->m_skeletonUIPos = Node(unit, "Figure", {0, 110}, {140, 140});
  // Names, places and the label array share one index, and Open_UnitDetail writes to it by number,
  // from 0 for the star to 9 for the cost. Reordering one means reordering all of them.
  const char* names[] = {"Star", "Name", "Population", "Class", "Skill", "Hp", "Atk", "PhyDef", "MagDef", "Cost"};
  const Vec2 places[] = {{-200, 170}, {0, 20}, {-200, -10}, {0, -10}, {0, -70},
                         {-120, -130}, {120, -130}, {-120, -165}, {120, -165}, {200, -10}};
  // Index 4 is the skill text, which gets a box of 460 by 70; the other labels get 200 by 26.
  for (size_t i = 0; i < store->m_arr_UnitDtailText.size(); ++i)
    store->m_arr_UnitDtailText[i] = Label(unit, names[i], places[i], {i == 4 ? 460.0f : 200.0f, i == 4 ? 70.0f : 26.0f}, 16);
  engine::Object* scroll = Node(o, "Scroll", {0, 20}, {500, 460});
  store->m_scroll_DetailPanel = scroll;
  // Open_ScrollDetail fills these by position: name, grade, then description.
  store->m_arr_ScrollDetailText[0] = Label(scroll, "Name", {0, 150}, {460, 36}, 26);
  store->m_arr_ScrollDetailText[1] = Label(scroll, "Grade", {0, 110}, {460, 28}, 20);
  store->m_arr_ScrollDetailText[2] = Label(scroll, "Exp", {0, 0}, {460, 160}, 18);
  Press(o, "CloseBtn", {0, -225}, {160, 44}, LanguageManager::Get_Text(kOkText), [store] { store->OnClick_Close_Detail(); });
  o->SetActive(false);
}

}  // namespace

InGameStoreController* Build_StoreScreen() {
  engine::Object* canvas = engine::UI::CreateCanvas("StoreCanvas", kCanvasOrder);
  // The controller sits on the canvas and not on the window below, so it stays active while the
  // window is switched off.
  auto* store = canvas->AddComponent<InGameStoreController>();
  // Below the scroll button, with the field's other buttons under every open panel.
  Press(Aid_ButtonCanvas(), "StoreBtn", {-70, -268}, {120, 60}, LanguageManager::Get_Text(kStoreText), [store] { store->OnClick_Open_Store(); }, {1, 1});
  engine::Object* screen = engine::UI::CreateObject("StorePanel", canvas);
  engine::RectTransform::Of(screen)->Stretch();
  screen->AddComponent<engine::Image>()->color = kShade;
  store->m_storePanelCGC = Fader(screen);
  engine::Object* box = Node(screen, "Box", {0, 0}, {1000, 660});
  box->AddComponent<engine::Image>()->color = kPanel;
  // Fits four columns and two rows with gaps of 20: 4 * 220 + 60 is 940 wide and 2 * 250 + 20 is
  // 520 high. That holds exactly the eight slots, so a change to their number or to the spacing
  // has to be matched here.
  engine::Object* slots = Node(box, "Slots", {0, 30}, {4 * kSlotSize.x + 60, 2 * kSlotSize.y + 20});
  auto* grid = slots->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = kSlotSize;
  grid->spacing = {20, 20};
  store->m_inGameStorePanelContentTr = slots;
  // Passing the builder as a function lets the controller create slots without knowing how they
  // are laid out.
  store->m_slotMaker = Build_Slot;
  Build_Buttons(box, store);
  screen->SetActive(false);
  Build_Detail(canvas, store);
  return store;
}
