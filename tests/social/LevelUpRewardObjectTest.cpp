// Level-up reward rows: which rows can be claimed (level, order, growth package), what a claim pays,
// counts, reports and saves, for the account's lists and for a commander's.
#include <gtest/gtest.h>

#include "core/data/ChartCell.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/root/LobbyGetItemController.h"
#include "social/AccountSceneFixture.h"
#include "social/account/LevelUpRewardObject.h"
#include "support/RecordingAnalyticsSink.h"

namespace {

using hgtest::AccountSceneTest;
using Row = LevelUpRewardObject;

// Row i stands for account level 5 * (i + 1), so index 0 is level 5 and index 2 is level 15. Rows
// are reached by index with no check of the range, so a test opens the account window first and
// stays within the six rows of each list.
class LobbyLevelUpRewardTest : public AccountSceneTest {
 protected:
  static Row& Normal(int i) { return *Profile().Get_NormalRewards()[i]; }
  static Row& Boost(int i) { return *Profile().Get_BoostRewards()[i]; }
  // A row counts as open only when the button takes taps and the lock panel is off. Both are asked
  // because a claimed row and an unreached row are each closed, yet differ in the panel's color.
  static bool Open(const Row& row) {
    return row.m_getButton->interactable && !row.m_lockPanel->gameObject()->activeSelf();
  }
  // Expected amounts come from the chart with the level as the row key, so a changed reward in the
  // chart does not break the tests.
  static int Reward(int level, const char* column) {
    return ChartCell::Int(ChartManager::Instance().GetChart("Account_Level"), level, column);
  }
  /// The values of the recorded events of that name.
  static std::vector<nlohmann::json> Events(const hgtest::RecordedAnalytics& analytics, const std::string& name) {
    // The recorded order is kept, so index 2 of the result is the third claim's event.
    std::vector<nlohmann::json> values;
    for (const auto& e : analytics.Recorded())
      if (e["event"] == name) values.push_back(e["values"]);
    return values;
  }
};

// The two expected results are for the first row of each list; the other rows stay shut at the
// levels used here.
struct RowsCase {
  int level;
  bool entitled;
  bool normal0, boost0;
};

class LobbyLevelUpRewardRowsTest : public LobbyLevelUpRewardTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(LobbyLevelUpRewardRowsTest, RowsOpenByLevelAndBoostRowsAlsoByTheGrowthPackage) {
  const RowsCase& c = GetParam();
  Set_AccountLevel(c.level);
  // Level and package are set before the window opens, because the rows and the lock are worked
  // out at the opening.
  P().Set_Account_IsEnableLevelUpReward_Boost(c.entitled);
  OpenLobby();
  Account().OnClick_Open();
  ASSERT_EQ(Profile().Get_NormalRewards().size(), 6u);
  EXPECT_EQ(Open(Normal(0)), c.normal0);
  EXPECT_EQ(Open(Boost(0)), c.boost0);
  // Level 5 is the highest level tried and row 1 needs level 10, so no later row may open in
  // either list, package or not.
  for (int i = 1; i < 6; ++i) EXPECT_FALSE(Open(Normal(i)) || Open(Boost(i))) << i;
  // The lock over the boost list follows the package alone: at level 4 with the package it is gone
  // although no boost row can be claimed.
  EXPECT_EQ(Shown(std::string(kProfile) + "/Rewards/Boost/Lock"), !c.entitled);
  EXPECT_EQ(Text(std::string(kProfile) + "/Rewards/Normal/Content/LevelUpRewardObject/Level"), "Lv.5");
  EXPECT_EQ(Normal(0).m_nNum, Reward(5, "Reward"));
  EXPECT_EQ(Boost(2).m_nNum, Reward(15, "Reward_Boost"));
  // The dark tint is expected in all cases, even where the panel is switched off, since it changes
  // only when a row is claimed.
  EXPECT_EQ(Normal(0).m_lockPanel->color, (engine::Color{0, 0, 0, 150 / 255.0f}));
}

// The cases sit on the border of the first row: one level short with the package, then the exact
// level without it and with it.
INSTANTIATE_TEST_SUITE_P(Levels, LobbyLevelUpRewardRowsTest,
                         ::testing::Values(RowsCase{4, true, false, false}, RowsCase{5, false, true, false},
                                           RowsCase{5, true, true, true}));

TEST_F(LobbyLevelUpRewardTest, ClaimsGoStrictlyInOrderAndEachPaysReportsAndSaves) {
  hgtest::RecordedAnalytics analytics;
  Set_AccountLevel(17);
  // Starting from 10 instead of nothing shows that a claim adds to the balance and does not
  // overwrite it.
  P().Add_RainbowJelly(10);
  OpenLobby();
  Account().OnClick_Open();
  // Levels 5, 10 and 15 are reached, but only the first unclaimed row can be claimed: the saved count
  // of claims then always names exactly the claimed rows.
  EXPECT_TRUE(Open(Normal(0)));
  EXPECT_FALSE(Open(Normal(1)));
  // Calling the handler directly goes past the disabled button, so the handler itself has to
  // refuse a row that is out of turn.
  Normal(1).OnClick_Get();
  EXPECT_EQ(P().Get_LevelUpReward(), 0);
  EXPECT_TRUE(link_.saves.empty());

  int held = 10;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // From the second round on this also proves that the claim before it opened the next row at
    // once, without reopening the window.
    ASSERT_TRUE(Open(Normal(i)));
    Normal(i).m_getButton->onClick.Invoke();
    if (i == 0) Normal(0).OnClick_Get();  // a second tap on a claimed row pays nothing
    held += Normal(i).m_nNum;
    EXPECT_EQ(P().Get_LevelUpReward(), i + 1);
    EXPECT_EQ(P().Get_RainbowJelly(), held);
    EXPECT_TRUE(Normal(i).Get_IsGet());
    EXPECT_TRUE(Normal(i).m_checkImgObject->activeSelf());
    EXPECT_FALSE(Open(Normal(i)));
    EXPECT_EQ(Normal(i).m_lockPanel->color, (engine::Color{1, 1, 1, 0}));
    // After claims 0 and 1 the next row opens, as levels 10 and 15 are reached; after claim 2 the
    // next is level 20, above 17.
    EXPECT_EQ(Open(Normal(i + 1)), i < 2);  // level 20 is not reached
  }
  EXPECT_EQ(LobbyGetItemController::Instance()->Get_Num(), 1);
  EXPECT_TRUE(LobbyGetItemController::Instance()->Get_EscapeMethod() == CloseWindow());
  // Exactly three saves, so neither the refused claim nor the second tap wrote anything.
  EXPECT_EQ(link_.saves, std::vector<std::string>(3, "SaveTime/Money/Base"));
  const auto bonus = Events(analytics, "bonus");
  ASSERT_EQ(bonus.size(), 3u);
  EXPECT_EQ(bonus[2], (nlohmann::json{"test-player", "Lv.15", false, "Levelup Reward"}));
  const auto got = Events(analytics, "currency get");
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[2][1], "RBJ");
  // Value 2 is the amount paid and value 3 the balance after it, here the 10 held at the start
  // plus all three rewards.
  EXPECT_EQ(got[2][2], Normal(2).m_nNum);
  EXPECT_EQ(got[2][3], held);
  EXPECT_EQ(got[2][6], "Lv.15");

  // Rebuilt from the counter in a later lobby, the claimed rows are marked.
  Account().OnClick_Close();
  Account().OnClick_Open();
  // With the counter at 3, rows 0 to 2 are claimed: row 2 is the last one marked and row 3 the
  // first one not.
  EXPECT_TRUE(Normal(2).Get_IsGet());
  EXPECT_FALSE(Normal(3).Get_IsGet());
}

TEST_F(LobbyLevelUpRewardTest, ABoostBoughtWhileTheWindowIsBuiltUnlocksAtTheNextOpening) {
  hgtest::RecordedAnalytics analytics;
  Set_AccountLevel(5);
  OpenLobby();
  Account().OnClick_Open();
  EXPECT_FALSE(Open(Boost(0)));
  P().Set_Account_IsEnableLevelUpReward_Boost(true);
  // Buying the package does not touch rows already built; they and the list's lock keep their
  // state until the window is opened again.
  EXPECT_FALSE(Open(Boost(0)));
  EXPECT_TRUE(Shown(std::string(kProfile) + "/Rewards/Boost/Lock"));
  Account().OnClick_Close();
  Account().OnClick_Open();
  EXPECT_FALSE(Shown(std::string(kProfile) + "/Rewards/Boost/Lock"));
  Boost(0).OnClick_Get();
  EXPECT_EQ(P().Get_LevelUpReward_Boost(), 1);
  // The two lists count separately, so a boost claim must not move the normal counter, which would
  // mark an unpaid row as claimed.
  EXPECT_EQ(P().Get_LevelUpReward(), 0);
  EXPECT_EQ(Events(analytics, "bonus").at(0), (nlohmann::json{"test-player", "Lv.5", false, "Levelup Reward Boost"}));
}

TEST_F(LobbyLevelUpRewardTest, ACommanderRowCountsOnItsCommanderAndSavesTheCommanderSection) {
  hgtest::RecordedAnalytics analytics;
  OpenLobby();
  engine::Object* list = engine::Object::Create("List", &engine::Engine::SceneRoot());
  // The rows are built by hand, outside the account window, so the boost flag has to be set here
  // before Init is called.
  auto row = [&](bool boost) {
    Row* r = engine::Object::Create("Row", list)->AddComponent<Row>();
    r->m_isBoost = boost;
    return r;
  };
  Row* normal = row(false);
  Row* boost = row(true);
  // Level 5, amount 40 and commander code "1" are handed in directly, so the payment checked below
  // is 40 whatever the charts say.
  normal->Init(Row::eRewardType::E_COMMANDER, 5, 40, false, "1");
  EXPECT_FALSE(normal->Get_IsClaimable());  // commander 1 is not owned
  normal->OnClick_Get();
  EXPECT_TRUE(link_.saves.empty());

  Own_Commander(1, 6);
  // The row was set up before the commander was owned; Refresh alone is enough for it to see the
  // change.
  normal->Refresh();
  boost->Init(Row::eRewardType::E_COMMANDER, 5, 90, false, "1");
  EXPECT_TRUE(normal->Get_IsClaimable());
  EXPECT_FALSE(boost->Get_IsClaimable());  // the commander growth package is not bought
  normal->OnClick_Get();
  EXPECT_EQ(P().Get_CommanderOfCode(1)->Get_LevelUpReward(), 1);
  EXPECT_EQ(P().Get_LevelUpReward(), 0);
  EXPECT_EQ(P().Get_RainbowJelly(), 40);
  // The saved section is the commander's in place of the account's Base, because that is where
  // this counter lives.
  EXPECT_EQ(link_.saves, std::vector<std::string>{"SaveTime/Money/Commander"});
  EXPECT_EQ(Events(analytics, "bonus").at(0),
            (nlohmann::json{"test-player", "Lv.5", false, "Commander Levelup Reward"}));

  // Commander rows have a package flag of their own, apart from the account's.
  P().Set_Commander_IsEnableLevelUpReward_Boost(true);
  boost->Refresh();
  boost->OnClick_Get();
  EXPECT_EQ(P().Get_CommanderOfCode(1)->Get_LevelUpReward_Boost(), 1);
}

}  // namespace
