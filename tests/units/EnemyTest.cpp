// Enemies: stats and prizes from the stat calculator, giants, walking and event-driven walking, the ray
// that finds what blocks them, the attack cycle, ranged shots, the end of the battle, and death with its
// prizes and hooks in order.
#include "units/Enemy_AI.h"

#include <cmath>

#include "units/ConditionManager.h"
#include "units/Enemy_Direct.h"
#include "units/Enemy_Howitzer.h"
#include "units/Enemy_Melee.h"
#include "units/EnemyFixture.h"

namespace hgtest {
namespace {

using Def = AI_Base::eDefenseType;
using AIStatus = AI_Base::eStatus;

// Make repeats Init until the size is the one asked for, here not a giant, so the checks can
// expect the chart's plain numbers from the row "200/20/10/20/1/0/2/1/50/100/10.7/3.9".
TEST_F(EnemyTest, AnEnemyTakesItsStatsAndFlooredPrizesWearsItsSkinAndWalks) {
  auto* enemy = Make<Enemy_Melee>(kAttacker);
  EXPECT_FLOAT_EQ(enemy->Get_Init_Hp(), 200);
  EXPECT_FLOAT_EQ(enemy->Get_Curr_Hp(), 200);
  EXPECT_FLOAT_EQ(enemy->Get_Curr_Atk(), 20);
  EXPECT_FLOAT_EQ(enemy->Get_Curr_Defense(Def::E_PHYSICAL), 10);
  EXPECT_FLOAT_EQ(enemy->Get_Curr_Defense(Def::E_MAGICAL), 20);
  EXPECT_FLOAT_EQ(enemy->Get_Curr_MoveSpd(), 2);
  EXPECT_FLOAT_EQ(enemy->Get_Curr_AtkRange(), 1);
  // The chart row does carry a critical chance of 50, so 0 here shows that the value is dropped
  // and not merely absent.
  EXPECT_FLOAT_EQ(enemy->Get_Curr_CriProb(), 0);  // enemies never roll a critical
  // The chart gives 10.7 and 3.9. Rounding to the nearest would pay 11 and 4; the fraction has to
  // be cut off to get 10 and 3.
  EXPECT_EQ(enemy->Get_Priz_RJ(), 10);
  EXPECT_EQ(enemy->Get_Priz_JP(), 3);
  EXPECT_EQ(enemy->Get_Class(), AI_Base::eClassType::E_ATTACKER);
  EXPECT_EQ(enemy->Get_Status(), AIStatus::E_MOVE);
  EXPECT_EQ(enemy->Get_AnimationName(), "Walk");
  const engine::Skin& skin = enemy->Get_SkeletonAnimation()->skeleton().skin();
  EXPECT_EQ(skin.name(), "Custom Skin");
  // The template number follows the code: kAttacker is 1, and Make sets m_nSkinNum to 1 % 2 = 1,
  // which selects "Level_1".
  EXPECT_EQ(skin.parts(), std::vector<std::string>{"Level_1"});

  // A new life starts from the chart again, whatever the last one left.
  enemy->Set_Curr_Hp(-30);
  ConditionManager::Add_Buff_Debuff(enemy, ConditionManager::eBuffDebuff::Slow, 9, 50);
  enemy->Release(nullptr);
  Frames(30);
  enemy->Init(0, 0, 0, 0, Dir::E_LEFT, {5, 0, 0}, 0);
  // This single Init rolls the size afresh and may make a giant with 300 HP, so the HP is compared
  // only for a normal enemy. The move speed is compared for both sizes.
  if (!enemy->Get_IsGiant()) EXPECT_FLOAT_EQ(enemy->Get_Curr_Hp(), 200);
  EXPECT_FLOAT_EQ(enemy->Get_Curr_MoveSpd(), 2);
}

// One object is spawned again and again, because a size multiplied onto the previous one would
// show only there: two giants in a row would reach 1.5 × 1.5 = 2.25.
TEST_F(EnemyTest, AboutOneSpawnInTwentyIsAGiantAndSizesNeverCompound) {
  auto* enemy = Make<Enemy_Melee>(kMelee);
  int giants = 0;
  for (int i = 0; i < 2000; ++i) {
    enemy->Init(0, 0, 0, 0, Dir::E_LEFT, {5, 0, 0}, 0);
    const engine::Vec3 scale = enemy->gameObject()->localScale;
    const float size = enemy->Get_IsGiant() ? 1.5f : 1.0f;
    // Only the magnitude of x is compared, so a scale mirrored for the facing passes too.
    ASSERT_FLOAT_EQ(std::fabs(scale.x), size) << i;
    ASSERT_FLOAT_EQ(scale.y, size) << i;
    giants += enemy->Get_IsGiant();
  }
  // 2000 spawns at one in twenty give 100 giants on average with a standard deviation of about
  // 9.7. The bounds lie some four deviations away on either side, so a fair roll very rarely fails
  // here.
  EXPECT_GT(giants, 60);
  EXPECT_LT(giants, 140);
}

TEST_F(EnemyTest, AGiantIsStrongerAndItsProjectilesFollowItsSize) {
  auto* giant = Make<Enemy_Melee>(kMelee, Dir::E_LEFT, 5, true);
  // A giant has 1.5 times the HP and attack: 200 becomes 300 and 20 becomes 30.
  EXPECT_FLOAT_EQ(giant->Get_Init_Hp(), 300);
  EXPECT_FLOAT_EQ(giant->Get_Curr_Hp(), 300);
  EXPECT_FLOAT_EQ(giant->Get_Curr_Atk(), 30);
  // The red jelly is floored before it is doubled: 10.7 becomes 10 and then 20, whereas doubling
  // first would give 21.4 and pay 21. The jelly pieces are not doubled.
  EXPECT_EQ(giant->Get_Priz_RJ(), 20);
  EXPECT_EQ(giant->Get_Priz_JP(), 3);

  const std::vector<std::pair<std::string, nlohmann::json>> scale2 = {{"m_fProjectileScale_", 2.0f}};
  Ant(0);
  auto* direct = Make<Enemy_Direct>(kDirect, Dir::E_LEFT, 0.5f, true, scale2);
  auto* lobber = Make<Enemy_Howitzer>(kHowitzer, Dir::E_LEFT, 0.5f, false, scale2);
  Frames(2);
  // The straight shooter borrows the target that the lobbing one found in the two frames above, so
  // both shots below are made at a real unit.
  direct->Set_Target(lobber->Get_Target());
  ASSERT_TRUE(direct->Get_Target());
  direct->Attack_Long_Distance(1, 0, 0, 0, 100, 1, nullptr, 0, 0, 0, 0, -1, -1, 7.0f, 0, 0, 0);
  // The template's scale 2 times the giant's 1.5 gives 3; the 7 passed in the call above must have
  // no effect. The normal-sized lobber below keeps the plain 2.
  EXPECT_FLOAT_EQ(projectiles->last.fScale, 3);  // the caller's scale is ignored
  lobber->Attack_Long_Distance(1, 0, 0, 0, 100, 1, nullptr, 0, 0, 0, 0, -1, -1, -1, 0, 0, 0);
  EXPECT_FLOAT_EQ(projectiles->last.fScale, 2);
  // The resource number comes from the info chart, where this code's projectile entry is
  // "BALL_HOWITZER,501".
  EXPECT_EQ(projectiles->last.nProjectleResource, 501);
}

TEST_F(EnemyTest, AnEnemyWalksUntilAnAntBlocksItThenAttacksAndRestsBetweenAttacks) {
  TestUnit* ant = Ant(0);
  auto* enemy = Make<Enemy_Melee>(kMelee, Dir::E_LEFT, 5);
  Frames(30);  // 0.5 s at move speed 2
  EXPECT_NEAR(enemy->gameObject()->position().x, 4, 0.05f);
  while (enemy->Get_Status() == AIStatus::E_MOVE && enemy->gameObject()->position().x > 0) Frames(1);
  // The loop above also ends at x = 0, so an enemy that never notices the ant fails here and does
  // not keep the test running for ever.
  EXPECT_EQ(enemy->Get_Status(), AIStatus::E_ATTACK);
  EXPECT_EQ(enemy->Get_Target(), ant);
  EXPECT_EQ(enemy->Get_AnimationName(), "Attack");
  const float stoppedAt = enemy->gameObject()->position().x;
  // The ant stands at 0 with a box 0.8 wide, so its near face is at 0.4; adding the range of 1
  // gives 1.4.
  EXPECT_NEAR(stoppedAt, 1.4f, 0.1f);  // the ant's near face plus the range
  Frames(30);  // the hit at 0.4 s
  EXPECT_FLOAT_EQ(ant->Get_Curr_Hp(), 980);
  // Together with the 30 frames before, this is 50 frames or about 0.83 s, just past the
  // "Attack_End" event.
  Frames(20);  // the attack's end at 0.8 s
  EXPECT_EQ(enemy->Get_Status(), AIStatus::E_NONE);
  EXPECT_EQ(enemy->Get_AnimationName(), "Idle");
  Frames(62);  // the pause of 1 s at attack speed 1
  EXPECT_EQ(enemy->Get_Status(), AIStatus::E_ATTACK);
  Frames(30);
  EXPECT_FLOAT_EQ(ant->Get_Curr_Hp(), 960);
  // Two full attacks must not move the enemy, neither while it strikes nor while it rests.
  EXPECT_FLOAT_EQ(enemy->gameObject()->position().x, stoppedAt);
}

TEST_F(EnemyTest, AnEnemyLooksOnlyAlongItsFacingWithinItsRangeAndPastTheDead) {
  TestUnit* behind = Ant(6.5f);
  auto* enemy = Make<Enemy_Melee>(kMelee, Dir::E_LEFT, 5);
  Frames(3);
  EXPECT_EQ(enemy->Get_Status(), AIStatus::E_MOVE);
  // The dead ant is the nearer one: its near face is at 4.7 and that of the living ant at 4.5.
  // Both are within reach of the enemy at about 4.9, so a search that stopped at the first body
  // would miss the living one.
  TestUnit* dead = Ant(4.3f);
  dead->Release(nullptr);
  TestUnit* alive = Ant(4.1f);
  Frames(2);
  EXPECT_TRUE(enemy->Search_Enemy());
  EXPECT_EQ(enemy->Get_Target(), alive);
  EXPECT_NE(enemy->Get_Target(), behind);
}

TEST_F(EnemyTest, AnEventDrivenWalkerAdvancesOnlyBetweenItsMoveEventsAndStopsToAttack) {
  const std::vector<std::pair<std::string, nlohmann::json>> events = {{"m_isUseEventMove", true}};
  auto* walker = Make<Enemy_Melee>(kMelee, Dir::E_LEFT, 8, false, events);
  // 0.15 s is short of "Move_Start" at 0.2 s, so the walker must still stand where it spawned
  // although its status is already moving.
  Frames(1, 0.15f);
  EXPECT_FLOAT_EQ(walker->gameObject()->position().x, 8);
  Frames(10, 0.025f);  // up to 0.4 s: past "Move_Start" at 0.2
  EXPECT_TRUE(walker->Get_IsMove());
  const float walked = walker->gameObject()->position().x;
  EXPECT_LT(walked, 8);
  Frames(12, 0.025f);  // to 0.7 s: past "Move_End" at 0.6
  EXPECT_FALSE(walker->Get_IsMove());
  const float halted = walker->gameObject()->position().x;
  Frames(3, 0.025f);
  EXPECT_EQ(walker->Get_Status(), AIStatus::E_MOVE);
  EXPECT_FLOAT_EQ(walker->gameObject()->position().x, halted);
  // The clip time before this was 0.775 s. Another 0.25 s makes 1.025 s, which is 0.225 s into the
  // second loop of the 0.8 s clip and so past "Move_Start" again.
  Frames(10, 0.025f);  // into the next loop's walking part
  EXPECT_TRUE(walker->Get_IsMove());
  // With half a box of 0.4, the ant's near face is 0.8 ahead of the walker, inside its range of 1.
  Ant(walker->gameObject()->position().x - 1.2f);
  Frames(2, 0.025f);
  EXPECT_EQ(walker->Get_Status(), AIStatus::E_ATTACK);
  // "Move_End" of this loop has not fired yet, so the attack itself has to clear the moving flag.
  EXPECT_FALSE(walker->Get_IsMove());
}

TEST_F(EnemyTest, ADeadEnemyNeitherWalksNorStartsAnAttackDuringItsFade) {
  auto* enemy = Make<Enemy_Melee>(kMelee, Dir::E_LEFT, 5);
  Frames(3);
  enemy->Release(nullptr);
  const float x = enemy->gameObject()->position().x;
  // The ant's near face is 0.8 away, where a living enemy would attack. It is put there after the
  // death, so only the dead state can hold the enemy back.
  Ant(x - 1.2f);
  Frames(10);
  EXPECT_FLOAT_EQ(enemy->gameObject()->position().x, x);
  EXPECT_EQ(enemy->Get_AnimationName(), "Walk");
  // The time scale of 0 freezes the skeleton in its walking pose, which is why the animation above
  // is still "Walk".
  EXPECT_FLOAT_EQ(enemy->Get_SkeletonAnimation()->timeScale, 0);
}

TEST_F(EnemyTest, AtTheEndOfTheBattleAnEnemyIdlesWithNoConditionsAndNoPendingStep) {
  auto* enemy = Make<Enemy_Melee>(kMelee);
  ConditionManager::Add_Buff_Debuff(enemy, ConditionManager::eBuffDebuff::Slow, 9, 50);
  // This leaves a step due in 0.1 s that would set the enemy walking. The 30 frames after Stop
  // cover 0.5 s, so a step that was not cancelled would show up in the status and position.
  enemy->Set_Animation_Delay(0.1f, AIStatus::E_MOVE, "Walk");
  enemy->Stop();
  EXPECT_EQ(enemy->Get_BuffDebuffCount(), 0u);
  EXPECT_FLOAT_EQ(enemy->Get_Curr_MoveSpd(), 2);
  EXPECT_EQ(enemy->Get_AnimationName(), "Idle");
  const float x = enemy->gameObject()->position().x;
  Frames(30);
  EXPECT_EQ(enemy->Get_Status(), AIStatus::E_END_GAME);
  EXPECT_FLOAT_EQ(enemy->gameObject()->position().x, x);
}

TEST_F(EnemyTest, AGiantPaysDoubleRedJellyAndItsJellyPiecesANormalEnemyNoPieces) {
  TestUnit* ant = Ant(-5);
  Make<Enemy_Melee>(kMelee)->Release(ant);
  // The chart gives this enemy 3 jelly pieces as well, but they are paid for giants only.
  EXPECT_EQ(jelly->paid, std::vector<std::string>{"RJ 10"});
  jelly->paid.clear();
  Make<Enemy_Melee>(kMelee, Dir::E_LEFT, 5, true)->Release(ant);
  // The log keeps the order of the calls, so this also fixes that the pieces are paid before the
  // red jelly.
  EXPECT_EQ(jelly->paid, (std::vector<std::string>{"JP 3", "RJ 20"}));
  EXPECT_EQ(Progress(107), 1);
  EXPECT_EQ(Progress(103), 2);  // both were defenders
}

// Three deaths are compared: by the castle, by poison with no killing unit, and of a giant by an
// ant. The logs are emptied in between, while the achievement progress keeps adding up.
TEST_F(EnemyTest, KillsByAUnitFireTheHooksInOrderAndKillsByConditionsFireNone) {
  bonus->on = true;
  auto* byCastle = Make<Enemy_Melee>(kAttacker);
  byCastle->Release(Castle());
  EXPECT_EQ(relics->fired, (std::vector<std::pair<int, std::string>>{{105, "10"}, {116, "10"}}));
  // The second payment is the commander's bonus. 2 on top of 10 here and 5 on top of 20 below both
  // match a quarter with the fraction dropped.
  EXPECT_EQ(jelly->paid, (std::vector<std::string>{"RJ 10", "RJ 2"}));
  EXPECT_EQ(Progress(104), 1);

  relics->fired.clear(), jelly->paid.clear();
  auto* poisoned = Make<Enemy_Melee>(kAttacker);
  // The low HP lets the poison finish the enemy within the 70 frames, about 1.2 s.
  poisoned->Set_Curr_Hp(10);
  ConditionManager::Add_Buff_Debuff(poisoned, ConditionManager::eBuffDebuff::Poison, 5, 50);
  Frames(70);
  ASSERT_TRUE(poisoned->Get_IsDie());
  EXPECT_TRUE(relics->fired.empty());
  // The commander's bonus is still switched on, yet a death by poison pays the plain prize alone
  // and still counts for the achievement.
  EXPECT_EQ(jelly->paid, std::vector<std::string>{"RJ 10"});
  EXPECT_EQ(Progress(104), 2);

  relics->fired.clear(), jelly->paid.clear(), log.clear();
  Make<Enemy_Melee>(kAttacker, Dir::E_LEFT, 5, true)->Release(Ant(0));
  EXPECT_EQ(relics->Triggers(), (std::vector<int>{116, 0, 1, 2, 3, 103, 109, 117, 203, 206, 308, 310}));
  // Only the first hook carries a text, so the check starts at index 1.
  for (size_t i = 1; i < relics->fired.size(); ++i) EXPECT_EQ(relics->fired[i].second, "") << i;
  EXPECT_EQ(jelly->paid, (std::vector<std::string>{"JP 3", "RJ 20", "RJ 5"}));
  const std::vector<std::string> giantMissions = {"Mission.8", "Mission.19", "Mission.20"};
  // This guards the iterator arithmetic below, since end() - 3 on a shorter log would be
  // undefined. Entries before the last three are not compared.
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()), giantMissions);
}

TEST_F(EnemyTest, DeathsAreCountedForTheWaveOnlyDuringTheBattleYetAlwaysPay) {
  Make<Enemy_Melee>(kMelee)->Release(nullptr);
  Make<Enemy_Melee>(kMelee, Dir::E_LEFT, 5, true)->Release(nullptr);
  EXPECT_EQ(hub->Get_Accumulate_EnemyDieCount_Type(GameManager::eEnemyType::E_NORMAL), 1);
  EXPECT_EQ(hub->Get_Accumulate_EnemyDieCount_Type(GameManager::eEnemyType::E_GIANT), 1);
  hub->Set_StageStatus(Status::E_READY);
  jelly->paid.clear();
  // Once the stage is no longer in battle, a death still pays its prize but leaves the wave's
  // count at the 2 from above.
  auto* late = Make<Enemy_Melee>(kMelee);
  late->Release(nullptr);
  late->Release(nullptr);  // a second death call changes nothing
  EXPECT_EQ(hub->Get_Accumulate_EnemyDieCount_Total(), 2);
  EXPECT_EQ(jelly->paid, std::vector<std::string>{"RJ 10"});
}

}  // namespace
}  // namespace hgtest
