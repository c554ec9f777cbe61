/*
 * Checks how a hit gets from one unit to another unit's HP. Calc_AttackPoint fills an AttackInfo,
 * Damage settles it against the target's evasion, invincibility and defence, and the result
 * changes the HP and appears as a damage number that the tests read back from numbers. Damage also
 * writes the reduced amount into the record it is given, so the loops build a fresh hit for each
 * call. The expected values rest on a spawned unit starting with 1000 HP. Rules of chance are
 * tested where the outcome is certain, or over 200 hits with wide bounds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "units/UnitFixture.h"

namespace hgtest {
namespace {

using Option = AttackInfo::eOption;
using AType = AI_Base::eAttackType;
using DType = AI_Base::eDefenseType;

class AI_BaseCombatTest : public UnitTest {};

TEST_F(AI_BaseCombatTest, DefenceOfTheHitsTypeReducesItUnlessIgnored) {
  struct Case {
    float physical, magical;
    Option option;
    AType type;
    float taken;
  };
  // The results fit damage × 150 / (150 + defence): 150 gives 100 × 150 / 300 = 50, and -75 gives
  // 100 × 150 / 75 = 200, so a negative defence amplifies. A physical hit passes a magical defence
  // of 150 at its full 100, and E_IGNORE_DEFENSE passes both.
  const Case cases[] = {
      {150, 0, AttackInfo::E_NONE, AType::E_AD, 50},  {0, 150, AttackInfo::E_NONE, AType::E_AD, 100},
      {0, 150, AttackInfo::E_NONE, AType::E_AP, 50},  {150, 150, AttackInfo::E_IGNORE_DEFENSE, AType::E_AD, 100},
      {-75, 0, AttackInfo::E_NONE, AType::E_AD, 200},
  };
  TestUnit* attacker = Spawn();
  for (const Case& c : cases) {
    TestUnit* target = Spawn();
    target->Set_Init_Defense(DType::E_PHYSICAL, c.physical);
    target->Set_Init_Defense(DType::E_MAGICAL, c.magical);
    AttackInfo hit = Hit(100, c.option, c.type);
    EXPECT_TRUE(target->Damage(attacker, hit, nullptr));
    EXPECT_FLOAT_EQ(1000 - target->Get_Curr_Hp(), c.taken) << c.physical << "/" << c.magical;
    EXPECT_FLOAT_EQ(hit.m_fDmg, c.taken);  // what a reflecting unit reads afterwards
  }
}

TEST_F(AI_BaseCombatTest, ADefenceAtOrBelowMinus150StillGivesAFiniteHit) {
  TestUnit* attacker = Spawn();
  // With 150 / (150 + defence), -150 would divide by zero and anything lower would turn the damage
  // negative. The hit has to stay finite and above its base of 100 at and beyond that point.
  for (float defence : {-150.0f, -151.0f, -1.0e6f}) {
    TestUnit* target = Spawn();
    target->Set_Init_Hp(1.0e9f);
    // Raising the initial HP moves the current HP by the same difference, so the current value is
    // set afterwards to fix it exactly.
    target->Set_Curr_Hp(1.0e9f);
    target->Set_Init_Defense(DType::E_PHYSICAL, defence);
    AttackInfo hit = Hit(100);
    target->Damage(attacker, hit, nullptr);
    EXPECT_TRUE(std::isfinite(hit.m_fDmg)) << defence;
    EXPECT_GT(hit.m_fDmg, 100);
    // The shown number is checked apart from the record, since it reaches the damage controller as
    // a value of its own.
    EXPECT_TRUE(std::isfinite(numbers->shown.back().amount));
  }
}

TEST_F(AI_BaseCombatTest, CriticalsRollOnlyWhenEnabledAndAtTheirBounds) {
  struct Case {
    float chance;
    int option;
    float fixed;
    int crits;  // of 200 hits
  };
  // A chance of 0 must never crit in 200 tries, while 99 must already crit on all 200. A chance of
  // 100 without E_ENABLE_CRITICAL gives none, so the option gates the roll.
  const Case cases[] = {
      {0, AI_Base::E_ENABLE_CRITICAL, 0, 0},
      {99, AI_Base::E_ENABLE_CRITICAL, 0, 200},
      {100, AI_Base::E_NONE, 0, 0},
      {100, AI_Base::E_ENABLE_CRITICAL, 30, 0},  // a fixed hit never crits
  };
  TestUnit* unit = Spawn();
  for (const Case& c : cases) {
    unit->Set_Init_CriProb(c.chance);
    int crits = 0;
    for (int i = 0; i < 200; ++i) {
      // The reference is to the unit's own record, which the next call fills again, so the option
      // and the damage are read before the loop goes round.
      AttackInfo& hit = unit->Calc_AttackPoint(c.option, c.fixed, 0, 100, AType::E_TOTAL);
      const bool crit = hit.Has(AttackInfo::E_CRITICAL);
      crits += crit;
      // A critical turns 100 into 150, and a fixed amount of 30 replaces the calculated damage
      // altogether.
      EXPECT_FLOAT_EQ(hit.m_fDmg, c.fixed > 0 ? c.fixed : crit ? 150 : 100);
    }
    EXPECT_EQ(crits, c.crits) << c.chance;
  }
}

TEST_F(AI_BaseCombatTest, HitRecordsCarryUtilisationAddedDamageTypeAndIgnoreDefence) {
  TestUnit* unit = Spawn();
  // The 40 and the added 5 make 45. E_TOTAL names no single type here, and the record comes out as
  // E_AD.
  AttackInfo& own = unit->Calc_AttackPoint(AI_Base::E_ENABLE_IGNORE_DEFENSE, 0, 5, 40, AType::E_TOTAL);
  EXPECT_FLOAT_EQ(own.m_fDmg, 45);
  EXPECT_EQ(own.m_eOption, AttackInfo::E_IGNORE_DEFENSE);
  EXPECT_EQ(own.m_eAttackType, AType::E_AD);
  AttackInfo given;
  // This overload fills the caller's record and returns a reference to that same object, so a hit
  // can be prepared without overwriting the unit's own.
  AttackInfo& filled = unit->Calc_AttackPoint(&given, AI_Base::E_NONE, 0, 0, 100, AType::E_AP);
  EXPECT_EQ(&filled, &given);
  EXPECT_EQ(given.m_eAttackType, AType::E_AP);
  EXPECT_FLOAT_EQ(unit->Get_AttackInfo()->m_fDmg, 45);  // the unit's own record is untouched
}

TEST_F(AI_BaseCombatTest, EvasionAtItsBoundsMissesEveryHitOrNone) {
  TestUnit* attacker = Spawn();
  TestUnit* target = Spawn();
  target->Set_Init_Evasion(100);
  for (int i = 0; i < 100; ++i) {
    AttackInfo hit = Hit(10);
    // An evaded hit makes Damage return false, unlike a hit on an invincible unit, which shows a
    // miss but returns true.
    EXPECT_FALSE(target->Damage(attacker, hit, nullptr));
    EXPECT_TRUE(numbers->LastIsMiss());
  }
  EXPECT_FLOAT_EQ(target->Get_Curr_Hp(), 1000);
  target->Set_Init_Evasion(0);
  for (int i = 0; i < 50; ++i) {
    AttackInfo hit = Hit(10);
    EXPECT_TRUE(target->Damage(attacker, hit, nullptr));
  }
  // The 50 hits of 10 all land: 1000 - 500 = 500.
  EXPECT_FLOAT_EQ(target->Get_Curr_Hp(), 500);
}

TEST_F(AI_BaseCombatTest, ABlindUnitsHitsLandWithoutDamageAboutHalfTheTime) {
  TestUnit* attacker = Spawn();
  TestUnit* target = Spawn();
  // At most 200 × 100 = 20000 damage can arrive, so with a million HP the target outlives the loop
  // and no hit is refused because of death.
  target->Set_Init_Hp(1.0e6f);
  target->Set_Curr_Hp(1.0e6f);
  attacker->Set_Target(target);
  attacker->Set_IsBlindness(true);
  int misses = 0;
  for (int i = 0; i < 200; ++i) {
    EXPECT_TRUE(attacker->Attack(AI_Base::E_NONE, 0, 0, nullptr, 100, AType::E_TOTAL));
    misses += numbers->LastIsMiss();
  }
  // With an even chance, 200 hits give 100 misses on average with a standard deviation of about 7,
  // so 70 and 130 lie more than four deviations away and a chance failure is very unlikely.
  EXPECT_GT(misses, 70);
  EXPECT_LT(misses, 130);
  // The HP must agree with the misses counted: 100 misses, for example, leave 1000000 - 10000 =
  // 990000.
  EXPECT_FLOAT_EQ(target->Get_Curr_Hp(), 1.0e6f - 100.0f * static_cast<float>(200 - misses));
}

TEST_F(AI_BaseCombatTest, InvincibilityTurnsHitsIntoMissesButTrueDamageStillHurts) {
  TestUnit* attacker = Spawn();
  TestUnit* target = Spawn();
  target->Set_IsInvincibility(true);
  AttackInfo hit = Hit(100);
  EXPECT_TRUE(target->Damage(attacker, hit, nullptr));
  EXPECT_TRUE(numbers->LastIsMiss());
  EXPECT_FLOAT_EQ(target->Get_Curr_Hp(), 1000);
  // An ordinary loss of 100 would become 150 under this increase. True damage must take exactly
  // 100, and must do so while the unit is still invincible.
  target->Set_Curr_DmgIncrease(50);
  target->Add_Hp_TrueDamage(attacker, -100);
  EXPECT_FLOAT_EQ(target->Get_Curr_Hp(), 900);  // no modifier at all
  EXPECT_EQ(numbers->shown.back().options,
            DamageController::E_ENEMY | DamageController::E_MINUS | DamageController::E_AD);
}

TEST_F(AI_BaseCombatTest, DamageIncreaseAndRecoveryScaleHpChangesAndHealingStopsAtFull) {
  struct Case {
    float increase, recovery, startHp, amount, endHp;
    int options;
  };
  const int enemy = DamageController::E_ENEMY;
  // An increase of 50 turns -50 into -75, and -50 turns it into -25. A recovery of 20 turns 100
  // into 120, so 500 ends at 620, while 950 would reach 1070 and stops at 1000. A change of zero
  // is shown as a bare miss, without the E_ENEMY flag.
  const Case cases[] = {
      {50, 0, 1000, -50, 925, enemy | DamageController::E_MINUS | DamageController::E_AD},
      {-50, 0, 1000, -50, 975, enemy | DamageController::E_MINUS | DamageController::E_AD},
      {0, 20, 500, 100, 620, enemy | DamageController::E_PLUS | DamageController::E_AD},
      {0, 20, 950, 100, 1000, enemy | DamageController::E_PLUS | DamageController::E_AD},
      {0, 0, 500, 0, 500, DamageController::E_MISS},
  };
  for (const Case& c : cases) {
    TestUnit* unit = Spawn();
    unit->Set_Curr_DmgIncrease(c.increase);
    unit->Set_Init_Recovery(c.recovery);
    unit->Set_Curr_Hp(c.startHp);
    unit->Add_Hp(c.amount, false, AType::E_AD);
    EXPECT_FLOAT_EQ(unit->Get_Curr_Hp(), c.endHp) << c.increase << " " << c.recovery;
    EXPECT_EQ(numbers->shown.back().options, c.options);
  }
  TestUnit* unit = Spawn();
  // The shown amount drops both the sign and the fraction, so -12.7 appears as 12. The direction
  // of the change is carried by E_MINUS and the critical by its own flag.
  unit->Add_Hp(-12.7f, true, AType::E_AP);
  EXPECT_FLOAT_EQ(numbers->shown.back().amount, 12);
  EXPECT_EQ(numbers->shown.back().options,
            enemy | DamageController::E_MINUS | DamageController::E_AP | DamageController::E_CRITICAL);
}

TEST_F(AI_BaseCombatTest, TheKillerIsCreditedAndAKillingHitSkipsItsExtraRecord) {
  TestUnit* attacker = Spawn();
  TestUnit* target = Spawn();
  AttackInfo extra = Hit(30);
  AttackInfo first = Hit(100);
  EXPECT_TRUE(target->Damage(attacker, first, &extra));
  // Both records count in one call: 1000 - 100 - 30 = 870.
  EXPECT_FLOAT_EQ(target->Get_Curr_Hp(), 870);  // the extra hit lands on the same unit
  AttackInfo kill = Hit(5000);
  EXPECT_TRUE(target->Damage(attacker, kill, &extra));
  EXPECT_LT(target->Get_Curr_Hp(), 0);  // not floored
  // One entry means that the death was reported once, although the killing call carried an extra
  // record as well.
  ASSERT_EQ(target->killers.size(), 1u);
  EXPECT_EQ(target->killers[0], attacker);
  EXPECT_TRUE(target->Get_IsDie());
  AttackInfo late = Hit(100);
  EXPECT_FALSE(target->Damage(attacker, late, nullptr));  // the dead ignore hits

  TestUnit* poisoned = Spawn();
  // Damage over time may have no attacker. The null is accepted and passed on as the killer, so
  // code that handles a kill must expect it.
  poisoned->Add_Hp_TrueDamage(nullptr, -2000);
  ASSERT_EQ(poisoned->killers.size(), 1u);
  EXPECT_EQ(poisoned->killers[0], nullptr);
  EXPECT_EQ(poisoned->hpEvents, 1);  // the HP hook runs after a kill too
}

TEST_F(AI_BaseCombatTest, AReflectedHitIsNeverReflectedAgain) {
  TestUnit* a = Spawn();
  TestUnit* b = Spawn();
  a->Set_IsReflection(30);
  b->Set_IsReflection(30);
  a->Set_Target(b);
  // The 100 damage takes b to 900, and b returns 30 % of it, taking a to 970. If a answered in
  // turn, b would lose another 9 and stand at 891.
  a->Attack(AI_Base::E_NONE, 0, 0, nullptr, 100, AType::E_TOTAL);
  EXPECT_FLOAT_EQ(b->Get_Curr_Hp(), 900);
  EXPECT_FLOAT_EQ(a->Get_Curr_Hp(), 970);  // b answered; a did not answer the answer
  // The argument is a change added to the present value, not a new value: 30 - 30 leaves nothing
  // and clears the flag.
  b->Set_IsReflection(-30);
  EXPECT_FALSE(b->Get_IsReflection());
  AttackInfo noAttacker = Hit(100);
  // Without an attacker there is nobody to return the damage to, so the call reports false.
  EXPECT_FALSE(a->Reflect_Damage(nullptr, noAttacker, 30));
}

TEST_F(AI_BaseCombatTest, TheAttackEventHitsOrShootsByTheUnitsReach) {
  TestUnit* melee = Spawn(3);
  TestUnit* ranged = Spawn(501);
  TestUnit* target = Spawn(3);
  ASSERT_EQ(ranged->Get_AttackDistance(), AI_Base::eAttackDistance::E_LONG_DISTANCE);
  melee->Set_Target(target);
  ranged->Set_Target(target);
  // Starting the animation is all the test does. The attack itself comes from the "Attack" event
  // on the animation's timeline, so a unit's damage depends on its animation running.
  melee->Set_Animation(0, "Attack", false);
  ranged->Set_Animation(0, "Attack", false);
  Frames(30);  // past the event at 0.4 s
  // A single loss of 100 is the melee hit. The ranged unit's shot is recorded by projectiles and
  // takes no HP in this test.
  EXPECT_FLOAT_EQ(target->Get_Curr_Hp(), 900);
  EXPECT_EQ(melee->landedMelee, 1);
  EXPECT_EQ(melee->sounds, 1);
  ASSERT_EQ(projectiles->shots, 1);
  EXPECT_EQ(projectiles->last.nSplashNum, 1);
  EXPECT_EQ(projectiles->last.m_eSpecificTarget, AI_Base::eClassType::E_NONE);
}

}  // namespace
}  // namespace hgtest
