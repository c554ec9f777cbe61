// Total readers of the stat calculator's cells: a value that a cell lacks or cannot be read gives 0 (or
// the named fallback) with a log line, so a broken chart never stops a battle or yields a NaN.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "units/AI_Base.h"

class StatCells {
 public:
  /// Value `index` of a text of numbers separated by the separator; 0, logged once, when it is missing
  /// or malformed. The where text names the cell in the log line.
  static float Part(std::string_view text, char separator, int index, std::string_view where);
  /// The same, false (out unchanged) without a log line when the value is missing or malformed.
  static bool TryPart(std::string_view text, char separator, int index, float& out);
  /// An "AttackDistance" cell; E_NEAR, logged once, for a value outside the enumeration.
  static AI_Base::eAttackDistance AttackDistance(const nlohmann::json* chart, int row);
  /// An "Attack_Type" cell: E_AP for 1, E_AD for anything else.
  static AI_Base::eAttackType AttackType(const nlohmann::json* chart, int row);
  /// A "Projectile_Info" cell: a type word and an art resource code separated by ",".
  static void Projectile(const nlohmann::json* chart, int row, int& projectileCode, int& resourceCode);
  static int ProjectileWordToCode(std::string_view word);
  /// The value unless it is infinite or NaN (a sum of huge cells); then 0, logged once.
  static float Finite(float value, std::string_view what);
};
