// The first defender family: reflection, the counted stunning counter, the counter-attack on melee
// attackers from the front, and healing from magic hits.
#include <gtest/gtest.h>

#include "units/ants/AntSkillFixture.h"
#include "units/ants/Ant_1000_1003.h"

namespace hgtest {
namespace {

using Buff = ConditionManager::eBuffDebuff;
using AType = AI_Base::eAttackType;

// Feeds hits to the defenders of codes 1000 to 1003 through Damage and checks what follows: a hit
// reflected to the attacker, an armed counter, or a heal on the ant itself. No frames are run
// after Start, so each step, from taking the hit to Choose_Skill and Skill, happens only where a
// test calls it. AfterDefence gives the expected damage left after defence: 100 against 40 leaves
// 100 - 4000 / 190, about 78.9, and against 60 about 71.4.
class Ant_1000_1003Test : public AntSkillTest {
 protected:
  /// What the hit does after the defence 40 (physical) or 60 (magical) of the test's ants.
  static float AfterDefence(float damage, float defence) { return damage - damage * defence / (defence + 150); }
};

TEST_F(Ant_1000_1003Test, Ant1000ReflectsOnlyPhysicalHitsItSurvivesThatAreNotReflectionsThemselves) {
  Row(1000, "DEFENDER", "0/20");
  Start(Status::E_CHANGE_CARD);
  struct Case {
    const char* name;
    AttackInfo hit;
    bool evades, noAttacker, reflected;
  };
  const Case cases[] = {
      {"physical", Hit(100), false, false, true},
      {"magic", Hit(100, AType::E_AP), false, false, false},
      {"a reflection", Hit(100, AType::E_AD, AttackInfo::E_REFLECTION), false, false, false},
      {"evaded", Hit(100), true, false, false},
      {"killing", Hit(5000), false, false, false},
      {"no attacker", Hit(100), false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new ant, since one case kills it and another gives it full evasion.
    auto* ant = Make<Ant_1000>(1000);
    if (c.evades) ant->Set_Init_Evasion(100);
    HitLog* attacker = Foe_At(1.2f);
    AttackInfo hit = c.hit;
    ant->Damage(c.noAttacker ? nullptr : attacker, hit, nullptr);
    ASSERT_EQ(attacker->taken.size(), c.reflected ? 1u : 0u);
    if (!c.reflected) continue;
    // The mark stops an endless exchange: the case "a reflection" shows that a hit carrying it is
    // not sent back again.
    EXPECT_TRUE(attacker->taken[0].hit.Has(AttackInfo::E_REFLECTION));
    EXPECT_EQ(attacker->taken[0].hit.m_eAttackType, AType::E_AD);
    // The share is taken from the damage left after the ant's own defence, so 20 % of about 78.9
    // gives about 15.8, not 20.
    EXPECT_FLOAT_EQ(attacker->taken[0].hit.m_fDmg, AfterDefence(100, 40) * 0.2f);
  }
}

TEST_F(Ant_1000_1003Test, Ant1001ArmsAtTheFifthHitFromNonSupportAttackersEvadedOnesIncluded) {
  Row(1001, "DEFENDER", "5/120/2");
  Start(Status::E_CHANGE_CARD);
  auto* ant = Make<Open<Ant_1001>>(1001);
  HitLog* attacker = Foe_At(1.2f);
  HitLog* support = Foe_At(1.5f, Class::E_SUPPORT);
  // Each round brings three hits, but only the attacker's may count: after four rounds the count
  // is 4, not 12. If the support's or the ownerless hits counted too, the skill would be armed
  // before the check below.
  for (int i = 0; i < 4; ++i) {
    AttackInfo hit = Hit(1);
    AttackInfo fromSupport = Hit(1);
    ant->Set_Init_Evasion(i == 1 ? 100 : 0);  // the second hit is evaded and still counts
    ant->Damage(attacker, hit, nullptr);
    ant->Damage(support, fromSupport, nullptr);
    AttackInfo nobody = Hit(1);
    ant->Damage(nullptr, nobody, nullptr);
  }
  EXPECT_FALSE(ant->Get_IsActive_Skill());
  AttackInfo fifth = Hit(1);
  ant->Damage(attacker, fifth, nullptr);
  EXPECT_TRUE(ant->Get_IsActive_Skill());

  ant->Set_Target(attacker);
  EXPECT_TRUE(ant->Choose_Skill());
  ant->Skill();
  ASSERT_EQ(attacker->taken.size(), 1u);
  EXPECT_FLOAT_EQ(attacker->taken[0].hit.m_fDmg, 120);
  EXPECT_EQ(Given(attacker, Buff::Faint).size(), 1u);
  attacker->Release(nullptr);
  EXPECT_FALSE(ant->Choose_Skill());  // armed, but its target is dead: a plain attack
}

TEST_F(Ant_1000_1003Test, Ant1002CountersOnlyMeleeAttackersFacingItWithHitsThatMeetItsDefence) {
  Row(1002, "DEFENDER", "100/300");
  Start(Status::E_CHANGE_CARD);
  struct Case {
    const char* name;
    Dir walking;
    AI_Base::eAttackDistance reach;
    AttackInfo::eOption option;
    bool counters;
  };
  // Each refused case differs from the first in a single column, so a failure names the condition
  // that broke.
  const Case cases[] = {
      {"melee from the front", Dir::E_LEFT, AI_Base::eAttackDistance::E_NEAR, AttackInfo::E_NONE, true},
      {"ranged", Dir::E_LEFT, AI_Base::eAttackDistance::E_LONG_DISTANCE, AttackInfo::E_NONE, false},
      {"facing its way", Dir::E_RIGHT, AI_Base::eAttackDistance::E_NEAR, AttackInfo::E_NONE, false},
      {"ignoring defence", Dir::E_LEFT, AI_Base::eAttackDistance::E_NEAR, AttackInfo::E_IGNORE_DEFENSE, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new ant per case matters here, because the first case leaves its ant with a skill target,
    // which the later cases expect to be null.
    auto* ant = Make<Open<Ant_1002>>(1002);
    HitLog* attacker = Foe_At(1.2f, Class::E_ATTACKER, c.walking);
    attacker->Set_Range(c.reach);
    AttackInfo hit = Hit(10, AType::E_AD, c.option);
    ant->Damage(attacker, hit, nullptr);
    EXPECT_EQ(ant->Get_IsActive_Skill(), c.counters);
    EXPECT_EQ(ant->Get_SkillTarget(), c.counters ? attacker : nullptr);
    if (!c.counters) continue;
    // The attacker, not the current target, takes 300 % of magical defence 60 and is pushed.
    HitLog* front = Foe_At(1, Class::E_DEFENDER);
    // The current target is deliberately another enemy, nearer than the attacker, to show that the
    // counter follows the skill target stored by Damage.
    ant->Set_Target(front);
    EXPECT_TRUE(ant->Choose_Skill());
    ant->Skill();
    EXPECT_TRUE(front->taken.empty());
    ASSERT_EQ(attacker->taken.size(), 1u);
    EXPECT_EQ(attacker->taken[0].hit.m_eAttackType, AType::E_AP);
    // Three times the magical defence of 60 gives 180; the ant's attack plays no part.
    EXPECT_FLOAT_EQ(attacker->taken[0].hit.m_fDmg, 180);
    EXPECT_EQ(Given(attacker, Buff::Knock_Back).size(), 1u);
  }
}

TEST_F(Ant_1000_1003Test, Ant1002DropsItsCounterWhenTheAttackerIsGone) {
  Row(1002, "DEFENDER", "100/300");
  Start(Status::E_CHANGE_CARD);
  auto* ant = Make<Open<Ant_1002>>(1002);
  HitLog* attacker = Foe_At(1.2f);
  AttackInfo hit = Hit(10);
  ant->Damage(attacker, hit, nullptr);
  attacker->Release(nullptr);
  // The attacker died after arming the counter, so Choose_Skill must both refuse and clear the
  // skill flag. The counter belongs to that one attacker and does not pass to another enemy.
  EXPECT_FALSE(ant->Choose_Skill());
  EXPECT_FALSE(ant->Get_IsActive_Skill());
}

TEST_F(Ant_1000_1003Test, Ant1003HealsOnlyFromMagicHitsItSurvives) {
  // A chance of 100 makes the heal certain, so only the kind of hit and the ant's survival decide
  // the cases.
  Row(1003, "DEFENDER", "100/50");
  Start(Status::E_CHANGE_CARD);
  struct Case {
    const char* name;
    AttackInfo hit;
    bool heals;
  };
  const Case cases[] = {
      {"magic", Hit(100, AType::E_AP), true},
      {"physical", Hit(100), false},
      {"killing magic", Hit(5000, AType::E_AP), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* ant = Make<Ant_1003>(1003);
    AttackInfo hit = c.hit;
    ant->Damage(Foe_At(1.2f), hit, nullptr);
    // The heal is a condition given to the ant, so the ant is searched and not the attacker.
    const auto heals = Given(ant, Buff::Heal);
    ASSERT_EQ(heals.size(), c.heals ? 1u : 0u);
    // Half of the roughly 71.4 damage left after magical defence is healed, about 35.7, and not
    // half of the incoming 100.
    if (c.heals) EXPECT_FLOAT_EQ(heals[0].ignoreAbility, AfterDefence(100, 60) * 0.5f);  // a flat heal
  }
}

}  // namespace
}  // namespace hgtest
