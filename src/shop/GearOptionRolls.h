// The rolls that give a new piece of gear its numbers, read from the gear option charts: the main and
// sub option values of equipment and runes, whether a main option may be flat, how many sub options a
// grade carries, and a relic's code and ability values. The draw engine decides which options an item
// gets; these give their values. Every roll is total: a missing row or a malformed cell reads as 0
// (logged once), so a bad chart gives a weak item, never a crash.
#pragma once

#include <vector>

#include "lobby/EquipmentController.h"
#include "lobby/RuneController.h"

class GearOptionRolls {
 public:
  /// A value between the option's flat ("Ability_Const") or percentage ("Ability_Persent") bounds, both
  /// included, floored to hundredths.
  static float Get_Random_EquipmentMainOptionAbility(EquipmentController::eMainOption option, bool isConst);
  static float Get_Random_RuneMainOptionAbility(RuneController::eMainOption option, bool isConst);
  /// The option's "IsExistOfConst" reads true in any letter case.
  static bool Get_Equipment_MainOption_IsExistOfConst(EquipmentController::eMainOption option);
  static bool Get_Rune_MainOption_IsExistOfConst(RuneController::eMainOption option);
  /// Element `grade` of row 0's "SubOptionNum"; 0 when absent.
  static int Get_Equipment_SubOptionNum(int grade);
  static int Get_Rune_SubOptionNum(int grade);
  /// A value between the sub option's "Ability_{grade}" bounds, both included, floored to hundredths.
  static float Get_Random_EquipmentSubOptionAbility(EquipmentController::eSubOption option, int grade);
  static float Get_Random_RuneSubOptionAbility(RuneController::eSubOption option, int grade);

  /// A code drawn uniformly from the "Relic_Info" rows of the grade; row 0's code for a grade no row has.
  static int Get_Relic_RandomCode(int grade);
  /// One value per ability of the code: whole numbers from min to max when "IsInt" is "TRUE", else a
  /// real number in the range floored to hundredths.
  static std::vector<float> Get_Relic_RandomAbility_Array(int code);

  /// floor(value x 100) x 0.01 in single precision.
  static float FloorToHundredths(float value);
};
