// The battle scene opened on its own, with the shipped asset package and the default stage charts.
#include "battle/GameScene.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/GameManager.h"
#include "battle_systems/CardController.h"
#include "battle/MoveCamera.h"
#include "core/services/UtilManager.h"
#include "core/data/ChartManager.h"
#include "core/player/Player.h"
#include "core/player/SceneMoveDataManager.h"
#include "core/services/ServiceBehaviours.h"
#include "engine/Camera.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "physics/PhysicsBehaviours.h"
#include "battle/GameSceneFixture.h"
#include "support/EngineTest.h"
#include "support/Files.h"
#include "support/ShippedTexts.h"
#include "units/AI_Info.h"
#include "units/Castle_AI.h"
#include "units/CastleController.h"

namespace {

using GameSceneTest = hgtest::GameSceneFixture;

TEST_F(GameSceneTest, OpenedAloneItReadiesStageZeroAndTheStartButtonSendsTheEnemies) {
  hgtest::UseShippedTexts();
  SceneMoveDataManager::Set_GameMode(GameManager::eGameMode::E_NONE);
  engine::SceneManager::LoadSceneImmediate(GameScene::kSceneName);
  GameScene* scene = nullptr;
  // Commander 0 is chosen and confirmed, its cards are dealt; the player keeps them, and the wave starts
  // once they are laid out.
  for (int i = 0; i < 80 && !(scene && scene->Get_IsReady()); ++i) {
    Frames(1, 0.125f);
    if (engine::Object* o = engine::Object::Find("GameScene")) scene = o->GetComponent<GameScene>();
    engine::UI::Click("CommanderCanvas/CommanderSelectPanel/OkBtn");
    engine::UI::Click("CommanderCanvas/CommanderSelectPanel/ResultPanel/ConfirmBtn");
    engine::UI::Click("CardCanvas/CardInitPanel/ConfirmBtn");
  }
  ASSERT_TRUE(scene && scene->Get_IsReady());
  GameManager* hub = GameManager::Instance();
  ASSERT_NE(hub->m_cardController, nullptr);
  EXPECT_EQ(hub->m_cardController->Get_HandCount(), 7);
  EXPECT_EQ(hub->m_cardController->m_deck->Get_Count(), 6);  // commander 0 brings 12 cards, the player one
  EXPECT_EQ(engine::UI::Find<engine::Text>("CommanderCanvas/CommanderSelectPanel/StageTitle/StageNum", true)->text,
            "Stage 1 - 1");
  EXPECT_FALSE(engine::UI::FindObject("CommanderCanvas/CommanderSelectPanel", true)->activeSelf());
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->Get_GameMode(), GameManager::eGameMode::E_STAGE);
  EXPECT_EQ(hub->Get_MainStage(), 0);
  EXPECT_EQ(hub->Get_StageStatus(), GameManager::eStatus::E_READY);
  EXPECT_NE(engine::Object::Find("Stage_0"), nullptr);
  // The castle of the equipped code stands with its barriers, its stats from the sub stage's cells.
  ASSERT_NE(hub->m_castleController, nullptr);
  Castle_AI* castle = hub->m_castleController->Get_Castle_AI();
  ASSERT_NE(castle, nullptr);
  EXPECT_GT(castle->Get_Init_Hp(), 1);
  EXPECT_GT(castle->Get_Curr_AtkRange(), 0);
  EXPECT_GT(hub->m_castleController->Get_Barrier_Init_Hp(GameManager::eDirection::E_LEFT), 1);
  // The field lies within the camera's pan: both spawn points can be brought on screen.
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  MoveCamera* eye = hub->Get_MoveCamera();
  ASSERT_NE(eye, nullptr);
  EXPECT_TRUE(eye->Get_CanMove());
  const float halfWidth = camera->orthographicSize * camera->aspect();
  for (auto side : {GameManager::eDirection::E_LEFT, GameManager::eDirection::E_RIGHT}) {
    const engine::Vec3 spawn = hub->Get_EnemySpawnPos(side);
    EXPECT_GE(spawn.x, eye->Get_Limit_Left_X() - halfWidth);
    EXPECT_LE(spawn.x, eye->Get_Limit_Right_X() + halfWidth);
    const engine::Vec3 at = camera->WorldToScreenPoint(spawn);
    EXPECT_GT(at.y, 0);
    EXPECT_LT(at.y, engine::Screen::height());
  }
  // The ready countdown runs; the start button begins the wave and the counters show the stage money.
  // Commander 0's opening skill adds half the stage money again.
  const int startRedJelly = hub->Get_Stage_StartRedJelly();
  EXPECT_EQ(engine::UI::Find<engine::Text>("BattleCanvas/RedJellyPanelHome/RedJellyPanel/Value")->text,
            UtilManager::CalcMoneyToString(startRedJelly + startRedJelly / 2));
  Frames(8, 0.125f);
  EXPECT_EQ(engine::UI::Find<engine::Text>("BattleCanvas/Ready/ReadyTime")->text, "59");
  ASSERT_TRUE(engine::UI::Click("BattleCanvas/Ready/StartWave"));
  EXPECT_EQ(hub->Get_StageStatus(), GameManager::eStatus::E_BATTLE);
  const double start = engine::Time::time();
  // Wave 0 of stage 0-0 sends two enemies of code 0 or 1 from the right, 2 and then 1.5 seconds apart.
  while (engine::Time::time() < start + 5) Frames(1, 0.125f);
  int live = 0;
  for (const auto& [code, units] : hub->Get_Dictionary_EnemyAI())
    for (AI_Info* unit : units) {
      EXPECT_LE(code, 1);
      live += unit->Get_IsLive() ? 1 : 0;
      auto* skeleton = unit->gameObject()->GetComponent<engine::SkeletonAnimation>();
      EXPECT_TRUE(skeleton && skeleton->valid());  // its animations and their events are there to play
      // Out of "EnemySpawn_Right" and on its way to the castle.
      const float x = unit->gameObject()->position().x;
      EXPECT_LT(x, hub->Get_EnemySpawnPos(GameManager::eDirection::E_RIGHT).x);
      EXPECT_GT(x, 0);
    }
  EXPECT_EQ(live, 2);
  EXPECT_EQ(hub->Get_Enemy_Num(GameManager::eDirection::E_RIGHT), 2);

  // A card tapped and sent left summons its ant from the package's template, and the ant walks out left.
  Card* card = hub->m_cardController->Get_Hand()[0];
  card->OnPointer_Down();
  Frames(1, 0.125f);
  card->OnPointer_Up();
  Frames(2, 0.125f);
  ASSERT_TRUE(engine::UI::Click("CardCanvas/CardSelectPanel/LeftSpawnBtn"));
  Frames(8, 0.125f);
  int ants = 0;
  for (const auto& [code, units] : hub->Get_Dictionary_AntAI())
    for (AI_Info* unit : units) {
      ++ants;
      EXPECT_LT(unit->gameObject()->position().x, 0);
    }
  EXPECT_EQ(ants, 1);
}

}  // namespace
