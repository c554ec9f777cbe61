// The third and fourth ant families: the HP-share blow that heals around it, the triple shot, fury as
// HP falls, the stunning skill area and the two-stage area blow.
#include <gtest/gtest.h>

#include "platform/Vibration.h"
#include "units/ants/AntSkillFixture.h"
#include "units/ants/Ant_0_7.h"
#include "units/ants/Ant_200_202.h"
#include "units/ants/Ant_300_301.h"

namespace hgtest {
namespace {

using Buff = ConditionManager::eBuffDebuff;

class Ant_200_301Test : public AntSkillTest {};

// The row's 4 is the share of the target's HP in percent and 5 the heal. The blow and the heal
// hang on separate animation events, so the test plays the animation and looks after each one.
TEST_F(Ant_200_301Test, Ant200HitsWithAShareOfTheTargetsHpAndSkill1HealsTheAntsBesideIt) {
  Row(200, "ATTACKER", "100/4/5");
  Row(1, "ATTACKER", "8");
  Start(Status::E_CHANGE_CARD);  // the ants stand still
  auto* ant = Make<Ant_200>(200);
  AI_Base* beside = Make<Ant_1>(1);
  AI_Base* away = Make<Ant_1>(1);
  Put(away, 2);
  HitLog* foe = Foe_At(1.2f);
  ant->Set_Target(foe);
  ant->Set_Animation(0, "Skill", false);
  Seconds(0.7f);
  ASSERT_EQ(foe->taken.size(), 1u);
  EXPECT_FLOAT_EQ(foe->taken[0].hit.m_fDmg, 40 + 100);  // 4 % of 1000 HP plus its attack
  Seconds(0.15f);  // past "Skill_1"
  EXPECT_EQ(Given(ant, Buff::Heal).size(), 1u);
  ASSERT_EQ(Given(beside, Buff::Heal).size(), 1u);
  EXPECT_FLOAT_EQ(Given(beside, Buff::Heal)[0].ability, 5);
  EXPECT_TRUE(Given(away, Buff::Heal).empty());
  EXPECT_TRUE(Given(foe, Buff::Heal).empty());

  foe->Release(nullptr);
  // Called directly, without the animation. The released foe is still the target, and the blow
  // falls back to the ant's attack of 100.
  ant->Skill();  // a dead target's share is 0
  EXPECT_FLOAT_EQ(foe->taken.back().hit.m_fDmg, 100);
}

// Waits for two whole skills of three shots, so the count has to start again: only indices 2 and 5
// are the strong ones, with 200 % of attack 100.
TEST_F(Ant_200_301Test, Ant201sThirdShotOfEachSkillCarriesStealthAndItsUtilization) {
  Row(201, "ATTACKER", "100/200", "1");
  Start(Status::E_BATTLE);
  Count_Enemy(Dir::E_RIGHT);
  Make<Ant_201>(201, Dir::E_RIGHT, Area::None, kTripleSkeleton, 3);
  Foe_At(1.2f);
  ASSERT_TRUE(RunUntil([&] { return shots->shots.size() >= 6; }));
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const auto& shot = shots->shots[i];
    const bool third = i % 3 == 2;
    EXPECT_FLOAT_EQ(shot.hit.m_fDmg, third ? 200 : 100);
    EXPECT_EQ(shot.info.eBuffDebuff, third ? Buff::Stealth : Buff::None);
    EXPECT_FLOAT_EQ(shot.info.fBuffDebuffDuration, third ? 4 : 0);
    EXPECT_EQ(shot.info.nProjectleResource, 3 + 7);  // weapon 3 and art 7
  }
}

// Each percent of HP lost adds 1 % of attack and 0.5 % of attack speed. At 40 lost, attack 100
// becomes 140 and speed 2 becomes 2.4; healing 20 points back leaves 120 and 2.2.
TEST_F(Ant_200_301Test, Ant202GainsAsItLosesHpAndGivesItBackAsItHeals) {
  Row(202, "ATTACKER", "1/0.5");
  Start(Status::E_CHANGE_CARD);
  auto* ant = Make<Ant_202>(202);
  ant->Add_Hp(-400, false, AI_Base::eAttackType::E_AD);
  EXPECT_FLOAT_EQ(ant->Get_Curr_Atk(), 140);  // 40 points of 1 % of attack 100
  EXPECT_FLOAT_EQ(ant->Get_Curr_AtkSpd(), 2.4f);
  ant->Add_Hp(200, false, AI_Base::eAttackType::E_AD);
  EXPECT_FLOAT_EQ(ant->Get_Curr_Atk(), 120);
  EXPECT_FLOAT_EQ(ant->Get_Curr_AtkSpd(), 2.2f);
  ant->Release(nullptr);
  Seconds(1);
  ant->Init(0, 0, 1, 10, Dir::E_RIGHT, {0, -1, 0}, 50);  // a new life from full stats
  ant->Add_Hp(-100, false, AI_Base::eAttackType::E_AD);
  // Ten points lost in the new life give 110. The 20 points left from the old life would make it
  // 130 if they were not dropped.
  EXPECT_FLOAT_EQ(ant->Get_Curr_Atk(), 110);
}

TEST_F(Ant_200_301Test, Ant300sAreaHitsEachEntryShakesTheCameraAndEndsAfterFiveSeconds) {
  Row(300, "ATTACKER", "100/150/20/2");
  Start(Status::E_CHANGE_CARD);
  auto* ant = Make<Ant_300>(300, Dir::E_RIGHT, Area::Ant_300);
  HitLog* inside = Foe_At(1);
  HitLog* outside = Foe_At(4);
  ant->Set_Target(inside);
  // The count is static and may hold vibrations from earlier tests.
  platform::Vibration::ResetCount();
  ant->Skill();
  EXPECT_EQ(platform::Vibration::Count(), 1);
  Seconds(0.1f);
  ASSERT_EQ(inside->taken.size(), 1u);
  EXPECT_FLOAT_EQ(inside->taken[0].hit.m_fDmg, 150);
  EXPECT_TRUE(outside->taken.empty());
  ASSERT_EQ(Given(inside, Buff::Destroy).size(), 1u);
  EXPECT_FLOAT_EQ(Given(inside, Buff::Destroy)[0].duration, 4);
  EXPECT_FLOAT_EQ(Given(inside, Buff::Destroy)[0].ability, 20);
  ASSERT_EQ(Given(inside, Buff::Faint).size(), 1u);
  EXPECT_FLOAT_EQ(Given(inside, Buff::Faint)[0].duration, 2);
  Seconds(1);
  EXPECT_EQ(inside->taken.size(), 1u);  // once per entry
  // Moves the far foe into the area while it is on, so it has to be hit on entering and not only
  // at the cast.
  Put(outside, 1.5f);
  Seconds(0.1f);
  EXPECT_EQ(outside->taken.size(), 1u);
  Ant_300_Skill* area = ant->Get_Area();
  // Brings the total to 4.8 seconds since the cast; the next 0.3 pass the five-second end.
  Seconds(3.6f);
  EXPECT_TRUE(area->Get_IsOn());
  Seconds(0.3f);
  EXPECT_FALSE(area->Get_IsOn());  // five seconds, with no skill end
  // Turns the area on again, so that Skill_End and not the timer has to switch it off.
  ant->Skill();
  ant->Skill_End();
  EXPECT_FALSE(area->Get_IsOn());
}

// The foe never leaves the area, so its second hit can only come from the second arming. The first
// uses the row's 120 and the second its 150, each as a percentage of attack 100.
TEST_F(Ant_200_301Test, Ant301ArmsItsAreaTwiceWithItsTwoUtilizationsAndSkillEndReleasesIt) {
  Row(301, "ATTACKER", "100/120/150");
  Start(Status::E_CHANGE_CARD);
  auto* ant = Make<Ant_301>(301, Dir::E_RIGHT, Area::Splash);
  HitLog* foe = Foe_At(1);
  ant->Set_Target(foe);
  ant->Set_Animation(0, "Skill", false);
  Seconds(0.7f);
  ASSERT_EQ(foe->taken.size(), 1u);
  EXPECT_FLOAT_EQ(foe->taken[0].hit.m_fDmg, 120);
  Seconds(0.2f);  // "Skill_1" arms it again
  ASSERT_EQ(foe->taken.size(), 2u);
  EXPECT_FLOAT_EQ(foe->taken[1].hit.m_fDmg, 150);
  Seconds(0.4f);  // past "Skill_End"
  EXPECT_FALSE(ant->gameObject()->FindChild("Splash")->GetComponent<Splash>()->Get_IsArmed());
}

}  // namespace
}  // namespace hgtest
