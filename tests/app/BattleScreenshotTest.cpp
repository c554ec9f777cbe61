// A battle frame drawn offscreen with the shipped package and its placeholder art: the castle, an ant and
// an enemy on the ground, an arrow in flight between them, the counters, a damage number, the bar over the
// hurt ant and the hurt castle's bar on the battle screen leave ink where they stand.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>

#include "app/Options.h"
#include "app/WindowRunner.h"
#include "battle/DamageController.h"
#include "battle/GameManager.h"
#include "battle/GameScene.h"
#include "core/data/ChartManager.h"
#include "core/player/Player.h"
#include "core/services/ServiceBehaviours.h"
#include "engine/Behaviour.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "physics/PhysicsBehaviours.h"
#include "support/AssetPackageFixture.h"
#include "support/EngineTest.h"
#include "support/Files.h"
#include "units/AI_Info.h"
#include "units/AttackInfo.h"
#include "units/CastleController.h"
#include "units/Castle_AI.h"
#include "units/Projectile.h"
#include "units/ProjectileManager.h"

namespace {

using Dir = GameManager::eDirection;

constexpr engine::Vec3 kEnemyAt{5, -3, 0};
constexpr engine::Vec3 kAntAt{-3, -3, 0};
constexpr engine::Vec3 kArrowAt{2, -1.5f, 0};
constexpr int kArrowDirect = 1;
constexpr int kArrowArt = 12;  // an art number the charts name, not the kind's art 0

AI_Info* FirstOf(GameManager::Registry& registry) {
  for (auto& [code, units] : registry)
    for (AI_Info* unit : units) return unit;
  return nullptr;
}

// Once the battle is set up it brings an enemy and an ant onto the field, shows a critical hit over the
// enemy, has the ant loose an arrow at it, and holds all three where the checks look for them. The ant is
// left with half its HP (no damage number covers its bar) and the castle with 70 percent.
class ShotDirector : public engine::Behaviour {
 protected:
  void LateUpdate() override {
    GameManager* hub = GameManager::Instance();
    if (!hub || !hub->Get_StageChart() || !hub->m_damageController) return;
    if (!enemy_) {
      hub->Spawn_Enemy_OnlySkill(Dir::E_LEFT, 0, kEnemyAt);
      hub->Spawn_Ant_OnlyTutorial(Dir::E_LEFT, 0, 0);
      enemy_ = FirstOf(hub->Get_Dictionary_EnemyAI());
      ant_ = FirstOf(hub->Get_Dictionary_AntAI());
      hub->m_damageController->Spawn_DmgText(kEnemyAt + engine::Vec3{0, 1.4f, 0}, 1234,
                                             DamageController::E_ENEMY | DamageController::E_MINUS |
                                                 DamageController::E_CRITICAL);
    }
    if (enemy_) enemy_->gameObject()->setPosition(kEnemyAt);
    if (ant_) ant_->gameObject()->setPosition(kAntAt);
    if (enemy_ && ant_ && !arrow_) Loose_Arrow(*hub);
    if (ant_ && !ant_->Get_IsPool() && !hurt_) Hurt(*hub, *ant_->Get_AI());  // once the summoned ant stands
    if (arrow_) arrow_->setPosition(kArrowAt);
    // The commander choice and the opening hand dim the field; this frame checks the field itself.
    for (const char* cover : {"CardCanvas", "CommanderCanvas"})
      if (engine::Object* o = engine::Object::Find(cover)) o->SetActive(false);
  }

 private:
  void Loose_Arrow(GameManager& hub) {
    ProjectileManager::stProjectleInfo info;
    info.Init(ProjectileManager::eProjectileOption::E_DIRECT, enemy_->gameObject()->layer, ant_->gameObject()->layer,
              AI_Base::eClassType::E_NONE, kArrowDirect, kArrowArt, 1, ConditionManager::eBuffDebuff::None, 0, 0, 1,
              Skill_Base::eSkill::NONE, 0, 0);
    hit_.Init(AI_Base::eAttackType::E_AD, 1, AttackInfo::E_NONE);
    hub.m_projectileManager->Spawn_Projectile(ant_->Get_AI(), info, kEnemyAt, &hit_, nullptr);
    const auto& shots = hub.m_projectileManager->Get_Projectiles(kArrowDirect);
    if (!shots.empty()) arrow_ = shots.front()->gameObject();
  }

  void Hurt(GameManager& hub, AI_Base& ant) {
    Castle_AI* castle = hub.m_castleController ? hub.m_castleController->Get_Castle_AI() : nullptr;
    if (!castle) return;
    ant.Set_Curr_Hp(ant.Get_Init_Hp() / 2);
    ant.Check_IsActive_HpProgress();
    castle->Add_Hp(-0.3f * castle->Get_Init_Hp(), false, AI_Base::eAttackType::E_AD);
    hurt_ = true;
  }

  AI_Info* enemy_ = nullptr;
  AI_Info* ant_ = nullptr;
  bool hurt_ = false;
  engine::Object* arrow_ = nullptr;
  AttackInfo hit_;
};

void BuildBattleShot() {
  GameScene::BuildScene();
  engine::Object::Create("ShotDirector")->AddComponent<ShotDirector>();
}

class BattleScreenshotTest : public hgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterServiceBehaviours();
    physics::RegisterBehaviours();
    RegisterBattleScenes();
    folders_ = std::make_unique<hgtest::TempFolders>();
    hgtest::UseShippedPackage(*folders_, {"Stage_0_Info", "Stage_Info", "Ant_Info", "CardStar_Coefficient", "Enemy_Info", "Boss_Info"});
    Player::Instance().Set_Tutorial_Level(1);  // past the first battle's tutorial, whose dimming would cover the field
  }
  void TearDown() override {
    EngineTest::TearDown();
    folders_.reset();
  }
  std::unique_ptr<hgtest::TempFolders> folders_;
};

TEST_F(BattleScreenshotTest, UnitsCountersHpBarsAndADamageNumberLeaveInkWhereTheyStand) {
  engine::SceneManager::Register("BattleShot", BuildBattleShot);
  const std::string file = testing::TempDir() + "/battle_" + std::to_string(getpid()) + ".png";
  app::ParseResult parsed = app::ParseOptions({"--screenshot", file, "--frames", "20", "--scene", "BattleShot"});
  ASSERT_TRUE(parsed.ok);
  ASSERT_EQ(app::RunWindow(parsed.options, true), 0);

  SDL_Surface* raw = IMG_Load(file.c_str());
  ASSERT_NE(raw, nullptr) << IMG_GetError();
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  ASSERT_EQ(shot->w, 1280);
  auto pixel = [&](int x, int y) {  // y from the top
    Uint8 r, g, b, a;
    SDL_GetRGBA(static_cast<Uint32*>(shot->pixels)[y * shot->pitch / 4 + x], shot->format, &r, &g, &b, &a);
    return std::array<int, 3>{r, g, b};
  };
  auto count = [&](int x0, int y0, int x1, int y1, auto test) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += test(pixel(x, y)) ? 1 : 0;
    return n;
  };
  auto near = [](std::array<int, 3> want) {
    return [want](std::array<int, 3> p) {
      return std::abs(p[0] - want[0]) < 30 && std::abs(p[1] - want[1]) < 30 && std::abs(p[2] - want[2]) < 30;
    };
  };
  auto white = [](std::array<int, 3> p) { return p[0] > 235 && p[1] > 235 && p[2] > 235; };
  auto yellow = [](std::array<int, 3> p) { return p[0] > 200 && p[1] > 190 && p[2] < 90; };

  // The camera at (0, -0.4) shows 5.65 units above and below: 63.7 pixels a unit, the ground line 526 rows down.
  // The enemy (code 0: green, 0.8 x 1 units) stands on x 959; the ant (code 0: orange) on x 449.
  EXPECT_GT(count(935, 465, 983, 525, near({103, 229, 153})), 400) << "no enemy";
  EXPECT_GT(count(425, 465, 473, 525, near({229, 137, 103})), 400) << "no ant";
  // The arrow held at (2, -1.5): its steel head, not a labelled stand-in box.
  EXPECT_GT(count(740, 405, 800, 455, near({200, 200, 210})), 15) << "no arrow in flight";
  // The castle (2 x 3 units of stone) on the ants' spot in the middle.
  EXPECT_GT(count(590, 355, 690, 525, near({204, 187, 163})), 2000) << "no castle";
  // The critical hit's yellow outline over the enemy, about 1.4 units up.
  EXPECT_GT(count(860, 375, 1060, 475, yellow), 30) << "no damage number";
  // The red-jelly counter: its red drop icon and the white digits of the stage's 200; the population.
  EXPECT_GT(count(32, 44, 68, 80, near({220, 40, 60})), 300) << "no red-jelly icon";
  EXPECT_GT(count(80, 40, 150, 84, white), 20) << "no red-jelly amount";
  EXPECT_GT(count(440, 40, 530, 84, white), 40) << "no population";
  // The ant's bar, 0.8 units wide 1.3 units over its feet (rows 438 to 446), green over its left half only,
  // though the ant faces left.
  auto green = near({70, 200, 92});
  EXPECT_GT(count(426, 438, 447, 447, green), 40) << "no HP left in the ant's bar";
  EXPECT_LT(count(451, 438, 474, 447, green), 5) << "the ant's bar is full";
  EXPECT_GT(count(426, 438, 474, 447, near({70, 70, 80})), 20) << "no frame round the ant's bar";
  // Along the top edge the castle's picture and its bar beside it, green to 70 percent of its width (x 459
  // to 738), with the HP in white numbers in the middle.
  EXPECT_GT(count(418, 4, 446, 33, near({204, 187, 163})), 100) << "no castle picture";
  auto barGreen = [](std::array<int, 3> p) { return p[0] < 40 && p[1] > 200 && p[2] < 40; };
  EXPECT_GT(count(465, 12, 600, 24, barGreen), 1000) << "no castle HP bar";
  EXPECT_LT(count(760, 8, 860, 28, barGreen), 5) << "the castle's bar is full";
  EXPECT_GT(count(610, 7, 710, 29, white), 20) << "no castle HP in numbers";
  SDL_FreeSurface(shot);
  if (!getenv("HG_KEEP_SHOT")) std::remove(file.c_str());
}

}  // namespace
