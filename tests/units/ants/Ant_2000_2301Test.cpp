// The supporter families: the healer's choice, the boomerang thrower's wait, the piercing and described
// shots, the counted fifth attacks, the drummer's buffs and the shots' scales.
#include <gtest/gtest.h>

#include "engine/AnimationState.h"
#include "units/ants/AntSkillFixture.h"
#include "units/ants/Ant_2000_2104.h"
#include "units/ants/Ant_2200_2301.h"

namespace hgtest {
namespace {

using Buff = ConditionManager::eBuffDebuff;
using AType = AI_Base::eAttackType;
using Flight = ProjectileManager::eProjectileOption;

class Ant_2000_2301Test : public AntSkillTest {};

// Sides follow the facing: the healer and the scratched ant face left, the third ant faces right.
// The row's 12 is the strength of the heal.
TEST_F(Ant_2000_2301Test, Ant2002HealsTheMostWoundedAntOfItsSideItselfIncluded) {
  Row(2002, "SUPPORTER", "12", "1");
  Row(1, "ATTACKER", "8");
  Start(Status::E_CHANGE_CARD);
  auto* healer = Make<Open<Ant_2002>>(2002, Dir::E_LEFT);
  AI_Base* scratched = Make<Ant_AI>(1, Dir::E_LEFT);
  AI_Base* otherSide = Make<Ant_AI>(1, Dir::E_RIGHT);
  healer->Set_Target(Foe_At(-1.2f));
  // Leaves it 100 of 1000 HP, lower than either left-facing ant ever gets here, so a choice that
  // overlooked the side would pick it every time.
  otherSide->Add_Hp(-900, false, AType::E_AD);
  for (int i = 0; i < 40; ++i) EXPECT_FALSE(healer->Choose_Skill());  // no one of its side is wounded
  EXPECT_FALSE(healer->Get_IsActive_Skill());

  healer->Add_Hp(-300, false, AType::E_AD);  // itself alone
  bool armed = false;
  // Choose_Skill need not succeed at the first call even when someone is wounded, so it gets up to
  // 40 tries. The 40 refusals above make the same number of tries with nobody to heal.
  for (int i = 0; i < 40 && !armed; ++i) armed = healer->Choose_Skill();
  EXPECT_TRUE(armed);
  EXPECT_TRUE(healer->Check_Skill());
  EXPECT_EQ(healer->Get_SkillTarget(), healer);
  healer->Skill();
  ASSERT_EQ(Given(healer, Buff::Heal).size(), 1u);
  EXPECT_FLOAT_EQ(Given(healer, Buff::Heal)[0].ability, 12);

  scratched->Add_Hp(-500, false, AType::E_AD);  // half its HP: more wounded than the healer
  // The target is picked anew at each check: the healer has 700 HP left and the other ant 500, so
  // the choice moves from the healer to that ant.
  EXPECT_TRUE(healer->Check_Skill());
  EXPECT_EQ(healer->Get_SkillTarget(), scratched);
}

// The shot log only records the throw, so no boomerang ever comes back by itself. The test
// therefore makes the call that stands for the return, and only then may a second shot follow.
TEST_F(Ant_2000_2301Test, Ant2100StandsIdleAfterItsThrowUntilItsBoomerangSetsItWalking) {
  Row(2100, "SUPPORTER", "60", "1");
  Start(Status::E_BATTLE);
  Count_Enemy(Dir::E_RIGHT);
  auto* ant = Make<Ant_2100>(2100);
  Foe_At(1.2f);
  ASSERT_TRUE(RunUntil([&] { return shots->shots.size() == 1 && ant->Get_AnimationName() == "Idle"; }));
  // Long enough for a timer to show itself: the ant must still have no status and must not have
  // thrown again.
  Seconds(3);
  EXPECT_EQ(ant->Get_Status(), AI_Base::eStatus::E_NONE);  // no timer of its own
  EXPECT_EQ(shots->shots.size(), 1u);
  ant->Set_Animation_Delay(ant->Get_Curr_AtkSpd_To_Seconds(), AI_Base::eStatus::E_MOVE, "Walk");  // the return
  ASSERT_TRUE(RunUntil([&] { return shots->shots.size() == 2; }));
}

TEST_F(Ant_2000_2301Test, SkillShotsCarryTheirFlightHitsConditionAndScale) {
  Row(2000, "SUPPORTER", "100/130/20", "1");
  Row(2101, "SUPPORTER", "100/140", "1");
  Row(2301, "SUPPORTER", "100/150/15", "1");
  Row(2102, "SUPPORTER", "100/160/25", "1");
  Row(2001, "SUPPORTER", "100/70", "1");
  Start(Status::E_CHANGE_CARD);
  HitLog* foe = Foe_At(1.2f);
  struct Case {
    AI_Base* ant;
    Flight flight;
    // The number of hits is compared with the shot's nSplashNum, and the code with its
    // nProjectleCode.
    int hits, code;
    float damage;
    Buff buff;
    Skill_Base::eSkill skill;
  };
  // Damage is the row's second value as a percentage of attack 100, so 130 gives 130. Ant_2001 is
  // the exception: its row holds 70, yet its shot carries the plain 100.
  const Case cases[] = {
      {Make<Open<Ant_2000>>(2000), Flight::E_DIRECT, 1, 4, 130, Buff::Slow, Skill_Base::eSkill::NONE},
      {Make<Ant_2101>(2101), Flight::E_DIRECT, Ant_2101::kPierce, 3, 140, Buff::None, Skill_Base::eSkill::NONE},
      {Make<Open<Ant_2301>>(2301), Flight::E_DIRECT, 1, 4, 150, Buff::None, Skill_Base::eSkill::POLLUTION},
      {Make<Ant_2102>(2102), Flight::E_DIRECT, 1, 3, 160, Buff::ElectricShock, Skill_Base::eSkill::EXPLOSION_2},
      {Make<Ant_2001>(2001), Flight::E_DIRECT, 1, 3, 100, Buff::None, Skill_Base::eSkill::NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ant->Get_Code());
    c.ant->Set_Target(foe);
    // The log is shared by all cases, and each must find exactly one shot at index 0.
    shots->shots.clear();
    c.ant->Skill();
    ASSERT_EQ(shots->shots.size(), 1u);
    const auto& shot = shots->shots[0];
    EXPECT_EQ(shot.info.m_eProjectileOption, c.flight);  // an energy ball without a flight flies straight
    EXPECT_EQ(shot.info.nSplashNum, c.hits);
    EXPECT_EQ(shot.info.nProjectleCode, c.code);
    EXPECT_FLOAT_EQ(shot.hit.m_fDmg, c.damage);
    EXPECT_EQ(shot.info.eBuffDebuff, c.buff);
    EXPECT_EQ(shot.info.m_eSkill, c.skill);
  }
  // A found target sets the scale of the normal shots, kept into the next life.
  auto* scaled = Make<Open<Ant_2301>>(2301);
  scaled->Set_Target(foe);
  // This choice finds the foe and so sets the scale. It is not repeated after the new Init, so the
  // 3 checked at the end has to survive both Release and Init.
  scaled->Choose_Skill();
  scaled->Release(nullptr);
  Seconds(1);
  scaled->Init(0, 0, 1, 10, Dir::E_RIGHT, {0, -1, 0}, 50);
  scaled->Set_Target(foe);
  shots->shots.clear();
  scaled->Attack_Long_Distance(AI_Base::E_NONE, 0, 0, 0, 100, 1, nullptr, 0, 0, 0, 0, -1, -1, -1, 0, 0, 0);
  ASSERT_EQ(shots->shots.size(), 1u);
  EXPECT_FLOAT_EQ(shots->shots[0].info.fScale, 3);
}

// With an evasion of 100 no blow lands, yet each attempt is still recorded in taken, which is what
// the test counts. The fourth attempt arms the skill and the fifth plays it.
TEST_F(Ant_2000_2301Test, Ant2200sFifthAttackBlindsEvenWhenEvadedAndItsLaserFollowsTheTarget) {
  Row(2200, "SUPPORTER", "150");
  Start(Status::E_BATTLE);
  Count_Enemy(Dir::E_RIGHT);
  auto* ant = Make<Ant_2200>(2200);
  HitLog* foe = Foe_At(1.2f);
  foe->Set_Init_Evasion(100);
  ASSERT_TRUE(RunUntil([&] { return foe->taken.size() == 4; }));
  EXPECT_TRUE(Given(foe, Buff::Blindness).empty());
  EXPECT_TRUE(ant->Get_IsActive_Skill());
  ASSERT_TRUE(RunUntil([&] { return foe->taken.size() == 5; }));
  EXPECT_EQ(ant->Get_AnimationName(), "Skill");
  // The blow itself was evaded, so the blindness below cannot depend on a landed hit.
  EXPECT_FALSE(foe->taken[4].landed);
  ASSERT_EQ(Given(foe, Buff::Blindness).size(), 1u);
  EXPECT_FLOAT_EQ(Given(foe, Buff::Blindness)[0].duration, 3);
  EXPECT_FLOAT_EQ(Given(foe, Buff::Blindness)[0].ability, 50);

  // The beam runs from "Point_Start" to "Point_End", level, to above the target.
  engine::TrackEntry entry;
  engine::SkeletonEventData point;
  point.name = "Point_Start";
  // The events are handed straight to the handlers instead of being played by an animation. The
  // start goes through SkillEvent and the end through AttackEvent, so both handlers must act on
  // the same beam.
  ant->SkillEvent(entry, point);
  // The end of the beam is read after one frame, when the ant has had a chance to follow the
  // target.
  Frames(1, kStep);
  EXPECT_TRUE(ant->Get_IsOnLaiser());
  EXPECT_FLOAT_EQ(ant->Get_LaiserEnd().x, foe->gameObject()->position().x);
  point.name = "Point_End";
  ant->AttackEvent(entry, point);
  EXPECT_FALSE(ant->Get_IsOnLaiser());
}

// The first four shots must carry no condition. The fifth adds Burn and the explosion, and its 120
// damage is not taken from the row, which holds only 0.
TEST_F(Ant_2000_2301Test, Ant2201sFifthAttackIsABurningShotWithAnExplosion) {
  Row(2201, "SUPPORTER", "0", "1");
  Start(Status::E_BATTLE);
  Count_Enemy(Dir::E_RIGHT);
  Make<Ant_2201>(2201);
  Foe_At(1.2f);
  ASSERT_TRUE(RunUntil([&] { return shots->shots.size() == 5; }));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(shots->shots[i].info.eBuffDebuff, Buff::None) << i;
  const auto& burning = shots->shots[4];
  EXPECT_EQ(burning.info.eBuffDebuff, Buff::Burn);
  EXPECT_FLOAT_EQ(burning.info.fBuffDebuffDuration, 4);
  EXPECT_FLOAT_EQ(burning.info.fBuffDebuffAbility, 10);
  EXPECT_EQ(burning.info.m_eSkill, Skill_Base::eSkill::EXPLOSION);
  EXPECT_FLOAT_EQ(burning.info.fScale, 3);
  EXPECT_FLOAT_EQ(burning.hit.m_fDmg, 120);
}

// With a single other ant on its side the random pick has one possible result, so all ten shots
// must reach it. Every shot gives both conditions; the Rage strength of 20 is the row's value.
TEST_F(Ant_2000_2301Test, Ant2202BuffsARandomOtherAntOfItsSideAfterEachShot) {
  Row(2202, "SUPPORTER", "20", "1");
  Row(1, "ATTACKER", "8");
  Start(Status::E_CHANGE_CARD);
  auto* drummer = Make<Ant_2202>(2202);
  drummer->Long_AttackEvent();
  // Looks at the whole record and not at one unit, so the drummer may not buff itself for want of
  // an ally.
  EXPECT_TRUE(g_antConditions.empty());  // alone on its side
  AI_Base* ally = Make<Ant_AI>(1);
  AI_Base* stranger = Make<Ant_AI>(1, Dir::E_LEFT);
  for (int i = 0; i < 10; ++i) drummer->Long_AttackEvent();
  EXPECT_EQ(Given(ally, Buff::AttackSpeedUp).size(), 10u);
  ASSERT_EQ(Given(ally, Buff::Rage).size(), 10u);
  EXPECT_FLOAT_EQ(Given(ally, Buff::Rage)[0].duration, 5);
  EXPECT_FLOAT_EQ(Given(ally, Buff::Rage)[0].ability, 20);
  EXPECT_TRUE(Given(drummer, Buff::Rage).empty());
  EXPECT_TRUE(Given(stranger, Buff::Rage).empty());
}

TEST_F(Ant_2000_2301Test, Ant2003sEveryShotCarriesItsOwnFixedPhysicalExtraAndAnt2100sWayBackIsItsA0) {
  Row(2003, "SUPPORTER", "40", "1");
  Row(2100, "SUPPORTER", "60", "1");
  Start(Status::E_BATTLE);
  Count_Enemy(Dir::E_RIGHT);
  // Keeps the pointers to tell records apart and copies of their values as they were at the shot.
  // A shot without an extra record gets a default value, so both lists keep the same indices.
  struct Extra : ShotLog {
    std::vector<AttackInfo*> records;
    std::vector<AttackInfo> values;
    void Spawn_Projectile(AI_Base* firer, const stProjectleInfo& info, engine::Vec3 at, AttackInfo* hit,
                          AttackInfo* extra) override {
      ShotLog::Spawn_Projectile(firer, info, at, hit, extra);
      records.push_back(extra);
      values.push_back(extra ? *extra : AttackInfo{});
    }
  };
  auto* log = hub->gameObject()->AddComponent<Extra>();
  // From here on shots go to this log and no longer to the fixture's, so the test must read them
  // from it.
  hub->m_projectileManager = log;
  auto* bolts = Make<Ant_2003>(2003);
  Foe_At(1.2f);
  ASSERT_TRUE(RunUntil([&] { return log->records.size() == 2; }));
  // Two shots must not share one record, or a later shot could change the extra damage of one
  // still flying.
  EXPECT_NE(log->records[0], log->records[1]);
  EXPECT_FLOAT_EQ(log->values[0].m_fDmg, 40);
  EXPECT_EQ(log->values[0].m_eAttackType, AType::E_AD);
  EXPECT_TRUE(log->values[0].Has(AttackInfo::E_IGNORE_DEFENSE));
  EXPECT_FLOAT_EQ(log->shots[0].info.fScale, 2);
  // Stops the first ant, so that the single record awaited below belongs to Ant_2100.
  bolts->Release(nullptr);

  log->records.clear();
  log->values.clear();
  Make<Ant_2100>(2100);
  ASSERT_TRUE(RunUntil([&] { return log->records.size() == 1; }));
  // Checked before the value, since a missing record would otherwise show up only as a default
  // damage.
  ASSERT_NE(log->records[0], nullptr);
  EXPECT_FLOAT_EQ(log->values[0].m_fDmg, 60);
}

}  // namespace
}  // namespace hgtest
