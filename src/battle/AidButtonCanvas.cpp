#include "battle/BattleAidScreens.h"

#include "engine/Object.h"
#include "engine/ui/UI.h"

namespace {

constexpr int kCanvasOrder = 9;  // under the battle screen and the hand, whose panels come first
constexpr const char* kName = "AidButtonCanvas";

}  // namespace

engine::Object* Aid_ButtonCanvas() {
  if (engine::Object* canvas = engine::UI::FindObject(kName)) return canvas;
  return engine::UI::CreateCanvas(kName, kCanvasOrder);
}
