// Area hits: one hit per entry, a critical rolled per unit, the owner's direct target spared or hit
// with its own damage, no condition on a unit the hit killed, and a 5-second life that re-arming keeps.
#include "ProjectileFixture.h"
#include "physics/CircleCollider2D.h"
#include "units/Splash.h"

namespace hgtest {
namespace {

class SplashTest : public ProjectileTest {
 protected:
  Splash* Area(float x, float radius = 1) {
    engine::Object* object = engine::Object::Create("Splash");
    object->layer = engine::Layers::kProjectile;
    object->setPosition({x, 0, 0});
    auto* circle = object->AddComponent<physics::CircleCollider2D>();
    circle->setRadius(radius);
    circle->setIsTrigger(true);
    return object->AddComponent<Splash>();
  }
  void Arm(Splash* splash, AI_Base* owner, AttackInfo& hit, AI_Base* duplicate = nullptr, float duplicateDmg = 0) {
    splash->Init(owner, engine::Layers::kEnemy, &hit, nullptr, duplicate, duplicateDmg,
                 ConditionManager::eBuffDebuff::Slow, 2, 30, 0);
  }
};

TEST_F(SplashTest, AUnitIsHitOncePerEntryAndAgainWhenItComesBack) {
  AI_Base* owner = Shooter(-5);
  Mover* inside = Enemy(0.5f);
  Mover* outside = Enemy(4);
  Splash* splash = Area(0);
  Frames(25);
  EXPECT_FALSE(splash->Get_IsArmed());
  AttackInfo hit = Hit(100);
  Arm(splash, owner, hit);
  Seconds(1);
  EXPECT_EQ(Lost(inside), 100);
  EXPECT_EQ(Lost(outside), 0);
  inside->gameObject()->setPosition({4, 0, 0});
  Seconds(0.1f);
  inside->gameObject()->setPosition({0.5f, 0, 0});
  Seconds(0.1f);
  EXPECT_EQ(Lost(inside), 200);
  ASSERT_EQ(g_conditions.size(), 2u);
  EXPECT_EQ(g_conditions[0].unit, inside);
}

TEST_F(SplashTest, EachUnitRollsItsOwnCriticalFromTheSavedDamage) {
  AI_Base* owner = Shooter(-5);
  owner->Set_Init_CriProb(100);
  Mover* a = Enemy(0.3f);
  Mover* b = Enemy(-0.3f);
  a->Set_Init_Defense(AI_Base::eDefenseType::E_PHYSICAL, 150);
  Splash* splash = Area(0);
  Frames(25);
  AttackInfo hit = Hit(100);
  Arm(splash, owner, hit);
  Seconds(0.1f);
  EXPECT_EQ(Lost(a), 75);  // 150 halved by its defence
  EXPECT_EQ(Lost(b), 150);
}

TEST_F(SplashTest, TheOwnersTargetIsSparedOrTakesItsOwnDamage) {
  AI_Base* owner = Shooter(-5);
  Mover* target = Enemy(0);
  target->Set_Init_Defense(AI_Base::eDefenseType::E_PHYSICAL, 150);
  Mover* other = Enemy(0.5f);
  Splash* spared = Area(0);
  Frames(25);
  AttackInfo hit = Hit(100);
  Arm(spared, owner, hit, target, 0);
  Seconds(0.1f);
  EXPECT_EQ(Lost(target), 0);
  EXPECT_EQ(Lost(other), 100);
  spared->Release();
  Splash* own = Area(0);
  Arm(own, owner, hit, target, 30);
  Seconds(0.1f);
  EXPECT_EQ(Lost(target), 15);  // its own 30, after its defence
  EXPECT_EQ(hit.m_fDmg, 100);   // the shared record is not what it took
}

TEST_F(SplashTest, AUnitKilledByTheHitGetsNoCondition) {
  AI_Base* owner = Shooter(-5);
  Mover* frail = Enemy(0);
  frail->Set_Curr_Hp(50);
  Splash* splash = Area(0);
  Frames(25);
  AttackInfo hit = Hit(100);
  Arm(splash, owner, hit);
  Seconds(0.1f);
  EXPECT_TRUE(frail->Get_IsDie());
  EXPECT_TRUE(g_conditions.empty());
}

TEST_F(SplashTest, ReArmingKeepsTheFirstFiveSecondDeadline) {
  AI_Base* owner = Shooter(-5);
  Splash* splash = Area(0);
  Frames(25);
  AttackInfo hit = Hit(100);
  Arm(splash, owner, hit);
  Seconds(3);
  Arm(splash, owner, hit);
  Seconds(1.9f);
  EXPECT_TRUE(splash->Get_IsArmed());
  Seconds(0.2f);
  EXPECT_FALSE(splash->Get_IsArmed());
  // Released and armed again, it has a deadline of its own.
  Arm(splash, owner, hit);
  splash->Release();
  Arm(splash, owner, hit);
  Seconds(4.9f);
  EXPECT_TRUE(splash->Get_IsArmed());
}

}  // namespace
}  // namespace hgtest
