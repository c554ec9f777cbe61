// Skill effects from their pools: effects that play once and free themselves, the holy light's heal
// that passes over the castle and its barriers, and the pollution cloud's ticks.
#include "ProjectileFixture.h"
#include "units/Skill_Effects.h"

namespace hgtest {
namespace {

using eSkill = Skill_Base::eSkill;

class SkillTest : public ProjectileTest {
 protected:
  // Every skill started here carries the same Slow condition, with 2 and 30 as its last arguments,
  // so a test can pick it out in g_conditions beside whatever the skill itself adds.
  void Start(eSkill kind, AI_Base* user, AI_Base* at, AttackInfo* hit, int layer = engine::Layers::kEnemy,
             float duration = 0, float ability = 0) {
    skills->Add_Skill(kind, duration, ability, layer, user, at, hit, nullptr, ConditionManager::eBuffDebuff::Slow, 2,
                      30);
  }
  // Comes to 0.48 seconds. The tests step 0.1 to either side of it to look just before or after
  // the end.
  static constexpr float kAnimation = 6 * 0.08f;
};

TEST_F(SkillTest, EffectsThatPlayOnceHitTheirAreaAndAreFreedWhenTheAnimationEnds) {
  AI_Base* user = Shooter(-5);
  Mover* enemy = Enemy(2);
  Fight(enemy, 100000);
  Frames(25);
  AttackInfo hit = Hit(100);
  for (eSkill kind : {eSkill::ICE_DRILL, eSkill::ICEBERG, eSkill::EXPLOSION, eSkill::EXPLOSION_2}) {
    SCOPED_TRACE(Skill_Base::Name(kind));
    // The same enemy serves all four kinds, so the loss is measured from a fresh reading in each
    // round.
    const float before = enemy->Get_Curr_Hp();
    Start(kind, user, enemy, &hit);
    Start(kind, user, enemy, &hit);
    const auto& made = skills->Get_Skills(kind);
    ASSERT_EQ(made.size(), 2u);  // the first is still busy
    EXPECT_FALSE(made[0]->Get_IsPool());
    // At 0.38 seconds both effects have landed their 100, yet they still count as busy. The next
    // step takes the clock to 0.58, past the end.
    Seconds(kAnimation - 0.1f);
    EXPECT_EQ(before - enemy->Get_Curr_Hp(), 200);
    EXPECT_FALSE(made[0]->Get_IsPool());
    Seconds(0.2f);
    EXPECT_TRUE(made[0]->Get_IsPool() && made[1]->Get_IsPool());
    EXPECT_FALSE(made[0]->gameObject()->activeSelf());
    // With both effects free, a third start must reuse one, so the pool stays at two.
    Start(kind, user, enemy, &hit);
    EXPECT_EQ(skills->Get_Skills(kind).size(), 2u);
    // Lets the third effect finish, so its hit can't fall into the next kind's measurement.
    Seconds(kAnimation + 0.1f);
  }
}

TEST_F(SkillTest, AHealingHolyLightNeverHealsTheCastleOrABarrier) {
  Mover* user = Place(engine::Layers::kAnt, 0, GameManager::eDirection::E_RIGHT);
  Mover* castle = Place(engine::Layers::kAnt, 0.3f);
  Mover* barrier = Place(engine::Layers::kAnt, -0.3f);
  castle->Set_Class(AI_Base::eClassType::E_CASTLE);
  barrier->Set_Class(AI_Base::eClassType::E_CASTLE_BARRIER);
  user->Set_Class(AI_Base::eClassType::E_SUPPORT);
  Frames(25);
  AttackInfo hit = Hit(100);
  Start(eSkill::HOLYLIGHT, user, nullptr, &hit, engine::Layers::kAnt, 0, 20);
  auto* light = dynamic_cast<Skill_HolyLight*>(skills->Get_Skills(eSkill::HOLYLIGHT).at(0));
  ASSERT_NE(light, nullptr);
  EXPECT_TRUE(light->Get_IsHeal());
  Seconds(kAnimation + 0.1f);
  // The castle and the barrier stand 0.3 to either side of the user, yet only two records appear:
  // the user's heal of 20 and the Slow.
  ASSERT_EQ(g_conditions.size(), 2u);
  EXPECT_EQ(g_conditions[0].unit, user);
  EXPECT_EQ(g_conditions[0].type, ConditionManager::eBuffDebuff::Heal);
  EXPECT_EQ(g_conditions[0].ability, 20);
  EXPECT_EQ(g_conditions[1].type, ConditionManager::eBuffDebuff::Slow);
  EXPECT_EQ(Lost(castle), 0);
  EXPECT_TRUE(light->Get_IsPool());
}

TEST_F(SkillTest, AHolyLightOnTheEnemySideHitsThroughItsSplash) {
  AI_Base* user = Shooter(-5);
  Mover* enemy = Enemy(2);
  Frames(25);
  AttackInfo hit = Hit(100);
  Start(eSkill::HOLYLIGHT, user, enemy, &hit);
  Seconds(kAnimation + 0.1f);
  EXPECT_EQ(Lost(enemy), 100);
  // On the enemy layer there is damage and Slow but no Heal record.
  ASSERT_EQ(g_conditions.size(), 1u);
  EXPECT_EQ(g_conditions[0].type, ConditionManager::eBuffDebuff::Slow);
}

TEST_F(SkillTest, APollutionCloudTicksOnceASecondForItsDurationOnEnemiesOnly) {
  struct Case {
    float duration;
    int ticks;
  };
  AI_Base* user = Shooter(-5);
  // A duration of 0 still gives one tick. With 2.5 seconds the ticks fall at about 0, 1 and 2
  // seconds, which makes three.
  for (Case c : {Case{0, 1}, Case{2.5f, 3}}) {
    SCOPED_TRACE(c.duration);
    Mover* enemy = Enemy(2);
    Mover* ant = Place(engine::Layers::kAnt, 2.2f);
    Frames(25, 0.02f);
    // The hit starts at 0, so the loss checked below comes from the ticks alone: 100 for one tick,
    // 600 for three.
    AttackInfo hit = Hit(0);
    Start(eSkill::POLLUTION, user, enemy, &hit, engine::Layers::kAnt, c.duration, 10);
    // In the second round this is the cloud the first round freed, so its tick count has to start
    // again from zero.
    auto* cloud = dynamic_cast<Skill_Pollution*>(skills->Get_Skills(eSkill::POLLUTION).at(0));
    ASSERT_NE(cloud, nullptr);
    Frames(1, 0.02f);
    EXPECT_EQ(cloud->Get_TickDamageCount(), 1);
    EXPECT_EQ(cloud->Get_IsPool(), c.ticks == 1);
    Seconds(c.duration + 0.5f);
    EXPECT_TRUE(cloud->Get_IsPool());
    EXPECT_EQ(cloud->Get_TickDamageCount(), c.ticks);
    // The running record keeps each tick's damage and adds the next share on top: 100, 200, 300.
    EXPECT_EQ(Lost(enemy), 100.0f * c.ticks * (c.ticks + 1) / 2);
    EXPECT_EQ(Lost(ant), 0);  // not on the layer named "ENEMY", whatever the target layer
    // Both units move far away so that the next round's cloud meets only its own pair.
    enemy->gameObject()->setPosition({40, 0, 0});
    ant->gameObject()->setPosition({40, 0, 0});
  }
}

}  // namespace
}  // namespace hgtest
