/*
 * Checks a unit's state over its life: stats, animation speed, fades, the HP bar, faint,
 * conditions, and the return to the pool. Most tests spawn a unit, change it and step the clock
 * with Frames, whose default step is 1/60 s, so frame counts translate into event times. Two
 * clocks matter: attack pauses, walking and conditions follow the battle speed, while fades and
 * the hit tint do not. Release only begins a death; the unit stays in the world until the fade
 * ends, and several tests probe what may still reach it in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "units/UnitFixture.h"

namespace hgtest {
namespace {

using Status = AI_Base::eStatus;
using Dir = GameManager::eDirection;
using Buff = ConditionManager::eBuffDebuff;

class AI_BaseTest : public UnitTest {};

// Keeps the gap between initial and current value, so that a lasting bonus does not wipe out a
// temporary loss. With 80 of 100, raising the initial value to 120 gives 80 + 20 = 100, and
// lowering it to 100 gives 80 again.
TEST_F(AI_BaseTest, RaisingAnInitialValueMovesTheCurrentOneByTheSameDifference) {
  TestUnit* unit = Spawn();
  struct Pair {
    const char* name;
    std::function<void(float)> setInit;
    std::function<void(float)> setCurr;
    std::function<float()> curr;
  };
  // The lambdas capture the local unit by reference, so the table must not outlive this test body.
  const Pair pairs[] = {
      {"hp", [&](float v) { unit->Set_Init_Hp(v); }, [&](float v) { unit->Set_Curr_Hp(v); },
       [&] { return unit->Get_Curr_Hp(); }},
      {"atk", [&](float v) { unit->Set_Init_Atk(v); }, [&](float v) { unit->Set_Curr_Atk(v); },
       [&] { return unit->Get_Curr_Atk(); }},
      {"def", [&](float v) { unit->Set_Init_Defense(AI_Base::eDefenseType::E_MAGICAL, v); },
       [&](float v) { unit->Set_Curr_Defense(AI_Base::eDefenseType::E_MAGICAL, v); },
       [&] { return unit->Get_Curr_Defense(AI_Base::eDefenseType::E_MAGICAL); }},
      {"speed", [&](float v) { unit->Set_Init_MoveSpd(v); }, [&](float v) { unit->Set_Curr_MoveSpd(v); },
       [&] { return unit->Get_Curr_MoveSpd(); }},
      {"evasion", [&](float v) { unit->Set_Init_Evasion(v); }, [&](float v) { unit->Set_Curr_Evasion(v); },
       [&] { return unit->Get_Curr_Evasion(); }},
  };
  for (const Pair& p : pairs) {
    p.setInit(100);
    p.setCurr(80);
    p.setInit(120);
    EXPECT_FLOAT_EQ(p.curr(), 100) << p.name;
    p.setInit(100);
    EXPECT_FLOAT_EQ(p.curr(), 80) << p.name;
  }
  // The table changed only the magical defence, so the physical one must still be 0.
  EXPECT_FLOAT_EQ(unit->Get_Init_Defence(AI_Base::eDefenseType::E_PHYSICAL), 0);
  EXPECT_FLOAT_EQ(unit->Get_Curr_Defense(AI_Base::eDefenseType::E_TOTAL), 0);
}

TEST_F(AI_BaseTest, NoStatMakesTheArithmeticUndefinedOrAPauseEndless) {
  TestUnit* unit = Spawn();
  unit->Set_Init_Hp(0);
  // The initial HP is the divisor of the HP percentage, so 0 is raised to 1 to keep the quotient
  // finite.
  EXPECT_FLOAT_EQ(unit->Get_Init_Hp(), 1);
  EXPECT_TRUE(std::isfinite(unit->Get_Curr_Hp_ForPersent()));
  for (float speed : {0.0f, -1.0f}) {
    unit->Set_Curr_AtkSpd(speed);
    // Zero and negative speeds are both treated as kMinAttackSpeed, which bounds the pause at its
    // reciprocal instead of dividing by zero or waiting a negative time.
    EXPECT_FLOAT_EQ(unit->Get_Curr_AtkSpd_To_Seconds(), 1 / AI_Base::kMinAttackSpeed) << speed;
  }
  unit->Set_Curr_AtkSpd(0);
  unit->Set_Animation_Delay(unit->Get_Curr_AtkSpd_To_Seconds(), Status::E_MOVE, "");
  EXPECT_LE(SecondsUntil([&] { return unit->Get_Status() == Status::E_MOVE; }, 20), 10.0);
}

TEST_F(AI_BaseTest, TheAttackPauseFollowsTheSquareOfTheBattleSpeed) {
  struct Case {
    float speed;
    double seconds;
  };
  // An attack speed of 0.5 gives a pause of 2 s at battle speed 1. It shrinks with the square: 2 /
  // 2.25 = 0.889 at 1.5 and 2 / 4 = 0.5 at 2.
  for (const Case& c : {Case{1, 2.0}, Case{1.5f, 0.889}, Case{2, 0.5}}) {
    TimeManager::Set_TimeScale(c.speed);
    TestUnit* unit = Spawn();
    unit->Set_Curr_AtkSpd(0.5f);
    // The wait below ends when the status is E_MOVE, so a unit already moving would end it at once
    // and measure nothing.
    unit->Set_Status(Status::E_NONE);
    unit->Set_Animation_Delay(unit->Get_Curr_AtkSpd_To_Seconds(), Status::E_MOVE, "Walk");
    EXPECT_NEAR(SecondsUntil([&] { return unit->Get_Status() == Status::E_MOVE; }), c.seconds, kStep) << c.speed;
    EXPECT_EQ(unit->Get_AnimationName(), "Walk");
  }
}

TEST_F(AI_BaseTest, WalkingAnimatesWithTheMoveSpeedUnlessEventsDriveIt) {
  TimeManager::Set_TimeScale(2);
  TestUnit* unit = Spawn();
  unit->Set_Init_MoveSpd(1.4f);
  unit->Set_Animation(0, "Walk", true);
  // The battle speed gives 2 and the move speed of 1.4 doubles it for "Walk". "Idle" drops the
  // second factor and runs at 2.
  EXPECT_FLOAT_EQ(unit->Get_SkeletonAnimation()->timeScale, 4);
  unit->Set_Animation(0, "Idle", true);
  EXPECT_FLOAT_EQ(unit->Get_SkeletonAnimation()->timeScale, 2);
  TestUnit* hopper = Spawn();
  // With this property set, the walk animation keeps the plain battle speed, whatever the move
  // speed.
  hopper->SetProperty("m_isUseEventMove", nlohmann::json(true));
  hopper->Set_Init_MoveSpd(1.4f);
  hopper->Set_Animation(0, "Walk", true);
  EXPECT_FLOAT_EQ(hopper->Get_SkeletonAnimation()->timeScale, 2);
  // The walk itself covers direction × speed × battle speed per second.
  const float x = unit->Get_Bottom_Pos().x;
  // The frame sets the delta time of 0.25 s that the direct call then uses. The unit faces left,
  // so x falls by 1.4 × 2 × 0.25 = 0.7.
  Frames(1, 0.25f);
  unit->Move_Translate();
  EXPECT_FLOAT_EQ(unit->Get_Bottom_Pos().x, x - 1.4f * 2 * 0.25f);
}

TEST_F(AI_BaseTest, SpawnAndDeathFadeByAFixedStepPerFrame) {
  // Passing false leaves the fade-in still to run, so it can be followed from its first step.
  TestUnit* unit = Spawn(3, Dir::E_LEFT, false);
  EXPECT_FALSE(unit->Get_IsPool());
  EXPECT_FALSE(unit->Get_HpCanvas()->activeSelf());
  Frames(1);  // the 0.01 s wait ends: the fade starts at 0
  // Alpha grows by 0.05 a frame: 0.05 after one, 0.5 after ten and 1 after twenty.
  EXPECT_FLOAT_EQ(unit->Get_Skeleton_Alpha(), 0.05f);
  Frames(9);
  EXPECT_NEAR(unit->Get_Skeleton_Alpha(), 0.5f, 1e-5f);
  Frames(10);
  EXPECT_FLOAT_EQ(unit->Get_Skeleton_Alpha(), 1);

  TimeManager::Set_TimeScale(2);  // a visual timer: the battle speed does not change it
  unit->Release(nullptr);
  EXPECT_TRUE(unit->Get_IsDie());
  EXPECT_FALSE(unit->Get_IsPool());
  // Release takes the first step itself, within the call. From 0.95, 18 frames lead to 0.05 and
  // the 19th reaches 0, which is when the unit is pooled and its object switched off.
  EXPECT_NEAR(unit->Get_Skeleton_Alpha(), 0.95f, 1e-5f);
  Frames(18);
  EXPECT_FALSE(unit->Get_IsPool());
  Frames(1);
  EXPECT_TRUE(unit->Get_IsPool());
  EXPECT_FALSE(unit->gameObject()->activeSelf());
  EXPECT_TRUE(unit->gameObject()->GetComponent<AI_Info>()->Get_IsPool());
}

TEST_F(AI_BaseTest, ASpawnFacesItsWayAndTurnsTheBarOnlyWhenItFlips) {
  TestUnit* unit = Spawn(3, Dir::E_LEFT);
  EXPECT_LT(unit->gameObject()->localScale.x, 0);
  EXPECT_FLOAT_EQ(unit->Get_HpCanvas()->localEulerAngles.y, 180);
  unit->Release(nullptr);
  // The fade takes 19 frames after Release, so 25 are enough for the unit to be back in the pool
  // before it is initialised again.
  Frames(25);
  unit->Get_HpCanvas()->localEulerAngles.y = 7;  // marks whether the reuse turns it
  unit->Init(0, 0, 0, 0, Dir::E_LEFT, {2, 0, 0}, 40);
  EXPECT_LT(unit->gameObject()->localScale.x, 0);
  // The unit already faced left, so Init must leave the bar alone and the marker survives. Turning
  // the bar on each Init would leave it reversed after a reuse.
  EXPECT_FLOAT_EQ(unit->Get_HpCanvas()->localEulerAngles.y, 7);
  EXPECT_EQ(unit->Get_SortOrder(), 40);
  EXPECT_FLOAT_EQ(unit->Get_Bottom_Pos().x, 2);
  // Init runs on a living unit here, and the change of direction alone brings the bar back to 0.
  unit->Init(0, 0, 0, 0, Dir::E_RIGHT, {2, 0, 0}, 40);
  EXPECT_GT(unit->gameObject()->localScale.x, 0);
  EXPECT_FLOAT_EQ(unit->Get_HpCanvas()->localEulerAngles.y, 0);
}

TEST_F(AI_BaseTest, EventsReachAReusedUnitOnceAndADeadUnitOnlyLeaves) {
  TestUnit* unit = Spawn();
  unit->Release(nullptr);
  Frames(25);
  unit->Init(0, 0, 0, 0, Dir::E_LEFT, {}, 0);
  Frames(25);
  unit->Set_Animation(0, "Attack", false);
  Frames(30);
  // A second subscription in the second life would make each event arrive twice and count 2
  // sounds.
  EXPECT_EQ(unit->sounds, 1);  // subscribed at the first life only

  unit->Set_Animation(0, "Skill", false);
  // This stops at 0.5 s, before the events at 0.6 s, so the unit dies with them still pending.
  Frames(30);
  unit->Release(nullptr);
  unit->Get_SkeletonAnimation()->timeScale = 1;  // something sets the frozen animation going again
  Frames(10);                                    // past "Skill" and "Sound_1" at 0.6 s, still fading
  EXPECT_FALSE(unit->Get_IsPool());
  EXPECT_EQ(unit->skills, 0);
  // The one sound is from the earlier attack. The 10 frames carry the animation to about 0.67 s,
  // so the events did fire and were ignored.
  EXPECT_EQ(unit->sounds, 1);
}

TEST_F(AI_BaseTest, AnAttackEventDuringTheFadeOutHidesAndFreesTheUnitWithoutAttacking) {
  TestUnit* unit = Spawn();
  TestUnit* target = Spawn();
  unit->Set_Target(target);
  unit->Set_Animation(0, "Attack", false);
  Frames(18);  // 0.3 s: the event at 0.4 s is still to come
  unit->Release(nullptr);
  unit->Get_SkeletonAnimation()->timeScale = 1;  // a speed change reached the fading unit
  Frames(3);
  EXPECT_FALSE(unit->Get_IsPool());
  // Seven frames after the release the animation stands at about 0.42 s, past the event. The fade
  // alone would need 19 frames and would still show an alpha of 0.6, so the event is what pools
  // the unit early.
  Frames(4);  // the event
  EXPECT_TRUE(unit->Get_IsPool());
  EXPECT_FALSE(unit->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(unit->Get_Skeleton_Alpha(), 0);
  EXPECT_FLOAT_EQ(target->Get_Curr_Hp(), 1000);
  EXPECT_EQ(unit->sounds, 0);
}

TEST_F(AI_BaseTest, TheHitTintLastsFiveHundredthsAndIsNotExtended) {
  TimeManager::Set_TimeScale(2);  // a visual timer: the battle speed does not change it
  TestUnit* attacker = Spawn();
  TestUnit* unit = Spawn();
  AttackInfo hit = Hit(10);
  unit->Damage(attacker, hit, nullptr);
  EXPECT_TRUE(unit->Get_IsBlinkRenderer());
  EXPECT_EQ(unit->Get_SkeletonAnimation()->skeleton().color, (engine::Color{1, 0, 0, 1}));
  // Steps of 1/32 and 1/64 s are exact in binary, so the sums around the 0.05 s limit carry no
  // rounding error.
  Frames(1, 0.03125f);
  AttackInfo again = Hit(10);
  unit->Damage(attacker, again, nullptr);
  Frames(1, 0.015625f);
  // 0.046875 s have passed since the first hit, just under the limit. Had the second hit restarted
  // the tint, it would last until 0.08125 s and the check at 0.0625 s would fail.
  EXPECT_TRUE(unit->Get_IsBlinkRenderer());
  Frames(1, 0.015625f);  // 0.0625 s since the first hit
  EXPECT_FALSE(unit->Get_IsBlinkRenderer());
  EXPECT_EQ(unit->Get_SkeletonAnimation()->skeleton().color, engine::Color::White());
}

TEST_F(AI_BaseTest, TheHpBarShowsOnlyBelowFullHp) {
  TestUnit* unit = Spawn();
  engine::Image* bar = unit->Get_HpCanvas()->FindChild("HpProgress")->GetComponent<engine::Image>();
  unit->Add_Hp(-250, false, AI_Base::eAttackType::E_AD);
  EXPECT_TRUE(unit->Get_HpCanvas()->activeSelf());
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.75f);
  // 750 + 500 is capped at 1000, and reaching full HP hides the bar again.
  unit->Add_Hp(500, false, AI_Base::eAttackType::E_AD);
  EXPECT_FALSE(unit->Get_HpCanvas()->activeSelf());
  EXPECT_FLOAT_EQ(unit->Get_Curr_Hp(), 1000);
}

TEST_F(AI_BaseTest, FaintEndsInAWaitOrAWalkAndLeavesAnEndedOrDeadUnitAlone) {
  struct Case {
    Status before;
    bool stop, die, ready;
    Status right, later;
  };
  // The field right is the status directly after Release_Faint, and later the one 90 frames (1.5
  // s) on. An attacker waits in E_NONE and then walks, a walker resumes at once, and outside a
  // battle the waiting unit stays put. A stopped or dead unit must not be set walking by the end
  // of its faint.
  const Case cases[] = {
      {Status::E_ATTACK, false, false, false, Status::E_NONE, Status::E_MOVE},
      {Status::E_MOVE, false, false, false, Status::E_MOVE, Status::E_MOVE},
      {Status::E_ATTACK, false, false, true, Status::E_NONE, Status::E_NONE},
      {Status::E_ATTACK, true, false, false, Status::E_END_GAME, Status::E_END_GAME},
      {Status::E_MOVE, false, true, false, Status::E_NONE, Status::E_NONE},
  };
  for (const Case& c : cases) {
    hub->Set_GameMode(GameManager::eGameMode::E_STAGE);
    hub->Set_StageStatus(c.ready ? GameManager::eStatus::E_READY : GameManager::eStatus::E_BATTLE);
    TestUnit* unit = Spawn();
    unit->Set_Status(c.before);
    unit->Init_Faint();
    EXPECT_EQ(unit->Get_Status(), Status::E_NONE);
    EXPECT_TRUE(unit->Get_IsFaint());
    // The stop or the death falls between the start and the end of the faint, where the saved
    // earlier status is already out of date.
    if (c.stop) unit->Stop();
    if (c.die) unit->Release(nullptr);
    unit->Release_Faint(c.before);
    EXPECT_FALSE(unit->Get_IsFaint());
    EXPECT_EQ(unit->Get_Status(), c.right);
    Frames(90);
    EXPECT_EQ(unit->Get_Status(), c.later);
  }
}

TEST_F(AI_BaseTest, DeathCancelsAPendingStatusChange) {
  TestUnit* unit = Spawn();
  unit->Set_Animation_Delay(0.5f, Status::E_MOVE, "Walk");
  unit->Release(nullptr);
  // One second is twice the pending delay, so a change that survived the death would show by now.
  Frames(60);
  EXPECT_EQ(unit->Get_Status(), Status::E_NONE);
}

TEST_F(AI_BaseTest, ConditionsTickInBattleTimeAreReplacedByTheirKindAndStopWithTheBattle) {
  TimeManager::Set_TimeScale(2);
  TestUnit* unit = Spawn();
  auto slow = std::make_shared<TestCondition>(Buff::Slow);
  ASSERT_TRUE(unit->Add_BuffDebuff(slow));
  slow->Use(unit, 1, 0, 0, 0);
  auto push = std::make_shared<TestCondition>(Buff::Knock_Back);
  unit->Add_BuffDebuff(push);
  push->Use(unit, 10, 0, 0, 0);
  auto push2 = std::make_shared<TestCondition>(Buff::Knock_Back);
  unit->Add_BuffDebuff(push2);  // pushes stack
  push2->Use(unit, 10, 0, 0, 0);
  EXPECT_EQ(unit->Get_BuffDebuffCount(), 3u);
  // At battle speed 2 a frame of 0.25 s counts as 0.5 s for conditions, which takes the slow from
  // 1 to 0.5.
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(slow->Left(), 0.5f);
  auto second = std::make_shared<TestCondition>(Buff::Slow);
  unit->Add_BuffDebuff(second);
  second->Use(unit, 3, 0, 0, 0);
  EXPECT_EQ(unit->Get_BuffDebuffCount(), 3u);  // the new slow replaced the old
  Frames(1, 0.25f);
  // The replaced slow no longer ticks and keeps its 0.5. The test's own shared_ptr keeps it
  // readable after the unit has dropped it.
  EXPECT_FLOAT_EQ(slow->Left(), 0.5f);
  unit->Stop();
  Frames(10, 0.25f);
  // Each condition froze at the stop: the second slow had one frame, 3 - 0.5 = 2.5, and the push
  // two, 10 - 1 = 9.
  EXPECT_FLOAT_EQ(second->Left(), 2.5f);
  EXPECT_FLOAT_EQ(push->Left(), 9);
  unit->Release(nullptr);
  EXPECT_EQ(unit->Get_BuffDebuffCount(), 0u);
  // A dead unit refuses new conditions, so nothing is left attached to it when it is reused.
  EXPECT_FALSE(unit->Add_BuffDebuff(std::make_shared<TestCondition>(Buff::Slow)));
}

TEST_F(AI_BaseTest, APlacedUnitGivesItsPopulationBackOnceWhenItLeaves) {
  TestUnit* unit = Spawn();
  // The third argument is the population the unit occupies, here 1.
  unit->Init(0, 0, 1, 10, Dir::E_LEFT, {}, 50);
  EXPECT_EQ(unit->Get_Population(), 1);
  unit->Release(nullptr);
  // The second Release of the same life must change nothing, or the population would be given back
  // twice and stand at -2.
  unit->Release(unit);
  EXPECT_EQ(money->population, -1);
  TestUnit* enemy = Spawn();
  enemy->Release(unit);
  EXPECT_EQ(money->population, -1);  // enemies hold none
}

}  // namespace
}  // namespace hgtest
