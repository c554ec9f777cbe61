// Player account level, spending with its hooks and saves, and stamina refill and catch-up.
#include "core/player/Player.h"

#include <functional>
#include <limits>

#include "support/PlayerFixture.h"
#include "engine/Time.h"

namespace {

using hgtest::PlayerTestBase;
using hgtest::SetAccountLevelChart;

class PlayerTest : public PlayerTestBase {};

TEST_F(PlayerTest, AccountLevelCountsRowsWithinTheExperienceAndStopsAtTheTop) {
  // The level is the number of chart rows whose threshold the experience has reached. The
  // thresholds here lie ten apart, so 49 gives 4 and 50 gives 5, because reaching a threshold
  // exactly counts. Past 300 there is no further row, so 5000 stays at 30.
  struct Case {
    int exp, level;
  } cases[] = {{0, 0}, {9, 0}, {10, 1}, {49, 4}, {50, 5}, {299, 29}, {300, 30}, {5000, 30}};
  for (const Case& c : cases) {
    P().Set_AccountExp(c.exp);
    EXPECT_EQ(P().Get_AccountLevel(), c.level) << "exp " << c.exp;
  }
  // The argument is a level and the result is the total experience needed to leave it: level 0
  // needs 10, and a negative level gives 0 instead of reading before the first row.
  EXPECT_EQ(P().Get_AccountNeedExp(-1), 0);
  EXPECT_EQ(P().Get_AccountNeedExp(0), 10);
  EXPECT_EQ(P().Get_AccountNeedExp(40), 300);  // capped at row 29
  EXPECT_EQ(P().Get_AccountMaxExpForMaxLevel(), 300);
}

TEST_F(PlayerTest, ExperiencePastTheTopStopsAtItsThresholdAndTheCapIsRowThirty) {
  P().Add_AccountExp(295);
  EXPECT_EQ(P().Get_AccountExp(), 295);
  // 295 + 1000 would be 1295, but adding clamps the sum to the last threshold, 300, so no surplus
  // is stored.
  P().Add_AccountExp(1000);
  EXPECT_EQ(P().Get_AccountExp(), 300);
  EXPECT_EQ(P().Get_AccountLevel(), 30);
  // The stamina cap grows by one per account level from 50 at level 0, so level 30 gives 50 + 30 =
  // 80.
  EXPECT_EQ(P().Get_Max_Stamima(), 80);
}

// Puts one currency's calls behind a common shape, so that a single test body can check the same
// spending rules for gold, rainbow jelly and stamina. A new currency with these rules needs only
// another row in the table below.
struct Currency {
  const char* name;
  std::function<void(Player&, int)> add;
  std::function<bool(Player&, int)> minus;
  // The first is the balance the player can spend. The second is the lifetime amount spent, which
  // grows on a successful spend and not on an add.
  std::function<int(const Player&)> held, total;
  // Codes of the quests that a spend of this currency advances, in the order in which the quest
  // window is told about them.
  int quests[3];
  int achievement;
};

// Gold must stay the first row: tests that take index 0 also spell out its quest codes 3, 103 and
// 203 and its achievement code 2.
const Currency kCurrencies[] = {
    {"gold", [](Player& p, int n) { p.Add_Gold(n); }, [](Player& p, int n) { return p.Minus_Gold(n); },
     [](const Player& p) { return p.Get_Gold(); }, [](const Player& p) { return p.Get_AccumulateGold(); },
     {3, 103, 203}, 2},
    {"rainbow jelly", [](Player& p, int n) { p.Add_RainbowJelly(n); },
     [](Player& p, int n) { return p.Minus_RainbowJelly(n); }, [](const Player& p) { return p.Get_RainbowJelly(); },
     [](const Player& p) { return p.Get_AccumulateRBJ(); }, {4, 104, 204}, 3},
    {"stamina", [](Player& p, int n) { p.Add_Stamina(n); }, [](Player& p, int n) { return p.Minus_Stamina(n); },
     [](const Player& p) { return p.Get_Stamina(); }, [](const Player& p) { return p.Get_AccumulateStamina(); },
     {1, 101, 201}, 1},
};

// Progress is counted only for quests and achievements the player holds, so a test that expects a
// spend to count, or to be refused without counting, must call this first. Otherwise a progress
// check would have no entry to look up.
void HoldHooks(Player& p, const Currency& c) {
  for (int code : c.quests) {
    Quest_Info quest;
    quest.Set_Code(code);
    p.Add_Quest(quest);
  }
  Achievement_Info achievement;
  achievement.Set_Code(c.achievement);
  p.Add_Achievement(achievement);
}

TEST_F(PlayerTest, ASpendOneUnitShortIsRefusedWithNoHookAndNoSave) {
  for (const Currency& c : kCurrencies) {
    // Each currency starts from a reset engine, so the chart, the window and the held quests are
    // set up again after it. The save list belongs to the fixture's server and is cleared
    // separately, or a save from the previous currency would be counted here.
    engine::Engine::Reset();
    server_.saves.clear();
    SetAccountLevelChart();
    hgtest::RecordingQuestWindow* window = Make<hgtest::RecordingQuestWindow>();
    HoldHooks(P(), c);
    c.add(P(), 7);
    // 8 against a balance of 7 must fail as a whole: no partial spend, and the total, the quest
    // progress, the window and the saves stay untouched.
    EXPECT_FALSE(c.minus(P(), 8)) << c.name;
    EXPECT_EQ(c.held(P()), 7) << c.name;
    EXPECT_EQ(c.total(P()), 0) << c.name;
    EXPECT_EQ(P().Find_Quest(c.quests[0])->Get_Progress(), 0) << c.name;
    EXPECT_TRUE(window->quests.empty()) << c.name;
    EXPECT_TRUE(Saves().empty()) << c.name;

    // Spending the exact balance is allowed. The 7 units leave the balance at 0 and move into the
    // lifetime total.
    EXPECT_TRUE(c.minus(P(), 7)) << c.name;
    EXPECT_EQ(c.held(P()), 0) << c.name;
    EXPECT_EQ(c.total(P()), 7) << c.name;
  }
}

TEST_F(PlayerTest, ANegativeSpendIsRefusedAndChangesNothing) {
  for (const Currency& c : kCurrencies) {
    engine::Engine::Reset();
    server_.saves.clear();
    SetAccountLevelChart();
    HoldHooks(P(), c);
    c.add(P(), 7);
    // A balance check alone would let this through, since 7 is more than -50. Subtracting -50
    // would then raise the balance to 57 and take the total down to -50, so the sign has to be
    // tested as well.
    EXPECT_FALSE(c.minus(P(), -50)) << c.name;
    EXPECT_EQ(c.held(P()), 7) << c.name;
    EXPECT_EQ(c.total(P()), 0) << c.name;
    EXPECT_EQ(P().Find_Quest(c.quests[0])->Get_Progress(), 0) << c.name;
    EXPECT_TRUE(Saves().empty()) << c.name;
  }
  // Reinforce stones take a kind as an extra argument and so do not fit the currency table, but
  // they follow the same rule.
  P().Add_ReinforceStone(Player::eReinforceStone::E_RELIC, 3);
  EXPECT_FALSE(P().Minus_ReinforceStone(Player::eReinforceStone::E_RELIC, -50));
  EXPECT_EQ(P().Get_ReinforceStone(Player::eReinforceStone::E_RELIC), 3);
  EXPECT_EQ(P().Get_AccumulateReinforceStone(Player::eReinforceStone::E_RELIC), 0);
}

TEST_F(PlayerTest, CountersThatAddStopAtTheTopInsteadOfWrapping) {
  constexpr int kTop = std::numeric_limits<int>::max();
  for (const Currency& c : kCurrencies) {
    engine::Engine::Reset();
    SetAccountLevelChart();
    // The sum would pass the int limit by 9, and signed overflow is undefined behaviour, so the
    // add has to stop at the limit. Stamina can share this loop because adding it is not held to
    // the refill cap.
    c.add(P(), kTop - 1);
    c.add(P(), 10);
    EXPECT_EQ(c.held(P()), kTop) << c.name;
    // The first full spend brings the lifetime total to the limit and the second would double it.
    // The second must still succeed: a total that is already full does not block spending.
    ASSERT_TRUE(c.minus(P(), kTop)) << c.name;
    c.add(P(), kTop);
    ASSERT_TRUE(c.minus(P(), kTop)) << c.name;
    EXPECT_EQ(c.total(P()), kTop) << c.name;  // the lifetime total
  }
  P().Add_ReinforceStone(Player::eReinforceStone::E_RUNE, kTop);
  P().Add_ReinforceStone(Player::eReinforceStone::E_RUNE, kTop);
  EXPECT_EQ(P().Get_ReinforceStone(Player::eReinforceStone::E_RUNE), kTop);
  ASSERT_TRUE(P().Minus_ReinforceStone(Player::eReinforceStone::E_RUNE, kTop));
  P().Add_ReinforceStone(Player::eReinforceStone::E_RUNE, kTop);
  ASSERT_TRUE(P().Minus_ReinforceStone(Player::eReinforceStone::E_RUNE, kTop));
  EXPECT_EQ(P().Get_AccumulateReinforceStone(Player::eReinforceStone::E_RUNE), kTop);

  // Experience has a lower ceiling than the int limit. The add ends at the top level's threshold,
  // 300 with this chart, and not at kTop.
  P().Set_AccountExp(kTop - 5);
  P().Add_AccountExp(100);  // no wrap below zero: the top level's threshold
  EXPECT_EQ(P().Get_AccountExp(), P().Get_AccountMaxExpForMaxLevel());
  P().Add_TotalGachaCount(Player::eGachaType::E_CARD, kTop);
  P().Add_TotalGachaCount(Player::eGachaType::E_CARD, 1);
  EXPECT_EQ(P().Get_TotalGachaCount(Player::eGachaType::E_CARD), kTop);
  Quest_Info quest;
  quest.Set_Progress(kTop);
  quest.Add_Progress(1);
  EXPECT_EQ(quest.Get_Progress(), kTop);
}

TEST_F(PlayerTest, ASpendCountsItsQuestsAndAchievementOnceAndAsksOneQuestSave) {
  for (const Currency& c : kCurrencies) {
    engine::Engine::Reset();
    server_.saves.clear();
    SetAccountLevelChart();
    // The chart gives the achievement a top level of 3. The progress hook compares the held level
    // with it and counts only below it.
    ChartManager::Instance().SetChart("Achievement_Info", hgtest::MakeChart({{{"Code", std::to_string(c.achievement)},
                                                                            {"Max", "3"}}}));
    hgtest::RecordingQuestWindow* window = Make<hgtest::RecordingQuestWindow>();
    HoldHooks(P(), c);
    c.add(P(), 20);
    ASSERT_TRUE(c.minus(P(), 5)) << c.name;
    // Progress grows by the amount spent, 5, and not by one per spend.
    for (int code : c.quests) EXPECT_EQ(P().Find_Quest(code)->Get_Progress(), 5) << c.name << " quest " << code;
    EXPECT_EQ(P().Find_Achievement(c.achievement)->Get_Progress(), 5) << c.name;
    EXPECT_EQ(window->quests, std::vector<int>(std::begin(c.quests), std::end(c.quests))) << c.name;
    EXPECT_EQ(window->achievements, std::vector<int>{c.achievement}) << c.name;
    // Three quests and one achievement advance, yet the spend asks for one save. Saving from
    // within each progress update would show up here as several entries.
    EXPECT_EQ(Saves(), std::vector<std::string>{"SaveTime/Quest"}) << c.name;
  }
}

TEST_F(PlayerTest, HooksSkipTakenQuestsTopLevelAchievementsAndUnheldCodes) {
  ChartManager::Instance().SetChart("Achievement_Info", hgtest::MakeChart({{{"Code", "2"}, {"Max", "3"}}}));
  HoldHooks(P(), kCurrencies[0]);
  // Quests already completed no longer count. With the achievement at its top level too, the spend
  // below changes no progress, and so there is nothing to save.
  for (int code : {3, 103, 203}) P().Find_Quest(code)->Complete();
  P().Find_Achievement(2)->Set_Level(3);
  P().Add_Gold(10);
  ASSERT_TRUE(P().Minus_Gold(4));
  EXPECT_EQ(P().Find_Quest(3)->Get_Progress(), 0);
  EXPECT_EQ(P().Find_Achievement(2)->Get_Progress(), 0);
  EXPECT_TRUE(Saves().empty());

  // The result says whether progress was counted, not how much: a code the player does not hold
  // and an amount of 0 give 0, while an amount of 1000 gives 1.
  EXPECT_EQ(P().Add_Quest_Progress(999, 1), 0);
  EXPECT_EQ(P().Add_Achievement_Progress(999, 1), 0);
  // Level 2 is below the chart's Max of 3, so the achievement counts again.
  P().Find_Achievement(2)->Set_Level(2);
  EXPECT_EQ(P().Add_Achievement_Progress(2, 0), 0);
  EXPECT_EQ(P().Add_Achievement_Progress(2, 1000), 1);
  EXPECT_EQ(P().Find_Achievement(2)->Get_Progress(), 1000);  // progress itself is not capped
}

TEST_F(PlayerTest, DuringTheTutorialSpendingCountsNoProgressAndAsksNoSave) {
  Make<hgtest::RunningTutorial>();
  for (const Currency& c : kCurrencies) {
    // No reset is needed between currencies here: their quest and achievement codes do not
    // overlap, so one player can hold all of them.
    HoldHooks(P(), c);
    c.add(P(), 10);
    EXPECT_TRUE(c.minus(P(), 3)) << c.name;
    EXPECT_EQ(P().Find_Quest(c.quests[1])->Get_Progress(), 0) << c.name;
    EXPECT_EQ(P().Find_Achievement(c.achievement)->Get_Progress(), 0) << c.name;
  }
  EXPECT_TRUE(Saves().empty());
}

TEST_F(PlayerTest, MoneyChangesRefreshTheLobbyTexts) {
  hgtest::RecordingLobby* lobby = Make<hgtest::RecordingLobby>();
  P().Add_Gold(5);
  P().Minus_Gold(2);
  P().Add_RainbowJelly(5);
  P().Add_Stamina(5);
  P().Minus_Stamina(1);
  // These are numbers of refreshes, not amounts. Gold and stamina changed twice, by an add and a
  // spend, and rainbow jelly once.
  EXPECT_EQ(lobby->gold, 2);
  EXPECT_EQ(lobby->rainbowJelly, 1);
  EXPECT_EQ(lobby->stamina, 2);
}

TEST_F(PlayerTest, ReinforceStonesSpendIntoTheirLifetimeTotalWithoutHooks) {
  HoldHooks(P(), kCurrencies[0]);
  P().Add_ReinforceStone(Player::eReinforceStone::E_RUNE, 5);
  EXPECT_FALSE(P().Minus_ReinforceStone(Player::eReinforceStone::E_RUNE, 6));
  EXPECT_TRUE(P().Minus_ReinforceStone(Player::eReinforceStone::E_RUNE, 5));
  EXPECT_EQ(P().Get_ReinforceStone(Player::eReinforceStone::E_RUNE), 0);
  EXPECT_EQ(P().Get_AccumulateReinforceStone(Player::eReinforceStone::E_RUNE), 5);
  // The lifetime total is kept per kind, so spending rune stones leaves the relic total at 0.
  EXPECT_EQ(P().Get_AccumulateReinforceStone(Player::eReinforceStone::E_RELIC), 0);
  EXPECT_TRUE(Saves().empty());
}

// ---------------- Stamina ----------------

class PlayerStaminaTest : public PlayerTestBase {
 protected:
  static constexpr float kHalf = 0.5f;  // exact in binary, so 120 frames are exactly 60 seconds
  void SetUp() override {
    PlayerTestBase::SetUp();
    P().Add_Stamina(50);  // the cap at level 0
    // The refill timer runs only while this flag is set. Adding 50 points first brings the player
    // to the cap, so the tests start with the full mark on.
    P().Set_IsTickTime_Stamina(true);
  }
};

TEST_F(PlayerStaminaTest, SpendingBelowTheCapRestartsAFullMinuteEachTime) {
  ASSERT_TRUE(P().Get_IsFullStamina());
  ASSERT_TRUE(P().Minus_Stamina(1));
  EXPECT_FALSE(P().Get_IsFullStamina());
  EXPECT_EQ(P().Get_RemainTime_FillStamina(), 60.0f);
  // 60 frames of half a second are 30 seconds, which leaves 30 of the 60. The next spend throws
  // that half minute away and starts again at 60.
  Frames(60, kHalf);
  EXPECT_EQ(P().Get_RemainTime_FillStamina(), 30.0f);
  ASSERT_TRUE(P().Minus_Stamina(1));
  EXPECT_EQ(P().Get_RemainTime_FillStamina(), 60.0f);
}

TEST_F(PlayerStaminaTest, RefillAddsOnePointPerRealMinuteUntilFullAndSavesMoneyWithoutTheSaveTime) {
  engine::Time::setTimeScale(0.0f);  // a paused battle does not stop the refill
  P().Minus_Stamina(2);
  // 119 half-second frames make 59.5 seconds, just short of a point. The next frame completes the
  // minute.
  Frames(119, kHalf);
  EXPECT_EQ(P().Get_Stamina(), 48);
  Frames(1, kHalf);
  EXPECT_EQ(P().Get_Stamina(), 49);
  EXPECT_EQ(Saves(), std::vector<std::string>{"Money"});
  Frames(120, kHalf);
  EXPECT_EQ(P().Get_Stamina(), 50);
  EXPECT_TRUE(P().Get_IsFullStamina());
  // Two more minutes at the cap add neither a point nor a save, so the two saves are those of the
  // two refilled points.
  Frames(240, kHalf);
  EXPECT_EQ(P().Get_Stamina(), 50);
  EXPECT_EQ(Saves().size(), 2u);
}

TEST_F(PlayerStaminaTest, ALongFrameAddsOnePointOnly) {
  P().Minus_Stamina(5);
  // The frame spans eight whole minutes, but the tick gives one point, 45 to 46, and restarts at a
  // full 60 seconds, dropping the excess. Longer absences go through GapTime_Stamina instead.
  Frames(1, 500.0f);
  EXPECT_EQ(P().Get_Stamina(), 46);
  EXPECT_EQ(P().Get_RemainTime_FillStamina(), 60.0f);
}

TEST_F(PlayerStaminaTest, NoRefillBeforeTheDayClockEnablesIt) {
  P().Set_IsTickTime_Stamina(false);
  P().Minus_Stamina(1);
  Frames(240, kHalf);
  EXPECT_EQ(P().Get_Stamina(), 49);
}

TEST_F(PlayerStaminaTest, OfflineCatchUpAddsWholeMinutesUpToTheCapAndKeepsTheRemainder) {
  struct Case {
    // The inputs are the points missing below the cap and the seconds away. For 125 seconds, two
    // whole minutes give up to two points and the 5 seconds over leave 55 on the timer, even when
    // one point already fills the stamina. The largest int is 7 seconds past a whole minute, hence
    // 53.
    int below, gap, added;
    float timer;
  } cases[] = {{2, 125, 2, 55.0f}, {1, 125, 1, 55.0f}, {3, 59, 0, 1.0f}, {3, 0, 0, 60.0f}, {3, 2147483647, 3, 53.0f}};
  for (const Case& c : cases) {
    P().m_nStamina = 50 - c.below;
    P().m_isFull_Stamina = false;
    // The timer is set from the gap alone, not from what was left before: a gap of 0 gives 60
    // although the case before it ended at 1.
    P().GapTime_Stamina(c.gap);
    EXPECT_EQ(P().Get_Stamina(), 50 - c.below + c.added) << "gap " << c.gap;
    EXPECT_EQ(P().Get_RemainTime_FillStamina(), c.timer) << "gap " << c.gap;
  }
}

TEST_F(PlayerStaminaTest, StaminaGrantedAboveTheCapIsKeptAndNotRefilled) {
  P().Add_Stamina(10);
  EXPECT_EQ(P().Get_Stamina(), 60);
  // Ten minutes away must neither add points nor cut the 60 back to the cap of 50.
  P().GapTime_Stamina(600);
  EXPECT_EQ(P().Get_Stamina(), 60);
  Frames(240, kHalf);
  EXPECT_EQ(P().Get_Stamina(), 60);
  ASSERT_TRUE(P().Minus_Stamina(10));
  EXPECT_TRUE(P().Get_IsFullStamina());  // still at the cap: no refill starts
  ASSERT_TRUE(P().Minus_Stamina(1));
  EXPECT_FALSE(P().Get_IsFullStamina());
}

TEST_F(PlayerStaminaTest, StaminaAtTheCapWithoutTheFullMarkIsNotLiftedPastIt) {
  P().m_isFull_Stamina = false;  // as loaded before the account level was known
  // The tick has to compare the stamina with the cap before adding. Relying on the mark alone
  // would give 51 after the first minute. Here it only sets the mark, and with no point added
  // there is no save.
  Frames(240, kHalf);
  EXPECT_EQ(P().Get_Stamina(), 50);
  EXPECT_TRUE(P().Get_IsFullStamina());
  EXPECT_TRUE(Saves().empty());
}

TEST_F(PlayerStaminaTest, ARisenCapRestartsTheRefillOfAFullMark) {
  P().Set_IsTickTime_Stamina(false);
  P().Check_Fill_Stamina();
  EXPECT_TRUE(P().Get_IsFullStamina());  // still at the cap: nothing
  P().Add_AccountExp(20);                // level 2: cap 52
  // The full mark was earned at a cap of 50 and is out of date at 52. This call compares the
  // stamina with the current cap, clears the mark, starts a full minute and turns the ticking back
  // on.
  P().Check_Fill_Stamina();
  EXPECT_FALSE(P().Get_IsFullStamina());
  EXPECT_TRUE(P().Get_IsTickTime_Stamina());
  EXPECT_EQ(P().Get_RemainTime_FillStamina(), 60.0f);
}

}  // namespace
