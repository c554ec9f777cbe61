// One rune: the gear shape with its rune shape, which is also the rune-page slot it fits. A rune in a
// slot whose colour matches its main option counts its main value twice.
#pragma once

#include <vector>

#include "core/player/records/GearItem.h"
#include "lobby/RuneController.h"

class Rune : public GearItem<RuneController::eMainOption, RuneController::eSubOption> {
 public:
  int Get_RuneFormToInt() const { return static_cast<int>(m_eRuneForm); }
  RuneController::eRuneForm Get_RuneForm() const { return m_eRuneForm; }

  /// The levelled main value, doubled when the slot colour is the main option's number.
  float Get_MainAbility(int slotColor) const {
    const float v = LevelledMain();
    return slotColor == Get_MainOptionToInt() ? v + v : v;
  }

  void Set_E_RuneForm(RuneController::eRuneForm form) { m_eRuneForm = form; }
  void Set_E_RuneMainOption(RuneController::eMainOption option) { m_eMainOption = option; }
  void Set_RuneMainOptionAbility(float value) { m_fMainOptionAbility = value; }
  void Set_E_RuneSubOption(const std::vector<RuneController::eSubOption>& options) { m_eArrSubOption = options; }
  void Set_RuneSubOptionAbility(const std::vector<float>& values) { m_fArrSubAbility = values; }

  RuneController::eRuneForm m_eRuneForm{};
};
