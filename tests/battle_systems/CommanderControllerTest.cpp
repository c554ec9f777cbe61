// The commander choice and the battle opening: tiles, the OK gate, the deck, unique characteristics and
// the opening's order.
#include "battle_systems/CommanderController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_systems/CommandPanel.h"
#include "battle_systems/CommanderScreen.h"
#include "core/player/Player.h"
#include "core/player/SceneMoveDataManager.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "support/CardHandFixture.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/RecordingServerLink.h"
#include "support/ShippedTexts.h"
#include "units/CastleController.h"

namespace {

using Status = GameManager::eStatus;

// Plays the commander choice from the hub's first frame to the opening deal, with logging
// subclasses set as the hub's relic, castle, money and commander controllers. Their calls go
// through this pointer into one list, each tagged with the stage at that moment, so a single
// comparison checks both order and timing. A test adds the owned commanders first, then opens the
// screen and clicks: OK builds the deck, and the deal starts only after the confirm button.
std::vector<std::string>* g_log = nullptr;

// Every stage other than the choice is tagged as the deal, so the tag only tells before from
// after.
std::string At() { return GameManager::Instance()->Get_StageStatus() == Status::E_SELECT_COMMANDER ? "@choice" : "@deal"; }
void Log(const std::string& line) {
  if (g_log) g_log->push_back(line + At());
}

// The overrides do not call the base class, so no real skill is built or used. Builds and updates
// are counted instead of logged, because the number of updates depends on the frames run and would
// make the expected log unstable.
struct LoggedCommander : CommanderController {
  int skillBuilds = 0, skillUpdates = 0;
  void Init_CommanderSkill() override { ++skillBuilds; }
  void Use_Commander_Passive_Skill(int code, int index) override {
    Log("skill " + std::to_string(code) + "/" + std::to_string(index));
  }
  void Update_Skill() override { ++skillUpdates; }
};
struct LoggedRelic : InGameRelicController {
  // The quotes keep an empty context visible in the log. Returning false tells the caller that no
  // relic was used.
  bool Check_UseRelic(int trigger, const std::string& context) override {
    Log("relic " + std::to_string(trigger) + " '" + context + "'");
    return false;
  }
};
struct LoggedCastle : CastleController {
  void Init() override {}  // no castle is placed: only the opening's recomputes are logged
  void Reset_Stats() override { Log("castle"); }
};
struct LoggedMoney : hgtest::HandMoney {
  // The call is logged and then passed on, so the jelly balance stays real and can be checked
  // after the opening.
  void Add_JellyPiece(int amount) override {
    Log("jelly " + std::to_string(amount));
    MoneyController::Add_JellyPiece(amount);
  }
};

const char* kScreen = "CommanderCanvas/CommanderSelectPanel/";

class CommanderChoiceTest : public hgtest::CardHandTest {
 protected:
  void SetUp() override {
    CardHandTest::SetUp();
    g_log = &log;
    SceneMoveDataManager::Set_GameMode(GameManager::eGameMode::E_STAGE);
    SceneMoveDataManager::Set_Stage(0, 0);
    engine::Object* root = hub->gameObject();
    // The hub must hold the logging controllers before its first frame, since that frame sets up
    // the stage and opens the choice.
    hub->m_relicController = root->AddComponent<LoggedRelic>();
    hub->m_castleController = root->AddComponent<LoggedCastle>();
    hub->m_moneyController = root->AddComponent<LoggedMoney>();
    // The cast is valid because the factory passed in creates exactly this type.
    choice = static_cast<LoggedCommander*>(
        Build_CommanderScreen([](engine::Object* canvas) -> CommanderController* {
          return canvas->AddComponent<LoggedCommander>();
        }));
    hub->m_commanderController = choice;
    // Twelve chart cards: the detail panel reads them as six pairs.
    ChartManager::Instance().SetChart(
        "Commander_0", hgtest::MakeChart({{{"Card", "100,100,1001,1001,2002,2002,100,100,1001,1001,2002,2002"}}}));
    // An empty and an unreadable entry stand between two good codes, so a reader that stops at the
    // first bad one would lose 2002.
    ChartManager::Instance().SetChart("Commander_1", hgtest::MakeChart({{{"Card", "1001,,x,2002"}}}));
  }
  void TearDown() override {
    // The list is a member of the fixture, so the global pointer must not outlive it. Clearing it
    // first also drops whatever is logged while the base class tears the scene down.
    g_log = nullptr;
    CardHandTest::TearDown();
  }
  // Without a map the commander has no chosen characteristics at all, which is a different state
  // from an empty map.
  void Own(int code, std::optional<Commander::CharacteristicMap> chosen = std::nullopt,
           const std::vector<int>& startCards = {}) {
    Commander record;
    record.Init(code, 0, 0, 0, std::move(chosen), startCards);
    Player::Instance().Add_Commander(record);
  }
  /// The hub sets the stage up, which opens the choice.
  void Open() { Frames(1, kStep); }
  bool Click(const std::string& path) { return engine::UI::Click(kScreen + path); }
  /// OK, the build, confirm, the title and the fade: until the opening deal has begun.
  void Choose_And_Confirm() {
    // A failed ASSERT leaves only this helper, so the calling test still goes on to its own
    // checks.
    ASSERT_TRUE(Click("OkBtn"));
    // The confirm button is hidden until the build after OK is done, so the click has to wait for
    // it.
    ASSERT_TRUE(RunUntil([&] { return choice->m_confirmBtnObj->activeSelf(); }));
    ASSERT_TRUE(Click("ResultPanel/ConfirmBtn"));
    ASSERT_TRUE(RunUntil([&] { return hub->Get_StageStatus() == Status::E_CHANGE_CARD; }));
  }
  std::vector<int> DeckCodes() const {
    std::vector<int> codes;
    for (const auto& card : hand->m_deck->Get_DeckList()) codes.push_back(card->Get_Code());
    return codes;
  }

  std::vector<std::string> log;
  LoggedCommander* choice = nullptr;
  hgtest::RecordedAnalytics analytics;
  RecordingServerLink link;
};

TEST_F(CommanderChoiceTest, TheOpeningRunsInItsOrderAfterTheTitle) {
  hgtest::UseShippedTexts();
  Own(0, Commander::CharacteristicMap{{5, 2}});
  Open();
  ASSERT_EQ(choice->Get_Panels().size(), 3u);
  Choose_And_Confirm();
  EXPECT_EQ(choice->Get_CommanderCode(), 0);  // OK without a tap chooses commander 0
  // Stage 0-0 is shown counted from one. The last argument lets the search find objects that are
  // already hidden.
  EXPECT_EQ(engine::UI::Find<engine::Text>(std::string(kScreen) + "StageTitle/StageNum", true)->text, "Stage 1 - 1");
  // The first three calls must come before the stage leaves the choice and the rest after it.
  // Relic trigger 309 carries the commander code as its context.
  const std::vector<std::string> expected = {"relic 6 ''@choice", "relic 208 ''@choice", "skill 0/0@choice",
                                             "relic 100 ''@deal",  "relic 309 '0'@deal",  "jelly 30@deal"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(hub->m_moneyController->Get_JellyPiece(), 30);
  EXPECT_EQ(choice->skillBuilds, 1);
  EXPECT_GT(choice->skillUpdates, 0);  // from the build on, before any wave
  EXPECT_FALSE(engine::UI::FindObject(kScreen, true)->activeSelf());
}

TEST_F(CommanderChoiceTest, TheDeckHoldsTheChartCardsThenTheStartCards) {
  // Slots of -1 are empty, so two start cards follow the twelve from the chart and the deck holds
  // fourteen.
  Own(0, std::nullopt, {2002, -1, -1, 1001, -1});
  Open();
  ASSERT_TRUE(Click("OkBtn"));
  ASSERT_TRUE(RunUntil([&] { return choice->m_confirmBtnObj->activeSelf(); }));
  const std::vector<int> expected = {100, 100, 1001, 1001, 2002, 2002, 100, 100, 1001, 1001, 2002, 2002, 2002, 1001};
  EXPECT_EQ(DeckCodes(), expected);
  for (const auto& card : hand->m_deck->Get_DeckList()) EXPECT_EQ(card->Get_Star(), 0);
  std::vector<nlohmann::json> gets, plays;
  // The two sources report under different event names: twelve gets for the chart cards and two
  // plays for the start cards. The stage in a play event is the raw 0-0, not the title's 1 - 1.
  for (const auto& event : analytics.Recorded()) {
    if (event["event"] == "character get") gets.push_back(event["values"]);
    if (event["event"] == "character play") plays.push_back(event["values"]);
  }
  ASSERT_EQ(gets.size(), 12u);
  EXPECT_EQ(gets[2][0], "test-player");
  EXPECT_EQ(gets[2][1], "Ant_1001_0");
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0][1], "Ant_2002_0");
  EXPECT_EQ(plays[1][1], "Ant_1001_0");
  EXPECT_EQ(plays[1][2], "E_STAGE");
  EXPECT_EQ(plays[1][4], "0-0");
  EXPECT_EQ(hub->Get_StageStatus(), Status::E_SELECT_COMMANDER);  // nothing is dealt before the confirm
}

TEST_F(CommanderChoiceTest, EmptyAndUnreadableChartEntriesAddNothing) {
  Own(0);
  Own(1);
  Open();
  // Commander 0 is preselected, so the second tile has to be tapped for the other chart to be
  // used.
  choice->Get_Panels()[1]->OnClick_Select();
  ASSERT_TRUE(Click("OkBtn"));
  ASSERT_TRUE(RunUntil([&] { return choice->m_confirmBtnObj->activeSelf(); }));
  EXPECT_EQ(DeckCodes(), (std::vector<int>{1001, 2002}));
}

TEST_F(CommanderChoiceTest, OnlyChosenLevelsDivisibleByFiveAreUniqueCharacteristics) {
  // Levels 3 and 12 are chosen but not divisible by five, and 10 and 30 are divisible but not
  // chosen. Only 5 meets both conditions.
  Own(0, Commander::CharacteristicMap{{3, 1}, {5, 2}, {12, 0}});
  Own(1, Commander::CharacteristicMap{{5, 0}});
  Open();
  EXPECT_FALSE(choice->Check_Commander_Unique_Characteristic(0, 5));  // nothing before the build
  ASSERT_TRUE(Click("OkBtn"));
  ASSERT_TRUE(RunUntil([&] { return choice->m_confirmBtnObj->activeSelf(); }));
  for (int level : {3, 10, 12, 30}) EXPECT_FALSE(choice->Check_Commander_Unique_Characteristic(0, level)) << level;
  EXPECT_TRUE(choice->Check_Commander_Unique_Characteristic(0, 5));
  EXPECT_FALSE(choice->Check_Commander_Unique_Characteristic(1, 5));  // not the chosen commander
}

TEST_F(CommanderChoiceTest, CommanderOneRecomputesTheCastleForLevelsFiveAndThirty) {
  Own(0);
  Own(1, Commander::CharacteristicMap{{5, 0}, {30, 1}});
  Open();
  choice->Get_Panels()[1]->OnClick_Select();
  Choose_And_Confirm();
  // Two castle recomputes come last, one for each chosen level, and no jelly is paid. The castle
  // must not be touched before the deal begins.
  const std::vector<std::string> expected = {"relic 6 ''@choice", "relic 208 ''@choice", "skill 0/0@choice",
                                             "relic 100 ''@deal",  "relic 309 '1'@deal",  "castle@deal",
                                             "castle@deal"};
  EXPECT_EQ(log, expected);
}

TEST_F(CommanderChoiceTest, LockedTilesIgnoreTapsAndOkWaitsForAnOwnedCommander) {
  Own(2);  // commander 0, preselected, is not owned
  Open();
  const auto& tiles = choice->Get_Panels();
  auto* ok = engine::UI::Find<engine::Button>(std::string(kScreen) + "OkBtn");
  EXPECT_FALSE(ok->interactable);
  EXPECT_FALSE(Click("OkBtn"));
  choice->OnClick_CommanderSelect_Ok();  // even when called past the button
  // A second of frames gives a build time to show itself if the call had wrongly started one.
  Run(1);
  EXPECT_TRUE(DeckCodes().empty());
  EXPECT_FALSE(choice->m_confirmBtnObj->activeSelf());
  EXPECT_TRUE(tiles[1]->m_lockImage->gameObject()->activeSelf());
  EXPECT_FALSE(tiles[2]->m_lockImage->gameObject()->activeSelf());

  tiles[1]->OnClick_Select();  // locked: nothing changes
  EXPECT_EQ(choice->Get_CommanderCode(), 0);
  // The preselected tile keeps its coloured picture although its commander is not owned, so colour
  // marks the selection and the lock image marks ownership.
  EXPECT_EQ(tiles[0]->m_commanderImage->sprite, "Commander_0");
  EXPECT_EQ(tiles[1]->m_commanderImage->sprite, "Commander_1_GrayScale");

  // Selecting an owned tile moves the colour and the detail button to it and enables OK.
  tiles[2]->OnClick_Select();
  EXPECT_EQ(choice->Get_CommanderCode(), 2);
  EXPECT_EQ(tiles[0]->m_commanderImage->sprite, "Commander_0_GrayScale");
  EXPECT_FALSE(tiles[0]->m_detailBtnObj->activeSelf());
  EXPECT_TRUE(tiles[2]->m_detailBtnObj->activeSelf());
  EXPECT_TRUE(ok->interactable);
  EXPECT_TRUE(Click("OkBtn"));
}

}  // namespace
