/*
 * Drives the battle hub through its life in a simulated engine: the set-up order at the scene
 * start, the ways a battle can end, and the play time and statistics it keeps. Each test describes
 * a stage with WaveRow entries, starts the hub with MakeBattle or StartBattle, and advances time
 * with Frames. What happened is then read from the hub's getters, the fakes' fields and a shared
 * call log. Loops that run several statuses reset the engine before each pass.
 */
#include "battle/GameManager.h"

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "core/services/SceneLoadManager.h"

namespace hgtest {
namespace {

class GameManagerTest : public BattleTest {
 protected:
  // The count 10 gives the sub stage ten waves although a single row is filled in, so the last
  // wave index is 9.
  nlohmann::json OneWave() {
    WaveRow w;
    w.leftMonster = "3";
    w.leftTimes = "1";
    w.rightBoss = "9";
    w.rightBossTimes = "2";
    return StageChart({10}, {w});
  }
};

TEST_F(GameManagerTest, SetsTheBattleUpInOrderAtTheSceneStart) {
  MakeBattle(OneWave());
  Frames(1, 0);
  // Compared as an ordered list, so two swapped calls fail too.
  const CallLog expected = {"Tutorial.Check_Tutorial", "Commander.Init", "Scroll.Init", "Wave.Set_Last_Wave 9",
                            "Stats.Init",  "Synergy.Init", "Relic.Init", "Money.Init", "Castle.Init", "Store.Init"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(hub->Get_StageStatus(), Status::E_SELECT_COMMANDER);
  EXPECT_EQ(hub->Get_Stage_StartRedJelly(), 30);
  EXPECT_EQ(hub->Get_WaveEnemyInfo().count(Dir::E_LEFT), 1u);
  EXPECT_TRUE(hub->Get_IsBossApperance());
}

TEST_F(GameManagerTest, AnotherGameModeOnlyFindsTheMarkers) {
  gameMode = GameManager::eGameMode::E_NONE;
  MakeBattle(OneWave());
  Frames(1, 0);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(hub->Get_StageChart(), nullptr);
  EXPECT_TRUE(hub->Get_WaveEnemyInfo().empty());
  EXPECT_FLOAT_EQ(hub->Get_EnemySpawnPos(Dir::E_RIGHT).x, 10);
}

TEST_F(GameManagerTest, BeforeTheBattleHasStartedGameOverReturnsToTheLobby) {
  for (Status early : {Status::E_SELECT_COMMANDER, Status::E_CHANGE_CARD}) {
    SCOPED_TRACE(static_cast<int>(early));
    engine::Engine::Reset();
    // StartBattle has to set this again, because the checks below dereference it.
    result = nullptr;
    StartBattle(OneWave(), early);
    hub->GameOver(false, true);
    EXPECT_EQ(hub->Get_StageStatus(), early);
    EXPECT_TRUE(result->results.empty());
    EXPECT_EQ(SceneLoadManager::Instance().Get_SceneName(), "Lobby");
    EXPECT_EQ(Count("Money.End_PerSecIncome"), 0);
  }
}

TEST_F(GameManagerTest, GameOverHandsTheResultOverOnceFromReadyOrBattle) {
  for (Status live : {Status::E_READY, Status::E_BATTLE}) {
    SCOPED_TRACE(static_cast<int>(live));
    engine::Engine::Reset();
    StartBattle(OneWave(), live);
    card->m_isCardCanTouch = true;
    commander->m_nSelectCommander = 2;
    wave->Set_CurrWave(4);
    // Ten frames of 0.25 s make 2.5 s, which the result reports as 2 whole seconds.
    Frames(10, 0.25f);
    hub->GameOver(false, false);
    hub->GameOver(true, false);  // a second call once over changes nothing
    EXPECT_EQ(hub->Get_StageStatus(), Status::E_GAMEOVER);
    ASSERT_EQ(result->results.size(), 1u);
    const auto& r = result->results[0];
    EXPECT_FALSE(r.isWin);
    EXPECT_EQ(r.clearWave, 4);
    EXPECT_EQ(r.playTime, 2);
    EXPECT_EQ(r.commander, 2);
    EXPECT_EQ(r.castle, 7);
    EXPECT_FALSE(card->m_isCardCanTouch);
    EXPECT_EQ(Count("Money.End_PerSecIncome"), 1);
    EXPECT_EQ(Count("Camera.Move_OriginPos"), 1);
  }
}

TEST_F(GameManagerTest, GameOverStopsOnlyLiveUnitsAndCancelsPendingSpawns) {
  WaveRow w;
  w.leftMonster = "3/3/3";
  w.leftTimes = "0/0/5";
  StartBattle(StageChart({1}, {w}));
  hub->Start_Spawn_Enemy();
  Frames(8, 0.25f);  // two enemies are out; the third waits five more seconds
  CardInfo ant{100, 0, 0, 1, 0};
  hub->Spawn_Ant(Dir::E_LEFT, ant);
  ASSERT_EQ(created.size(), 3u);
  // A dead unit must receive no stop, while the living enemy and the ant get exactly one each.
  created[0]->Kill();
  hub->GameOver(false, false);
  // Ten more seconds outlast the third enemy's wait, so a count still at three shows that the
  // pending spawn was cancelled.
  Frames(40, 0.25f);
  EXPECT_EQ(created.size(), 3u);
  EXPECT_EQ(created[0]->stops, 0);
  EXPECT_EQ(created[1]->stops, 1);
  EXPECT_EQ(created[2]->stops, 1);
}

TEST_F(GameManagerTest, PlayTimeCountsEveryStatusButNotThePause) {
  StartBattle(OneWave(), Status::E_SELECT_COMMANDER);
  Frames(4, 0.5f);
  engine::Time::setTimeScale(0);
  Frames(20, 0.5f);
  engine::Time::setTimeScale(1);
  hub->Set_StageStatus(Status::E_CHANGE_CARD);
  TimeManager::Set_TimeScale(2.0f);  // the battle speed does not apply
  Frames(2, 0.5f);
  // Four frames of 0.5 s give 2 s, the twenty paused frames give nothing and the last two give 1
  // s. Scaled by the battle speed, the total would be 4.
  EXPECT_FLOAT_EQ(hub->Get_PlayTime(), 3.0f);
}

TEST_F(GameManagerTest, ScrollAndKillStatisticsStartEmpty) {
  StartBattle(OneWave());
  EXPECT_EQ(hub->Get_Accumulate_EnemyDieCount_Type(GameManager::eEnemyType::E_GIANT), 0);
  hub->Add_Accumulate_UseScroll(4);
  hub->Add_Accumulate_UseScroll(4);
  EXPECT_EQ(hub->Get_Accumulate_UseScroll_Dictionary().at(4), 2);
}

}  // namespace
}  // namespace hgtest
