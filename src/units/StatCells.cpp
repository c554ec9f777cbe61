/*
 * Parses chart cells into numbers, enum values and projectile codes, and still hands back a usable
 * value when a cell is bad. Text is cut by ChartCell::Split and its pieces parsed one by one; Part
 * wraps TryPart, so a caller can choose between a logged 0 and a silent false. The functions keep
 * no state between them and can be called in any order.
 */
#include "units/StatCells.h"

#include <array>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/ChartCell.h"
#include "engine/LogOnce.h"

namespace {

// A word's position is its code, so BOOMERANG is 5 and reordering the list would change what
// existing cells mean.
constexpr std::array<const char*, 6> kProjectileWords = {"ARROW_HOWITZER", "ARROW_DIRECT", "BALL_HOWITZER",
                                                         "BALL_DIRECT",    "ENERGY_BALL",  "BOOMERANG"};

}  // namespace

bool StatCells::TryPart(std::string_view text, char separator, int index, float& out) {
  const std::vector<std::string> parts = ChartCell::Split(text, separator);
  // Checked before the cast, which would turn -1 into a huge index. For "10,20,30" index 1 gives
  // 20 and index 3 fails.
  if (index < 0 || index >= static_cast<int>(parts.size())) return false;
  return ChartCell::ParseFloat(parts[static_cast<size_t>(index)], out);
}

float StatCells::Part(std::string_view text, char separator, int index, std::string_view where) {
  float value = 0.0f;
  if (TryPart(text, separator, index, value)) return value;
  engine::LogOnce::Warning("stat cell {0} '{1}': value {2} is missing or malformed; using 0", where, text, index);
  return 0.0f;
}

AI_Base::eAttackDistance StatCells::AttackDistance(const nlohmann::json* chart, int row) {
  const int value = ChartCell::Int(chart, row, "AttackDistance");
  // The range test must precede the cast; E_NONE itself is accepted.
  if (value >= 0 && value <= static_cast<int>(AI_Base::eAttackDistance::E_NONE))
    return static_cast<AI_Base::eAttackDistance>(value);
  engine::LogOnce::Warning("stat cell AttackDistance of row {0}: {1} is no attack distance; using melee", row, value);
  return AI_Base::eAttackDistance::E_NEAR;
}

AI_Base::eAttackType StatCells::AttackType(const nlohmann::json* chart, int row) {
  const int value = ChartCell::Int(chart, row, "Attack_Type");
  return value == static_cast<int>(AI_Base::eAttackType::E_AP) ? AI_Base::eAttackType::E_AP
                                                                : AI_Base::eAttackType::E_AD;
}

// "BALL_DIRECT,12" gives codes 3 and 12. The halves fail separately: a bad resource code leaves
// the projectile code as read.
void StatCells::Projectile(const nlohmann::json* chart, int row, int& projectileCode, int& resourceCode) {
  const std::string cell = ChartCell::Text(chart, row, "Projectile_Info");
  const std::vector<std::string> parts = ChartCell::Split(cell, ',');
  projectileCode = ProjectileWordToCode(parts.empty() ? std::string_view{} : std::string_view(parts[0]));
  resourceCode = 0;
  if (parts.size() < 2 || !ChartCell::ParseInt(parts[1], resourceCode)) {
    resourceCode = 0;
    engine::LogOnce::Warning("stat cell Projectile_Info of row {0} '{1}': no resource code; using 0", row, cell);
  }
}

// The match is exact. An unknown or empty word gives 0 without a log line, the same code as
// ARROW_HOWITZER.
int StatCells::ProjectileWordToCode(std::string_view word) {
  for (size_t i = 0; i < kProjectileWords.size(); ++i)
    if (word == kProjectileWords[i]) return static_cast<int>(i);
  return 0;
}

float StatCells::Finite(float value, std::string_view what) {
  if (std::isfinite(value)) return value;
  engine::LogOnce::Warning("stat {0} is not a finite number; using 0", what);
  return 0.0f;
}
