// The hopping and field-wide bosses: the hopper's walk phases and its sequence of attacks, cleaves and
// heals; the puller's choice of ant, its pull and its disarming; the line strike's reach.
#include "units/bosses/Boss_Field.h"

#include "units/bosses/BossFixture.h"

namespace hgtest {
namespace {

using Buff = ConditionManager::eBuffDebuff;

class BossFieldTest : public BossTestBase {};

TEST_F(BossFieldTest, TheHopperAdvancesOnlyInTheMoveWindowsOfItsWalk) {
  auto* boss = Boss<Boss_4>(4, Dir::E_LEFT, 9);
  // "Walk" loops every 0.8 s with "Move_Start" at 0.2 and "Move_End" at 0.6.
  Seconds(0.62f);
  // At 0.62 s the first move window has just closed. Another 0.33 s ends at 0.95, before the
  // second "Move_Start" at 0.8 + 0.2 = 1.0, so the boss must stand still. A further 0.3 s ends at
  // 1.25, inside the window from 1.0 to 1.4, where it must move again.
  const float stopped = boss->gameObject()->position().x;
  EXPECT_LT(stopped, 9);
  Seconds(0.33f);
  EXPECT_FLOAT_EQ(boss->gameObject()->position().x, stopped);
  Seconds(0.3f);
  EXPECT_LT(boss->gameObject()->position().x, stopped);
}

TEST_F(BossFieldTest, TheHopperCleavesAfterEveryFiveAttacksAndHealsAfterEveryEightHealFirst) {
  // A million HP keeps both ants alive through the 64 seconds, so a death never breaks the rhythm
  // of the attacks.
  TestUnit* ant = Ant(1.2f, Dir::E_RIGHT, 1e6f);
  TestUnit* beside = Ant(0.7f, Dir::E_RIGHT, 1e6f);
  auto* boss = Boss<Boss_4>(4, Dir::E_LEFT, 3);
  std::string sequence;
  // A name that is neither "Attack" nor "Skill" becomes C, the cleave.
  for (const std::string& name : Animations(boss, 64)) sequence += name == "Attack" ? 'A' : name == "Skill" ? 'H' : 'C';
  // The two counts run side by side and count plain attacks only: C follows attacks 5, 10 and 15,
  // H follows attacks 8 and 16. The cleave after the fifth attack does not bring the first heal
  // any nearer.
  EXPECT_EQ(sequence.substr(0, 21), "AAAAACAAAHAACAAAAACAH");
  const auto heals = Given(boss, Buff::Heal);
  ASSERT_GE(heals.size(), 2u);
  EXPECT_FLOAT_EQ(heals[0].ability, 15);
  // The cleave: the target its full attack, the ant beside it half.
  const size_t cleaves = std::count(sequence.begin(), sequence.end(), 'C');
  const size_t attacks = std::count(sequence.begin(), sequence.end(), 'A');
  // Near 1e6 a float moves in steps of 0.0625, hence the wide tolerance.
  EXPECT_NEAR(1e6f - ant->Get_Curr_Hp(), 50.0f * (attacks + cleaves), 0.5f);
  EXPECT_NEAR(1e6f - beside->Get_Curr_Hp(), 25.0f * cleaves, 0.5f);
}

TEST_F(BossFieldTest, ThePullerBringsTheFarthestAntFacingItFirstFoundOnATie) {
  // From x = 5, the ants at -3 and 13 are both 8 away, so the order in which they are found
  // decides. The ant at -10 is the farthest at 15, but it walks the boss's own way and doesn't
  // qualify.
  auto* boss = Boss<Boss_14>(14, Dir::E_LEFT, 5);
  TestUnit* first = Ant(-3);
  TestUnit* second = Ant(13);
  TestUnit* nearer = Ant(0);
  TestUnit* otherWay = Ant(-10, Dir::E_LEFT);
  // A frame of zero length lets no time pass, so the boss does not walk and the tie at 8 holds.
  Frames(1, 0);
  boss->Skill();
  ASSERT_EQ(Given(first, Buff::Faint).size(), 1u);
  EXPECT_FLOAT_EQ(Given(first, Buff::Faint)[0].duration, 1.2f);
  for (TestUnit* other : {second, nearer, otherWay}) EXPECT_TRUE(Given(other, Buff::Faint).empty());
  const float arrival = boss->gameObject()->position().x - 1;  // its arrival point, in front of it
  // Halfway through the 1.2 s pull the ant must be on its way, not already there; the next wait
  // brings the total to 1.25 s, just past the end.
  Seconds(0.6f);
  EXPECT_GT(first->gameObject()->position().x, -3);
  EXPECT_LT(first->gameObject()->position().x, arrival);
  Seconds(0.65f);
  EXPECT_NEAR(first->gameObject()->position().x, arrival, 1e-3f);
  EXPECT_FLOAT_EQ(first->gameObject()->position().y, 0);
}

TEST_F(BossFieldTest, AnArmedPullerWithNoAntOnItsSideDisarmsAndFightsOn) {
  Ant(-3, Dir::E_LEFT);  // beyond the castle, facing away
  auto* boss = Boss<Boss_14>(14, Dir::E_LEFT, 5);
  boss->Arm();
  Seconds(0.2f);
  EXPECT_FALSE(boss->Armed());
  EXPECT_EQ(boss->Get_AnimationName(), "Walk");
  // The blocker also faces left, so the pull would pass it over, yet the ordinary attack must
  // still take it as its target.
  TestUnit* blocker = Ant(boss->gameObject()->position().x - 1.2f, Dir::E_LEFT);
  Seconds(0.1f);
  EXPECT_EQ(boss->Get_Target(), blocker);
  EXPECT_EQ(boss->Get_AnimationName(), "Attack");
}

TEST_F(BossFieldTest, TheLineStrikeHitsEachAntAheadThatFacesItWithItsOwnRoll) {
  auto* boss = Boss<Boss_20>(20, Dir::E_RIGHT, 0);
  Seconds(0.1f);
  // The boss has walked for 0.1 s, so the ants are placed from where it now stands, not from 0.
  const float x = boss->gameObject()->position().x;
  boss->Set_Init_CriProb(50);
  boss->Set_Init_CriDmg(100);
  std::vector<TestUnit*> ahead;
  for (int i = 0; i < 8; ++i) ahead.push_back(Ant(x + 2 + i * 0.5f, Dir::E_LEFT));
  ahead[1]->Set_Init_Defense(AI_Base::eDefenseType::E_PHYSICAL, 30);
  // An ant at exactly the boss's own x is not ahead of it and must be spared.
  TestUnit* level = Ant(x, Dir::E_LEFT);
  TestUnit* behind = Ant(x - 2, Dir::E_LEFT);
  TestUnit* sameWay = Ant(x + 3, Dir::E_RIGHT);
  boss->Skill();
  EXPECT_EQ(boss->Get_Target(), nullptr);
  int criticals = 0;
  for (TestUnit* ant : ahead) {
    const float lost = 1000 - ant->Get_Curr_Hp();
    const float defence = ant == ahead[1] ? 30 : 0;
    // With a defence of 30 the plain hit is 100 - 100 * 30 / 180 = 83.33 and a critical 166.67;
    // the undefended ants lose 100 or 200.
    const float plain = 100 - 100 * defence / (defence + 150);
    EXPECT_TRUE(std::fabs(lost - plain) < 1e-3f || std::fabs(lost - 2 * plain) < 1e-3f) << lost;
    criticals += std::fabs(lost - 2 * plain) < 1e-3f;
    ASSERT_EQ(Given(ant, Buff::Exhaustion).size(), 1u);
    EXPECT_FLOAT_EQ(Given(ant, Buff::Exhaustion)[0].ability, 30);
  }
  // One roll shared by the whole strike would give 0 or 8 criticals; only separate rolls can land
  // in between.
  EXPECT_GT(criticals, 0);
  EXPECT_LT(criticals, 8) << "each hit rolls on its own";
  for (TestUnit* missed : {level, behind, sameWay}) EXPECT_FLOAT_EQ(missed->Get_Curr_Hp(), 1000);
}

}  // namespace
}  // namespace hgtest
