/*
 * Builds the relic screen's object tree in code and wires its buttons. Build_RelicScreen makes the
 * canvas, panel and opening button, and leaves slots and popup to Build_RelicRows, which another
 * panel can call with its own parents. The widgets are stored in the public fields of the slot,
 * popup and panel components, which work on them later. Click handlers hold plain pointers to
 * these components, so the components must live as long as the buttons.
 */
#include "battle_systems/InGameRelicScreen.h"

#include <string>

#include "battle/BattleAidScreens.h"
#include "battle_systems/InGameRelicPanel.h"
#include "battle_systems/InGameRelic_EquipObject.h"
#include "battle_systems/InGameRelic_MoreInformation.h"
#include "battle_systems/ScreenWidgets.h"
#include "core/data/LanguageManager.h"

namespace {

using namespace widgets;

// Ids of texts in the language chart. They are looked up once while building, so a later language
// change does not reach these labels by itself.
constexpr int kLockText = 10133;
constexpr int kOkText = 9001;
constexpr int kRelicsText = 10102;
constexpr int kRelicText = 10203;
constexpr int kCanvasOrder = 17;  // over the store, under the commander choice
constexpr Vec2 kSlotSize{150, 150};
const engine::Color kShade{0, 0, 0, 0.7f};
const engine::Color kLock{0, 0, 0, 0.67f};

InGameRelic_EquipObject* Build_Slot(engine::Object* row, InGameRelicPanel* panel, int index) {
  // Slots are 160 apart and 150 wide, which leaves gaps of 10. Centres run from -400 for index 0
  // to 400 for index 5, so six slots are centred on the row and span 950.
  engine::Object* o = Node(row, "Slot_" + std::to_string(index), {-400.0f + 160.0f * index, 0}, kSlotSize);
  auto* slot = o->AddComponent<InGameRelic_EquipObject>();
  slot->m_nIndex = index;
  // The index must stay below the size of the unlock table; Build_RelicRows loops over that same
  // table.
  slot->m_nUnlockLevel = kRelicSlotUnlockLevels[static_cast<size_t>(index)];
  slot->m_bgImage = o->AddComponent<engine::Image>();
  slot->m_bgImage->sprite = "GradePanel_0";
  slot->m_relicImage = Picture(o, "Relic", {0, 15}, {80, 80}, engine::Color::White());
  slot->m_levelText = Label(o, "Level", {0, 60}, {140, 24}, 16);
  slot->m_nameText = Label(o, "Name", {0, -55}, {146, 30}, 15);
  // A clear button over the whole slot, so an empty slot can switch it off and still be seen.
  engine::Object* more = Node(o, "MoreInfoBtn", {0, 0}, kSlotSize);
  // Fully transparent, yet the button has an image of the slot's size to take clicks.
  more->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
  slot->m_moreInfoButton = more->AddComponent<engine::Button>();
  slot->m_moreInfoButton->onClick.AddListener([slot] { slot->OnClick_MoreInformation(); });
  // The slot reports only the relic's id and needs no knowledge of the panel, which finds the
  // relic and opens the popup.
  slot->m_onMoreInformation = [panel](int uuid) { panel->Open_Relic_MoreInformation(uuid); };
  engine::Object* lock = Node(o, "Lock", {0, 0}, kSlotSize);
  lock->AddComponent<engine::Image>()->color = kLock;
  Label(lock, "Text", {0, 0}, kSlotSize, 18, LanguageManager::Get_Text(kLockText));
  slot->m_lockPanel = lock;
  // The cover starts hidden; the slot reaches it through m_lockPanel.
  lock->SetActive(false);
  return slot;
}

InGameRelic_MoreInformation* Build_Popup(engine::Object* screen) {
  engine::Object* o = Node(screen, "RelicMoreInformation", {0, 0}, {480, 460});
  o->AddComponent<engine::Image>()->color = kPanel;
  auto* popup = o->AddComponent<InGameRelic_MoreInformation>();
  popup->m_bgImage = Picture(o, "Grade", {0, 150}, {120, 120}, engine::Color::White(), "GradePanel_0");
  // A child of the grade picture, so it moves and hides together with it.
  popup->m_relicImage = Picture(popup->m_bgImage->gameObject(), "Relic", {0, 0}, {100, 100}, engine::Color::White());
  popup->m_levelText = Label(o, "Level", {0, 75}, {300, 28}, 20);
  popup->m_nameText = Label(o, "Name", {0, 45}, {440, 30}, 22);
  popup->m_explanationText = Label(o, "Explanation", {0, -30}, {440, 100}, 18);
  Picture(o, "ExpBar", {0, -110}, {400, 24}, kPanel);
  popup->m_progressImage = Picture(o, "ExpFill", {0, -110}, {400, 24}, kGold);
  // The fill has the same rectangle as the bar behind it. As a Filled image it shows a share of
  // its picture through its fill amount, without being resized.
  popup->m_progressImage->type = engine::Image::Type::Filled;
  popup->m_expText = Label(o, "Exp", {0, -110}, {400, 24}, 16);
  Press(o, "ConfirmBtn", {0, -180}, {160, 48}, LanguageManager::Get_Text(kOkText), [popup] { popup->OnClick_Confirm(); });
  o->SetActive(false);
  return popup;
}

}  // namespace

// Slots are appended in index order and nothing is cleared, so call this once per panel; a second
// call would double the list.
void Build_RelicRows(InGameRelicPanel* panel, engine::Object* row, engine::Object* popupParent) {
  for (int i = 0; i < static_cast<int>(kRelicSlotUnlockLevels.size()); ++i)
    panel->m_arrEquipRelicObject.push_back(Build_Slot(row, panel, i));
  panel->m_ingameRelicMoreInformation = Build_Popup(popupParent);
}

InGameRelicPanel* Build_RelicScreen() {
  engine::Object* canvas = engine::UI::CreateCanvas("RelicCanvas", kCanvasOrder);
  engine::Object* screen = engine::UI::CreateObject("RelicPanel", canvas);
  engine::RectTransform::Of(screen)->Stretch();
  screen->AddComponent<engine::Image>()->color = kShade;
  // The lambdas of both buttons below capture this component, so it is made before them.
  auto* panel = screen->AddComponent<InGameRelicPanel>();
  panel->m_cgc = Fader(screen);
  engine::Object* box = Node(screen, "Box", {0, 0}, {1000, 360});
  box->AddComponent<engine::Image>()->color = kPanel;
  Label(box, "Title", {0, 150}, {400, 36}, 26, LanguageManager::Get_Text(kRelicsText));
  // The row is 980 wide, enough for the 950 of the six slots. The popup hangs under the screen
  // instead of the box, so it is placed relative to the whole screen.
  Build_RelicRows(panel, Node(box, "Slots", {0, 40}, {980, 160}), screen);
  Press(box, "CloseBtn", {460, 150}, {56, 48}, "X", [panel] { panel->OnClick_Close(); });
  // Hidden only after everything is built; OnClick_Open brings it up.
  screen->SetActive(false);
  // The opening button sits on the shared aid canvas, since a button inside the hidden screen
  // could not be pressed.
  Press(Aid_ButtonCanvas(), "RelicBtn", {560, -36}, {100, 52}, LanguageManager::Get_Text(kRelicText), [panel] { panel->OnClick_Open(); }, {0, 1});
  return panel;
}
