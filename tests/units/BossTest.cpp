// Bosses: stats and prizes, never a giant, the skill in place of the attack when armed, the sounds of
// the pair's even code, the end of the battle, and death with both prizes and the hooks in order.
#include "units/Boss_AI.h"

#include "core/services/SoundManager.h"
#include "units/ConditionManager.h"
#include "units/EnemyFixture.h"

namespace hgtest {
namespace {

using AIStatus = AI_Base::eStatus;

/// A boss that arms its skill on demand and counts the calls of its skill frame.
struct ArmedBoss : Boss_AI {
  // None of the overrides below calls its base, so a cast or a finished attack leaves a count here
  // and nothing of the base's own work.
  int skills = 0, skillEnds = 0, attackEnds = 0;
  void Arm() { m_isActive_Skill = true; }
  bool Armed() const { return m_isActive_Skill; }
  void Skill() override { ++skills; }
  void Skill_End() override { ++skillEnds; }
  void Attack_End() override { ++attackEnds; }
};

class BossTest : public EnemyTest {};

TEST_F(BossTest, ABossTakesItsOwnStatsAndPrizesAndIsNeverAGiant) {
  auto* boss = Make<Boss_AI>(kBoss);
  EXPECT_FLOAT_EQ(boss->Get_Init_Hp(), 2000);
  EXPECT_FLOAT_EQ(boss->Get_Curr_Atk(), 50);
  EXPECT_FLOAT_EQ(boss->Get_Curr_AtkRange(), 1.5f);
  EXPECT_EQ(boss->Get_Priz_RJ(), 40);
  EXPECT_EQ(boss->Get_Priz_JP(), 5);
  EXPECT_EQ(boss->Get_Status(), AIStatus::E_MOVE);
  EXPECT_EQ(boss->Get_AnimationName(), "Walk");
  // Init runs again on the same boss 200 times, so that even a giant that comes by chance would
  // show: one chance in twenty would slip through all the rounds about once in 28,000 runs.
  for (int i = 0; i < 200; ++i) {
    boss->Init(0, 0, 0, 0, Dir::E_RIGHT, {-5, 0, 0}, 0);
    ASSERT_FALSE(boss->Get_IsGiant());
    ASSERT_FLOAT_EQ(boss->gameObject()->localScale.y, 1);
  }
}

TEST_F(BossTest, AnArmedBossCastsItsSkillOnWhatBlocksItThenAttacksAsUsual) {
  TestUnit* ant = Ant(0);
  auto* boss = Make<ArmedBoss>(kBoss, Dir::E_LEFT, 1.6f);
  boss->Arm();
  Frames(2);
  EXPECT_EQ(boss->Get_Status(), AIStatus::E_ATTACK);
  EXPECT_EQ(boss->Get_AnimationName(), "Skill");
  EXPECT_EQ(boss->Get_Target(), ant);
  Frames(75);  // past "Skill_End" at 1.2 s
  EXPECT_EQ(boss->skills, 1);
  EXPECT_EQ(boss->skillEnds, 1);
  EXPECT_FALSE(boss->Armed());
  EXPECT_EQ(boss->Get_Status(), AIStatus::E_NONE);
  EXPECT_EQ(boss->Get_AnimationName(), "Idle");
  // 1 / 0.5 gives 2 s, or 120 frames at 60 a second. The 75 frames before ran slightly past the
  // skill's end, so the pause is over before these are.
  Frames(120);  // the pause of 2 s at attack speed 0.5
  EXPECT_EQ(boss->Get_AnimationName(), "Attack");
  Frames(50);
  EXPECT_EQ(boss->attackEnds, 1);
  // The cast dealt nothing here, as Skill is just a count, so the loss of 50 is one attack at the
  // boss's attack of 50.
  EXPECT_FLOAT_EQ(ant->Get_Curr_Hp(), 950);
}

TEST_F(BossTest, TwinBossesPlayTheSoundsOfTheEvenCode) {
  EXPECT_EQ(Make<Boss_AI>(kBoss)->Get_SoundName("Sound"), "Boss_6_Sound");
  Ant(0);
  auto* twin = Make<ArmedBoss>(kTwinBoss, Dir::E_LEFT, 1.6f);
  Frames(30);  // the attack's "Sound"
  // Kept by reference, so the checks after the cast see the clips added since; a copy made here
  // would still lack Boss_6_Sound_1.
  const auto& kept = SoundManager::Instance().KeptClips();
  EXPECT_TRUE(kept.count("Boss_6_Sound"));
  EXPECT_FALSE(kept.count("Boss_6_Sound_1"));
  twin->Arm();
  Frames(200);  // the skill's "Sound_1"
  EXPECT_EQ(twin->skills, 1);
  EXPECT_TRUE(kept.count("Boss_6_Sound_1"));
  EXPECT_FALSE(kept.count("Boss_7_Sound"));
}

TEST_F(BossTest, ABossPaysBothPrizesAndAKillByAUnitFiresTheHooksInOrder) {
  Make<Boss_AI>(kBoss)->Release(Castle());
  EXPECT_EQ(jelly->paid, (std::vector<std::string>{"RJ 40", "JP 5"}));
  const std::vector<int> order = {105, 0, 1, 2, 3, 103, 109, 116, 117, 203, 206, 308, 310};
  EXPECT_EQ(relics->Triggers(), order);
  // 40 is the RJ prize: these two triggers pass it as text, the rest pass an empty text.
  for (const auto& [trigger, text] : relics->fired) EXPECT_EQ(text, trigger == 105 || trigger == 116 ? "40" : "");
  EXPECT_EQ(Progress(106), 1);
  EXPECT_EQ(hub->Get_Accumulate_EnemyDieCount_Type(GameManager::eEnemyType::E_BOSS), 1);

  relics->fired.clear(), jelly->paid.clear();
  Make<Boss_AI>(kBoss)->Release(Ant(0));
  EXPECT_EQ(relics->Triggers().front(), 0);  // no castle trigger
  relics->fired.clear();
  Make<Boss_AI>(kTwinBoss)->Release(nullptr);
  EXPECT_TRUE(relics->fired.empty());
  // The log was last cleared before the ant's kill, so these are the prizes of two deaths: the one
  // without a killer pays too, though it fires no hook.
  EXPECT_EQ(jelly->paid, (std::vector<std::string>{"RJ 40", "JP 5", "RJ 40", "JP 5"}));
  EXPECT_EQ(Progress(106), 3);
}

TEST_F(BossTest, ADeadBossNeitherWalksNorStartsAnAttackDuringItsFade) {
  auto* boss = Make<ArmedBoss>(kBoss, Dir::E_LEFT, 5);
  Frames(3);
  boss->Release(nullptr);
  const float x = boss->gameObject()->position().x;
  // The ant appears 1.5 ahead, the boss's own attack range, to tempt it; the animation still being
  // Walk shows that no attack began.
  Ant(x - 1.5f);
  Frames(10);
  EXPECT_FLOAT_EQ(boss->gameObject()->position().x, x);
  EXPECT_EQ(boss->Get_AnimationName(), "Walk");
}

TEST_F(BossTest, AtTheEndOfTheBattleABossIdlesAndDoesNothingMore) {
  Ant(0);
  auto* boss = Make<ArmedBoss>(kBoss, Dir::E_LEFT, 1.6f);
  // A faint of 9 s outlasts the test, so the count of 0 below comes from Stop and not from the
  // faint running out.
  ConditionManager::Add_Buff_Debuff(boss, ConditionManager::eBuffDebuff::Faint, 9, 0);
  boss->Stop();
  EXPECT_EQ(boss->Get_BuffDebuffCount(), 0u);
  EXPECT_EQ(boss->Get_AnimationName(), "Idle");
  Frames(120);
  EXPECT_EQ(boss->Get_Status(), AIStatus::E_END_GAME);
  EXPECT_EQ(boss->attackEnds + boss->skills, 0);
}

}  // namespace
}  // namespace hgtest
