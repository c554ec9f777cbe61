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
constexpr Vec2 kSlotSize{300, 78};

InGameMissionObject* Build_Slot(engine::Object* column, int index) {
  engine::Object* o = Node(column, "MissionSlot_" + std::to_string(index), {0, 0}, kSlotSize);
  // The slots only show; the left spawn button lies under them and must still take the touch.
  auto* background = o->AddComponent<engine::Image>();
  background->color = kPanel;
  background->raycastTarget = false;
  auto* slot = o->AddComponent<InGameMissionObject>();
  slot->m_nameText = Label(o, "Name", {0, 20}, {290, 28}, 18);
  slot->m_objectiveText = Label(o, "Objective", {-90, -16}, {110, 26}, 18);
  slot->m_redJellyText = Label(o, "RedJelly", {30, -16}, {120, 26}, 16);
  slot->m_redJellyText->color = kGold;
  slot->m_jellyPieceText = Label(o, "JellyPiece", {120, -16}, {60, 26}, 16);
  slot->m_clearObj = Label(o, "Clear", {0, 0}, kSlotSize, 30, LanguageManager::Get_Text(kClearText))->gameObject();
  slot->m_clearObj->SetActive(false);
  o->SetActive(false);
  return slot;
}

}  // namespace

InGameMissionController* Build_MissionScreen() {
  engine::Object* canvas = engine::UI::CreateCanvas("MissionCanvas", kCanvasOrder);
  auto* missions = canvas->AddComponent<InGameMissionController>();
  engine::Object* column = Node(canvas, "MissionSlots", {170, 60}, {kSlotSize.x, 3 * kSlotSize.y + 16}, {0, 0.5f});
  auto* layout = column->AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = 8;
  for (int i = 0; i < kMissionSlotCount; ++i) missions->m_arrMissionObj.push_back(Build_Slot(column, i));
  return missions;
}
