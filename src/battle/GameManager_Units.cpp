// The unit side of the battle hub: wave lists from the stage chart, the spawning routines, the unit
// registry with its reuse of pooled units, the per-side enemy counters and the wave end.
#include <algorithm>

#include "battle/GameManager.h"
#include "battle/MoneyController.h"
#include "battle/MoveCamera.h"
#include "battle/ReplaceController.h"
#include "battle/UnitSkeletons.h"
#include "battle/WaveController.h"
#include "battle_systems/CardController.h"
#include "battle_systems/CommanderController.h"
#include "battle_systems/InGameMissionController.h"
#include "battle_systems/InGameRelicController.h"
#include "battle_systems/InGameStoreController.h"
#include "battle_systems/ScrollController.h"
#include "battle_systems/SynergyController.h"
#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/player/Player.h"
#include "core/player/TimeManager.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/EffectManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Random.h"
#include "units/AI_Info.h"
#include "units/CastleController.h"
#include "units/ProjectileManager.h"
#include "units/StatsManager.h"

namespace {

// A spawning routine waits this long before it counts its list, and the first entry's own spawn
// time comes on top: an entry with time 2 waits 1 second here and then its 2 battle seconds.
constexpr float kFirstSpawnWait = 1.0f;
// Half the width of the random spread around an area marker: a marker at x 2 gives positions from
// 1.7 to 2.3.
constexpr float kAreaJitter = 0.3f;
constexpr int kSummonAchievement = 101;
// Mission codes Spawn_Ant has checked after a summon; a mission meant to react through that call
// needs its code here.
constexpr int kSpawnAntMissions[] = {2, 3, 11, 29, 30};
constexpr int kEnemyDieMissions[] = {16, 33, 34};
constexpr int kWaveEndRelics[] = {15, 17};

// Takes the side a unit stands or enters on, where CounterIndex takes the way it walks. An enemy
// walking E_LEFT is counted at index 1 and so is found by asking for E_RIGHT. E_NONE counts as
// right.
int SideIndex(GameManager::eDirection side) { return side == GameManager::eDirection::E_LEFT ? 0 : 1; }

}  // namespace

// ---------------- Wave lists ----------------

int GameManager::Get_WaveToIndex(int wave, int fixedSubStage) const {
  const int sub = fixedSubStage < 0 ? m_nCurr_SubStage : fixedSubStage;
  int row = wave;
  // The waves of a main stage lie in one run of rows, so the waves of the earlier sub stages are
  // added up; WaveNum of sub stage s is read from row s. With 5 and 6 in rows 0 and 1, wave 3 of
  // sub stage 2 is row 5 + 6 + 3 = 14.
  for (int s = 0; s < sub; ++s) row += ChartCell::Int(m_jd_Stage, s, "WaveNum");
  return row;
}

void GameManager::Set_Wave_Enemy() {
  Build_WaveList(m_dicWaveEnemyInfo, "Left_Monster", "Left_Spawn_Time", "Right_Monster", "Right_Spawn_Time");
}

void GameManager::Set_Wave_Boss() {
  Build_WaveList(m_dicWaveBossInfo, "Left_Boss", "Left_Boss_Spawn_Time", "Right_Boss", "Right_Boss_Spawn_Time");
}

// Rebuilds one set of lists from the chart row of the current wave, so it has to run again once
// the wave number has moved on. Codes and times are split on '/' and paired by position: times
// "0/2.5" make the second code wait 2.5 seconds after the first.
void GameManager::Build_WaveList(WaveInfo& lists, const char* leftCodes, const char* leftTimes, const char* rightCodes,
                                 const char* rightTimes) {
  lists.clear();
  const int wave = m_waveController ? m_waveController->Get_Curr_Wave() : 0;
  const int row = Get_WaveToIndex(wave, -1);
  const struct { eDirection key; const char* codes; const char* times; } sides[] = {
      {eDirection::E_LEFT, leftCodes, leftTimes}, {eDirection::E_RIGHT, rightCodes, rightTimes}};
  for (const auto& side : sides) {
    const std::string codesCell = ChartCell::Text(m_jd_Stage, row, side.codes);
    // A side without codes gets no key. Start_Spawn_Enemy and Spawn_Routine test for that key to
    // leave the side out.
    if (codesCell == "null" || !ChartCell::Has(m_jd_Stage, row, side.codes)) continue;
    auto& list = lists[side.key];
    const std::vector<std::string> codes = ChartCell::Split(codesCell, '/');
    const std::vector<std::string> times = ChartCell::Split(ChartCell::Text(m_jd_Stage, row, side.times), '/');
    for (size_t i = 0; i < codes.size(); ++i) {
      // A blank part is skipped but keeps its index, so the codes after it stay paired with their
      // own times.
      if (codes[i].empty()) continue;
      // A times cell shorter than its codes cell spawns the rest at once, with one log line.
      if (i >= times.size()) engine::Log::Warning("stage row {0} column {1}: no spawn time at {2}", row, side.times, i);
      const int code = ChartCell::TextInt(side.codes, codes[i]);
      const float wait = i < times.size() ? ChartCell::TextFloat(side.times, times[i]) : 0.0f;
      // The final code is drawn while the list is built, not at the spawn, so readers of the list
      // and the spawning routine see the same unit.
      list.push_back({engine::Random::Range(code, code + 2), wait});
    }
  }
}

bool GameManager::Get_IsBossApperance() const {
  // A key alone does not announce a boss: a cell of blank parts, or the [] access in Spawn_Routine
  // after a wave end, leaves an empty list behind.
  return std::any_of(m_dicWaveBossInfo.begin(), m_dicWaveBossInfo.end(),
                     [](const auto& entry) { return !entry.second.empty(); });
}

// ---------------- Spawning ----------------

void GameManager::Start_Spawn_Enemy() {
  for (eDirection d : {eDirection::E_LEFT, eDirection::E_RIGHT}) {
    // Needs no test for a list, as the routine ends at once without one. Up to four routines run
    // side by side, one per side and kind.
    StartCoroutine(Spawn_Routine(d, false));
    if (m_dicWaveBossInfo.count(d)) StartCoroutine(Spawn_Routine(d, true));
  }
}

// The direction is the way the units walk, not the side they come from. The routine touches the
// side counter only after its first wait, so a wave just started adds nothing to it for that long.
engine::Routine GameManager::Spawn_Routine(eDirection direction, bool isBoss) {
  WaveInfo& lists = isBoss ? m_dicWaveBossInfo : m_dicWaveEnemyInfo;
  if (!lists.count(direction)) co_return;
  co_await engine::WaitSeconds(kFirstSpawnWait);
  // The list is copied: the wave end empties the boss lists while a routine may still be reading them.
  const std::vector<stWaveMonsterInfo> list = lists[direction];
  // The whole list is counted before its first unit appears. Counted one by one, both sides could
  // reach 0 while later entries still wait, and the wave would end early: of 3 entries, killing
  // the first leaves 2.
  m_nArrStageEnemyNum[CounterIndex(direction)] += static_cast<int>(list.size());
  for (const stWaveMonsterInfo& entry : list) {
    co_await TimeManager::WaitBattleSeconds(entry.fMonsterSpawnTime);
    // Units enter opposite to their walk: the E_LEFT list starts at the right spawn point.
    const engine::Vec3 at = Get_EnemySpawnPos(direction == eDirection::E_LEFT ? eDirection::E_RIGHT : eDirection::E_LEFT);
    Spawn_Counted_Enemy(isBoss, entry.nMonsterCode, direction, at);
  }
}

// A summon whose stats no wave of the sub stage lists (a summoner outside its own main stage) would fight
// with nothing: it is skipped before it is counted, so the wave can still clear.
void GameManager::Spawn_Enemy_OnlySkill(eDirection direction, int code, engine::Vec3 position) {
  if (m_statsManager && !m_statsManager->Get_Enemy_IsListed(code)) {
    engine::Log::Warning("no wave of the sub stage lists the stats of enemy {0}: the summon is skipped", code);
    return;
  }
  // Raised before the spawn because Spawn_Counted_Enemy takes one off on failure; without it, a
  // failed summon would lower the count of some other unit.
  ++m_nArrStageEnemyNum[CounterIndex(direction)];
  Spawn_Counted_Enemy(false, code, direction, position);
}

// The unit was counted on its side already; one that cannot be spawned is taken off the count again.
void GameManager::Spawn_Counted_Enemy(bool isBoss, int code, eDirection direction, engine::Vec3 position) {
  Registry& registry = isBoss ? m_dicBossAI : m_dicEnemyAI;
  const std::string name = (isBoss ? "Boss_" : "Enemy_") + std::to_string(code);
  AI_Info* unit = Has_ChartRow(isBoss, code) ? Take_Unit(registry, code, name, m_enemyFolder) : nullptr;
  // The zeros stand where Spawn_Ant passes star, weapon, population, cost and sort order.
  if (unit) unit->Init(0, 0, 0, 0, direction, position, 0);
  else Lower_Counter(direction);
}

// An enemy or boss takes its traits from its chart row, whose number is its code: without one it
// would fight with nothing, so it is not spawned.
bool GameManager::Has_ChartRow(bool isBoss, int code) const {
  const char* chart = isBoss ? "Boss_Info" : "Enemy_Info";
  if (ChartCell::Row(ChartManager::Instance().GetChart(chart), code)) return true;
  engine::Log::Warning("{0} has no row for code {1}: the unit is not spawned", chart, code);
  return false;
}

// Hands out a pooled unit of this code before creating one. Pooled units stay in the registry,
// which is why Clear_Wave tests Get_IsLive on its walk. When creation fails nothing is added and
// the caller gets nullptr.
AI_Info* GameManager::Take_Unit(Registry& registry, int code, const std::string& templateName,
                                engine::Object* parent) {
  auto& units = registry[code];
  for (AI_Info* unit : units)
    if (unit->Get_IsPool()) return unit;
  AI_Info* unit = Create_Unit(templateName, parent);
  if (unit) units.push_back(unit);
  return unit;
}

AI_Info* GameManager::Create_Unit(const std::string& templateName, engine::Object* parent) {
  // A factory replaces the whole path below, warning included, so its nullptr is passed on without
  // a log line.
  if (m_unitFactory) return m_unitFactory(templateName, parent);
  Register_UnitSkeleton(templateName);
  auto tpl = AssetBundleManager::Instance().LoadGameObject(templateName);
  engine::Object* object = tpl ? tpl->Instantiate(parent) : nullptr;
  AI_Info* unit = object ? object->GetComponent<AI_Info>() : nullptr;
  if (!unit) engine::Log::Warning("the unit template {0} is missing or has no unit", templateName);
  return unit;
}

// A unit that could not be created is not waited for: the wave would otherwise never end.
void GameManager::Lower_Counter(eDirection walking) {
  int& counter = m_nArrStageEnemyNum[CounterIndex(walking)];
  // With counts of 1 and 0, a failed last spawn gives 0 and 0 and ends the wave here, since no
  // death will report that unit. Outside E_BATTLE the count drops without ending anything.
  counter = std::max(0, counter - 1);
  if (m_eStageStatus == eStatus::E_BATTLE && m_nArrStageEnemyNum[0] == 0 && m_nArrStageEnemyNum[1] == 0) Clear_Wave();
}

void GameManager::Spawn_Ant(eDirection side, const CardInfo& card) {
  const int code = card.m_nAntCode;
  AI_Info* unit = Take_Unit(m_dicAntAI, code, "Ant_" + std::to_string(code), m_antFolder);
  if (unit) unit->Init(card.m_nStar, card.m_nWeaponCode, card.m_nPopulation, card.m_nCost, side, Get_AntSpawnPos(),
                       m_nAntWaveSortOder);
  // Raised after Init took its value, so ants do not share a base order: the first gets 50, the
  // next 100.
  m_nAntWaveSortOder += kAntSortOrderStep;
  if (auto* effects = EffectManager::Instance(); effects && m_castleController) {
    const engine::Vec3 at = m_castleController->Get_Castle_Bottom_Pos();
    effects->Spawn_Effect(EffectManager::eEffectType::ANT_SUMMON, at.x, at.y,
                          m_castleController->Get_Castle_SortOrder(), false, nullptr, 0.0f, false, false,
                          0);  // 0 keeps the template's scale
  }
  if (m_synergyController) m_synergyController->Check_Synergy(code, SynergyController::eActivateType::E_SPAWN);
  if (m_missionController)
    for (int mission : kSpawnAntMissions) m_missionController->Check_Mission(mission, 0);
  if (Player::HasInstance()) Player::Instance().Add_Achievement_Progress(kSummonAchievement, 1);
  // The star is an index into four counters, so anything above 3 is counted at 3. Two summons of a
  // one-star card leave {0, 2, 0, 0}.
  const int star = std::clamp(card.m_nStar, 0, 3);
  auto [entry, created] = m_dicAccumulate_UseAnt.try_emplace(code, std::array<int, 4>{});
  ++entry->second[star];
}

// Places an ant without the summon's other results: no effect, synergy, mission, achievement or
// usage count. The population of 1 given to Init has to equal the 1 added below, or giving it back
// would not balance.
void GameManager::Spawn_Ant_OnlyTutorial(eDirection side, int antCode, int cost) {
  AI_Info* unit = Take_Unit(m_dicAntAI, antCode, "Ant_" + std::to_string(antCode), m_antFolder);
  if (unit) unit->Init(0, 0, 1, cost, side, Get_AntSpawnPos(), m_nAntWaveSortOder);
  m_nAntWaveSortOder += kAntSortOrderStep;
  // The placed ant takes its place in the population as a summoned one would; its death or sale gives it back.
  if (m_moneyController) m_moneyController->Add_Curr_Population(1);
}

// ---------------- Deaths and the wave end ----------------

void GameManager::Enemy_Die_Counting(eDirection direction, eEnemyType enemyType) {
  // Deaths after Clear_Wave has set E_READY change neither statistics nor counters, so they cannot
  // end the wave a second time.
  if (m_eStageStatus != eStatus::E_BATTLE) return;
  if (m_nArrAccumulate_DieEnemy.empty()) m_nArrAccumulate_DieEnemy.assign(static_cast<size_t>(eEnemyType::E_TOTAL), 0);
  const auto kind = static_cast<size_t>(enemyType);
  // A type outside the array, such as E_TOTAL itself, is counted in the total alone.
  if (kind < m_nArrAccumulate_DieEnemy.size()) ++m_nArrAccumulate_DieEnemy[kind];
  ++m_nAccumulate_DieEnemy_Total;
  if (m_missionController)
    for (int mission : kEnemyDieMissions) m_missionController->Check_Mission(mission, 0);
  // Comes after the statistics and missions: this may be the last enemy, and Clear_Wave can go
  // straight on to GameOver, by which time the kill must be counted.
  --m_nArrStageEnemyNum[CounterIndex(direction)];
  if (m_nArrStageEnemyNum[0] == 0 && m_nArrStageEnemyNum[1] == 0) Clear_Wave();
}

void GameManager::Clear_Wave() {
  // The status leaves E_BATTLE first. Enemy_Die_Counting and Lower_Counter both ask for it, so
  // nothing in the steps below can start the wave end again.
  m_eStageStatus = eStatus::E_READY;
  // A true answer ends the battle as won, and the steps below, which prepare for another wave, are
  // skipped.
  if (m_waveController && m_waveController->Clear_Wave()) {
    GameOver(true, false);
    return;
  }
  for (auto& [code, units] : m_dicAntAI)
    for (AI_Info* unit : units)
      if (unit->Get_IsLive()) unit->Stand_Ignore();
  // Get_IsBossApperance answers false from here until Set_Wave_Boss fills the lists again; the
  // enemy lists stay until Set_Wave_Enemy rebuilds them.
  m_dicWaveBossInfo.clear();
  if (m_moveCamera) m_moveCamera->Move_OriginPos();
  if (m_moneyController) m_moneyController->Clear_Wave();
  if (m_cardController) m_cardController->Clear_Wave();
  if (m_castleController) m_castleController->Clear_Wave();
  if (m_scrollController) m_scrollController->Check_WaveScroll();
  if (m_storeController) m_storeController->Clear_Wave();
  if (m_projectileManager) m_projectileManager->AllPooling();
  if (m_replaceController) m_replaceController->Enable_Replacement(true);
  if (m_missionController) {
    // Checked before missions may be added, or a new one could be judged on the wave just
    // finished.
    m_missionController->Check_Wave_End();
    m_missionController->Check_Add_Mission();
  }
  if (m_relicController)
    for (int trigger : kWaveEndRelics) m_relicController->Check_UseRelic(trigger, "");
  if (m_commanderController && m_commanderController->Check_Commander_Unique_Characteristic(0, 30) &&
      m_moneyController)
    m_moneyController->Add_JellyPiece(3);
}

// ---------------- Positions ----------------

int GameManager::Get_Enemy_Num(eDirection side) const { return m_nArrStageEnemyNum[SideIndex(side)]; }

engine::Vec3 GameManager::Get_EnemySpawnPos(eDirection side) const { return MarkerPos(m_enemySpawn[SideIndex(side)]); }

// Ants start at the folder they are parented under. Get_Idle_Boundary uses the same point as its
// inner limit, so moving that object moves both.
engine::Vec3 GameManager::Get_AntSpawnPos() const { return MarkerPos(m_antFolder); }

engine::Vec3 GameManager::Get_My_Area(eDirection side, int classType) const {
  const int cls = std::clamp(classType, 0, 2);
  return MarkerPos(m_boundary[SideIndex(side)][cls]);
}

engine::Vec3 GameManager::Get_My_Area_Random(eDirection side, int classType) const {
  const engine::Vec3 area = Get_My_Area(side, classType);
  // Only x is spread; y stays on the marker and z becomes 0.
  return {engine::Random::Range(area.x - kAreaJitter, area.x + kAreaJitter), area.y, 0};
}

GameManager::eDirection GameManager::Get_OriginalPosition_Direction(eDirection side, int classType,
                                                                    engine::Vec3 position) const {
  // Gives the way back to the class marker: with the marker at x 3, a unit at 5 gets E_LEFT and
  // one at 1 gets E_RIGHT. Exactly on it the answer is E_LEFT, not E_NONE.
  return position.x >= Get_My_Area(side, classType).x ? eDirection::E_LEFT : eDirection::E_RIGHT;
}

GameManager::eDirection GameManager::Get_CurrDirection(float horizontalScale) {
  return horizontalScale < 0 ? eDirection::E_LEFT : eDirection::E_RIGHT;
}

engine::Vec3 GameManager::Get_Idle_Boundary(eDirection side, eDirection idleDirection) const {
  if (idleDirection == eDirection::E_NONE) return {};
  // Idling towards its own side, such as left on the left side, a unit is limited by that side's
  // class 0 marker; idling the other way, by the ant folder.
  const bool outer = (side == eDirection::E_LEFT) == (idleDirection == eDirection::E_LEFT);
  return outer ? MarkerPos(m_boundary[SideIndex(side)][0]) : MarkerPos(m_antFolder);
}

bool GameManager::Get_Is_OverIdleBoundary(engine::Vec3 position, eDirection side, eDirection idleDirection) const {
  // Only a position strictly past the limit is over it: with a limit of -4, walking E_LEFT is over
  // at -4.1 but not at -4. E_NONE answers false whatever the point is.
  const float x = Get_Idle_Boundary(side, idleDirection).x;
  if (idleDirection == eDirection::E_RIGHT) return position.x > x;
  if (idleDirection == eDirection::E_LEFT) return position.x < x;
  return false;
}
