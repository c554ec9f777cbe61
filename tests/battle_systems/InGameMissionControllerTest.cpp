// Battle missions: the opening mission, rewards growing every five waves, the four counting rules, the
// success and its reward, and missions that finish while the live missions are walked.
#include "battle_systems/InGameMissionController.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/GameManager.h"
#include "battle/GetItemController.h"
#include "battle/MoneyController.h"
#include "battle_systems/InGameMissionObject.h"
#include "battle_systems/InGameMissionScreen.h"
#include "core/data/ChartManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/player/TimeManager.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/ItemCodeManagerFixture.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/RecordingServerLink.h"

namespace {

using Kind = GetItemController::eItemType;

struct RecFeed : GetItemController {
  std::vector<std::pair<Kind, std::string>> notices;
  void Add_GetItemNotice(Kind kind, const std::string& data) override { notices.emplace_back(kind, data); }
};
struct RecMoney : MoneyController {
  std::vector<int> redJelly, jellyPieces;
  void Add_RedJelly(int n) override {
    redJelly.push_back(n);
    MoneyController::Add_RedJelly(n);
  }
  void Add_JellyPiece(int n) override {
    jellyPieces.push_back(n);
    MoneyController::Add_JellyPiece(n);
  }
};

/// One chart row; the rows a test does not name can never be picked.
struct MissionRow {
  int minWave = 0, maxWave = 99, objective = 3;
  std::string redJelly = "10/20";
  int jellyPieces = 2;
};

class MissionTest : public hgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Random::InitState(engine::Random::kDefaultSeed);
    TimeManager::Set_TimeScale(1.0f);
    LanguageManager::m_nNationCode = 1;
    LanguageManager::m_dicLanguage["Eng"][3056] = "Mission complete!";
    LanguageManager::m_dicLanguage["Eng"][3057] = "A new mission!";
    ChartManager::Instance().SetChart("Achievement_Info", hgtest::MakeChart({{{"Code", "109"}, {"Max", "10"}}}));
    Achievement_Info achievement;
    achievement.Set_Code(109);
    Player::Instance().Add_Achievement(achievement);
    engine::Object* root = engine::Object::Create("GameManager");
    hub = root->AddComponent<GameManager>();
    hub->m_moneyController = money = root->AddComponent<RecMoney>();
    feed = root->AddComponent<RecFeed>();
    hub->m_missionController = missions = Build_MissionScreen();
  }
  void TearDown() override {
    TimeManager::Set_TimeScale(1.0f);
    EngineTest::TearDown();
  }

  void SetChart(const std::map<int, MissionRow>& named) {
    std::vector<hgtest::ChartRow> rows;
    for (int code = 0; code <= named.rbegin()->first; ++code) {
      auto it = named.find(code);
      const MissionRow row = it == named.end() ? MissionRow{1000, 1000} : it->second;
      rows.push_back({{"Code", std::to_string(code)},
                      {"Min_Wave", std::to_string(row.minWave)},
                      {"Max_Wave", std::to_string(row.maxWave)},
                      {"Objective", std::to_string(row.objective)},
                      {"Reward_RJ", row.redJelly},
                      {"Reward_JP", std::to_string(row.jellyPieces)},
                      {"Name_Eng", "mission " + std::to_string(code)}});
    }
    nlohmann::json chart = {{"rows", nlohmann::json::array()}};
    for (const hgtest::ChartRow& row : rows) {
      nlohmann::json r = nlohmann::json::object();
      for (const auto& [column, text] : row) r[column] = {{"S", text}};
      chart["rows"].push_back(r);
    }
    ChartManager::Instance().SetChart("BattleMission", chart);
  }
  /// Opens the battle's missions with a chart whose only row in the opening window is that code.
  void Open(int code, MissionRow row = {}) {
    SetChart({{code, row}});
    missions->Init();
  }
  InGameMissionObject* Slot(int index) const { return missions->m_arrMissionObj[static_cast<size_t>(index)]; }
  bool IsLive(int code) const { return missions->Get_LiveMissions().count(code) > 0; }
  int Progress(int code) const { return missions->Get_LiveMissions().at(code)->Get_Mission()->Get_Progress(); }
  void ClearWave() {
    missions->Check_Wave_End();
    missions->Check_Add_Mission();
  }
  int Toasts(const std::string& text) const {
    int n = 0;
    for (const auto& [kind, data] : feed->notices) n += kind == Kind::E_ONLY_TEXT && data == text;
    return n;
  }

  RecordingServerLink link;
  GameManager* hub = nullptr;
  RecMoney* money = nullptr;
  RecFeed* feed = nullptr;
  InGameMissionController* missions = nullptr;
};

TEST_F(MissionTest, TheOpeningAddsOneAnnouncedMissionToTheFirstSlot) {
  SetChart({{4, {}}, {6, {}}, {7, {}}});
  missions->Check_Mission(4, 0);  // before the opening every event is dropped
  missions->Check_Wave_End();
  missions->Init();
  ASSERT_EQ(missions->Get_LiveMissions().size(), 1u);
  EXPECT_EQ(Toasts("A new mission!"), 1);
  EXPECT_EQ(feed->notices.size(), 1u);
  InGameMissionObject* slot = Slot(0);
  EXPECT_TRUE(slot->gameObject()->activeSelf());
  EXPECT_TRUE(slot->Get_IsUsing());
  EXPECT_EQ(slot->m_nameText->text, "mission " + std::to_string(slot->Get_MissionCode()));
  EXPECT_EQ(slot->m_objectiveText->text, "0 / 3");
  EXPECT_EQ(slot->m_redJellyText->text, "10 ~ 20");
  EXPECT_EQ(slot->m_jellyPieceText->text, "2");
  EXPECT_FALSE(Slot(1)->gameObject()->activeSelf());
}

TEST_F(MissionTest, RewardsGrowFromTheRowValuesAtEveryFifthWaveAndThenOneMissionIsAdded) {
  SetChart({{4, {0, 99, 100, "10/20", 2}}, {7, {5, 5, 100, "1000/3000", 0}}});
  missions->Init();
  for (int i = 0; i < 4; ++i) ClearWave();
  EXPECT_EQ(Slot(0)->m_redJellyText->text, "10 ~ 20");
  ClearWave();
  EXPECT_EQ(Slot(0)->m_redJellyText->text, "15 ~ 30");
  EXPECT_EQ(Slot(0)->m_jellyPieceText->text, "7");
  // The mission added at the step is set up after the rise, with the step's rewards.
  ASSERT_TRUE(IsLive(7));
  EXPECT_EQ(Slot(1)->m_redJellyText->text, "1,500 ~ 4,500");
  EXPECT_EQ(Toasts("A new mission!"), 2);
  for (int i = 0; i < 5; ++i) ClearWave();
  EXPECT_EQ(missions->Get_CurrWave(), 10);
  EXPECT_EQ(Slot(0)->m_redJellyText->text, "20 ~ 40");
  EXPECT_EQ(Slot(0)->m_jellyPieceText->text, "12");
  // No row fits wave 10 that is not live: the third slot stays empty, with no announcement.
  EXPECT_FALSE(Slot(2)->gameObject()->activeSelf());
  EXPECT_EQ(Toasts("A new mission!"), 2);
}

TEST_F(MissionTest, AStreakCountsWavesWithoutTheEventAndOnlyAWaveEndCompletesIt) {
  Open(0, {0, 3, 3});  // the castle takes no damage for 3 waves; not offered again at the fifth
  ClearWave();
  EXPECT_EQ(Progress(0), 1);
  missions->Check_Mission(0, 0);
  EXPECT_EQ(Progress(0), 0);
  ClearWave();  // the wave had the event
  EXPECT_EQ(Progress(0), 0);
  ClearWave();
  ClearWave();
  EXPECT_EQ(Progress(0), 2);
  ClearWave();
  EXPECT_FALSE(IsLive(0));
  EXPECT_EQ(Toasts("Mission complete!"), 1);
}

TEST_F(MissionTest, CountAndAmountRulesAddTheirEvents) {
  SetChart({{4, {}}, {5, {0, 99, 200}}});  // store purchases; red jelly spent
  missions->Init();
  missions->Add_Mission(false);
  missions->Check_Mission(4, 50);
  missions->Check_Mission(4, 50);
  EXPECT_EQ(Progress(4), 2);
  money->Add_RedJelly(-120);
  money->Add_RedJelly(500);  // a gain is no spend
  EXPECT_EQ(Progress(5), 120);
  missions->Check_Mission(4, 50);
  money->Add_RedJelly(-80);
  EXPECT_FALSE(IsLive(4));
  EXPECT_FALSE(IsLive(5));
}

TEST_F(MissionTest, TheTimeRuleCountsBattleSeconds) {
  Open(13, {0, 99, 10});
  Frames(8, 0.25f);
  EXPECT_EQ(Progress(13), 2);
  Frames(8, 0.0f);  // paused
  EXPECT_EQ(Progress(13), 2);
  TimeManager::Set_TimeScale(2.0f);
  Frames(4, 0.25f);
  EXPECT_EQ(Progress(13), 4);
}

TEST_F(MissionTest, ASuccessPaysItsRewardMarksItsSlotAndReports) {
  hgtest::RecordedAnalytics analytics;
  Open(11, {0, 99, 1, "30/30", 4});
  missions->Check_Mission(11, 0);
  EXPECT_FALSE(IsLive(11));
  EXPECT_EQ(money->redJelly, (std::vector<int>{30}));
  EXPECT_EQ(money->jellyPieces, (std::vector<int>{4}));
  const std::vector<std::pair<Kind, std::string>> expected = {{Kind::E_ONLY_TEXT, "A new mission!"},
                                                              {Kind::E_ONLY_TEXT, "Mission complete!"},
                                                              {Kind::E_RED_JELLY, "30"},
                                                              {Kind::E_JELLY_PIECE, "4"}};
  EXPECT_EQ(feed->notices, expected);
  EXPECT_FALSE(Slot(0)->Get_IsUsing());
  EXPECT_TRUE(Slot(0)->m_clearObj->activeSelf());
  EXPECT_TRUE(Slot(0)->gameObject()->activeSelf());  // the finished mission stays shown
  EXPECT_EQ(Player::Instance().Get_Achievement_Dictionary().at(109).Get_Progress(), 1);
  ASSERT_EQ(analytics.Recorded().size(), 1u);
  EXPECT_EQ(analytics.Recorded()[0]["values"][1], "Quest_11");
  EXPECT_EQ(analytics.Recorded()[0]["values"][3], "Battle_Mission");
  missions->Check_Mission(11, 0);  // no longer live: nothing more is paid
  EXPECT_EQ(money->redJelly.size(), 1u);
}

TEST_F(MissionTest, TheRedJellyRewardReachesBothEndsOfItsRange) {
  Open(11, {0, 99, 1, "10/11", 0});
  std::set<int> paid;
  for (int i = 0; i < 40; ++i) Slot(0)->Get_Mission()->Success_Mission(false);
  paid.insert(money->redJelly.begin(), money->redJelly.end());
  EXPECT_EQ(paid, (std::set<int>{10, 11}));
  EXPECT_TRUE(money->jellyPieces.empty());  // no jelly pieces when the reward is 0
}

TEST_F(MissionTest, MissionsFinishingDuringAPassLeaveAfterItAndFreeTheirSlotsForTheFiveWaveStep) {
  // Three streaks of one wave finish together in one wave-end pass, at the fifth clear.
  SetChart({{0, {4, 4, 1}}, {1, {4, 4, 1}}, {2, {4, 4, 1}}, {6, {5, 5, 5}}});
  for (int i = 0; i < 4; ++i) missions->Check_Add_Mission();
  missions->Init();
  missions->Add_Mission(false);
  missions->Add_Mission(false);
  ASSERT_EQ(missions->Get_LiveMissions().size(), 3u);
  ClearWave();
  EXPECT_EQ(Toasts("Mission complete!"), 3);
  // The slots they freed take the step's mission at the same wave end.
  ASSERT_EQ(missions->Get_LiveMissions().size(), 1u);
  EXPECT_TRUE(IsLive(6));
  EXPECT_EQ(missions->Get_LiveMissions().at(6), Slot(0));
}

// Taking an entry out of the map the pass walks is undefined behaviour that no sanitizer reports (the
// tree's step lives in the uninstrumented standard library), so the test looks at the walked map from
// inside the pass: the success's report is sent while the pass still walks it.
struct LiveAtReport : platform::AnalyticsSink {
  std::vector<bool> live;
  void Write(nlohmann::json) override {
    live.push_back(InGameMissionController::Instance()->Get_LiveMissions().count(13) > 0);
  }
};

TEST_F(MissionTest, ATimeMissionFinishingInTheFramePassLeavesAfterIt) {
  auto sink = std::make_shared<LiveAtReport>();
  platform::AnalyticsSinkScope scope(sink);
  SetChart({{4, {}}, {13, {0, 99, 1}}, {26, {}}});
  missions->Init();
  missions->Add_Mission(false);
  missions->Add_Mission(false);
  ASSERT_TRUE(IsLive(13));
  Frames(4, 0.25f);
  EXPECT_EQ(sink->live, (std::vector<bool>{true}));
  EXPECT_FALSE(IsLive(13));
  EXPECT_EQ(missions->Get_LiveMissions().size(), 2u);
  EXPECT_EQ(Toasts("Mission complete!"), 1);
}

}  // namespace
