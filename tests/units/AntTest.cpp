#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "units/AntFixture.h"
#include "units/Condition.h"

namespace hgtest {
namespace {

using AStatus = AI_Base::eStatus;

float X(const AI_Base* unit) { return unit->gameObject()->position().x; }
float ScaleX(const AI_Base* unit) { return unit->gameObject()->localScale.x; }

TEST_F(AntTest, ASummonedAntWandersTurningAtItsBoundaryAndWalksToItsPlaceWhenTheWaveStarts) {
  Start(Status::E_READY);
  Ant_AI* ant = Summon(Dir::E_RIGHT);
  EXPECT_EQ(ant->Get_Status(), AStatus::E_IDLE);
  EXPECT_EQ(ant->Get_AnimationName(), "Walk");
  // The defender's idle area on the right reaches from the castle to its marker at x 3.
  ASSERT_TRUE(RunUntil([&] { return ant->Get_OnlyIdleDirect() == Dir::E_LEFT; }));
  // The turn comes after the step that crosses the boundary, so the ant is found slightly beyond
  // it, here and at the castle end.
  EXPECT_GT(X(ant), 3);
  EXPECT_LT(ScaleX(ant), 0);  // turned round
  ASSERT_TRUE(RunUntil([&] { return ant->Get_OnlyIdleDirect() == Dir::E_RIGHT; }));
  EXPECT_LT(X(ant), 0);

  hub->Set_StageStatus(Status::E_BATTLE);
  ASSERT_TRUE(RunUntil([&] { return ant->Get_Status() == AStatus::E_STAND; }));
  // The ant stops on the first step that reaches its place, so it may be off by one step: 1.5 ×
  // 1/64, about 0.023.
  EXPECT_NEAR(X(ant), ant->Get_AreaPos().x, 1.5f * kStep + 1e-4f);
  // The place itself is spread by up to 0.3 around the marker, which is why the tests measure from
  // Get_AreaPos or the ant's own position.
  EXPECT_NEAR(ant->Get_AreaPos().x, 3, 0.3f + 1e-4f);
  EXPECT_GT(ScaleX(ant), 0);  // faces its side's way on arrival
  EXPECT_EQ(ant->Get_AnimationName(), "Idle");
}

TEST_F(AntTest, AGuardSensesOnlyAheadWalksOutAndAttacksWithinReach) {
  Start(Status::E_READY);
  // Without an enemy counted on its side, an ant treats the side as clear and walks back rather
  // than out.
  Count_Enemy(Dir::E_RIGHT);
  Ant_AI* ant = Guard(Dir::E_RIGHT);
  ASSERT_EQ(ant->Get_Status(), AStatus::E_STAND);
  const float place = X(ant);

  // Two units away is well within the sensing range of 6, so direction is the one reason for not
  // noticing this body.
  Enemy(place - 2);  // behind it
  Frames(30, kStep);
  EXPECT_EQ(ant->Get_Status(), AStatus::E_STAND);

  // The body is 0.8 wide, so its near edge is 5.1 away: inside the sensing range but outside the
  // reach of 4.
  Foe* foe = Enemy(place + 5.5f);  // within sensing range 6, beyond reach 4
  Frames(2, kStep);
  EXPECT_EQ(ant->Get_Status(), AStatus::E_MOVE);
  EXPECT_EQ(ant->Get_AnimationName(), "Walk");
  // Sensing starts the walk without choosing a target, which is set once something is within
  // reach.
  EXPECT_EQ(ant->Get_Target(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return ant->Get_Status() == AStatus::E_ATTACK; }));
  EXPECT_EQ(ant->Get_Target(), foe);
  EXPECT_LE(X(foe) - 0.4f - X(ant), 4 + 1e-3f);
  // The distance runs to the body's near edge, hence the 0.4. Two steps of tolerance show that the
  // ant stops as soon as it is in reach instead of walking on.
  EXPECT_GT(X(foe) - 0.4f - X(ant), 4 - 2 * 1.5f * kStep);

  // One attack: the hit lands, a pause of 1 / attack speed 2, then it advances again.
  ASSERT_TRUE(RunUntil([&] { return ant->Get_Status() == AStatus::E_NONE; }));
  EXPECT_EQ(foe->hitsTaken, 1);
  EXPECT_FLOAT_EQ(foe->Get_Curr_Hp(), 1000 - 20);
  const double paused = engine::Time::time();
  ASSERT_TRUE(RunUntil([&] { return ant->Get_Status() != AStatus::E_NONE; }));
  // An attack speed of 2 gives a pause of 1 / 2 = 0.5 s, measured to within one frame.
  EXPECT_NEAR(engine::Time::time() - paused, 0.5, kStep + 1e-6);
}

TEST_F(AntTest, AGuardPassesOverADyingEnemyToTheLiveOneBehindIt) {
  Start(Status::E_READY);
  Count_Enemy(Dir::E_RIGHT);
  Ant_AI* ant = Guard(Dir::E_RIGHT);
  const float place = X(ant);
  Foe* dying = Enemy(place + 2);
  dying->Release(nullptr);  // fading out, its collider still in the world
  // Both bodies are within reach and the dying one is nearer, so stopping at the first body the
  // ray meets would pick the wrong target or none.
  Foe* alive = Enemy(place + 3);
  ASSERT_TRUE(RunUntil([&] { return ant->Get_Status() == AStatus::E_ATTACK; }));
  EXPECT_EQ(ant->Get_Target(), alive);
  ASSERT_TRUE(RunUntil([&] { return alive->hitsTaken > 0; }));
  EXPECT_EQ(dying->hitsTaken, 0);
}

TEST_F(AntTest, DamageOrHealingToAGuardSetsItWalking) {
  Start(Status::E_READY);
  Count_Enemy(Dir::E_LEFT);
  // The healing comes at full HP, so the ant reacts to the call itself and not to a change in its
  // HP.
  for (float amount : {-10.0f, 10.0f}) {
    Ant_AI* ant = Guard(Dir::E_LEFT);
    ASSERT_EQ(ant->Get_Status(), AStatus::E_STAND);
    ant->Add_Hp(amount, false, AI_Base::eAttackType::E_AD);
    EXPECT_EQ(ant->Get_Status(), AStatus::E_MOVE) << amount;
    EXPECT_EQ(ant->Get_AnimationName(), "Walk");
  }
}

TEST_F(AntTest, WhenItsSideIsClearItWalksBackAndTheWaveEndPutsItAtItsPlace) {
  // A second wave is needed for the end of the first to lead back to E_READY.
  Start(Status::E_READY, StageChart({2}, {WaveRow{}, WaveRow{}}));
  Count_Enemy(Dir::E_RIGHT);
  Count_Enemy(Dir::E_LEFT);  // the other side keeps the wave going
  Ant_AI* ant = Guard(Dir::E_RIGHT);
  ASSERT_EQ(ant->Get_Status(), AStatus::E_STAND);
  // Losing 1 HP is enough to send the guard out. The counted enemy stands too far away to be
  // sensed.
  ant->Add_Hp(-1, false, AI_Base::eAttackType::E_AD);
  Frames(40, kStep);  // walking out towards the enemy
  // 40 frames at 1.5 a second cover about 0.94, so 0.5 leaves a margin.
  EXPECT_GT(X(ant), ant->Get_AreaPos().x + 0.5f);

  Uncount_Enemy(Dir::E_RIGHT);
  Frames(1, kStep);
  EXPECT_EQ(ant->Get_Status(), AStatus::E_MOVE_RETURN_AREA);
  EXPECT_LT(ScaleX(ant), 0);  // turned back
  ASSERT_TRUE(RunUntil([&] { return ant->Get_Status() == AStatus::E_STAND; }));
  EXPECT_GT(ScaleX(ant), 0);

  // The last enemy falls: the wave ends and the ant is put at its place at once, wandering there.
  ant->Add_Hp(-1, false, AI_Base::eAttackType::E_AD);
  Frames(10, kStep);
  Uncount_Enemy(Dir::E_LEFT);
  EXPECT_EQ(hub->Get_StageStatus(), Status::E_READY);
  EXPECT_EQ(ant->Get_Status(), AStatus::E_IDLE);
  // The end of the wave sets the position outright, so it matches exactly, unlike a walk, which
  // ends within a step.
  EXPECT_FLOAT_EQ(X(ant), ant->Get_AreaPos().x);
  EXPECT_GT(ScaleX(ant), 0);
  EXPECT_EQ(ant->Get_OnlyIdleDirect(), Dir::E_RIGHT);
  EXPECT_EQ(ant->Get_AnimationName(), "Walk");
}

TEST_F(AntTest, ASwappedAntStartsAtTheSpawnPointWithAPlaceOnTheOtherSide) {
  Start(Status::E_READY);
  Count_Enemy(Dir::E_LEFT);
  Ant_AI* ant = Guard(Dir::E_RIGHT);
  ASSERT_EQ(ant->Get_Status(), AStatus::E_STAND);
  // Swap is called on the ant's AI_Info, which Summon put last in the list for its code.
  hub->Get_Dictionary_AntAI()[kDefender].back()->Swap();
  EXPECT_EQ(ant->Get_Direction(), Dir::E_LEFT);
  EXPECT_FLOAT_EQ(X(ant), hub->Get_AntSpawnPos().x);
  EXPECT_NEAR(ant->Get_AreaPos().x, -3, 0.3f + 1e-4f);
  EXPECT_LT(ScaleX(ant), 0);
  // An enemy is counted on the left, so the ant skips standing guard and advances from the spawn
  // point.
  EXPECT_EQ(ant->Get_Status(), AStatus::E_MOVE);  // towards the left side's enemy
  Frames(20, kStep);
  EXPECT_LT(X(ant), hub->Get_AntSpawnPos().x);
}

TEST_F(AntTest, ASaleReturnsTheCardAndPopulationButOnlyAKillFiresTheDeathHooks) {
  Start(Status::E_BATTLE);
  Count_Enemy(Dir::E_LEFT);
  Ant_AI* sold = Summon(Dir::E_LEFT);
  sold->Sale();
  sold->Sale();  // a second sale of the same life changes nothing
  EXPECT_TRUE(sold->Get_IsDie());
  // The ant was summoned with a population of 2, and the second sale must not return it again.
  EXPECT_EQ(money->population, -2);
  ASSERT_EQ(card->m_tomb->Get_TombList().size(), 1u);
  EXPECT_EQ(card->m_tomb->Get_TombList()[0]->m_nAntCode, kDefender);
  // A sale counts as a death in this total, although it fires none of the death hooks.
  EXPECT_EQ(hub->Get_Accumulate_AntDieCount(), 1);
  EXPECT_TRUE(log.empty());

  Ant_AI* killed = Summon(Dir::E_LEFT, kAttacker);
  Foe* foe = Enemy(-8);
  AttackInfo hit;
  // A million damage that ignores defence kills whatever the ant's stats are.
  hit.Init(AI_Base::eAttackType::E_AD, 1e6f, AttackInfo::E_IGNORE_DEFENSE);
  killed->Damage(foe, hit, nullptr);
  EXPECT_TRUE(killed->Get_IsDie());
  EXPECT_EQ(money->population, -4);
  EXPECT_EQ(card->m_tomb->Get_TombList().size(), 2u);
  // The whole list is compared, so the order of the hooks counts as well as their presence.
  EXPECT_EQ(log, (CallLog{"Relic.8", "Relic.111", "Relic.312", "Synergy.Death 200", "Mission.9"}));
}

TEST_F(AntTest, HpAndAttackCarryTheCoefficientOfEveryStarUpToItsOwn) {
  Start(Status::E_READY);
  struct Case {
    int star;
    float times;
  };
  // The coefficients multiply: two stars give 1.0 × 1.1 × 1.2 = 1.32, so 132 HP and 26.4 attack.
  // The ranges checked below do not grow with the stars.
  for (const Case& c : {Case{0, 1.0f}, Case{2, 1.0f * 1.1f * 1.2f}}) {
    Ant_AI* ant = Summon(Dir::E_LEFT, kDefender, c.star);
    EXPECT_FLOAT_EQ(ant->Get_Init_Hp(), 100 * c.times) << c.star;
    EXPECT_FLOAT_EQ(ant->Get_Curr_Hp(), ant->Get_Init_Hp());
    EXPECT_FLOAT_EQ(ant->Get_Curr_Atk(), 20 * c.times);
    EXPECT_FLOAT_EQ(ant->Get_Curr_SensingRange(), 6);
    EXPECT_FLOAT_EQ(ant->Get_Curr_AtkRange(), 4);
  }
  // The skin combines the star's and the weapon's attachments.
  const engine::Skin& skin = hub->Get_Dictionary_AntAI()[kDefender].back()->Get_AI()->Get_SkeletonAnimation()
                                 ->skeleton().skin();
  EXPECT_EQ(skin.name(), "Custom Skin");
  EXPECT_EQ(skin.attachments(), (std::vector<std::string>{"star", "sword"}));
}

TEST_F(AntTest, AfterTheBattleAnAntStandsStillAndItsConditionsStop) {
  Start(Status::E_BATTLE);
  Count_Enemy(Dir::E_RIGHT);
  Ant_AI* ant = Summon(Dir::E_RIGHT);
  Frames(5, kStep);
  auto slow = std::make_shared<Condition>();
  slow->Init_BuffDebuffType(ConditionManager::eBuffDebuff::Slow);
  // A duration of 30 leaves plenty of time, so the condition disappears because the battle ends
  // and not because it runs out.
  slow->Use(ant, 30, 0, 0, 1);
  ant->Add_BuffDebuff(slow);
  hub->GameOver(false, false);
  EXPECT_EQ(ant->Get_Status(), AStatus::E_END_GAME);
  EXPECT_EQ(ant->Get_BuffDebuffCount(), 0u);
  EXPECT_EQ(ant->Get_AnimationName(), "Idle");
  const float x = X(ant);
  // An ant still advancing at 1.5 a second would cover about 0.47 in these 20 frames.
  Frames(20, kStep);
  EXPECT_FLOAT_EQ(X(ant), x);
}

}  // namespace
}  // namespace hgtest
