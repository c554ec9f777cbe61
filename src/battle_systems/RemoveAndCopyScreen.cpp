/*
 * Builds the picker's object tree once and hands its elements to the RemoveAndCopyPanel component,
 * which later fills them. The panel sits on the shaded full-screen object, with a box inside
 * holding two lists side by side; the buttons and rows call back into the panel.
 */
#include "battle_systems/RemoveAndCopyScreen.h"

#include "battle_systems/CardGroupScreen.h"
#include "battle_systems/RemoveAndCopyPanel.h"
#include "core/data/LanguageManager.h"

namespace {

using namespace widgets;

constexpr int kResetText = 505;
constexpr int kCancelText = 9002;
constexpr int kOkText = 9001;
constexpr int kCanvasOrder = 17;  // over the hand, the scroll list and the store
constexpr int kColumns = 4;
// Captions share the width of 560. Centred at -300 and 300, they span -580 to -20 and 20 to 580,
// inside a box that reaches 610 on either side.
constexpr Vec2 kListSize{560, 470};
const engine::Color kShade{0, 0, 0, 0.7f};

RemoveCardContent* Build_Row(engine::Object* container) {
  auto* row = card_group_screen::Build_Row<RemoveCardContent>(container, "RemoveCardContent",
                                                              [](RemoveCardContent& r) { r.OnClick_Select(); });
  // Picture turns raycastTarget off, so the badge image does not catch a tap meant for the row.
  engine::Object* badge = Picture(row->gameObject(), "Cost", {38, 30}, {60, 24}, kPanel)->gameObject();
  row->m_costText = Label(badge, "Text", {0, 0}, {60, 24}, 15);
  row->m_costText->color = kGold;
  row->m_costObj = badge;
  // Hidden until the row's Init decides, by mode, whether the cost is shown.
  badge->SetActive(false);
  return row;
}

}  // namespace

RemoveAndCopyPanel* Build_RemoveAndCopyScreen() {
  engine::Object* canvas = engine::UI::CreateCanvas("RemoveAndCopyCanvas", kCanvasOrder);
  engine::Object* screen = engine::UI::CreateObject("RemoveAndCopyPanel", canvas);
  engine::RectTransform::Of(screen)->Stretch();
  screen->AddComponent<engine::Image>()->color = kShade;
  // The fader must be on the same object as the panel, because Open looks it up there with
  // GetComponent.
  Fader(screen);
  auto* panel = screen->AddComponent<RemoveAndCopyPanel>();
  engine::Object* box = Node(screen, "Box", {0, 0}, {1220, 660});
  box->AddComponent<engine::Image>()->color = kPanel;
  panel->m_targetCaptionText = Label(box, "TargetCaption", {-300, 290}, {560, 40}, 26);
  panel->m_deckContentTr = card_group_screen::Build_List(box, "Targets", {-300, 30}, kListSize, kColumns);
  panel->m_removeOrCopyCaptionText = Label(box, "PickCaption", {300, 290}, {560, 40}, 26);
  panel->m_removeCardContentTr = card_group_screen::Build_List(box, "Picks", {300, 30}, kListSize, kColumns);
  panel->m_removeOrCopyNumText = Label(box, "Count", {300, -235}, {560, 34}, 22);
  panel->m_removeOrCopyNumText->color = kGold;
  panel->m_rowMaker = Build_Row;
  // Button texts are read once, at build time, unlike the panel's captions, which are read at each
  // opening. The raw panel pointer is kept by buttons that sit below the panel's own object.
  Press(box, "ResetBtn", {-300, -285}, {160, 56}, LanguageManager::Get_Text(kResetText), [panel] { panel->OnClik_Reset(); });
  Press(box, "CancelBtn", {120, -285}, {160, 56}, LanguageManager::Get_Text(kCancelText), [panel] { panel->OnClick_Cancel(); });
  Press(box, "ConfirmBtn", {440, -285}, {160, 56}, LanguageManager::Get_Text(kOkText), [panel] { panel->OnClick_Confirm(); });
  screen->SetActive(false);
  return panel;
}
