/*
 * Checks the battle's money counters: red jelly, jelly pieces, population and the income paid over
 * time. Each test calls Start with a stage first, then changes realMoney and compares its getters,
 * its label texts and the calls tallied by Count. Income needs Start_PerSecIncome and passing
 * frames, and it stops at End_PerSecIncome or when a wave is cleared.
 */
#include "battle/MoneyController.h"

#include <gtest/gtest.h>

#include "battle/BattleScreenFixture.h"

namespace hgtest {
namespace {

class MoneyControllerTest : public BattleScreenTest {};

TEST_F(MoneyControllerTest, StartsWithTheStageMoneyAndShowsEveryCounter) {
  Start(Stage(3));
  EXPECT_EQ(realMoney->Get_RedJelly(), 30);
  EXPECT_EQ(realMoney->m_redJellyText->text, "30");
  EXPECT_EQ(realMoney->m_jellyPieceText->text, "0");
  EXPECT_EQ(realMoney->m_populationText->text, "0 / 15");
  EXPECT_EQ(realMoney->m_incomeText->text, "+10");
  EXPECT_FALSE(realMoney->Get_IsPerSecIncome());
  // 30 - 1030 = -1000: Add_RedJelly does not stop at zero, and the label groups thousands for
  // negative amounts too.
  realMoney->Add_RedJelly(-1030);
  EXPECT_EQ(realMoney->m_redJellyText->text, "-1,000");
}

TEST_F(MoneyControllerTest, CreditLetsASpendGoBelowZeroAsFarAsItReaches) {
  Start(Stage(3));
  realMoney->Add_RedJelly(-10);  // 20 held
  // The second argument is the credit: 20 held + 10 covers 30, while 20 + 0 does not. The check
  // takes no money, so all three calls see the same 20.
  EXPECT_TRUE(realMoney->Check_Minus_RedJelly(30, 10));
  EXPECT_FALSE(realMoney->Check_Minus_RedJelly(30, 0));
  EXPECT_TRUE(realMoney->Check_Minus_RedJelly(20, 0));
  realMoney->Add_RedJelly(-30);
  EXPECT_EQ(realMoney->Get_RedJelly(), -10);
  // Both negative additions count as spending, 10 + 30 = 40, and the two missions below are each
  // notified twice.
  EXPECT_EQ(realMoney->Get_Used_RJ(), 40);
  EXPECT_EQ(Count("Mission.5"), 2);
  EXPECT_EQ(Count("Mission.24"), 2);
  realMoney->Add_JellyPiece(3);
  EXPECT_TRUE(realMoney->Check_Minus_JellyPiece(3));
  EXPECT_FALSE(realMoney->Check_Minus_JellyPiece(4));
  realMoney->Add_JellyPiece(-3);
  EXPECT_EQ(realMoney->Get_Used_JP(), 3);
  EXPECT_EQ(realMoney->Get_Obtain_JP(), 3);
  EXPECT_EQ(Count("Mission.17") + Count("Mission.35") + Count("Mission.36"), 3);
  realMoney->Add_RedJelly(0);  // counts as a gain of nothing
  // The 30 given at the start is not counted as obtained, so the total is still 0 here.
  EXPECT_EQ(realMoney->Get_Obtain_RJ(), 0);
  EXPECT_EQ(realMoney->Get_Used_RJ(), 40);
}

TEST_F(MoneyControllerTest, PopulationFitsWhenTheCapCoversItWithWhatIsInUse) {
  Start(Stage(3));
  realMoney->Add_Curr_Population(13);
  // The cap itself is allowed: 13 + 2 = 15 fits, 13 + 3 = 16 does not.
  EXPECT_TRUE(realMoney->IsPossiblePopulation(2));
  EXPECT_FALSE(realMoney->IsPossiblePopulation(3));
  EXPECT_EQ(realMoney->Get_RemainPopulation(), 2);
  EXPECT_EQ(realMoney->m_populationText->text, "13 / 15");
  realMoney->Add_Max_Population(2);
  EXPECT_TRUE(realMoney->IsPossiblePopulation(4));
  EXPECT_EQ(realMoney->m_populationText->text, "13 / 17");
}

TEST_F(MoneyControllerTest, IncomeTicksOnBattleTimeAtSpeedsOneAndTwo) {
  struct Case {
    float speed;
    int ticksIn10s;
  };
  for (const Case& c : {Case{1.0f, 2}, Case{2.0f, 4}}) {
    SCOPED_TRACE(c.speed);
    engine::Engine::Reset();
    Start(Stage(3));
    TimeManager::Set_TimeScale(c.speed);
    realMoney->Start_PerSecIncome();
    EXPECT_EQ(realMoney->m_incomeText->color, (engine::Color{0.35f, 0.9f, 0.4f, 1}));
    // 79 frames of 0.125 s make 9.875 s, so the last tick is still due and the 80th frame brings
    // it. At speed 2 the same frames cover twice the battle time, hence four ticks instead of two.
    // 0.125 is exact in binary, so the sum lands on 10 s without rounding.
    Frames(79, 0.125f);  // just short of 10 s
    EXPECT_EQ(realMoney->Get_RedJelly(), 30 + 10 * (c.ticksIn10s - 1));
    Frames(1, 0.125f);
    EXPECT_EQ(realMoney->Get_RedJelly(), 30 + 10 * c.ticksIn10s);
    realMoney->End_PerSecIncome();
    Frames(100, 0.125f);
    EXPECT_EQ(realMoney->Get_RedJelly(), 30 + 10 * c.ticksIn10s);
    TimeManager::Set_TimeScale(1.0f);
  }
}

TEST_F(MoneyControllerTest, EveryFifthClearRaisesTheCapAndTheIncomeOnce) {
  Start(Stage(12, "0/0"));
  for (int clear = 1; clear <= 6; ++clear) {
    realMoney->Start_PerSecIncome();
    // Clearing a wave stops the income, so each round starts it again. The fifth clear raises the
    // cap and the income by 1, and the sixth must leave both as they are.
    ClearWave();
    EXPECT_FALSE(realMoney->Get_IsPerSecIncome());
    const bool stepped = clear >= 5;
    EXPECT_EQ(realMoney->Get_Max_Population(), stepped ? 16 : 15) << clear;
    EXPECT_EQ(realMoney->Get_PerSecIncome(), stepped ? 11 : 10) << clear;
  }
  EXPECT_EQ(realMoney->m_incomeText->text, "+11");
  EXPECT_EQ(realMoney->m_populationText->text, "0 / 16");
  EXPECT_EQ(Count("Relic.7"), 1);
  EXPECT_EQ(Count("Scroll.Add_Scroll 16"), 2) << "the step gives two scrolls of code 16, once";
}

}  // namespace
}  // namespace hgtest
