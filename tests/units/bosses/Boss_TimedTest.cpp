// The timed bosses: the summoner's clock at both speeds, its deferral and its delayed-change override, its
// shot; the shield bearer's castle shot and shield; the summoner on deaths; the poison carrier's phase and
// its alternating skill; and a summon whose stats no wave lists.
#include "units/bosses/Boss_Timed.h"

#include "engine/Log.h"
#include "units/Projectile.h"
#include "units/bosses/BossFixture.h"

namespace hgtest {
namespace {

using Buff = ConditionManager::eBuffDebuff;
using Class = AI_Base::eClassType;
using AIStatus = AI_Base::eStatus;

/// A shot that stays where it is put; the test gives it its firer's layer and record.
struct BossTestShot : Projectile {
  // The shot never moves by itself, so it meets the boss only when the test calls Touch.
  void Fly(float) override {}
  // Keeps the pointer and does not copy the hit, so the AttackInfo must outlive the shot. Clearing
  // m_isPool marks the shot as in use; a later true then shows that it was given back.
  void Load(int firedLayer, AttackInfo* hit) {
    m_nFiredManLayer = firedLayer;
    m_attackInfo = hit;
    m_isPool = false;
  }
};

class BossTimedTest : public BossTestBase {
 protected:
  /// Engine times at which the boss starts its timed skill, over the seconds.
  template <class T>
  static std::vector<double> Skill_1_Starts(T* boss, float seconds) {
    std::vector<double> at;
    bool playing = false;
    // Adding one half rounds to the nearest whole number of frames; a plain cast would drop a
    // frame whenever the quotient fell just short.
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
      Frames(1, kStep);
      const bool now = boss->Get_AnimationName() == "Skill_1";
      // Only the change into "Skill_1" is noted, so an animation lasting many frames counts as one
      // start.
      if (now && !playing) at.push_back(engine::Time::time());
      playing = now;
    }
    return at;
  }
  // Counts the enemies created so far in the whole test, not those still alive; callers compare it
  // with an earlier reading.
  int Summons() const { return static_cast<int>(Created("Enemy_").size()); }
};

TEST_F(BossTimedTest, TheSummonerSummonsEverySevenBattleSecondsFromCodesTenToNineteen) {
  struct Case {
    float speed, period;
  };
  // Speed 2 shortens the wait to a quarter, not to a half: 7 / (2 * 2) = 1.75 s of engine time.
  // The summoner's clock thus feels the battle speed twice.
  for (const Case c : {Case{1, 7}, Case{2, 1.75f}}) {
    SCOPED_TRACE(c.speed);
    TimeManager::Set_TimeScale(c.speed);
    const double start = engine::Time::time();
    const int before = Summons();
    auto* boss = Boss<Boss_10>(10, Dir::E_LEFT, 9);
    // Three and a half periods leave half a period of slack after the third start. At speed 1 the
    // starts fall near 7, 14 and 21 s and watching ends at 24.5 s.
    const std::vector<double> at = Skill_1_Starts(boss, 3.5f * c.period);
    ASSERT_EQ(at.size(), 3u);
    for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i] - start, c.period * (i + 1), 2 * kStep);
    EXPECT_EQ(Summons() - before, 3);
    // The first boss is released before the next round, so that it does not add summons to the
    // second count.
    boss->Release(nullptr);
    Seconds(1);
  }
  for (FakeUnit* summoned : Created("Enemy_")) {
    // Skips the six characters of "Enemy_" to reach the code.
    const int code = std::stoi(summoned->templateName.substr(6));
    EXPECT_TRUE(code >= 10 && code <= 19) << code;
    EXPECT_EQ(summoned->spawns.back().direction, Dir::E_LEFT);
  }
}

TEST_F(BossTimedTest, ASummonDueDuringAnAttackWaitsAndAWalkOnDueDuringASummonDoesNotCutIt) {
  auto* boss = Boss<Boss_10>(10, Dir::E_LEFT, 9);
  Seconds(6.9f);
  // Set just before the clock reaches 7 s and held until 7.9 s, so the summon falls due while the
  // boss counts as attacking and has to wait.
  boss->Set_Status(AIStatus::E_ATTACK);
  Seconds(1);
  EXPECT_NE(boss->Get_AnimationName(), "Skill_1");
  boss->Set_Status(AIStatus::E_NONE);
  // The walk-on is scheduled in the same moment that frees the boss. The waiting summon starts on
  // the next frame, so the walk-on's 0.3 s runs out in the middle of it.
  boss->Set_Animation_Delay(0.3f, AIStatus::E_MOVE, "Walk");
  Frames(1, kStep);
  EXPECT_EQ(boss->Get_AnimationName(), "Skill_1");
  Seconds(0.4f);  // the walk-on is due
  EXPECT_EQ(boss->Get_AnimationName(), "Skill_1");
  // The status stays at attack for as long as the summon plays; its end event, not the delayed
  // walk-on, returns the boss to moving.
  EXPECT_EQ(boss->Get_Status(), AIStatus::E_ATTACK);
  Seconds(0.7f);  // "Skill_1_End"
  EXPECT_EQ(boss->Get_Status(), AIStatus::E_MOVE);

  // The shield bearer uses the common change: the walk-on cuts its timed skill.
  auto* bearer = Boss<Boss_16>(16, Dir::E_LEFT, 9);
  Seconds(6.9f);
  // The walk-on is set at 6.9 s and falls due at 7.2 s. The check at 7.1 s sees the timed skill
  // playing, and the one at 7.3 s sees it replaced by the walk.
  bearer->Set_Status(AIStatus::E_NONE);
  bearer->Set_Animation_Delay(0.3f, AIStatus::E_MOVE, "Walk");
  Seconds(0.2f);
  EXPECT_EQ(bearer->Get_AnimationName(), "Skill_1");
  Seconds(0.2f);
  EXPECT_EQ(bearer->Get_AnimationName(), "Walk");
}

TEST_F(BossTimedTest, TheSummonersShotFliesAtScaleTwoAndAngleOneAndEveryThirdArmsTheFaintSplash) {
  auto* boss = Boss<Boss_10>(10, Dir::E_LEFT, 9);
  boss->Set_Target(nullptr);
  // Three calls without a target must neither fire nor count; otherwise the first real shot would
  // start from a count already used up.
  for (int i = 0; i < 3; ++i) boss->Attack_Long_Distance(1, 0, 0, 0, 100, 1, nullptr, 0, 0, 0, 0, -1, -1, -1, 0, 0, 0);
  EXPECT_TRUE(shots->shots.empty());
  EXPECT_FALSE(boss->Armed()) << "nothing is counted without a target";
  TestUnit* ant = Ant(4);
  boss->Set_Target(ant);
  for (int i = 0; i < 3; ++i) {
    // Checked before each shot, so this also shows that two shots are not enough.
    EXPECT_FALSE(boss->Armed());
    boss->Attack_Long_Distance(1, 0, 0, 0, 100, 1, nullptr, 0, 0, 0, 0, -1, -1, 5, 0, 0, 0);
  }
  EXPECT_TRUE(boss->Armed());
  ASSERT_EQ(shots->shots.size(), 3u);
  // Scale 2 and angle 1 belong to this boss's shots.
  EXPECT_FLOAT_EQ(shots->shots[0].info.fScale, 2);
  EXPECT_FLOAT_EQ(shots->shots[0].info.m_fAngle, 1);
  EXPECT_FLOAT_EQ(shots->shots[0].damage, 50) << boss->Get_Curr_Atk();
  boss->Skill();
  EXPECT_TRUE(boss->Area()->Get_IsArmed());
}

TEST_F(BossTimedTest, TheShieldBearerShootsAtTheCastleEverySevenBattleSeconds) {
  TimeManager::Set_TimeScale(2);
  const double start = engine::Time::time();
  auto* boss = Boss<Boss_17>(17, Dir::E_LEFT, 9);
  // Here the battle speed counts once: 7 / 2 = 3.5 s of engine time. The 7.5 s watched hold the
  // starts at 3.5 and 7 s and no third.
  const std::vector<double> at = Skill_1_Starts(boss, 7.5f);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_NEAR(at[0] - start, 3.5, 2 * kStep);
  EXPECT_NEAR(at[1] - start, 7, 2 * kStep);
  ASSERT_EQ(shots->shots.size(), 2u);
  const BossShotLog::Shot& shot = shots->shots[0];
  EXPECT_EQ(shot.info.m_eProjectileOption, ProjectileManager::eProjectileOption::E_DIRECT);
  EXPECT_EQ(shot.info.nTargetLayer, engine::Layers::kAnt);
  EXPECT_EQ(shot.info.nFiredManLayer, engine::Layers::kEnemy);
  // The shot looks for targets on the ants' layer but is narrowed to the castle class, and it is
  // aimed at the castle's place, not at the boss's current target.
  EXPECT_EQ(shot.info.m_eSpecificTarget, Class::E_CASTLE);
  EXPECT_EQ(shot.info.nProjectleCode, 4);
  EXPECT_EQ(shot.info.nProjectleResource, 1001);
  EXPECT_FLOAT_EQ(shot.info.fScale, 4);
  // 0.5 % of 2000 HP is 10, so this damage comes from the boss's HP and not from its attack.
  EXPECT_FLOAT_EQ(shot.damage, 10);  // 0.5 % of its HP
  EXPECT_FLOAT_EQ(shot.target.x, castle->Get_Bottom_Pos().x);
}

TEST_F(BossTimedTest, TheShieldTurnsEnemyShotsIntoHealingLoopsItsPicturesAndLastsFiveBattleSeconds) {
  auto* boss = Boss<Boss_16>(16, Dir::E_LEFT, 9);
  Seconds(0.1f);
  Boss_16_17_Skill* shield = boss->Get_Shield();
  ASSERT_NE(shield, nullptr);
  boss->Skill();
  EXPECT_TRUE(boss->Get_IsDamageInvalidate_Projectile());
  EXPECT_EQ(shield->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite, "Reflect_0");

  // Shared by both shots through a pointer, so it has to live until the end of the test.
  AttackInfo arrow = Hit(80);
  auto make_shot = [&](int firedLayer) {
    engine::Object* object = engine::Object::Create("Arrow");
    object->layer = engine::Layers::kProjectile;
    auto* collider = object->AddComponent<physics::BoxCollider2D>();
    collider->setIsTrigger(true);
    auto* shot = object->AddComponent<BossTestShot>();
    shot->Load(firedLayer, &arrow);
    return std::make_pair(shot, collider);
  };
  // Below its full 2000, so that the boss has HP to regain.
  boss->Set_Curr_Hp(1000);
  // A shot fired from the ants' layer is an enemy one: the shield takes it out of play and turns
  // its 80 damage into a heal of 80.
  auto [enemyShot, enemyCollider] = make_shot(engine::Layers::kAnt);
  boss->Touch(*enemyCollider);
  ASSERT_EQ(Given(boss, Buff::Heal).size(), 1u);
  EXPECT_FLOAT_EQ(Given(boss, Buff::Heal)[0].ignoreAbility, 80);
  EXPECT_TRUE(enemyShot->Get_IsPool());
  auto [ownShot, ownCollider] = make_shot(engine::Layers::kEnemy);
  boss->Touch(*ownCollider);
  EXPECT_EQ(Given(boss, Buff::Heal).size(), 1u) << "a shot of its own side never heals it";
  EXPECT_FALSE(ownShot->Get_IsPool());

  TimeManager::Set_TimeScale(2);  // pictures and life follow battle time
  std::vector<int> pictures;
  double up = 0;
  // The limit of 5 s ends the loop even if the shield never goes down.
  while (shield->gameObject()->activeSelf() && up < 5) {
    Frames(1, kStep);
    up += kStep;
    pictures.push_back(shield->Get_CurrAnimIndex());
  }
  // Five battle seconds at speed 2 are 2.5 s of engine time, and the boss's immunity to shots must
  // end with the shield.
  EXPECT_NEAR(up, 2.5, 2 * kStep);
  EXPECT_FALSE(boss->Get_IsDamageInvalidate_Projectile());
  // 0.05 battle seconds a picture: a new one about every 1.6 frames of 1/64 s at speed 2.
  EXPECT_EQ(pictures[7], 4);
  // The pictures run from 0 to 7 and start over, so the index never passes 7 however long the
  // shield stays up.
  EXPECT_EQ(*std::max_element(pictures.begin(), pictures.end()), 7);
}

TEST_F(BossTimedTest, TheSummonerOnDeathsDrawsOncePerBatchOfDeathsAndSummonsCodesThirtyToThirtyNine) {
  // Seeds whose first draw wins (below 10) and whose first loses but second wins.
  auto seed_where = [](bool firstWins) {
    // Tries seeds in turn and makes the same two draws that the boss would make. The search itself
    // uses up random numbers, so the caller has to seed again with the result.
    for (uint64_t s = 1;; ++s) {
      engine::Random::InitState(s);
      const bool first = engine::Random::Range(0.0f, 100.0f) < 10;
      const bool second = engine::Random::Range(0.0f, 100.0f) < 10;
      if (firstWins ? first : (!first && second)) return s;
    }
  };
  auto* boss = Boss<Boss_18>(18, Dir::E_LEFT, 9);
  Seconds(3);
  EXPECT_EQ(boss->Get_Status(), AIStatus::E_MOVE) << "no deaths, no summon";

  // With this seed the first draw loses and the second would win. Two deaths drawn separately
  // would therefore start a summon, so staying in the move status proves there was a single draw.
  engine::Random::InitState(seed_where(false));
  hub->Ant_Die_Counting(Dir::E_LEFT);
  hub->Ant_Die_Counting(Dir::E_LEFT);
  Frames(1, kStep);
  EXPECT_EQ(boss->Get_Status(), AIStatus::E_MOVE) << "two deaths in a frame are one draw";

  engine::Random::InitState(seed_where(true));
  hub->Ant_Die_Counting(Dir::E_LEFT);
  Frames(1, kStep);
  EXPECT_EQ(boss->Get_AnimationName(), "Skill");
  // The enemy is not there when the skill starts; the wait lets the animation reach the point
  // where it is summoned.
  Seconds(0.7f);
  ASSERT_EQ(Created("Enemy_").size(), 1u);
  const int code = std::stoi(Created("Enemy_")[0]->templateName.substr(6));
  EXPECT_TRUE(code >= 30 && code <= 39) << code;
}

TEST_F(BossTimedTest, ThePoisonCarriersPhasePoisonsItsAttackersButNotTheCastle) {
  auto* boss = Boss<Boss_28>(28, Dir::E_LEFT, 9);
  TestUnit* ant = Ant(-8);
  TestUnit* tower = Ant(-8);
  // An ordinary test unit given the castle's class, since the class is what decides whether an
  // attacker is poisoned.
  tower->Set_Class(Class::E_CASTLE);
  AttackInfo hit = Hit(10);
  boss->Damage(ant, hit, nullptr);
  EXPECT_TRUE(Given(ant, Buff::Poison).empty()) << "no phase yet";
  Seconds(7.2f);
  EXPECT_EQ(boss->Get_AnimationName(), "Skill_1");
  // The phase opens at the end of the timed skill and not at its start, so the test waits for the
  // animation to finish before it hits again.
  Seconds(1);  // "Skill_1_End"
  ASSERT_TRUE(boss->Get_IsPoisoning());
  boss->Damage(ant, hit, nullptr);
  boss->Damage(tower, hit, nullptr);
  ASSERT_EQ(Given(ant, Buff::Poison).size(), 1u);
  EXPECT_FLOAT_EQ(Given(ant, Buff::Poison)[0].duration, 3);
  EXPECT_TRUE(Given(tower, Buff::Poison).empty());
  // Four seconds later the phase has run out by itself.
  Seconds(4);
  EXPECT_FALSE(boss->Get_IsPoisoning());
}

TEST_F(BossTimedTest, APoisonCarrierReusedFromThePoolKeepsItsPhaseClock) {
  auto* boss = Boss<Boss_28>(28, Dir::E_LEFT, 9);
  // Uses up 5 of the 7 seconds before the release, leaving at most 2, so a kept clock must fire
  // within the 2.5 s watched below.
  Seconds(5);
  boss->Release(nullptr);
  Seconds(1);  // faded out and back in its pool
  // The boss must really be back in its pool, or the Init that follows would not be a reuse.
  ASSERT_TRUE(boss->Get_IsPool());
  boss->Init(0, 0, 0, 0, Dir::E_LEFT, {9, 0, 0}, 0);
  const std::vector<double> at = Skill_1_Starts(boss, 2.5f);
  EXPECT_EQ(at.size(), 1u) << "a fresh boss would wait 7 seconds";
}

TEST_F(BossTimedTest, ThePoisonCarrierAlternatesAttacksAndItsPoisonSplash) {
  TestUnit* ant = Ant(1.2f, Dir::E_RIGHT, 1e5f);
  auto* boss = Boss<Boss_28>(28, Dir::E_LEFT, 3);
  const std::vector<std::string> seen = Animations(boss, 6.5f);
  // One attack, then the splash in place of the next, and so on in turn.
  const std::vector<std::string> expected = {"Attack", "Skill", "Attack"};
  EXPECT_EQ(seen, expected);
  const auto poisons = Given(ant, Buff::Poison);
  ASSERT_EQ(poisons.size(), 1u);
  EXPECT_FLOAT_EQ(poisons[0].ability, 2);
  // Two attacks of 50 and one splash of 75 make 175.
  EXPECT_NEAR(1e5f - ant->Get_Curr_Hp(), 2 * 50 + 75, 0.05f);
}

TEST_F(BossTimedTest, ASummonWhoseStatsNoWaveListsIsSkippedBeforeItIsCounted) {
  // Empties the captured log, so that the message looked for below can come only from this summon.
  engine::Log::ClearCaptured();
  hub->Spawn_Enemy_OnlySkill(Dir::E_LEFT, 25, {1, 0, 0});
  // A summon facing left is counted under E_RIGHT. If the count were raised before the stats were
  // looked up, it would include an enemy that was never created.
  EXPECT_EQ(hub->Get_Enemy_Num(Dir::E_RIGHT), 0);
  EXPECT_TRUE(Created("Enemy_25").empty());
  EXPECT_TRUE(engine::Log::CapturedContains("the summon is skipped"));
  // The same call with a code whose stats are listed both counts and creates, so the zero above
  // comes from the skipped code.
  hub->Spawn_Enemy_OnlySkill(Dir::E_LEFT, 12, {1, 0, 0});
  EXPECT_EQ(hub->Get_Enemy_Num(Dir::E_RIGHT), 1);
  EXPECT_EQ(Created("Enemy_12").size(), 1u);
}

}  // namespace
}  // namespace hgtest
