// The stage information card: the player's numbers with "-" for what is not there yet, the victory
// rewards with the box silhouette, and the ranking read page by page from other players' public rows,
// with the operator, unwon and unreadable rows left out, the top three and the player's own place, one
// request per stage and visit, and a failed page that can be tried again when it gathered nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LobbySceneFixture.h"
#include "lobby/stage/DefensePanel.h"
#include "lobby/stage/StageInfo_Rank.h"
#include "lobby/stage/StageInfo_RewardItem.h"
#include "lobby/stage/StageInformation.h"
#include "lobby/stage/StageSelectContent.h"
#include "lobby/stage/SubStageSelectContent.h"
#include "platform/GamesSignIn.h"

namespace {

using nlohmann::json;

constexpr const char* kKey = "lobby-test-key-0123456789abcdef01";

/// The embedded backend, counting the public pages asked of it.
class CountingBackend : public backend::LocalBackend {
 public:
  using LocalBackend::LocalBackend;
  backend::BackendResult ReadPublicRows(const std::string& table, int limit, const std::string& startKey) override {
    ++pages;
    return LocalBackend::ReadPublicRows(table, limit, startKey);
  }
  std::atomic<int> pages{0};
};

/// A saved battle section whose main stage holds one best time (with commander 2) at the sub-stage, the
/// other sub-stages never won; `subStages` sets the length of its lists.
json BattleColumn(int main, int sub, int best, int subStages = 15) {
  std::vector<int> times(subStages, INT_MAX), commanders(subStages, 0);
  if (sub < subStages) times[sub] = best, commanders[sub] = 2;
  json stage = {{"StageCode", main}, {"BestPlayTimes", times}, {"BestPlayTimes_Commander", commanders}};
  return {{"Battle", {{"DicStage", {{"Stage_" + std::to_string(main), stage}}}}}};
}

class StageInformationTest : public hgtest::LobbySceneTest {
 protected:
  void SetUp() override {
    LobbySceneTest::SetUp();
    backend::LocalBackendOptions o;
    o.dataFolder = folders_->Data();
    counting_ = std::make_shared<CountingBackend>(o);
    ASSERT_TRUE(counting_->Initialize().isSuccess);
    service_ = counting_;
    BackendManager::Set_Service(service_);
    others_ = std::make_unique<backend::LocalBackend>(o);
    ASSERT_TRUE(others_->Initialize().isSuccess);
    SignIn(*counting_, "me", "Me");
    P().Set_Name("Me");
  }
  void TearDown() override {
    others_.reset();
    counting_.reset();
    LobbySceneTest::TearDown();
  }

  static void SignIn(backend::LocalBackend& client, const std::string& user, const std::string& nickname) {
    const long long now = std::chrono::duration_cast<std::chrono::seconds>(client.Now().time_since_epoch()).count();
    ASSERT_TRUE(client.AuthorizeFederation(platform::GamesSignIn::MakeIdToken({user, user, now}, kKey), "local-games", "")
                    .isSuccess);
    ASSERT_TRUE(client.SetNickname(nickname).isSuccess) << nickname;
  }
  /// Another player (or the game's own, for "Me") with a public row holding the battle column.
  void AddRow(const std::string& nickname, const json& battle) {
    backend::LocalBackend& client = nickname == "Me" ? *counting_ : *others_;
    if (nickname != "Me") SignIn(client, "user-" + nickname, nickname);
    ASSERT_TRUE(client.Insert("content", {{"Battle", battle}}).isSuccess);
  }

  /// Opens the lobby's battle window on the main stage and the card of the sub-stage from its button.
  StageInformation* OpenCard(int main, int sub) {
    OpenLobby();
    Click("LobbyCanvas/BattleButton");
    Frames(1);
    DefensePanel* panel = DefensePanel::Instance();
    panel->Get_StageTiles()[main]->OnClick_Select();
    panel->Get_SubStageTiles()[sub]->OnClick_Select();
    Click("LobbyCanvas/BattlePanel/Page_0/SubStagePanel/InfoButton");
    return panel->m_stageInformation;
  }
  /// Presses refresh and runs the chain of pages to its end: each page is awaited on the backend, then
  /// a frame lets the card take it. `beforePage` runs before the page of that number is asked.
  void Refresh(StageInformation* card, const std::function<void(int page)>& beforePage = nullptr) {
    int page = 1;
    if (beforePage) beforePage(page);
    card->m_rankRefreshButton->onClick.Invoke();
    for (int i = 0; i < 100 && card->Get_IsLoading(); ++i) {
      service_->WaitForPendingCalls();
      if (beforePage) beforePage(page + 1);
      Frames(1);
      ++page;
    }
    ASSERT_FALSE(card->Get_IsLoading());
  }
  static std::vector<std::string> ShownNames(StageInformation* card) {
    std::vector<std::string> names;
    for (StageInfo_Rank* row : card->m_arrStageInfo_Rank)
      if (row->m_fullObj->activeSelf()) names.push_back(row->m_nameText->PlainText() + " " + row->m_scoreText->text);
    return names;
  }
  static std::string MyPlace(StageInformation* card) {
    return card->m_myRank_FullObject->activeSelf() ? card->m_myRank_RankNumText->text : "-";
  }

  std::shared_ptr<CountingBackend> counting_;
  std::unique_ptr<backend::LocalBackend> others_;
};

TEST_F(StageInformationTest, ThePlayersNumbersAreGroupedAndShowADashUntilThereIsOne) {
  struct Case {
    int clears, playTime, best;
    std::vector<std::string> texts;  // waves, clears, play time, best time
  };
  const Case cases[] = {
      {0, 0, INT_MAX, {"3", "-", "-", "-"}},
      {1234, 3601, 169, {"3", "1,234", "01 : 00 : 01", "02 : 49"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clears);
    TearDown();
    SetUp();
    Clear(0, 1);
    P().Get_StageInfo(0)->Set_ClearCount(0, c.clears);
    P().Get_StageInfo(0)->Set_Accumulate_PlayTime(0, c.playTime);
    P().Get_StageInfo(0)->Set_Best_PlayTime(0, c.best);
    StageInformation* card = OpenCard(0, 0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ((std::vector<std::string>{card->m_stageInfo_TotalWaveTxt->text, card->m_stageInfo_ClearCountTxt->text,
                                        card->m_stageInfo_TotalPlayTimeTxt->text, card->m_stageInfo_BestPlayTimeTxt->text}),
              c.texts);
  }
}

TEST_F(StageInformationTest, TheRewardListShowsEachEntryAndHidesTheRestWhenAStageHasFewer) {
  Clear(0, 3);
  StageInformation* card = OpenCard(0, 2);  // "GOLD,420,610/CARD,1,2/BOX,0"
  ASSERT_EQ(card->m_listItem.size(), 3u);
  auto view = [](StageInfo_RewardItem* item) {
    const engine::Color c = item->m_itemImage->color;
    return item->m_itemImage->sprite + (c.r == 0 && c.g == 0 && c.b == 0 ? " black" : " white") +
           (item->m_levelText->gameObject()->activeSelf() ? " " + item->m_levelText->text : "") +
           (item->m_QObj->activeSelf() ? " ?" : "");
  };
  EXPECT_EQ(view(card->m_listItem[0]), "Gold white 420~610");
  EXPECT_EQ(view(card->m_listItem[1]), "RandomCard white x1~2");
  EXPECT_EQ(view(card->m_listItem[2]), "Box_1 black LV 0 ?");
  EXPECT_TRUE(UtilManager::Instance().OnCurrEscape == UtilManager::void_void(card, &StageInformation::OnClick_Close));

  card->OnClick_Close();
  EXPECT_TRUE(UtilManager::Instance().OnCurrEscape ==
              UtilManager::void_void(DefensePanel::Instance(), &DefensePanel::Unselect_Stage));
  card->Open(0, 1, {});  // "GOLD,360,530/CARD,1,2"
  ASSERT_EQ(card->m_listItem.size(), 3u);
  EXPECT_TRUE(card->m_listItem[0]->gameObject()->activeSelf());
  EXPECT_TRUE(card->m_listItem[1]->gameObject()->activeSelf());
  EXPECT_FALSE(card->m_listItem[2]->gameObject()->activeSelf());
}

TEST_F(StageInformationTest, TheRankingPagesThroughEveryRowAndKeepsTheTopThreeAndTheOwnPlace) {
  const int main = 1, sub = 3;
  AddRow("GM0001", BattleColumn(main, sub, 1));          // the operator
  AddRow("NoWin", BattleColumn(main, sub, INT_MAX));     // never won it
  AddRow("OtherStage", BattleColumn(0, sub, 1000));      // no record of the main stage
  AddRow("Short", BattleColumn(main, sub, 1000, 2));     // no entry for the sub-stage
  AddRow("Garbage", json(12));                           // not a battle section
  for (int i = 20; i >= 1; --i) {
    AddRow(engine::Format("P{0}", i), BattleColumn(main, sub, 2000 + 100 * i));
    if (i == 10) AddRow("Me", BattleColumn(main, sub, 2550));
  }
  AddRow("<b>Tag</b>", BattleColumn(main, sub, 1500));   // another player's text, shown as written
  Clear(main, sub + 1);
  P().Get_StageInfo(main)->Set_Best_PlayTime(sub, 2550);
  P().Get_StageInfo(main)->Set_Best_PlayTime_Commander(sub, 1);
  StageInformation* card = OpenCard(main, sub);
  EXPECT_TRUE(card->m_rankRefreshButton->interactable);
  EXPECT_EQ(MyPlace(card), "-");

  Refresh(card);
  EXPECT_EQ(counting_->pages, 3);  // 27 rows in pages of ten
  EXPECT_EQ(ShownNames(card), (std::vector<std::string>{"<b>Tag</b> 25 : 00", "P1 35 : 00", "P2 36 : 40"}));
  EXPECT_EQ(card->m_arrStageInfo_Rank[0]->m_commanderImage->sprite, "Commander_2");
  EXPECT_EQ(MyPlace(card), "7");
  EXPECT_EQ(card->m_myRank_CommanderImage->sprite, "Commander_1");
  EXPECT_FALSE(card->m_rankRefreshButton->interactable);
  EXPECT_TRUE(UtilManager::Instance().Get_IsEscape());  // the wait panel closed
}

TEST_F(StageInformationTest, TheOperatorLeftOutIsTheOneTheSettingNames) {
  ASSERT_TRUE(service_->AdminSetSetting("operatorNickname", "Keeper").isSuccess);
  AddRow("Keeper", BattleColumn(0, 0, 900));
  AddRow("GM0001", BattleColumn(0, 0, 1000));
  StageInformation* card = OpenCard(0, 0);
  Refresh(card);
  EXPECT_EQ(ShownNames(card), (std::vector<std::string>{"GM0001 16 : 40"}));
}

// Stage keys must not run together: main 1 with sub-stage 10 and main 11 with sub-stage 0 are two stages.
TEST_F(StageInformationTest, EachStageHasItsOwnRankingAndRefreshAndIsAskedOnce) {
  EXPECT_NE(StageInformation::Get_Key(1, 10), StageInformation::Get_Key(11, 0));
  AddRow("Ann", BattleColumn(1, 10, 3000));
  json both = BattleColumn(11, 0, 4000);
  both["Battle"]["DicStage"]["Stage_1"] = BattleColumn(1, 10, 3500)["Battle"]["DicStage"]["Stage_1"];
  AddRow("Bob", both);
  Clear(1, 11);
  StageInformation* card = OpenCard(1, 10);

  card->m_rankRefreshButton->onClick.Invoke();
  card->OnClick_Refresh_Rank();  // pressed again while the first page is on its way
  Refresh(card);
  EXPECT_EQ(counting_->pages, 1);
  EXPECT_EQ(ShownNames(card), (std::vector<std::string>{"Ann 50 : 00", "Bob 58 : 20"}));
  EXPECT_EQ(MyPlace(card), "-");  // the player has not won it
  EXPECT_EQ(card->m_stageInfo_BestPlayTimeTxt->text, "-");

  card->Open(11, 0, {});
  EXPECT_TRUE(card->m_rankRefreshButton->interactable);
  EXPECT_TRUE(ShownNames(card).empty());
  Refresh(card);
  EXPECT_EQ(ShownNames(card), (std::vector<std::string>{"Bob 01 : 06 : 40"}));

  card->Open(1, 10, {});
  card->OnClick_Refresh_Rank();
  EXPECT_EQ(counting_->pages, 2);
  EXPECT_FALSE(card->m_rankRefreshButton->interactable);
  EXPECT_EQ(ShownNames(card), (std::vector<std::string>{"Ann 50 : 00", "Bob 58 : 20"}));
}

// A failed page ends the chain with a toast. With nothing gathered the stage stays unranked and its
// refresh can be tried again; with rows gathered they are ranked.
TEST_F(StageInformationTest, AFailedPageShowsAToastAndCanBeRetriedWhenItGatheredNothing) {
  struct Case {
    int failingPage;
    std::vector<std::string> shown;
    bool canRetry;
  };
  const Case cases[] = {
      {1, {}, true},
      {2, {"P1 18 : 20", "P2 20 : 00", "P3 21 : 40"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failingPage);
    TearDown();
    SetUp();
    for (int i = 1; i <= 12; ++i) AddRow(engine::Format("P{0}", i), BattleColumn(0, 0, 1000 + 100 * i));
    StageInformation* card = OpenCard(0, 0);
    Refresh(card, [&](int page) {
      if (page == c.failingPage) counting_->Faults().FailNext("ReadPublicRows", 1, "500");
    });
    EXPECT_EQ(Toasts(), std::vector<std::string>{LanguageManager::Get_Text(StageInformation::kRankFailText)});
    EXPECT_TRUE(UtilManager::Instance().Get_IsEscape());
    EXPECT_EQ(ShownNames(card), c.shown);
    EXPECT_EQ(card->m_rankRefreshButton->interactable, c.canRetry);
    EXPECT_EQ(card->m_rankRefreshButton->gameObject()->GetComponent<engine::Image>()->color.r, c.canRetry ? 1.0f : 0.5f);
    if (!c.canRetry) continue;
    Refresh(card);
    EXPECT_EQ(ShownNames(card), (std::vector<std::string>{"P1 18 : 20", "P2 20 : 00", "P3 21 : 40"}));
  }
}

}  // namespace
