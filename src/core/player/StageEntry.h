// The one way into a stage battle from a screen that charges for it: the stage's stamina is taken,
// the stage is handed to the battle, the spend reaches analytics and the server ("Money"), and the
// battle scene loads once that save has completed, whatever its outcome.
#pragma once

#include <functional>

class StageEntry {
 public:
  /// The "Stamina" cell of the sub stage's row of chart "Stage_{main}_Info".
  static int Get_StaminaPrice(int nMain, int nSub);
  /// False, with nothing changed, when the player cannot pay. Otherwise whileSaving runs (a screen
  /// shows its wait panel) just before the save is asked. A failed save still starts the battle: the
  /// spent stamina is saved again with the battle's result.
  static bool Enter(int nMain, int nSub, const std::function<void()>& whileSaving = nullptr);
};
