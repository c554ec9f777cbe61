// Enemy and boss stats: the stage chart's cell of the latest wave, up to the running one, that lists the
// unit, and their fixed traits from "Enemy_Info" and "Boss_Info" (row = the code itself).
#include <algorithm>

#include <nlohmann/json.hpp>

#include "battle/GameManager.h"
#include "battle/WaveController.h"
#include "core/data/ChartCell.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "units/StatCells.h"
#include "units/StatsManager.h"

// What differs between enemies and bosses, so that one set of lookups serves both. Pass it by
// reference: Get_UnitStat compares its address with kEnemy to recognise the family, and a copy
// would not match.
struct StatsManager::UnitCharts {
  const char* cellFormat;  // the stage chart's column of one unit index
  // Turns a unit code into the number used in the column name, which depends on the main stage.
  int (*toStageIndex)(int code, int mainStage);
  // A pointer to a member, not to a chart, so these constants need no StatsManager to exist, and
  // InfoChart reads whatever chart the manager holds at the time of the call.
  const nlohmann::json* StatsManager::*infoChart;
};

const StatsManager::UnitCharts StatsManager::kEnemy = {"Enemy_{0}_Info", &ItemCodeManager::Get_Stage_EnemyCodeToIndex,
                                                       &StatsManager::m_jd_EnemyInfo};
const StatsManager::UnitCharts StatsManager::kBoss = {"Boss_{0}_Info", &ItemCodeManager::Get_Stage_BossCodeToIndex,
                                                      &StatsManager::m_jd_BossInfo};

namespace {

using eIndex = StatsManager::eEnemyStatsIndex;

// The text "null" counts as empty too, so such a cell does not end the search for a wave that
// lists the unit.
bool IsEmptyCell(const nlohmann::json* chart, int row, const std::string& column) {
  const std::string text = ChartCell::Text(chart, row, column);
  return text.empty() || text == "null";
}

/// The running wave, kept within the sub stage's own waves: once the last wave is cleared the wave index
/// points past them, into the next sub stage's rows, whose units this battle never meets.
int RunningWave(const GameManager& hub, const nlohmann::json* stage) {
  // Without a wave controller the first wave is taken. With 10 waves the last index is 9, so a
  // wave index of 10 is pulled back to 9; a wave count of 0 gives -1, which the outer max lifts to
  // 0.
  const int wave = hub.m_waveController ? hub.m_waveController->Get_Curr_Wave() : 0;
  const int last = ChartCell::Int(stage, hub.Get_SubStage(), "WaveNum") - 1;
  return std::max(0, std::min(wave, last));
}

}  // namespace

// A unit that no wave up to the running one lists (a summon from a later wave's list) takes the stats of
// the first wave that lists it.
int StatsManager::Get_StatsOfLastWave(const UnitCharts& family, int code) const {
  // Row 0 is the answer when there is no battle, so callers get a usable index in that case too.
  const GameManager* hub = GameManager::Instance();
  if (!hub) return 0;
  const std::string column = engine::Format(family.cellFormat, family.toStageIndex(code, hub->Get_MainStage()));
  const int first = hub->Get_WaveToIndex(0, -1);
  // Walks back from the running wave, so the latest listing wins: for a unit listed in waves 2 and
  // 5, wave 7 takes the row of wave 5. Stepping by one row relies on a sub stage's waves lying in
  // consecutive rows, in wave order.
  for (int row = hub->Get_WaveToIndex(RunningWave(*hub, m_jd_Stage_Info), -1); row >= first; --row)
    if (!IsEmptyCell(m_jd_Stage_Info, row, column)) return row;
  // If no wave lists the unit, the result is the first wave's row, whose cell for this unit is
  // empty. Use Get_Enemy_IsListed to tell that case apart.
  const int listing = Get_FirstListingRow(family, code);
  return listing >= 0 ? listing : first;
}

// Searches forward over the whole sub stage, whatever wave is running, and returns -1 when no wave
// lists the unit or there is no battle. An empty cell is therefore distinct from a valid row 0.
int StatsManager::Get_FirstListingRow(const UnitCharts& family, int code) const {
  const GameManager* hub = GameManager::Instance();
  if (!hub) return -1;
  const std::string column = engine::Format(family.cellFormat, family.toStageIndex(code, hub->Get_MainStage()));
  const int waves = ChartCell::Int(m_jd_Stage_Info, hub->Get_SubStage(), "WaveNum");
  for (int wave = 0; wave < waves; ++wave) {
    const int row = hub->Get_WaveToIndex(wave, -1);
    if (!IsEmptyCell(m_jd_Stage_Info, row, column)) return row;
  }
  return -1;
}

// True for an enemy that appears only in a later wave, since the running wave plays no part in the
// search.
bool StatsManager::Get_Enemy_IsListed(int code) const { return Get_FirstListingRow(kEnemy, code) >= 0; }

// The row is looked up again on each call and the value is not stored, so the same getter can
// return a different number once a later wave lists the unit with new stats. The cell is split at
// '/', with the enum's number as the position.
float StatsManager::Get_UnitStat(const UnitCharts& family, int code, eIndex index) const {
  const GameManager* hub = GameManager::Instance();
  const int stageIndex = family.toStageIndex(code, hub ? hub->Get_MainStage() : 0);
  const std::string column = engine::Format(family.cellFormat, stageIndex);
  const std::string cell = ChartCell::Text(m_jd_Stage_Info, Get_StatsOfLastWave(family, code), column);
  // Only the enemy's E_PRIZ_JP is read with TryPart, so a cell without that part is logged as an
  // error with the stage index and yields 0. The boss's goes through Part like the other stats.
  if (&family == &kEnemy && index == eIndex::E_PRIZ_JP) {
    float prize = 0.0f;
    if (StatCells::TryPart(cell, '/', static_cast<int>(index), prize)) return prize;
    engine::Log::Error("Enmey_{0} 사각 젤리 없음", stageIndex);
    return 0.0f;
  }
  return StatCells::Part(cell, '/', static_cast<int>(index), column);
}

// Resolves the family's member pointer against this manager.
const nlohmann::json* StatsManager::InfoChart(const UnitCharts& family) const { return this->*family.infoChart; }

// The fixed traits need neither stage nor wave: the code alone is the row in the family's info
// chart.
AI_Base::eAttackType StatsManager::Get_AttackType(const UnitCharts& family, int code) const {
  return StatCells::AttackType(InfoChart(family), code);
}

AI_Base::eAttackDistance StatsManager::Get_AttackDistance(const UnitCharts& family, int code) const {
  return StatCells::AttackDistance(InfoChart(family), code);
}

// One cell holds both axes, split at a comma and not at '/' as in the stage chart: "1.2,0.8"
// becomes {1.2, 0.8}.
engine::Vec2 StatsManager::Get_UIScale(const UnitCharts& family, int code) const {
  const std::string cell = ChartCell::Text(InfoChart(family), code, "UI_Scale");
  return {StatCells::Part(cell, ',', 0, "UI_Scale"), StatCells::Part(cell, ',', 1, "UI_Scale")};
}

// Each defence type has its own position in the cell; another type returns 0 without a chart
// lookup.
float StatsManager::Get_Enemy_Def(eDefenseType type, int code) const {
  if (type == eDefenseType::E_PHYSICAL) return Get_UnitStat(kEnemy, code, eIndex::E_PHYSICAL_DEF);
  if (type == eDefenseType::E_MAGICAL) return Get_UnitStat(kEnemy, code, eIndex::E_MAGICAL_DEF);
  return 0.0f;
}

float StatsManager::Get_Boss_Def(eDefenseType type, int code) const {
  if (type == eDefenseType::E_PHYSICAL) return Get_UnitStat(kBoss, code, eIndex::E_PHYSICAL_DEF);
  if (type == eDefenseType::E_MAGICAL) return Get_UnitStat(kBoss, code, eIndex::E_MAGICAL_DEF);
  return 0.0f;
}

// ---------------- Enemy getters ----------------
int StatsManager::Get_Enemy_StatsOfLastWave(int code) const { return Get_StatsOfLastWave(kEnemy, code); }
// These getters only bind the family and the position. Each one repeats the whole row search, so
// code that needs a value often should keep it, bearing in mind that the kept value then stops
// following the waves.
float StatsManager::Get_Enemy_Hp(int code) const { return Get_UnitStat(kEnemy, code, eIndex::E_HP); }
float StatsManager::Get_Enemy_AttackPoint(int code) const { return Get_UnitStat(kEnemy, code, eIndex::E_ATK); }
float StatsManager::Get_Enemy_AttackSpeed(int code) const { return Get_UnitStat(kEnemy, code, eIndex::E_ATK_SPEED); }
float StatsManager::Get_Enemy_Evasion(int code) const { return Get_UnitStat(kEnemy, code, eIndex::E_EVASION); }
float StatsManager::Get_Enemy_MoveSpeed(int code) const { return Get_UnitStat(kEnemy, code, eIndex::E_MOVE_SPEED); }
float StatsManager::Get_Enemy_AttackRange(int code) const { return Get_UnitStat(kEnemy, code, eIndex::E_ATK_RANGE); }
float StatsManager::Get_Enemy_CriProb(int code) const { return Get_UnitStat(kEnemy, code, eIndex::E_CRI_PROB); }
float StatsManager::Get_Enemy_CriDmg(int code) const { return Get_UnitStat(kEnemy, code, eIndex::E_CRI_DMG); }
float StatsManager::Get_Enemy_Priz_RJ(int code) const { return Get_UnitStat(kEnemy, code, eIndex::E_PRIZ_RJ); }
float StatsManager::Get_Enemy_Priz_JP(int code) const { return Get_UnitStat(kEnemy, code, eIndex::E_PRIZ_JP); }
AI_Base::eAttackType StatsManager::Get_Enemy_AttackType(int code) const { return Get_AttackType(kEnemy, code); }
AI_Base::eAttackDistance StatsManager::Get_Enemy_AttackDistance(int code) const {
  return Get_AttackDistance(kEnemy, code);
}
void StatsManager::Get_Enemy_ProjectileCodeAndResourceCode(int code, int& projectileCode, int& resourceCode) const {
  StatCells::Projectile(InfoChart(kEnemy), code, projectileCode, resourceCode);
}
engine::Vec2 StatsManager::Get_EnemyUIScale(int code) const { return Get_UIScale(kEnemy, code); }
std::string StatsManager::Get_EnemyName(int code) const {
  // The column depends on the current language, so the name is looked up at the time of the call
  // and not stored.
  return ChartCell::Text(InfoChart(kEnemy), code, "Name_" + LanguageManager::Get_Nation_Name());
}

// ---------------- Boss getters ----------------
int StatsManager::Get_Boss_StatsOfLastWave(int code) const { return Get_StatsOfLastWave(kBoss, code); }
// Bosses follow the same wave rule as enemies: the latest listing up to the running wave, then the
// first later one.
float StatsManager::Get_Boss_Hp(int code) const { return Get_UnitStat(kBoss, code, eIndex::E_HP); }
float StatsManager::Get_Boss_AttackPoint(int code) const { return Get_UnitStat(kBoss, code, eIndex::E_ATK); }
float StatsManager::Get_Boss_AttackSpeed(int code) const { return Get_UnitStat(kBoss, code, eIndex::E_ATK_SPEED); }
float StatsManager::Get_Boss_Evasion(int code) const { return Get_UnitStat(kBoss, code, eIndex::E_EVASION); }
float StatsManager::Get_Boss_MoveSpeed(int code) const { return Get_UnitStat(kBoss, code, eIndex::E_MOVE_SPEED); }
float StatsManager::Get_Boss_AttackRange(int code) const { return Get_UnitStat(kBoss, code, eIndex::E_ATK_RANGE); }
float StatsManager::Get_Boss_CriProb(int code) const { return Get_UnitStat(kBoss, code, eIndex::E_CRI_PROB); }
float StatsManager::Get_Boss_CriDmg(int code) const { return Get_UnitStat(kBoss, code, eIndex::E_CRI_DMG); }
float StatsManager::Get_Boss_Priz_RJ(int code) const { return Get_UnitStat(kBoss, code, eIndex::E_PRIZ_RJ); }
float StatsManager::Get_Boss_Priz_JP(int code) const { return Get_UnitStat(kBoss, code, eIndex::E_PRIZ_JP); }
AI_Base::eAttackType StatsManager::Get_Boss_AttackType(int code) const { return Get_AttackType(kBoss, code); }
AI_Base::eAttackDistance StatsManager::Get_Boss_AttackDistance(int code) const {
  return Get_AttackDistance(kBoss, code);
}
void StatsManager::Get_Boss_ProjectileCodeAndResourceCode(int code, int& projectileCode, int& resourceCode) const {
  StatCells::Projectile(InfoChart(kBoss), code, projectileCode, resourceCode);
}
engine::Vec2 StatsManager::Get_BossUIScale(int code) const { return Get_UIScale(kBoss, code); }
std::string StatsManager::Get_BossName(int code) const {
  return ChartCell::Text(InfoChart(kBoss), code, "Name_" + LanguageManager::Get_Nation_Name());
}


// The class is a word in the info chart, converted to the enum on each call.
AI_Base::eClassType StatsManager::Get_Boss_Class(int code) const {
  return ItemCodeManager::Get_Class_StringToEnum(ChartCell::Text(m_jd_BossInfo, code, "Class"));
}
