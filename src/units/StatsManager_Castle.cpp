// Castle and barrier stats: the sub stage's "Tower" and "Barrier" cells with the rune page's castle
// options, the castles the player owns and the battle's HP bonuses. The barriers share the castle's rune
// bonuses to HP and defence only.
#include <nlohmann/json.hpp>

#include "battle/GameManager.h"
#include "core/data/ChartCell.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "units/StatCells.h"
#include "units/StatsManager.h"

namespace {

using eTower = StatsManager::eTowerStatsIndex;
using eRuSub = RuneController::eSubOption;
constexpr const char* kTower = "Tower";
constexpr const char* kBarrier = "Barrier";

}  // namespace

// Without a GameManager the cell is read from row 0. The cell is split at '/', and the enum's
// number is the position of the part, so eTowerStatsIndex must follow the cell's layout.
float StatsManager::Tower(const char* column, eTowerStatsIndex index) const {
  const GameManager* hub = GameManager::Instance();
  const std::string cell = ChartCell::Text(m_jd_Stage_Info, hub ? hub->Get_SubStage() : 0, column);
  return StatCells::Part(cell, '/', static_cast<int>(index), column);
}

// Passing E_NONE leaves the sub option as the only source. The percent and the flat castle options
// are both read this way, and the caller decides how to apply the result.
float StatsManager::Get_RuneSub(eRuSub sub) const {
  return Get_RuneAbility(RuneController::eMainOption::E_NONE, sub, false);
}

int StatsManager::Get_OwnedCastleNum() const {
  const Player& player = Player::Instance();
  int owned = 0;
  // Codes start at 1, so row 0 is not counted: a chart of 6 rows checks castles 1 to 5.
  for (int code = 1; code < ChartCell::RowCount(m_jd_CastleInfo); ++code)
    if (player.Get_Contains_Castle(code)) ++owned;
  return owned;
}

// Rune, ownership and battle percentages add into one factor. With 10 from runes, 2 per castle for
// 3 castles and 5 from the battle it is 1 + 0.10 + 0.06 + 0.05 = 1.21, so 1000 HP becomes 1210
// before the flat rune bonus.
float StatsManager::Get_Tower_Hp(const char* column, float addPercent) const {
  const float owned = 0.01f * static_cast<float>(ItemCodeManager::Get_Castle_RetentionEffect_HP_Percent()) *
                      static_cast<float>(Get_OwnedCastleNum());
  const float scale = 1.0f + 0.01f * Get_RuneSub(eRuSub::E_CASTLE_HP_PERSENT) + owned + 0.01f * addPercent;
  return StatCells::Finite(Tower(column, eTower::E_HP) * scale + Get_RuneSub(eRuSub::E_CASTLE_HP_CONST), column);
}

float StatsManager::Get_Tower_Defense(const char* column, eDefenseType type) const {
  eTower index = eTower::E_PHYSICAL_DEFENSE;
  // A type that is neither magical nor physical gets 0 before the cell is read.
  if (type == eDefenseType::E_MAGICAL) index = eTower::E_MAGICAL_DEFENSE;
  else if (type != eDefenseType::E_PHYSICAL) return 0.0f;
  // Unlike the HP effect, the ownership effect here is a flat amount outside the rune factor: 100
  // defence with 10 percent and 5 flat from runes, and 2 per castle for 3 castles, gives 110 + 5 +
  // 6 = 121.
  const int owned = ItemCodeManager::Get_Castle_RetentionEffect_DEF_Const() * Get_OwnedCastleNum();
  const float value = Tower(column, index) * (1.0f + 0.01f * Get_RuneSub(eRuSub::E_CASTLE_DEF_PERSENT)) +
                      Get_RuneSub(eRuSub::E_CASTLE_DEF_CONST) + static_cast<float>(owned);
  return StatCells::Finite(value, column);
}

float StatsManager::Get_Castle_Hp() const { return Get_Tower_Hp(kTower, m_fCastle_Add_Hp_Persent); }

// Owned castles do not raise attack; only the rune's percent and flat options do.
float StatsManager::Get_Castle_AttackPoint() const {
  const float scale = 1.0f + 0.01f * Get_RuneSub(eRuSub::E_CASTLE_ATK_PERSENT);
  return StatCells::Finite(Tower(kTower, eTower::E_ATK) * scale + Get_RuneSub(eRuSub::E_CASTLE_ATK_CONST), kTower);
}

float StatsManager::Get_Castle_Defense(eDefenseType type) const { return Get_Tower_Defense(kTower, type); }

// Speed and range have a percent option only, so nothing is added after the factor.
float StatsManager::Get_Castle_AtkSpeed() const {
  const float scale = 1.0f + 0.01f * Get_RuneSub(eRuSub::E_CASTLE_ATK_SPEED);
  return StatCells::Finite(Tower(kTower, eTower::E_ATK_SPEED) * scale, kTower);
}

float StatsManager::Get_Castle_AtkRange() const {
  const float scale = 1.0f + 0.01f * Get_RuneSub(eRuSub::E_CASTLE_ATK_RANGE);
  return StatCells::Finite(Tower(kTower, eTower::E_ATK_RANGE) * scale, kTower);
}

// These three come straight from the cell, with no rune or ownership bonus.
float StatsManager::Get_Castle_Evasion() const { return Tower(kTower, eTower::E_EVASION); }
float StatsManager::Get_Castle_CriProb() const { return Tower(kTower, eTower::E_CRI_PROB); }
float StatsManager::Get_Castle_CriDmg() const { return Tower(kTower, eTower::E_CRI_DMG); }

// Owned castles raise the barrier's HP just as they raise the castle's, but the battle bonus is a
// separate field, so raising one does not touch the other.
float StatsManager::Get_Barrier_Hp() const { return Get_Tower_Hp(kBarrier, m_fBarrier_Add_Hp_Persent); }
float StatsManager::Get_Barrier_AttackPoint() const { return Tower(kBarrier, eTower::E_ATK); }
float StatsManager::Get_Barrier_Defense(eDefenseType type) const { return Get_Tower_Defense(kBarrier, type); }
float StatsManager::Get_Barrier_AtkSpeed() const { return Tower(kBarrier, eTower::E_ATK_SPEED); }
float StatsManager::Get_Barrier_Evasion() const { return Tower(kBarrier, eTower::E_EVASION); }
float StatsManager::Get_Barrier_AtkRange() const { return Tower(kBarrier, eTower::E_ATK_RANGE); }
float StatsManager::Get_Barrier_CriProb() const { return Tower(kBarrier, eTower::E_CRI_PROB); }
float StatsManager::Get_Barrier_CriDmg() const { return Tower(kBarrier, eTower::E_CRI_DMG); }
