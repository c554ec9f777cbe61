#include "battle_systems/InGameMissionScreen.h"

#include <string>

#include "battle_systems/InGameMissionController.h"
#include "battle_systems/InGameMissionObject.h"
#include "battle_systems/ScreenWidgets.h"
#include "core/data/LanguageManager.h"
#include "engine/ui/LayoutGroup.h"

namespace {

using namespace widgets;

constexpr int kClearText = 10207;
constexpr int kCanvasOrder = 11;  // over the battle screen, under the hand's panels
constexpr Vec2 kSlotSize{255, 44};
constexpr Vec2 kSlotSpacing{8, 6};

InGameMissionObject* Build_Slot(engine::Object* column, int index) {
  engine::Object* o = Node(column, "MissionSlot_" + std::to_string(index), {0, 0}, kSlotSize);
  // The slots only show; the left spawn button lies under them and must still take the touch.
  auto* background = o->AddComponent<engine::Image>();
  background->color = kPanel;
  background->raycastTarget = false;
  auto* slot = o->AddComponent<InGameMissionObject>();
  slot->m_nameText = Label(o, "Name", {0, 10}, {245, 22}, 16);
  slot->m_objectiveText = Label(o, "Objective", {-75, -11}, {100, 20}, 14);
  slot->m_redJellyText = Label(o, "RedJelly", {25, -11}, {90, 20}, 14);
  slot->m_redJellyText->color = kGold;
  slot->m_jellyPieceText = Label(o, "JellyPiece", {95, -11}, {60, 20}, 14);
  slot->m_clearObj = Label(o, "Clear", {0, 0}, kSlotSize, 26, LanguageManager::Get_Text(kClearText))->gameObject();
  slot->m_clearObj->SetActive(false);
  o->SetActive(false);
  return slot;
}

}  // namespace

InGameMissionController* Build_MissionScreen() {
  engine::Object* canvas = engine::UI::CreateCanvas("MissionCanvas", kCanvasOrder);
  auto* missions = canvas->AddComponent<InGameMissionController>();
  // Two to a row at the top left, under the commander's skills and above the band the units walk in.
  engine::Object* column = Node(canvas, "MissionSlots", {20, -300},
                                {2 * kSlotSize.x + kSlotSpacing.x, 2 * kSlotSize.y + kSlotSpacing.y}, {0, 1});
  auto* layout = column->AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = kSlotSize;
  layout->spacing = kSlotSpacing;
  layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = 2;
  for (int i = 0; i < kMissionSlotCount; ++i) missions->m_arrMissionObj.push_back(Build_Slot(column, i));
  return missions;
}
