// Shots from the pool: reuse per code, flights, the arrow's trail, life time, hit counts, the floor,
// immunity, criticals on impact, the records they restore, and the boomerang's round trip.
#include <cmath>

#include "ProjectileFixture.h"
#include "engine/TrailRenderer.h"
#include "physics/Rigidbody2D.h"

namespace hgtest {
namespace {

using Option = ProjectileManager::eProjectileOption;
// These are the codes under which the pool keeps its separate lists. The pool test uses 9 as a
// code that has no projectile.
constexpr int kArrowWitzer = 0, kArrowDirect = 1, kBallWitzer = 2, kBallDirect = 3, kEnergyBall = 4, kBoomerang = 5;

TEST_F(ProjectileTest, ThePoolReusesFreeShotsGrowsPerCodeAndDropsUnknownCodes) {
  AI_Base* firer = Shooter();
  Frames(25);
  AttackInfo hit = Hit(100);
  Projectile* first = Fire(firer, Shot(kArrowDirect), hit);
  Projectile* second = Fire(firer, Shot(kArrowDirect), hit);
  ASSERT_NE(first, nullptr);
  // The first arrow is still in flight when the second is fired, so the pool has to add one and
  // may not hand out the same object twice.
  EXPECT_NE(first, second);
  EXPECT_NE(dynamic_cast<Arrow*>(first), nullptr);
  EXPECT_EQ(first->gameObject()->layer, engine::Layers::kProjectile);
  Fire(firer, Shot(kBallDirect), hit);
  EXPECT_EQ(pool->Get_Projectiles(kArrowDirect).size(), 2u);
  EXPECT_EQ(pool->Get_Projectiles(kBallDirect).size(), 1u);

  pool->AllPooling();
  EXPECT_TRUE(first->Get_IsPool() && second->Get_IsPool());
  EXPECT_FALSE(first->gameObject()->activeSelf());
  // With both arrows free, the pool takes the first in its list and the list stays at two.
  EXPECT_EQ(Fire(firer, Shot(kArrowDirect), hit), first);
  EXPECT_EQ(pool->Get_Projectiles(kArrowDirect).size(), 2u);

  // The pool is called directly because an unknown code yields no shot; the call must pass without
  // adding a list entry.
  pool->Spawn_Projectile(firer, Shot(9), {6, 0, 0}, &hit, nullptr);
  EXPECT_TRUE(pool->Get_Projectiles(9).empty());
  for (int code : {kEnergyBall, kBoomerang, kArrowWitzer, kBallWitzer})
    EXPECT_NE(Fire(firer, Shot(code), hit), nullptr) << code;
}

TEST_F(ProjectileTest, BallisticLaunchesFlattenWithBattleSpeedAndDropStraightBelow) {
  struct Case {
    float speed, degrees;
  };
  // The angle handed over is 45 divided by the battle speed: 45 / 1.5 = 30 and 45 / 2 = 22.5.
  // Taking atan2 of the velocity gives the launch angle back whatever the speed of the shot is.
  for (Case c : {Case{1, 45}, Case{1.5f, 30}, Case{2, 22.5f}}) {
    SCOPED_TRACE(c.speed);
    TimeManager::Set_TimeScale(c.speed);
    const auto v = ThrownProjectile::GetVelocity({0, 1, 0}, {5, 0}, 45 / c.speed);
    ASSERT_TRUE(v.has_value());
    EXPECT_GT(v->x, 0);
    EXPECT_NEAR(std::atan2(v->y, v->x) * 180 / 3.1415927f, c.degrees, 1e-3);
  }
  // A target straight below has a horizontal distance of 0. The result is a real velocity of zero,
  // not an empty one, so the caller can tell a plain drop from a shot that has no solution.
  const auto below = ThrownProjectile::GetVelocity({2, 3, 0}, {2, 0}, 45);
  ASSERT_TRUE(below.has_value());
  EXPECT_EQ(below->x, 0);
  EXPECT_EQ(below->y, 0);
  // A target on the left must turn the sign of x, since the angle itself is given as 45 either
  // way.
  const auto back = ThrownProjectile::GetVelocity({2, 0, 0}, {-3, 0}, 45);
  EXPECT_LT(back->x, 0);
}

TEST_F(ProjectileTest, ABallisticShotThatNoAngleReachesFliesStraightInstead) {
  // Far above at a shallow angle: d × tan θ + h is below 0, so the formula has no real speed.
  EXPECT_FALSE(ThrownProjectile::GetVelocity({0, 0, 0}, {1, 5}, 10).has_value());
  AI_Base* firer = Shooter();
  Frames(25);
  AttackInfo hit = Hit(100);
  auto info = Shot(kArrowWitzer);
  // The same shallow angle and target as above, now through the pool: tan 10° is about 0.18, far
  // too little to make up for a target 5 units up and only 1 away.
  info.m_fAngle = 10;
  Projectile* arrow = Fire(firer, info, hit, {1, 5, 0});
  ASSERT_NE(arrow, nullptr);
  EXPECT_TRUE(arrow->Get_IsDirect());
  const float x0 = arrow->gameObject()->position().x;
  Seconds(0.1f);
  // The root of a negative number would be NaN and spread into the position, where comparisons
  // with it are simply false; hence the explicit check beside the one for forward flight.
  EXPECT_FALSE(std::isnan(arrow->gameObject()->position().y));
  EXPECT_GT(arrow->gameObject()->position().x, x0);
}

// The direction is read again during the flight and not fixed at launch: turning the firer makes a
// shot already in the air fly back.
TEST_F(ProjectileTest, StraightShotsFollowTheFirersCurrentFacing) {
  Mover* firer = Shooter();
  Frames(25);
  AttackInfo hit = Hit(100);
  for (int code : {kArrowDirect, kBallDirect, kEnergyBall}) {
    SCOPED_TRACE(code);
    firer->Face(GameManager::eDirection::E_RIGHT);
    Projectile* shot = Fire(firer, Shot(code), hit);
    const float x0 = shot->gameObject()->position().x;
    Seconds(0.1f);
    const float x1 = shot->gameObject()->position().x;
    EXPECT_GT(x1, x0);
    firer->Face(GameManager::eDirection::E_LEFT);
    Seconds(0.1f);
    // Compared with x1, the point where the firer turned, and not with the start, since the shot
    // need not have come all the way back.
    EXPECT_LT(shot->gameObject()->position().x, x1);
    shot->Relase();
  }
}

TEST_F(ProjectileTest, AnArrowsTrailFollowsItsFlightAndStartsAnewAtEachLaunch) {
  AI_Base* firer = Shooter();
  Frames(25);
  AttackInfo hit = Hit(100);
  auto* arrow = dynamic_cast<Arrow*>(Fire(firer, Shot(kArrowDirect), hit));
  ASSERT_NE(arrow, nullptr);
  const engine::TrailRenderer* trail = arrow->gameObject()->GetComponent<engine::TrailRenderer>();
  ASSERT_NE(trail, nullptr) << "the arrow's template carries no trail";
  EXPECT_EQ(arrow->Get_Trail(), trail);
  EXPECT_TRUE(trail->points().empty());
  // This is 13 fixed steps, enough for several trail points to be laid down.
  Seconds(0.25f);
  ASSERT_GE(trail->points().size(), 3u);
  EXPECT_LT(trail->points().front().position.x, trail->points().back().position.x);  // oldest first, behind it
  const float freedAt = arrow->gameObject()->position().x;

  // Freed and fired again at once, it starts from the bow with no streak back to where it was freed.
  arrow->Relase();
  // The arrow just freed is the only one in its list, so the pool must return the same object.
  // Only then does the test show that old trail points are cleared.
  ASSERT_EQ(Fire(firer, Shot(kArrowDirect), hit), arrow);
  EXPECT_TRUE(trail->points().empty());
  Frames(1, 0.02f);
  ASSERT_FALSE(trail->points().empty());
  // One step after the launch, the new points lie near the bow. A point left from the last flight,
  // or a streak drawn from there, would lie close to freedAt and fail the margin of 2.
  for (const auto& p : trail->points()) EXPECT_LT(p.position.x, freedAt - 2);
  EXPECT_EQ(Fire(firer, Shot(kBallDirect), hit)->gameObject()->GetComponent<engine::TrailRenderer>(), nullptr);
}

TEST_F(ProjectileTest, AShotThatMissesIsFreedAfterTenSeconds) {
  AI_Base* firer = Shooter();
  Frames(25);
  AttackInfo hit = Hit(100);
  Projectile* arrow = Fire(firer, Shot(kArrowDirect), hit);
  // 9.9 s are 495 steps of 0.02 s and the 0.12 s below are 6 more, so the arrow is seen at 9.90 s
  // and at 10.02 s, on both sides of its life time.
  Seconds(9.9f);
  EXPECT_FALSE(arrow->Get_IsPool());
  Seconds(0.12f);
  EXPECT_TRUE(arrow->Get_IsPool());
}

TEST_F(ProjectileTest, AnArrowWithThreeHitsHitsThreeOfFourEnemiesAndPutsItsCondition) {
  AI_Base* firer = Shooter();
  std::vector<Mover*> enemies{Enemy(2), Enemy(3), Enemy(4), Enemy(5)};
  Frames(25);
  AttackInfo hit = Hit(100);
  Projectile* arrow = Fire(firer, Shot(kArrowDirect, 3), hit);
  Seconds(1);
  EXPECT_TRUE(arrow->Get_IsPool());
  // Each of the first three loses the full 100; the damage does not shrink from one hit to the
  // next.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Lost(enemies[i]), 100) << i;
  EXPECT_EQ(Lost(enemies[3]), 0);
  ASSERT_EQ(g_conditions.size(), 3u);
  EXPECT_EQ(g_conditions[0].type, ConditionManager::eBuffDebuff::Slow);
  // The arrow meets the units in order of distance, so the first record belongs to the nearest
  // enemy.
  EXPECT_EQ(g_conditions[0].unit, enemies[0]);
}

TEST_F(ProjectileTest, TheFloorStopsArrowsAndBallsButNotEnergyBalls) {
  AI_Base* firer = Shooter();
  engine::Object* floor = engine::Object::Create("Floor");
  floor->tag = "Floor";
  floor->layer = engine::Layers::kBackground;
  // The box is 0.5 wide and 4 high, so it covers x from 1.25 to 1.75 and y from −1.5 to 2.5. A
  // straight shot at the enemy at 3 cannot pass over or under it.
  floor->setPosition({1.5f, 0.5f, 0});
  floor->AddComponent<physics::BoxCollider2D>()->setSize({0.5f, 4});
  Mover* enemy = Enemy(3);
  Frames(25);
  AttackInfo hit = Hit(100);
  for (int code : {kArrowDirect, kBallDirect, kEnergyBall}) {
    SCOPED_TRACE(code);
    Projectile* shot = Fire(firer, Shot(code), hit);
    Seconds(0.15f);  // past the floor, short of the enemy
    EXPECT_EQ(shot->Get_IsPool(), code != kEnergyBall);
    Seconds(0.5f);
  }
  EXPECT_EQ(Lost(enemy), 100);  // the energy ball only
}

TEST_F(ProjectileTest, UnitsImmuneToProjectilesArePassedThroughWithoutUsingAHit) {
  AI_Base* firer = Shooter();
  Mover* immune = Enemy(2);
  Mover* behind = Enemy(3);
  immune->Set_IsDamageInvalidate_Projectile(true);
  Frames(25);
  AttackInfo hit = Hit(100);
  // The arrow has a single hit. If the immune unit used it up, the one behind would lose nothing.
  Projectile* arrow = Fire(firer, Shot(kArrowDirect), hit);
  Seconds(1);
  EXPECT_EQ(Lost(immune), 0);
  EXPECT_EQ(Lost(behind), 100);
  EXPECT_TRUE(arrow->Get_IsPool());
}

TEST_F(ProjectileTest, AnImpactCriticalNeedsTheIgnoreDefenceFlag) {
  AI_Base* firer = Shooter();
  // A chance of 100 takes the luck out of the roll, so the flag alone decides between the two
  // shots.
  firer->Set_Init_CriProb(100);
  Mover* plain = Enemy(2);
  Mover* piercing = Enemy(-2);
  Frames(25);
  AttackInfo normal = Hit(100);
  Fire(firer, Shot(kArrowDirect), normal);
  Seconds(1);
  EXPECT_EQ(Lost(plain), 100);
  // The second target stands at −2, behind the firer, so that the first shot cannot touch it. The
  // cast is valid because Shooter returns a Mover.
  static_cast<Mover*>(firer)->Face(GameManager::eDirection::E_LEFT);
  AttackInfo ignore = Hit(100, AttackInfo::E_IGNORE_DEFENSE);
  Fire(firer, Shot(kArrowDirect), ignore);
  Seconds(1);
  // The bonus is a percentage on top: 100 + 50 % = 150.
  EXPECT_EQ(Lost(piercing), 150);  // critical damage 50
  // The critical flag is written into the test's own record when the arrow lands, not into a
  // private copy.
  EXPECT_TRUE(ignore.Has(AttackInfo::E_CRITICAL));
}

TEST_F(ProjectileTest, EachShotHitsWithTheDamageTypeAndOptionsOfItsLaunch) {
  AI_Base* firer = Shooter();
  Mover* near = Enemy(2);
  Mover* far = Enemy(4);
  // Only the physical defence is raised, so the loss of HP tells which damage type was used on
  // impact.
  near->Set_Init_Defense(AI_Base::eDefenseType::E_PHYSICAL, 150);  // a physical hit would lose half
  Frames(25);
  AttackInfo shared = Hit(100, AttackInfo::E_NONE, AI_Base::eAttackType::E_AP);
  Fire(firer, Shot(kArrowDirect), shared);
  // Meanwhile the firer's record is refilled: a reflected physical hit of 40.
  shared.Init(AI_Base::eAttackType::E_AD, 40, AttackInfo::E_REFLECTION);
  auto info = Shot(kArrowDirect);
  Seconds(0.05f);
  Fire(firer, info, shared);
  Seconds(1);
  EXPECT_EQ(Lost(near), 100 + 20);  // the magical 100 in full, then the physical 40 halved
  // Each shot has one hit and spends it on the near enemy, so the far one stays whole.
  EXPECT_EQ(Lost(far), 0);
}

TEST_F(ProjectileTest, ABoomerangHitsOutboundHoversReturnsWithTheExtraRecordAndSetsItsThrowerWalking) {
  Mover* firer = Shooter();
  firer->Set_Init_AtkRange(3);
  Mover* enemy = Enemy(2);
  Frames(25);
  hub->Set_StageStatus(GameManager::eStatus::E_BATTLE);
  firer->Set_Status(AI_Base::eStatus::E_ATTACK);
  AttackInfo main = Hit(100);
  AttackInfo extra = Hit(30);
  // The two records differ in damage, so the HP lost shows which one each pass used: 100 on the
  // way out and 30 on the way back.
  auto* boomerang = dynamic_cast<Boomerang*>(Fire(firer, Shot(kBoomerang), main, {2, 0, 0}, &extra));
  ASSERT_NE(boomerang, nullptr);
  Seconds(0.3f);
  EXPECT_EQ(Lost(enemy), 100);
  EXPECT_FALSE(boomerang->Get_IsHovering());
  Seconds(0.1f);
  EXPECT_TRUE(boomerang->Get_IsHovering());
  Seconds(0.44f);
  // 0.84 s have passed and the boomerang still hovers; by 0.94 s it must have turned. Its hover
  // began between 0.3 s and 0.4 s.
  EXPECT_FALSE(boomerang->Get_IsReturn());
  Seconds(0.1f);
  EXPECT_TRUE(boomerang->Get_IsReturn());
  Seconds(0.5f);
  EXPECT_EQ(Lost(enemy), 130);
  // One condition for each pass through the same enemy: the way back counts as a new hit.
  EXPECT_EQ(g_conditions.size(), 2u);
  EXPECT_TRUE(boomerang->Get_IsPool());
  // Catching the boomerang does not set the thrower walking at once; it stays in its attack for
  // one more interval.
  EXPECT_EQ(firer->Get_Status(), AI_Base::eStatus::E_ATTACK);
  Seconds(1.05f);  // one attack interval
  EXPECT_EQ(firer->Get_Status(), AI_Base::eStatus::E_MOVE);
}

TEST_F(ProjectileTest, ABoomerangFreedAtTheWaveClearLeavesItsThrowerStanding) {
  Mover* firer = Shooter();
  firer->Set_Init_AtkRange(3);
  Frames(25);
  hub->Set_StageStatus(GameManager::eStatus::E_READY);
  firer->Set_Status(AI_Base::eStatus::E_IDLE);
  AttackInfo main = Hit(100);
  Projectile* boomerang = Fire(firer, Shot(kBoomerang), main, {2, 0, 0});
  Seconds(0.1f);
  pool->AllPooling();
  EXPECT_TRUE(boomerang->Get_IsPool());
  // Longer than the attack interval of about 1 s after which a caught boomerang sets its thrower
  // walking, so a delayed step started by the freeing would have shown by now.
  Seconds(2);
  EXPECT_EQ(firer->Get_Status(), AI_Base::eStatus::E_IDLE);
}

}  // namespace
}  // namespace hgtest
