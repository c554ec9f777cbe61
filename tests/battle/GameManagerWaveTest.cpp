/*
 * Exercises the path of a wave: chart rows become lists per direction, the lists spawn units on a
 * timer, and reported deaths empty the side counts until the wave or the battle ends. An enemy is
 * listed and reported dead under the direction it walks, while Get_Enemy_Num is keyed by the side
 * it comes from, so a left-walking enemy counts under E_RIGHT. Tests of enemy spawning call
 * StartBattle, then Start_Spawn_Enemy, then advance frames.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle/BattleFixture.h"
#include "battle/GameManager.h"
#include "engine/Log.h"

namespace hgtest {
namespace {

class GameManagerWaveTest : public BattleTest {
 protected:
  static constexpr float kStep = 0.125f;  // exact in binary, so spawn times land on frames

  /// The stage of the spawning example: codes 3, 3 and 7 walking left after 2, 1 and 1 seconds.
  static nlohmann::json ExampleStage() {
    WaveRow w;
    w.leftMonster = "3/3/7";
    w.leftTimes = "2/1/1";
    // Two waves, so that clearing the first does not end the battle.
    return StageChart({2}, {w, w});
  }

  /// Runs frames until the given time, recording when each enemy first appeared.
  std::vector<double> SpawnTimes(double until) {
    while (engine::Time::time() < until) Frames(1, kStep);
    // Rebuilt from all recorded spawns on each call, so later calls return the earlier times
    // again. The order is by unit and not by time, which matters as soon as a pooled unit spawns
    // twice.
    std::vector<double> times;
    for (FakeUnit* u : Created("Enemy_"))
      for (const auto& s : u->spawns) times.push_back(s.time);
    return times;
  }
};

TEST_F(GameManagerWaveTest, WaveRowsFollowTheWaveCountsOfEarlierSubStages) {
  StartBattle(StageChart({10, 12, 3}, {}));
  // A row index is the wave plus the wave counts of the sub stages before it: wave 2 of sub stage
  // 2 is 10 + 12 + 2 = 24.
  EXPECT_EQ(hub->Get_WaveToIndex(0, 1), 10);
  EXPECT_EQ(hub->Get_WaveToIndex(11, 1), 21);
  EXPECT_EQ(hub->Get_WaveToIndex(2, 2), 24);
  EXPECT_EQ(hub->Get_WaveToIndex(4, -1), 4);  // the current sub stage, 0
  engine::Engine::Reset();
  subStage = 1;
  StartBattle(StageChart({10, 12, 3}, {}));
  EXPECT_EQ(hub->Get_WaveToIndex(3, -1), 13);
}

TEST_F(GameManagerWaveTest, ListsSkipEmptyPositionsAndSidesWithoutCodes) {
  WaveRow w;
  // The trailing slash leaves an empty second position, which must add no enemy, and the text
  // "null" stands for a side without codes.
  w.leftMonster = "5/";
  w.leftTimes = "1.5/";
  w.rightMonster = "null";
  w.leftBoss = "null";
  StartBattle(StageChart({1}, {w}));
  const auto& lists = hub->Get_WaveEnemyInfo();
  ASSERT_EQ(lists.size(), 1u);
  const auto& left = lists.at(Dir::E_LEFT);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_TRUE(left[0].nMonsterCode == 5 || left[0].nMonsterCode == 6);
  EXPECT_FLOAT_EQ(left[0].fMonsterSpawnTime, 1.5f);
  EXPECT_TRUE(hub->Get_WaveBossInfo().empty());
  EXPECT_FALSE(hub->Get_IsBossApperance());
}

TEST_F(GameManagerWaveTest, ACodeSpawnsAsItselfOrTheNextCode) {
  WaveRow w;
  w.rightMonster = "3/3/3/3/3/3/3/3/3/3/3/3/3/3/3/3";
  w.rightTimes = "0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0";
  StartBattle(StageChart({1}, {w}));
  std::set<int> codes;
  for (const auto& e : hub->Get_WaveEnemyInfo().at(Dir::E_RIGHT)) codes.insert(e.nMonsterCode);
  EXPECT_EQ(codes, (std::set<int>{3, 4}));
}

TEST_F(GameManagerWaveTest, EnemiesAppearOnTheirTimingsAtBattleSpeedsOneAndTwo) {
  struct Case {
    float speed;
    std::vector<double> times;
  };
  // One second passes before the first wait at either speed, and only the chart's waits are
  // divided by the speed. At speed 1 that is 1 + 2 = 3, then 4 and 5; at speed 2 it is 1 + 2/2 =
  // 2, then 2.5 and 3.
  for (const Case& c : {Case{1.0f, {3.0, 4.0, 5.0}}, Case{2.0f, {2.0, 2.5, 3.0}}}) {
    SCOPED_TRACE(c.speed);
    engine::Engine::Reset();
    created.clear();
    StartBattle(ExampleStage());
    TimeManager::Set_TimeScale(c.speed);
    const double start = engine::Time::time();
    hub->Start_Spawn_Enemy();
    // One step short of the full second, to pin the frame on which the whole wave is counted,
    // before an enemy has appeared.
    SpawnTimes(start + 0.875);
    EXPECT_EQ(hub->Get_Enemy_Num(Dir::E_RIGHT), 0);
    SpawnTimes(start + 1.0);
    EXPECT_EQ(hub->Get_Enemy_Num(Dir::E_RIGHT), 3);
    EXPECT_EQ(hub->Get_Enemy_Num(Dir::E_LEFT), 0);
    std::vector<double> times = SpawnTimes(start + 6);
    for (double& t : times) t -= start;
    EXPECT_EQ(times, c.times);
    for (FakeUnit* u : Created("Enemy_")) {
      EXPECT_EQ(u->spawns[0].direction, Dir::E_LEFT);
      EXPECT_FLOAT_EQ(u->spawns[0].position.x, 10);  // "EnemySpawn_Right"
    }
  }
}

TEST_F(GameManagerWaveTest, TheSpeedIsReadWhenEachWaitStarts) {
  StartBattle(ExampleStage());
  hub->Start_Spawn_Enemy();
  SpawnTimes(3.0);  // the first enemy is out at 3 s; the second wait starts at speed 1
  TimeManager::Set_TimeScale(2.0f);
  std::vector<double> times = SpawnTimes(6.0);
  // The second wait began at speed 1 and still takes its full second, until 4.0. The third begins
  // at speed 2, so its second shrinks to 0.5.
  EXPECT_EQ(times, (std::vector<double>{3.0, 4.0, 4.5}));
}

TEST_F(GameManagerWaveTest, PooledUnitsAreReusedAndAntsDrawAboveEarlierOnes) {
  StartBattle(ExampleStage());
  CardInfo card{100, 2, 0, 1, 3};
  hub->Spawn_Ant(Dir::E_LEFT, card);
  hub->Spawn_Ant(Dir::E_RIGHT, card);
  ASSERT_EQ(created.size(), 2u);
  created[0]->Pool();
  hub->Spawn_Ant(Dir::E_RIGHT, card);
  ASSERT_EQ(created.size(), 2u);  // the pooled ant came back
  // The order keeps rising when a unit is reused: the second spawn has 100, the third 150.
  EXPECT_EQ(created[0]->spawns.back().order, 150);
  EXPECT_EQ(created[0]->spawns.back().direction, Dir::E_RIGHT);
  EXPECT_EQ(created[1]->spawns.back().order, 100);
  EXPECT_EQ(hub->Get_Dictionary_AntAI().at(100).size(), 2u);
  EXPECT_EQ(hub->Get_Accumulate_UseAnt_Dictionary().at(100)[2], 3);
  EXPECT_EQ(Count("Synergy.Spawn 100"), 3);
}

TEST_F(GameManagerWaveTest, TutorialAntsCountInThePopulation) {
  StartBattle(ExampleStage());
  // Each counts 1 towards the population but leaves the use statistics empty, unlike Spawn_Ant.
  for (int i = 0; i < 6; ++i) hub->Spawn_Ant_OnlyTutorial(Dir::E_LEFT, 0, 10);
  EXPECT_EQ(money->population, 6);
  EXPECT_EQ(created.size(), 6u);
  EXPECT_EQ(created[5]->spawns[0].population, 1);
  EXPECT_TRUE(hub->Get_Accumulate_UseAnt_Dictionary().empty());
}

TEST_F(GameManagerWaveTest, AnEnemyWithoutAChartRowIsNotSpawnedAndTheWaveStillEnds) {
  WaveRow w;
  w.leftMonster = "3/90";  // 90 and 91 have no row
  w.leftTimes = "0/0";
  w.rightBoss = "90";
  w.rightBossTimes = "0";
  StartBattle(StageChart({2}, {w, w}));
  engine::Log::ClearCaptured();
  hub->Start_Spawn_Enemy();
  Frames(10, kStep);
  EXPECT_EQ(Created("Enemy_").size(), 1u);
  EXPECT_TRUE(Created("Boss_").empty());
  // Only the enemy that really spawned is counted; a missing one left in the count would keep the
  // wave from ending.
  EXPECT_EQ(hub->Get_Enemy_Num(Dir::E_RIGHT), 1);
  EXPECT_EQ(hub->Get_Enemy_Num(Dir::E_LEFT), 0);
  // The text stops after the 9 to match either 90 or 91, whichever the draw picked.
  EXPECT_TRUE(engine::Log::CapturedContains("has no row for code 9"));
  hub->Enemy_Die_Counting(Dir::E_LEFT, GameManager::eEnemyType::E_NORMAL);
  EXPECT_EQ(Count("Wave.Clear_Wave"), 1);
}

TEST_F(GameManagerWaveTest, KillsCountOnlyInBattleAndBothSidesAtZeroEndTheWave) {
  WaveRow w;
  w.leftMonster = "3";
  w.leftTimes = "0";
  w.rightMonster = "3";
  w.rightTimes = "0";
  StartBattle(StageChart({2}, {w, w}));
  hub->Start_Spawn_Enemy();
  Frames(10, kStep);
  ASSERT_EQ(hub->Get_Enemy_Num(Dir::E_LEFT) + hub->Get_Enemy_Num(Dir::E_RIGHT), 2);
  hub->Set_StageStatus(Status::E_READY);
  hub->Enemy_Die_Counting(Dir::E_LEFT, GameManager::eEnemyType::E_NORMAL);
  EXPECT_EQ(hub->Get_Accumulate_EnemyDieCount_Total(), 0);
  EXPECT_EQ(hub->Get_Enemy_Num(Dir::E_RIGHT), 1);
  hub->Set_StageStatus(Status::E_BATTLE);
  // An ant's death has its own counter and takes nothing from the enemy sides.
  hub->Ant_Die_Counting(Dir::E_LEFT);
  hub->Enemy_Die_Counting(Dir::E_LEFT, GameManager::eEnemyType::E_GIANT);
  // The count under E_RIGHT is now zero, but the wave ends only when the other side's is too.
  EXPECT_EQ(Count("Wave.Clear_Wave"), 0);
  hub->Enemy_Die_Counting(Dir::E_RIGHT, GameManager::eEnemyType::E_NORMAL);
  EXPECT_EQ(hub->Get_Accumulate_EnemyDieCount_Total(), 2);
  EXPECT_EQ(hub->Get_Accumulate_EnemyDieCount_Type(GameManager::eEnemyType::E_GIANT), 1);
  EXPECT_EQ(hub->Get_Accumulate_AntDieCount(), 1);
  EXPECT_EQ(hub->Get_StageStatus(), Status::E_READY);
  EXPECT_EQ(Count("Wave.Clear_Wave"), 1);
  EXPECT_EQ(Count("Replace.Enable"), 1);
  EXPECT_EQ(Count("Relic.17"), 1);
  EXPECT_TRUE(result->results.empty());
}

TEST_F(GameManagerWaveTest, ABossSummonKeepsTheWaveOpenUntilItDies) {
  WaveRow w;
  w.rightBoss = "20";
  w.rightBossTimes = "0";
  StartBattle(StageChart({2}, {w, w}));
  commander->level30 = true;
  hub->Start_Spawn_Enemy();
  Frames(10, kStep);
  EXPECT_TRUE(hub->Get_IsBossApperance());
  ASSERT_EQ(Created("Boss_20").size(), 1u);
  hub->m_statsManager = nullptr;  // the hub alone: whether a wave lists the summon's stats is not asked
  hub->Spawn_Enemy_OnlySkill(Dir::E_RIGHT, 5, {1, 2, 0});
  // The boss and its summon both count, so the boss's death alone leaves one and the wave stays
  // open.
  EXPECT_EQ(hub->Get_Enemy_Num(Dir::E_LEFT), 2);
  hub->Enemy_Die_Counting(Dir::E_RIGHT, GameManager::eEnemyType::E_BOSS);
  EXPECT_EQ(Count("Wave.Clear_Wave"), 0);
  hub->Enemy_Die_Counting(Dir::E_RIGHT, GameManager::eEnemyType::E_NORMAL);
  EXPECT_EQ(Count("Wave.Clear_Wave"), 1);
  EXPECT_FALSE(hub->Get_IsBossApperance());
  EXPECT_EQ(money->jellyPieces, 3);
}

TEST_F(GameManagerWaveTest, ClearingTheLastWaveWinsAndSkipsTheRestOfTheWaveEnd) {
  WaveRow w;
  w.leftMonster = "3";
  w.leftTimes = "0";
  StartBattle(StageChart({1}, {w}));
  CardInfo card{100, 0, 0, 1, 0};
  hub->Spawn_Ant(Dir::E_LEFT, card);
  hub->Start_Spawn_Enemy();
  Frames(10, kStep);
  hub->Enemy_Die_Counting(Dir::E_LEFT, GameManager::eEnemyType::E_NORMAL);
  EXPECT_EQ(hub->Get_StageStatus(), Status::E_GAMEOVER);
  ASSERT_EQ(result->results.size(), 1u);
  EXPECT_TRUE(result->results[0].isWin);
  EXPECT_EQ(result->results[0].clearWave, 1);
  EXPECT_EQ(Count("Replace.Enable"), 0);
  EXPECT_EQ(Count("Mission.Check_Wave_End"), 0);
  // The ant was spawned before the enemy, so it is created[0]; the win ends the wave handling
  // before the ants are reached.
  EXPECT_EQ(created[0]->standIgnores, 0);
}

}  // namespace
}  // namespace hgtest
