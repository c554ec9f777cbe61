// The second ant family: blows that scale with the target, the counted and chance area blows, and the
// assassin's once-a-wave jump to a support enemy.
#include <gtest/gtest.h>

#include "units/ants/AntSkillFixture.h"
#include "units/ants/Ant_100_105.h"

namespace hgtest {
namespace {

using Buff = ConditionManager::eBuffDebuff;
using AType = AI_Base::eAttackType;

class Ant_100_105Test : public AntSkillTest {};

TEST_F(Ant_100_105Test, BlowsThatTakeAShareOfTheTargetsMagicDefenceOrHp) {
  Row(100, "ATTACKER", "100/200");
  Row(101, "ATTACKER", "100/120/3");
  Row(103, "ATTACKER", "100/120/2");
  Start(Status::E_BATTLE);
  HitLog* foe = Foe_At(1.2f);
  foe->Set_Init_Defense(AI_Base::eDefenseType::E_MAGICAL, 50);
  foe->Set_Init_Defense(AI_Base::eDefenseType::E_PHYSICAL, 150);

  auto* magic = Make<Ant_100>(100);
  magic->Set_Target(foe);
  magic->Skill();
  ASSERT_EQ(foe->taken.size(), 2u);
  EXPECT_EQ(foe->taken[0].hit.m_eAttackType, AType::E_AP);  // the extra: 200 % of magical defence 50
  EXPECT_FLOAT_EQ(foe->taken[0].hit.m_fDmg, 100);
  EXPECT_TRUE(foe->taken[0].hit.Has(AttackInfo::E_IGNORE_DEFENSE));

  auto* share = Make<Ant_101>(101);
  share->Set_Target(foe);
  share->Skill();
  EXPECT_FLOAT_EQ(foe->taken.back().hit.m_fDmg, 120 + 30);  // 120 % of attack, 3 % of 1000 HP

  auto* stun = Make<Ant_103>(103);
  stun->Set_Target(foe);
  const float before = foe->Get_Curr_Hp();
  stun->Skill();
  EXPECT_FLOAT_EQ(before - foe->Get_Curr_Hp(), 120);  // fixed, through 150 defence untouched
  ASSERT_EQ(Given(foe, Buff::Faint).size(), 1u);
  EXPECT_FLOAT_EQ(Given(foe, Buff::Faint)[0].duration, 2);

  foe->Release(nullptr);
  const size_t hits = foe->taken.size();
  share->Skill();
  EXPECT_EQ(foe->taken.size(), hits);  // a dead target: nothing
}

TEST_F(Ant_100_105Test, Ant102ArmsItsAreaAfterItsSwingsAndSkillFinishReleasesIt) {
  Row(102, "ATTACKER", "4/120");
  Row(104, "ATTACKER", "100/130");
  Start(Status::E_BATTLE);
  auto* counted = Make<Open<Ant_102>>(102, Dir::E_RIGHT, Area::Splash);
  HitLog* foe = Foe_At(1.2f);
  counted->Set_Target(foe);
  for (int swing = 1; swing <= 4; ++swing) {
    EXPECT_FALSE(counted->Choose_Skill()) << swing;
    counted->Near_AttackEvent(swing % 2 == 0);
  }
  EXPECT_TRUE(counted->Choose_Skill());
  Splash* area = counted->gameObject()->FindChild("Splash")->GetComponent<Splash>();
  counted->Set_Animation(0, "Skill", false);
  Seconds(0.7f);
  EXPECT_TRUE(area->Get_IsArmed());
  ASSERT_EQ(foe->taken.size(), 1u);
  EXPECT_FLOAT_EQ(foe->taken[0].hit.m_fDmg, 120);
  Seconds(0.3f);  // past "Skill_Finish"
  EXPECT_FALSE(area->Get_IsArmed());

  // Ant_104's area pushes what it hits; its death releases the area at once.
  auto* pusher = Make<Ant_104>(104, Dir::E_RIGHT, Area::Splash);
  pusher->Set_Target(foe);
  pusher->Skill();
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(foe->taken.back().hit.m_fDmg, 130);
  EXPECT_EQ(Given(foe, Buff::Knock_Back).size(), 1u);
  pusher->Release(nullptr);
  EXPECT_FALSE(pusher->gameObject()->FindChild("Splash")->GetComponent<Splash>()->Get_IsArmed());
}

class Ant_105Test : public Ant_100_105Test {
 protected:
  void SetUp() override {
    Ant_100_105Test::SetUp();
    Row(105, "ATTACKER", "40");
    SetAntCell(3, "SensingRange", "9");  // its own row, after the chart's three
    Start(Status::E_BATTLE);
    Count_Enemy(Dir::E_RIGHT);
    ant = Make<Ant_105>(105);
    front = Foe_At(3);
  }
  float X() const { return ant->gameObject()->position().x; }
  Ant_105* ant = nullptr;
  HitLog* front = nullptr;
};

TEST_F(Ant_105Test, ItIgnoresSupportsNearTheirSpawnPointAndFightsInFront) {
  HitLog* nearSpawn = Foe_At(8, Class::E_SUPPORT);  // 2 from the right spawn point at 10
  HitLog* ownWay = Foe_At(6, Class::E_SUPPORT, Dir::E_RIGHT);
  ant->Move();
  EXPECT_FALSE(ant->Get_IsActive_Skill());
  EXPECT_TRUE(ant->Get_IsUsePossibleSkill());
  EXPECT_NE(ant->Get_Target(), nearSpawn);
  EXPECT_NE(ant->Get_Target(), ownWay);
}

TEST_F(Ant_105Test, ItJumpsToTheNearestEligibleSupportOnceAWaveAndComesBackWhenItFalls) {
  Foe_At(8, Class::E_SUPPORT);
  HitLog* far = Foe_At(7, Class::E_SUPPORT);
  HitLog* nearest = Foe_At(5, Class::E_SUPPORT);
  ant->Move();
  EXPECT_TRUE(ant->Get_IsActive_Skill());
  EXPECT_EQ(ant->Get_AnimationName(), "Skill");
  ant->Skill();
  EXPECT_FALSE(ant->Get_IsUsePossibleSkill());
  EXPECT_TRUE(ant->Get_IsFixingEnemy());
  EXPECT_FLOAT_EQ(X(), 4.5f);  // just before it, by half its height
  const auto stealth = Given(ant, Buff::Stealth);
  ASSERT_EQ(stealth.size(), 1u);
  EXPECT_FLOAT_EQ(stealth[0].duration, 5);
  EXPECT_FLOAT_EQ(stealth[0].ignoreAbility, 40);

  // Locked on, the normal search hits the skill target only.
  ant->Move();
  EXPECT_EQ(ant->Get_Target(), nearest);
  ant->Attack_End();
  EXPECT_TRUE(ant->Get_IsFixingEnemy());  // still alive
  nearest->Release(nullptr);
  ant->Attack_End();
  EXPECT_FALSE(ant->Get_IsFixingEnemy());
  EXPECT_FLOAT_EQ(X(), hub->Get_AntSpawnPos().x);

  ant->Move();  // the skill is spent for this wave
  EXPECT_EQ(ant->Get_SkillTarget(), nearest);
  ant->Wave_Wrap_Up();
  EXPECT_TRUE(ant->Get_IsUsePossibleSkill());
  ant->Move();
  EXPECT_EQ(ant->Get_SkillTarget(), far);
}

TEST_F(Ant_105Test, ASkillTargetThatDiedBeforeTheJumpLeavesTheSkillAvailable) {
  HitLog* support = Foe_At(5, Class::E_SUPPORT);
  ant->Move();
  support->Release(nullptr);
  ant->Skill();
  EXPECT_TRUE(ant->Get_IsUsePossibleSkill());
  EXPECT_FALSE(ant->Get_IsFixingEnemy());
  EXPECT_FLOAT_EQ(X(), 0);
}

}  // namespace
}  // namespace hgtest
