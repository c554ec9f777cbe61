// The first ant family: what arms each skill and what the blow then deals.
#include <gtest/gtest.h>

#include <functional>

#include "units/ants/AntSkillFixture.h"
#include "units/ants/Ant_0_7.h"

namespace hgtest {
namespace {

using Buff = ConditionManager::eBuffDebuff;
using AType = AI_Base::eAttackType;

// Checks when the ants of codes 0 to 7 arm their skills and what the skill blows deal. Each test
// writes the slash-separated skill abilities with Row, calls Start, then makes the ant and a
// HitLog enemy whose taken list keeps each hit in order. The first test lets frames run until hits
// land, while the others call Attack, Near_AttackEvent, Choose_Skill or Skill directly, so that
// one step is checked without swing timing. Expected damages build on a base attack of 100.
class Ant_0_7Test : public AntSkillTest {};

TEST_F(Ant_0_7Test, Ant0sThirdSwingArmsASureCriticalForTheNextAttack) {
  Row(0, "ATTACKER", "3");
  Start(Status::E_BATTLE);
  Count_Enemy(Dir::E_RIGHT);
  auto* ant = Make<Ant_0>(0);
  HitLog* foe = Foe_At(1.2f);
  // The row's 3 is the number of swings, so the skill must already be on when the third hit is in
  // the log, before a fourth swing starts.
  ASSERT_TRUE(RunUntil([&] { return foe->taken.size() == 3; }));
  EXPECT_TRUE(ant->Get_IsActive_Skill());
  ASSERT_TRUE(RunUntil([&] { return foe->taken.size() == 4; }));
  EXPECT_EQ(ant->Get_AnimationName(), "Skill");
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(foe->taken[i].hit.Has(AttackInfo::E_CRITICAL)) << i;
  EXPECT_TRUE(foe->taken[3].hit.Has(AttackInfo::E_CRITICAL));
  EXPECT_FLOAT_EQ(foe->taken[3].hit.m_fDmg, 150);  // attack 100 raised by the critical damage of 50 %
  EXPECT_FLOAT_EQ(ant->Get_Curr_CriProb(), 0);     // its own chance is back
  // The skill may still be on when its blow lands, so its end is awaited and not asserted at once.
  ASSERT_TRUE(RunUntil([&] { return !ant->Get_IsActive_Skill(); }));
}

TEST_F(Ant_0_7Test, Ant1sEveryMeleeHitCarriesAMagicExtraThatIgnoresDefence) {
  Row(1, "ATTACKER", "8");
  Start(Status::E_BATTLE);
  auto* ant = Make<Ant_1>(1);
  EXPECT_FALSE(ant->Attack(AI_Base::E_ENABLE_CRITICAL, 0, 0, nullptr, 100, AType::E_TOTAL));  // no target
  HitLog* foe = Foe_At(1.2f);
  ant->Set_Target(foe);
  EXPECT_TRUE(ant->Attack(AI_Base::E_ENABLE_CRITICAL, 0, 0, nullptr, 100, AType::E_TOTAL));
  ASSERT_EQ(foe->taken.size(), 2u);  // the extra is dealt inside the main hit, so it is recorded first
  // The main hit keeps its full 100, so the extra 8 comes on top of it and is not taken out of it.
  EXPECT_FLOAT_EQ(foe->taken[1].hit.m_fDmg, 100);
  EXPECT_EQ(foe->taken[0].hit.m_eAttackType, AType::E_AP);
  EXPECT_FLOAT_EQ(foe->taken[0].hit.m_fDmg, 8);
  EXPECT_TRUE(foe->taken[0].hit.Has(AttackInfo::E_IGNORE_DEFENSE));
}

// Ant_2 against defenders, Ant_4 against weakened targets, Ant_6 against bosses and giants.
TEST_F(Ant_0_7Test, TheTargetsStateArmsTheSkillOfAnts2_4And6) {
  Row(2, "ATTACKER", "30");
  Row(4, "ATTACKER", "30/50");
  Row(6, "ATTACKER", "40");
  Start(Status::E_BATTLE);
  // The ant is held as a factory, not a pointer, so each case makes its own and no armed skill
  // carries over from the case before.
  struct Case {
    const char* name;
    std::function<AI_Base*()> ant;
    std::function<void(HitLog&)> foe;
    bool armed;
  };
  // Open wraps the class wherever a test calls Choose_Skill or Arm itself.
  auto ant2 = [&] { return Make<Open<Ant_2>>(2); };
  auto ant4 = [&] { return Make<Open<Ant_4>>(4); };
  auto ant6 = [&] { return Make<Open<Ant_6>>(6); };
  const Case cases[] = {
      {"2 vs defender", ant2, [](HitLog& f) { f.Set_Class(Class::E_DEFENDER); }, true},
      {"2 vs support", ant2, [](HitLog& f) { f.Set_Class(Class::E_SUPPORT); }, false},
      {"4 at 30 %", ant4, [](HitLog& f) { f.Set_Curr_Hp(300); }, true},
      {"4 at 31 %", ant4, [](HitLog& f) { f.Set_Curr_Hp(310); }, false},
      {"6 vs boss", ant6, [](HitLog& f) { f.Set_Class(Class::E_BOSS); }, true},
      {"6 vs giant", ant6, [](HitLog& f) { f.Make_Giant(); }, true},
      {"6 vs attacker", ant6, [](HitLog&) {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AI_Base* ant = c.ant();
    HitLog* foe = Foe_At(1.2f);
    c.foe(*foe);
    ant->Set_Target(foe);
    bool armed = false;
    // The three Open types share only the AI_Base pointer, so each cast is tried; the two that
    // don't match give null and leave the result alone.
    if (auto* a = dynamic_cast<Open<Ant_2>*>(ant)) armed = a->Choose_Skill();
    if (auto* a = dynamic_cast<Open<Ant_4>*>(ant)) armed = a->Choose_Skill();
    if (auto* a = dynamic_cast<Open<Ant_6>*>(ant)) armed = a->Choose_Skill();
    EXPECT_EQ(armed, c.armed);
    // The returned choice and the skill flag must agree, in the cases that stay unarmed too.
    EXPECT_EQ(ant->Get_IsActive_Skill(), c.armed);
  }
}

TEST_F(Ant_0_7Test, StrongerBlowsAddTheirShareOfTheAttack) {
  Row(2, "ATTACKER", "30");
  Row(4, "ATTACKER", "30/50");
  Row(5, "ATTACKER", "100/140");
  Row(6, "ATTACKER", "40");
  Start(Status::E_BATTLE);
  // Ants 2, 4 and 6 add a share to the attack: 100 + 30, 100 + 50 (the row's second value) and 100
  // + 40. Ant 5's 140 is already the whole blow, not an addition.
  const std::pair<AI_Base*, float> blows[] = {
      {Make<Ant_2>(2), 130}, {Make<Ant_4>(4), 150}, {Make<Ant_5>(5), 140}, {Make<Ant_6>(6), 140}};
  for (auto [ant, damage] : blows) {
    SCOPED_TRACE(ant->Get_Code());
    HitLog* foe = Foe_At(1.2f);
    ant->Set_Target(foe);
    // Skill is called without arming, so the blow is measured apart from its condition: ant 4 hits
    // hard here although its target was not weakened.
    ant->Skill();
    ASSERT_EQ(foe->taken.size(), 1u);
    EXPECT_FLOAT_EQ(foe->taken[0].hit.m_fDmg, damage);
    EXPECT_EQ(Given(foe, Buff::Knock_Back).size(), ant->Get_Code() == 5 ? 1u : 0u);
  }
}

TEST_F(Ant_0_7Test, Ants3And7FollowAHitByChanceWithAStrikeThatLeavesTheirCondition) {
  // The values are the chance, the strike's percentage and the strength of the condition; a chance
  // of 100 makes the roll certain.
  Row(3, "ATTACKER", "100/150/10");
  Row(7, "ATTACKER", "100/150/10");
  Start(Status::E_BATTLE);
  struct Case {
    AI_Base* ant;
    AType type;
    Buff condition;
  };
  for (const Case& c : {Case{Make<Ant_3>(3), AType::E_AD, Buff::Corrosion}, Case{Make<Ant_7>(7), AType::E_AP, Buff::Curse}}) {
    SCOPED_TRACE(c.ant->Get_Code());
    HitLog* foe = Foe_At(1.2f);
    c.ant->Set_Target(foe);
    c.ant->Near_AttackEvent(false);  // landed or not, the roll comes
    EXPECT_TRUE(c.ant->Get_IsActive_Skill());
    c.ant->Skill();
    // A single entry shows that Near_AttackEvent only arms the skill and the damage comes from
    // Skill.
    ASSERT_EQ(foe->taken.size(), 1u);
    EXPECT_EQ(foe->taken[0].hit.m_eAttackType, c.type);
    EXPECT_FLOAT_EQ(foe->taken[0].hit.m_fDmg, 150);
    const auto given = Given(foe, c.condition);
    ASSERT_EQ(given.size(), 1u);
    // The duration of 4 is not among the row's values, unlike the strength of 10 checked next.
    EXPECT_FLOAT_EQ(given[0].duration, 4);
    EXPECT_FLOAT_EQ(given[0].ability, 10);
    // A dead target takes nothing more.
    foe->Release(nullptr);
    c.ant->Skill();
    EXPECT_EQ(foe->taken.size(), 1u);
  }
}

TEST_F(Ant_0_7Test, AChanceOfZeroNeverArmsAndAFailedRollLeavesAnArmedSkillOn) {
  Row(3, "ATTACKER", "0/150/10");
  Row(5, "ATTACKER", "0/140");
  Start(Status::E_BATTLE);
  auto* strike = Make<Ant_3>(3);
  // One failed roll would prove little, so the event is repeated 50 times to catch a small chance
  // that should be zero.
  for (int i = 0; i < 50; ++i) strike->Near_AttackEvent(true);
  EXPECT_FALSE(strike->Get_IsActive_Skill());
  auto* chance = Make<Open<Ant_5>>(5);
  chance->Set_Target(Foe_At(1.2f));
  EXPECT_FALSE(chance->Choose_Skill());
  chance->Arm();
  // With a chance of zero no roll can succeed, so true can only come from the skill armed by hand
  // just before.
  EXPECT_TRUE(chance->Choose_Skill());
}

TEST_F(Ant_0_7Test, AnAbilityItsRowLacksReadsZeroWithALogLine) {
  Row(4, "ATTACKER", "30");  // no A1
  Start(Status::E_BATTLE);
  auto* ant = Make<Ant_4>(4);
  HitLog* foe = Foe_At(1.2f);
  ant->Set_Target(foe);
  ant->Skill();
  ASSERT_EQ(foe->taken.size(), 1u);
  // The missing share counts as 0 %, so the blow still lands with the plain attack of 100 and is
  // not dropped.
  EXPECT_FLOAT_EQ(foe->taken[0].hit.m_fDmg, 100);
  EXPECT_TRUE(engine::Log::CapturedContains("ant 4 has no skill ability 1"));
}

}  // namespace
}  // namespace hgtest
