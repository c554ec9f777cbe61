// The strike bosses: reflection and when it answers, the cleave's full and half shares, the heavy blow's
// arming and knock-back, the smash splash's life, the knock-back splash's count across pooling, the
// armoured one's immunity, heals and stealth, the venom bite and the war cry.
#include "units/bosses/Boss_Strike.h"

#include "units/bosses/BossFixture.h"

namespace hgtest {
namespace {

using Type = AI_Base::eAttackType;
using Buff = ConditionManager::eBuffDebuff;
using Class = AI_Base::eClassType;

/// Damage after a defence, as every unit takes it.
float After(float damage, float defence) { return damage - damage * defence / (defence + 150); }

class BossStrikeTest : public BossTestBase {};

TEST_F(BossStrikeTest, TheReflectingPairAnswersThirtyPercentOfItsOwnTypeOfHit) {
  // One hit and its expected answer. Boss_0 answers magical hits and Boss_1, the physical twin,
  // physical ones.
  struct Case {
    const char* name;
    bool physicalTwin;
    Type type;
    AttackInfo::eOption option;
    Class attacker;
    bool evades;
    float damage;
    // HP the attacker must lose, 0 where the boss stays silent.
    float answered;
  };
  // The answer is 30 % of the damage after defence: a magical 100 against 40 leaves 78.95 and
  // answers 23.68, a physical 100 against 30 leaves 83.33 and answers 25. Where the defence plays
  // no part, as on an evaded or defence-ignoring hit, it is 30 % of the full 100.
  const Case cases[] = {
      {"magical hit after the magical defence", false, Type::E_AP, AttackInfo::E_NONE, Class::E_ATTACKER, false, 100,
       0.3f * After(100, 40)},
      {"physical hit on the magical twin", false, Type::E_AD, AttackInfo::E_NONE, Class::E_ATTACKER, false, 100, 0},
      {"a reflection is never answered", false, Type::E_AP, AttackInfo::E_REFLECTION, Class::E_ATTACKER, false, 100, 0},
      {"the castle is never answered", false, Type::E_AP, AttackInfo::E_NONE, Class::E_CASTLE, false, 100, 0},
      {"a barrier is answered", true, Type::E_AD, AttackInfo::E_NONE, Class::E_CASTLE_BARRIER, false, 100,
       0.3f * After(100, 30)},
      {"an evaded hit answers the unreduced damage", false, Type::E_AP, AttackInfo::E_NONE, Class::E_ATTACKER, true,
       100, 30},
      {"a killing hit answers nothing", false, Type::E_AP, AttackInfo::E_NONE, Class::E_ATTACKER, false, 1e6f, 0},
      {"a defence-ignoring hit answers the full damage", true, Type::E_AD, AttackInfo::E_IGNORE_DEFENSE,
       Class::E_ATTACKER, false, 100, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The two branches have unrelated pointer types, so one is cast to the common base to give the
    // conditional a single type.
    AI_Base* boss = c.physicalTwin ? static_cast<AI_Base*>(Boss<Boss_1>(1)) : Boss<Boss_0>(0);
    // Evasion is set to one end or the other, so that no case hangs on a chance miss.
    boss->Set_Curr_Evasion(c.evades ? 100 : 0);
    TestUnit* attacker = Ant(-8);
    attacker->Set_Class(c.attacker);
    AttackInfo hit = Hit(c.damage, c.type, c.option);
    boss->Damage(attacker, hit, nullptr);
    EXPECT_NEAR(1000 - attacker->Get_Curr_Hp(), c.answered, 1e-3f);
    // The evaded hit costs the boss nothing of its 2000 HP, although the attacker has still been
    // answered.
    if (c.evades) {
      EXPECT_FLOAT_EQ(boss->Get_Curr_Hp(), 2000);
    }
  }
}

TEST_F(BossStrikeTest, TheCleaveHitsItsTargetWithTheFullAttackAndTheOthersWithHalf) {
  // The boss comes from x = 3 facing left, so the ant at 1.2 is the nearest and becomes the
  // target; the other two stand behind it.
  TestUnit* target = Ant(1.2f);
  TestUnit* second = Ant(0.9f);
  TestUnit* third = Ant(0.6f);
  second->Set_Init_Defense(AI_Base::eDefenseType::E_PHYSICAL, 30);
  third->Set_Init_Defense(AI_Base::eDefenseType::E_PHYSICAL, 60);
  auto* boss = Boss<Boss_2>(2, Dir::E_LEFT, 3);
  Seconds(0.7f);  // one attack's "Attack"
  EXPECT_EQ(boss->Get_Target(), target);
  EXPECT_FLOAT_EQ(1000 - target->Get_Curr_Hp(), 50);
  // The share of 25 meets each ant's own defence: 25 - 25 * 30 / 180 = 20.83 here, and 25 - 25 *
  // 60 / 210 = 17.86 for the third.
  EXPECT_NEAR(1000 - second->Get_Curr_Hp(), After(25, 30), 1e-3f);
  EXPECT_NEAR(1000 - third->Get_Curr_Hp(), After(25, 60), 1e-3f);
  Seconds(0.2f);  // "Attack_End"
  EXPECT_FALSE(boss->Area()->Get_IsArmed());
}

TEST_F(BossStrikeTest, TheHeavyBlowComesInPlaceOfEveryThirdAttackIgnoresDefenceAndKnocksBack) {
  TestUnit* ant = Ant(1.2f, Dir::E_RIGHT, 1e5f);
  ant->Set_Init_Defense(AI_Base::eDefenseType::E_PHYSICAL, 30);
  auto* boss = Boss<Boss_6>(6, Dir::E_LEFT, 3);
  // The blow takes the place of the third attack rather than following it, so a full cycle is
  // three animations long.
  const std::vector<std::string> expected = {"Attack", "Attack", "Skill", "Attack", "Attack", "Skill"};
  EXPECT_EQ(Animations(boss, 17.5f), expected);
  // Four attacks of 50 against a defence of 30 take 41.67 each, and the two blows take their whole
  // 75, where a reduced blow would take only 62.5. That makes 316.67 in all. The tolerance allows
  // for float steps of about 0.008 near 1e5.
  EXPECT_NEAR(1e5f - ant->Get_Curr_Hp(), 4 * After(50, 30) + 2 * 75, 0.05f);
  EXPECT_EQ(Given(ant, Buff::Knock_Back).size(), 2u);
}

TEST_F(BossStrikeTest, TheSmashSplashNeedsATargetAndEndsAtSkillFinish) {
  auto* boss = Boss<Boss_8>(8, Dir::E_LEFT, 3);
  // Without a target the skill must return with its splash area still closed.
  boss->Set_Target(nullptr);
  boss->Skill();
  EXPECT_FALSE(boss->Area()->Get_IsArmed());

  TestUnit* ant = Ant(1.2f);
  ant->Set_Init_Defense(AI_Base::eDefenseType::E_PHYSICAL, 30);
  // Arming by hand makes the skill due at once, without the attacks that would normally lead up to
  // it.
  boss->Arm();
  Seconds(0.7f);  // "Skill" at 0.6
  EXPECT_EQ(boss->Get_AnimationName(), "Skill");
  EXPECT_TRUE(boss->Area()->Get_IsArmed());
  // The splash deals 125 before defence, so 125 - 125 * 30 / 180 = 104.17. The area is still armed
  // at this moment, yet the ant has been hit and given Smash just once.
  EXPECT_NEAR(1000 - ant->Get_Curr_Hp(), After(125, 30), 1e-3f);
  ASSERT_EQ(Given(ant, Buff::Smash).size(), 1u);
  EXPECT_FLOAT_EQ(Given(ant, Buff::Smash)[0].duration, 5);
  Seconds(0.25f);  // "Skill_Finish" at 0.9
  EXPECT_FALSE(boss->Area()->Get_IsArmed());
}

TEST_F(BossStrikeTest, TheKnockBackSplashKeepsItsCountAcrossASpawnAndClearsItAtRelease) {
  auto* boss = Boss<Boss_12>(12);
  // An event counts whether or not the hit landed, so these two calls make 2.
  boss->Near_AttackEvent(true);
  boss->Near_AttackEvent(false);
  // A new Init is a new spawn of the same object, and it must leave the count at 2. The next two
  // events therefore arm the boss, while a count begun afresh would stand only at 2.
  boss->Init(0, 0, 0, 0, Dir::E_LEFT, {5, 0, 0}, 0);
  EXPECT_EQ(boss->m_nAttackCount, 2);
  boss->Near_AttackEvent(true);
  boss->Near_AttackEvent(true);
  EXPECT_TRUE(boss->Armed());
  boss->Near_AttackEvent(true);
  // Release, not Init, is where the count goes back to zero.
  boss->Release(nullptr);
  EXPECT_EQ(boss->m_nAttackCount, 0);
}

TEST_F(BossStrikeTest, TheArmouredOneIgnoresTheOtherTypeHealsOncePerDeathBatchAndHides) {
  struct Case {
    int code;
    float heal;
  };
  for (const Case c : {Case{22, 0.5f}, Case{23, 1}}) {
    SCOPED_TRACE(c.code);
    // The record of given conditions is global and outlives a round of the loop; clearing it keeps
    // the first boss's entries out of the second's checks.
    g_bossConditions.clear();
    AI_Base* boss = c.code == 22 ? static_cast<AI_Base*>(Boss<Boss_22>(22)) : Boss<Boss_23>(23);
    Seconds(0.1f);
    AttackInfo magic = Hit(100, Type::E_AP);
    // A hit of the ignored type is refused outright: Damage returns false, no HP is lost and the
    // number shown is a miss.
    EXPECT_FALSE(boss->Damage(Ant(-8), magic, nullptr));
    EXPECT_FLOAT_EQ(boss->Get_Curr_Hp(), 2000);
    EXPECT_TRUE(numbers->LastIsMiss());
    AttackInfo blow = Hit(100, Type::E_AD);
    EXPECT_TRUE(boss->Damage(Ant(-8), blow, nullptr));
    EXPECT_LT(boss->Get_Curr_Hp(), 2000);

    // The status is forced to attacking before the deaths are reported. The heal they bring must
    // wait, not be lost: it comes within three frames of the status being cleared.
    boss->Set_Status(AI_Base::eStatus::E_ATTACK);
    hub->Ant_Die_Counting(Dir::E_LEFT);
    hub->Ant_Die_Counting(Dir::E_LEFT);
    Frames(3, kStep);
    EXPECT_TRUE(Given(boss, Buff::Heal).empty()) << "no heal while it attacks";
    boss->Set_Status(AI_Base::eStatus::E_NONE);
    Frames(3, kStep);
    const auto heals = Given(boss, Buff::Heal);
    // Two deaths reported together give one heal, not two.
    ASSERT_EQ(heals.size(), 1u);
    EXPECT_FLOAT_EQ(heals[0].ability, c.heal);
    EXPECT_FLOAT_EQ(heals[0].effectScale, 3);

    boss->Skill();
    const auto stealth = Given(boss, Buff::Stealth);
    ASSERT_EQ(stealth.size(), 1u);
    EXPECT_FLOAT_EQ(stealth[0].duration, 4);
    EXPECT_FLOAT_EQ(stealth[0].ignoreAbility, 100);
  }
}

TEST_F(BossStrikeTest, TheVenomBitePoisonsLandedBitesOnUnitsButNeverTheCastleOrABarrier) {
  auto* boss = Boss<Boss_24>(24);
  TestUnit* barrier = Ant(-8);
  barrier->Set_Class(Class::E_CASTLE_BARRIER);
  TestUnit* ant = Ant(-6);
  struct Case {
    AI_Base* target;
    bool landed;
    size_t poisons;
  };
  // The order matters because the record builds up over the rounds: the ant must have no poison
  // after the missed bite and exactly one after the landed bite.
  for (const Case c : {Case{barrier, true, 0}, Case{ant, false, 0}, Case{ant, true, 1}}) {
    // The event carries no victim of its own, so the bite goes to whatever target the boss holds.
    boss->Set_Target(c.target);
    boss->Near_AttackEvent(c.landed);
    EXPECT_EQ(Given(c.target, Buff::Poison).size(), c.poisons);
  }
  EXPECT_FLOAT_EQ(Given(ant, Buff::Poison)[0].duration, 3);
  EXPECT_FLOAT_EQ(Given(ant, Buff::Poison)[0].ability, 2);
}

TEST_F(BossStrikeTest, TheWarCryBuffsTheBossItselfAndEveryEnemyNearByItsAttackType) {
  auto* boss = Boss<Boss_26>(26, Dir::E_LEFT, 5);
  Seconds(0.1f);
  // The mage starts 1 away from the crying boss and the far one 4 away, which puts one inside the
  // cry's reach and the other outside it.
  auto* mage = Boss<Boss_16>(16, Dir::E_LEFT, 6);  // a magical attacker
  auto* far = Boss<Boss_0>(0, Dir::E_LEFT, 9);
  Seconds(0.1f);
  // Brings the physics world up to date with where the units now stand, before the cry looks for
  // those nearby.
  physics::PhysicsWorld::Current().SyncTransforms();
  boss->Skill();
  EXPECT_EQ(Given(boss, Buff::Rage).size(), 1u);
  // Each gets Rage plus a guard that follows its own attack type: IronBody for the physical boss,
  // MagicGuard for the magical one.
  EXPECT_EQ(Given(boss, Buff::IronBody).size(), 1u);
  EXPECT_EQ(Given(mage, Buff::Rage).size(), 1u);
  ASSERT_EQ(Given(mage, Buff::MagicGuard).size(), 1u);
  EXPECT_FLOAT_EQ(Given(mage, Buff::MagicGuard)[0].ability, 50);
  EXPECT_TRUE(Given(far, Buff::Rage).empty());
}

}  // namespace
}  // namespace hgtest
