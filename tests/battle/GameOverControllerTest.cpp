// The battle result's rules: experience, rewards, stage progress, the next-stage table, the buttons'
// stamina, the log record, the save and the analytics that follow it.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/GameOver_RewardItem.h"
#include "battle/GameOverFixture.h"
#include "core/data/ItemCodeManager.h"
#include "engine/Random.h"

namespace hgtest {
namespace {

int CountOf(const std::vector<std::string>& names, const std::string& name) {
  return static_cast<int>(std::count(names.begin(), names.end(), name));
}

TEST_F(GameOverTest, AVictoryGrantsTheVictoryRangesAndRewardsLogsThemAndSavesEverySection) {
  ASSERT_TRUE(Finish(true, 0, 1, 3, 100));
  EXPECT_EQ(P().Get_AccountExp(), 12);
  EXPECT_EQ(P().Get_CommanderOfCode(0)->Get_Exp(), 7);
  EXPECT_EQ(P().Get_Gold(), 100);
  // The draws pick ants at random, so the pieces are summed over all of them.
  int pieces = 0;
  for (auto [code, grade] : kAnts) pieces += Pieces(code);
  EXPECT_EQ(pieces, 2);  // "CARD,2,2": two draws of one piece, grade 0 only
  EXPECT_EQ(ShownRewards().size(), 3u);
  // A single save request names all the sections, joined by slashes.
  EXPECT_EQ(link.saves, std::vector<std::string>{"SaveTime/Base/Money/Ant/Box/Battle/Commander/Quest"});
  ASSERT_EQ(link.logs.size(), 1u);
  EXPECT_EQ(link.logs[0].first, "Gameover_Stage");
  // The log counts stages from 1, so main 0, sub 1 reads "1 - 2", while the analytics events use
  // "0-1". Stamina is logged as text, the gold and experience as numbers.
  EXPECT_EQ(link.logs[0].second, (nlohmann::json{{"Stage", "1 - 2"},
                                                 {"Use Stamina", "5"},
                                                 {"Play Time", 100},
                                                 {"Use Commander", 0},
                                                 {"Total Gold", 100},
                                                 {"Get Account Exp", 12},
                                                 {"Prev Account Exp", 0},
                                                 {"Get Commander Exp", 7},
                                                 {"Prev Commander Exp", 0},
                                                 {"IsWin", true}}));
  EXPECT_EQ(TextOf("EarnGold"), "100");
  EXPECT_EQ(TextOf("Account/Gain"), "+ 12");
}

TEST_F(GameOverTest, ADefeatEarnsOnlyOnceItClearedTheFailRewardWaves) {
  struct Case {
    int clearWave;
    bool isQuit;
    int accountExp, commanderExp, gold;
    size_t entries;
  };
  // "Fail_Reward_Wave" is 2: the defeat ranges are 4 and 3, the defeat list 40 gold and one card draw.
  for (const Case& c : {Case{1, false, 0, 0, 0, 0}, Case{2, false, 4, 3, 40, 2}, Case{2, true, 4, 3, 40, 2}}) {
    SCOPED_TRACE(c.clearWave);
    // The player's data outlives Rebuild, so whatever an earlier case granted has to be taken back
    // here.
    P().Set_AccountExp(0);
    P().Get_CommanderOfCode(0)->m_nExp = 0;
    P().Minus_Gold(P().Get_Gold());
    Rebuild();
    ASSERT_TRUE(Finish(false, 0, 0, c.clearWave, 50, c.isQuit));
    EXPECT_EQ(P().Get_AccountExp(), c.accountExp);
    EXPECT_EQ(P().Get_CommanderOfCode(0)->Get_Exp(), c.commanderExp);
    EXPECT_EQ(P().Get_Gold(), c.gold);
    EXPECT_EQ(ShownRewards().size(), c.entries);
    // A defeat leaves a stage record behind whose clear count stays 0.
    EXPECT_EQ(P().Get_StageInfo(0)->Get_ClearCount(0), 0);
  }
}

TEST_F(GameOverTest, ATutorialVictoryGrantsItsFixedRewardsRaisesTheTutorialAndSavesOnlyBaseAndMoney) {
  result->gameObject()->AddComponent<ResultTutorial>();
  P().Set_Tutorial_Level(0);
  ASSERT_TRUE(Finish(true, 0, 0, 3, 80));
  EXPECT_EQ(P().Get_RainbowJelly(), 1000);
  EXPECT_EQ(P().Get_Gold(), 10000);
  // The ordinary rewards are bypassed: no experience, no stage record and no play time, although
  // the battle lasted 80 s.
  EXPECT_EQ(P().Get_AccountExp(), 0);
  EXPECT_EQ(P().Get_CommanderOfCode(0)->Get_Exp(), 0);
  EXPECT_EQ(P().Get_StageInfo(0), nullptr);
  EXPECT_EQ(P().Get_PlayTime(), 0);
  EXPECT_EQ(P().Get_Tutorial_Level(), 1);
  EXPECT_EQ(link.saves, std::vector<std::string>{"SaveTime/Base/Money"});
  ASSERT_EQ(link.logs.size(), 1u);
  EXPECT_EQ(link.logs[0].first, "Success_Tutorial");
  EXPECT_EQ(link.logs[0].second, (nlohmann::json{{"Total Gold", 10000}, {"Total RBJ", 1000}}));
  EXPECT_TRUE(analytics.Recorded().empty());
  EXPECT_EQ(ShownRewards().size(), 1u);  // the rainbow jelly; the gold has no entry
  EXPECT_EQ(TextOf("PlayTime"), "00");
  EXPECT_FALSE(Shown("Button_Retry"));
  EXPECT_FALSE(Shown("Button_NextStage"));
  EXPECT_FALSE(Shown("Button_MoreInformation"));
  EXPECT_TRUE(Shown("Button_Home"));
}

TEST_F(GameOverTest, AnalyticsFollowTheSaveAndTheWaitPanelClosesWhenItCompletes) {
  // Stops with the save requested but not completed, the window in which the wait panel must be up
  // and the home button locked.
  ASSERT_TRUE(RunToSave(true, 0, 1));
  EXPECT_TRUE(hub->m_waitPanel->activeSelf());
  EXPECT_FALSE(result->m_homeButton->interactable);
  const std::vector<std::string> before = EventNames();
  EXPECT_EQ(CountOf(before, "stage"), 0);
  EXPECT_EQ(CountOf(before, "currency get"), 0);
  EXPECT_EQ(CountOf(before, "item play"), 0);
  // The number of events already recorded when the save was requested. The events sent on
  // completion start at this index, whatever came before.
  const size_t atSave = link.eventsAtSave.at(0);
  // However the save ended, its completion runs: the panel closes and the way on opens.
  link.CompleteSaves();
  EXPECT_FALSE(hub->m_waitPanel->activeSelf());
  EXPECT_TRUE(result->m_homeButton->interactable);
  EXPECT_FALSE(UtilManager::Instance().Get_IsEscape());
  const std::vector<nlohmann::json> events = analytics.Recorded();
  ASSERT_EQ(events.size(), atSave + 4);  // stage, commander, tower, gold
  EXPECT_EQ(events[atSave]["event"], "stage");
  EXPECT_EQ(events[atSave]["values"], (nlohmann::json{"test-player", "Meadow", "E_STAGE", "0-1", nullptr,
                                                      static_cast<int>(platform::StageStatus::Win), 100,
                                                      static_cast<int>(platform::AutoCombat::NotPresent)}));
  EXPECT_EQ(events[atSave + 1]["values"][1], "Commander_0");
  EXPECT_EQ(events[atSave + 2]["values"][1], "Tower_7");
  EXPECT_EQ(events[atSave + 3]["values"][1], "Gold");
  EXPECT_EQ(events[atSave + 3]["values"][2], 100);
}

TEST_F(GameOverTest, AVictoryKeepsTheFasterBestTimeAndEveryResultAddsItsPlayTime) {
  ASSERT_TRUE(Finish(true, 0, 0, 3, 90));
  // Kept across the Rebuild calls below, which leave the player's data in place; the accumulated
  // times depend on that too.
  Stage_Info* record = P().Get_StageInfo(0);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->Get_Best_PlayTime(0), 90);
  EXPECT_EQ(record->Get_Best_PlayTime_Commander(0), 0);
  struct Case {
    bool isWin;
    int playTime, commander, bestTime, bestCommander, accumulated;
  };
  // A slower win (120) and a faster defeat (30) both keep 90 and commander 0; only the faster win
  // (60) replaces the time, together with its commander. The accumulated time adds each result: 90
  // + 120 = 210, then 240, then 300.
  for (const Case& c : {Case{true, 120, 1, 90, 0, 210}, Case{false, 30, 1, 90, 0, 240}, Case{true, 60, 2, 60, 2, 300}}) {
    SCOPED_TRACE(c.playTime);
    Rebuild();
    Commander other;
    other.Init(c.commander, 0, 0, 0, std::nullopt, {});
    P().Add_Commander(other);
    result->GameOver_Stage(c.isWin, false, 0, 0, 3, c.playTime, c.commander, 7);
    ASSERT_TRUE(RunUntil([&] { return !link.saves.empty(); }));
    link.CompleteSaves();
    EXPECT_EQ(record->Get_Best_PlayTime(0), c.bestTime);
    EXPECT_EQ(record->Get_Best_PlayTime_Commander(0), c.bestCommander);
    EXPECT_EQ(record->Get_Accumulate_PlayTime(0), c.accumulated);
    EXPECT_EQ(P().Get_PlayTime(), c.accumulated);
  }
}

// One row of the next-stage table. A victory opens the following stage if there is one; a defeat
// opens it only if it has been cleared before. newStagePanel is expected only for the first clear
// of a main stage's last sub stage with another main stage after it. nextCost is left empty where
// the button stays locked, because the cost is then not checked.
struct NextStageCase {
  const char* name;
  bool isWin;
  int main, sub;
  std::vector<std::pair<int, int>> cleared;  // (main, sub) already cleared once
  bool enabled, newStagePanel;
  std::string nextCost;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures;
// without it the struct would be dumped as raw bytes. It has to stay in the namespace of
// NextStageCase.
void PrintTo(const NextStageCase& c, std::ostream* os) { *os << c.name; }

// Joins the shared result fixture to a parameter source, so GetParam works in TEST_P without the
// fixture's other tests needing parameters.
class GameOverNextStageTest : public GameOverTest, public ::testing::WithParamInterface<NextStageCase> {};

TEST_P(GameOverNextStageTest, TheNextStageButtonFollowsTheClearCounts) {
  const NextStageCase& c = GetParam();
  for (auto [main, sub] : c.cleared) {
    // A main stage has one record for all its sub stages, so it is added only when missing.
    if (!P().Get_StageInfo(main)) {
      Stage_Info record;
      record.Set_Stage(main);
      P().Add_StageInfo(record);
    }
    P().Get_StageInfo(main)->Set_ClearCount(sub, 1);
  }
  // An unplayed stage has no record before Finish, while afterwards one exists even for a defeat,
  // so only this read has to allow for null.
  const int before = P().Get_StageInfo(c.main) ? P().Get_StageInfo(c.main)->Get_ClearCount(c.sub) : 0;
  ASSERT_TRUE(Finish(c.isWin, c.main, c.sub));
  EXPECT_EQ(result->m_nextStageButton->interactable, c.enabled);
  EXPECT_EQ(Shown("Button_NextStage/Lock"), !c.enabled);
  EXPECT_EQ(Shown("Button_NextStage/CostGroup"), c.enabled);
  if (c.enabled) {
    // The cost belongs to the stage the button leads to: from main 0, sub 2 that is main 1, sub 0,
    // whose 1200 is shown as "1,200".
    EXPECT_EQ(TextOf("Button_NextStage/CostGroup/Cost"), c.nextCost);
  }
  EXPECT_EQ(Shown("NewStagePanel"), c.newStagePanel);
  if (c.newStagePanel) {
    EXPECT_EQ(result->m_newStageImage->sprite, "StagePreview__1");
  }
  EXPECT_EQ(P().Get_StageInfo(c.main)->Get_ClearCount(c.sub), before + (c.isWin ? 1 : 0));
}

// Two main stages of three sub stages; "Stamina" 3/5/7 and 1200/9/11.
INSTANTIATE_TEST_SUITE_P(
    Table, GameOverNextStageTest,
    ::testing::Values(
        NextStageCase{"FirstClearMidStage", true, 0, 0, {}, true, false, "5"},
        NextStageCase{"FirstClearLastSub", true, 0, 2, {}, true, true, "1,200"},
        NextStageCase{"FirstClearLastStage", true, 1, 2, {}, false, false, ""},
        NextStageCase{"RepeatClearLastSub", true, 0, 2, {{0, 2}}, true, false, "1,200"},
        NextStageCase{"RepeatClearLastStage", true, 1, 2, {{1, 2}}, false, false, ""},
        NextStageCase{"DefeatBeforeAClearedSub", false, 0, 0, {{0, 1}}, true, false, "5"},
        NextStageCase{"DefeatBeforeAnUnclearedSub", false, 0, 0, {}, false, false, ""},
        NextStageCase{"DefeatBeforeAClearedMain", false, 0, 2, {{1, 0}}, true, false, "1,200"},
        NextStageCase{"DefeatOnTheLastMainBeforeAClearedSub", false, 1, 0, {{1, 1}}, true, false, "9"},
        NextStageCase{"DefeatOnTheLastStage", false, 1, 2, {{1, 2}}, false, false, ""}),
    [](const ::testing::TestParamInfo<NextStageCase>& info) { return std::string(info.param.name); });

TEST_F(GameOverTest, RetryAndNextStageTakeTheStaminaSaveMoneyAndThenLoadTheBattle) {
  ASSERT_TRUE(Finish(true, 0, 0));
  EXPECT_EQ(TextOf("Button_Retry/Cost"), "3");
  // Leaves exactly 4, enough for the retry's 3 and too little for the next stage's 5.
  P().Minus_Stamina(P().Get_Stamina() - 4);
  // Drops the result's own save, so the list holds only what the buttons request.
  link.saves.clear();
  // 5 for the next stage is more than the 4 held: refused with the toast, nothing changes.
  ASSERT_TRUE(engine::UI::Click(std::string(kPanel) + "Button_NextStage"));
  EXPECT_EQ(P().Get_Stamina(), 4);
  EXPECT_TRUE(link.saves.empty());
  EXPECT_EQ(SceneLoadManager::Instance().Get_SceneName(), "");
  ASSERT_FALSE(NoticeController::Instance()->m_listNoticeObj.empty());
  EXPECT_EQ(NoticeController::Instance()->m_listNoticeObj.back()->m_sNoticeText->text, "text 158");
  // The retry's 3 can be paid: the battle loads only once "Money" is saved.
  ASSERT_TRUE(engine::UI::Click(std::string(kPanel) + "Button_Retry"));
  EXPECT_EQ(P().Get_Stamina(), 1);
  EXPECT_EQ(link.saves, std::vector<std::string>{"SaveTime/Money"});
  EXPECT_EQ(SceneLoadManager::Instance().Get_SceneName(), "");
  link.CompleteSaves();
  EXPECT_EQ(SceneLoadManager::Instance().Get_SceneName(), "Game");
  EXPECT_EQ(SceneMoveDataManager::Get_MainStage(), 0);
  EXPECT_EQ(SceneMoveDataManager::Get_SubStage(), 0);
  const nlohmann::json use = analytics.Recorded().back();
  EXPECT_EQ(use["values"], (nlohmann::json{"test-player", "Stamina", 3, 1, static_cast<int>(platform::ReferenceKind::Stages),
                                           "E_STAGE", "0-0"}));
}

TEST_F(GameOverTest, TheNextStageButtonHandsTheNextStageOver) {
  ASSERT_TRUE(Finish(true, 0, 2));
  // The next stage, main 1 sub 0, costs 1200, so this makes sure it can be paid.
  P().Add_Stamina(2000);
  // The first clear of the last sub stage opens the new-stage panel, which is confirmed before the
  // next-stage button is used.
  ASSERT_TRUE(engine::UI::Click(std::string(kPanel) + "NewStagePanel/Button_NewStage_Confirm"));
  ASSERT_TRUE(engine::UI::Click(std::string(kPanel) + "Button_NextStage"));
  link.CompleteSaves();
  EXPECT_EQ(SceneMoveDataManager::Get_MainStage(), 1);
  EXPECT_EQ(SceneMoveDataManager::Get_SubStage(), 0);
  EXPECT_EQ(SceneLoadManager::Instance().Get_SceneName(), "Game");
}

TEST_F(GameOverTest, RewardListsExpandTheirCardEntryIntoDrawsAndKeepTheRestInOrder) {
  struct Case {
    const char* list;
    // Bounds on the number of draws. The field rest is the list without its card entries, in the
    // order expected after the draws.
    int minCards, maxCards;
    std::vector<std::string> rest;
  };
  for (const Case& c : {Case{"GOLD,100,150/CARD,2,4/BOX,1", 2, 4, {"GOLD,100,150", "BOX,1"}},
                        Case{"CARD,0,0/RBJ,5", 0, 0, {"RBJ,5"}},
                        Case{"GOLD,1,1/RBJ,2", 0, 0, {"GOLD,1,1", "RBJ,2"}},  // no card entry: no draws
                        Case{"CARD,x/CARD,3,3", 0, 0, {}},                    // only the first card entry counts
                        Case{"", 0, 0, {}}}) {
    SCOPED_TRACE(c.list);
    // Several seeds vary the roll within its range, and each list must keep its bounds for all of
    // them.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
      engine::Random::InitState(seed);
      const std::vector<std::string> entries = GameOverController::Expand_RewardList(c.list);
      // The draws come first, so what exceeds rest is their number. If entries are missing, the
      // unsigned difference wraps and the cast makes it negative; the lower bound then fails and
      // std::max below keeps the iterator inside the vector.
      const auto cards = static_cast<int>(entries.size() - c.rest.size());
      EXPECT_GE(cards, c.minCards);
      EXPECT_LE(cards, c.maxCards);
      EXPECT_EQ(std::vector<std::string>(entries.begin() + std::max(cards, 0), entries.end()), c.rest);
    }
  }
  EXPECT_EQ(GameOverController::Get_StringToRewardItem("BOX"), GameOverController::eRewardItem::E_BOX);
  // A name that matches no item falls back to gold.
  EXPECT_EQ(GameOverController::Get_StringToRewardItem("gem"), GameOverController::eRewardItem::E_GOLD);
}

TEST_F(GameOverTest, AFullBoxStorageDropsTheBoxEntryAndKeepsTheOthers) {
  SetChart("Stage_0_Info", {StageRow("3", "GOLD,100,100/BOX,2")});
  // Ten boxes fill the storage, so the chart's box has no place.
  for (int uuid = 0; uuid < 10; ++uuid) P().Add_Box(std::make_unique<TestBox>(uuid, false, false));
  ASSERT_TRUE(Finish(true));
  EXPECT_EQ(P().Get_Box_Num(), 10);
  ASSERT_EQ(ShownRewards().size(), 1u);
  EXPECT_EQ(ShownRewards()[0]->m_eRewardItem, GameOverController::eRewardItem::E_GOLD);
  EXPECT_EQ(P().Get_Gold(), 100);
}

TEST_F(GameOverTest, ANegativeCurrencyEntryIsDroppedAndTheOthersAreGranted) {
  SetChart("Stage_0_Info", {StageRow("3", "GOLD,-100,-100/RBJ,-5/RBJ,7")});
  // A starting balance makes a wrongly applied negative amount show: 50 must stay 50.
  P().Add_Gold(50);
  ASSERT_TRUE(Finish(true));
  EXPECT_EQ(P().Get_Gold(), 50);
  // The two RBJ entries are judged separately: -5 is dropped and 7 granted, so the sum is 7 and
  // not 2.
  EXPECT_EQ(P().Get_RainbowJelly(), 7);
  ASSERT_EQ(ShownRewards().size(), 1u);
  EXPECT_EQ(ShownRewards()[0]->m_eRewardItem, GameOverController::eRewardItem::E_RBJ);
}

TEST_F(GameOverTest, ABoxEntryStoresABoxOfItsLevelAndTheRowsGrade) {
  SetChart("Stage_0_Info", {StageRow("3", "BOX,2")});
  ASSERT_TRUE(Finish(true));
  ASSERT_EQ(P().Get_Box_Num(), 1);
  const Box_Base* box = P().Get_Box_Dictionary().begin()->second.get();
  EXPECT_EQ(box->Get_Level(), 2);
  // The entry's number is the level; the grade comes from the row's odds, where grade 0 has 0 and
  // grade 1 has 100.
  EXPECT_EQ(box->Get_Grade(), 1);  // "0/100"
  ASSERT_EQ(ShownRewards().size(), 1u);
  EXPECT_EQ(ShownRewards()[0]->m_itemImage->sprite, "Box_1");
  EXPECT_EQ(ShownRewards()[0]->m_cornerText->text, "Lv.2");
  const std::vector<std::string> names = EventNames();
  EXPECT_EQ(CountOf(names, "item get"), 1);
}

TEST_F(GameOverTest, ACardDrawOfATopLevelAntGivesItsGoldInstead) {
  // The chart's draws are of grade 0 only, so with the ants of that grade at their top level both
  // draws must turn into gold.
  MaxOutGrade(0);
  ASSERT_TRUE(Finish(true));
  EXPECT_EQ(P().Get_Gold(), 100 + 2 * kReturnGold[0]);
  // The earned total includes the converted draws, not only the chart's 100.
  EXPECT_EQ(result->m_nTotalEarnGold, 100 + 2 * kReturnGold[0]);
  for (GameOver_RewardItem* item : ShownRewards()) EXPECT_EQ(item->m_itemImage->sprite, "Gold");
}

TEST(GameOverExpTest, TheSubscriptionAddsHalfTheAmountRoundedDown) {
  struct Case {
    int amount;
    bool subscribed;
    int total;
    // The bonus is left out when it rounds down to nothing: 1 halves to 0 and reads "+ 1", while 3
    // gives 1 and reads "+ 3(+1)".
    std::string text;
  };
  for (const Case& c : {Case{1, true, 1, "+ 1"}, Case{3, true, 4, "+ 3(+1)"}, Case{10, true, 15, "+ 10(+5)"},
                        Case{10, false, 10, "+ 10"}, Case{0, true, 0, "+ 0"}}) {
    const GameOverController::stExpGain gain = GameOverController::Add_SubscribeBonus(c.amount, c.subscribed);
    EXPECT_EQ(gain.Total(), c.total) << c.amount;
    EXPECT_EQ(GameOverController::Get_GainText(gain), c.text);
  }
  // Part 1 is the victory range, part 0 the defeat range; a missing part gives nothing.
  EXPECT_EQ(GameOverController::Roll_Exp("4,4/12,12", true), 12);
  // The two ends of each range are equal, so the roll has a fixed outcome.
  EXPECT_EQ(GameOverController::Roll_Exp("4,4/12,12", false), 4);
  EXPECT_EQ(GameOverController::Roll_Exp("4,4", true), 0);
  EXPECT_EQ(GameOverController::Roll_Exp("", false), 0);
}

}  // namespace
}  // namespace hgtest
