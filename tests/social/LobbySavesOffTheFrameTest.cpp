// The lobby's windows save through the real backend wrapper, as in the game: each action a player takes
// that saves (a profile icon, a castle, a commander bought, a commander's characteristic, a level-up
// reward, a rune page) makes no request on the main thread.
// A save whose answer comes after the lobby has gone runs nothing of its window.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "core/data/ChartCell.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/TimeManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/InputField.h"
#include "lobby/RuneController.h"
#include "lobby/gear/RunePageObject.h"
#include "lobby/gear/RunePagePanel.h"
#include "lobby/gear/SelectRunePagePanel.h"
#include "lobby/root/LobbyGetItemController.h"
#include "engine/ui/UI.h"
#include "social/AccountController.h"
#include "social/SignedInLobbyFixture.h"
#include "social/account/Account_Profile.h"
#include "social/account/Account_ProfileIcon.h"
#include "social/account/Account_ProfileIconObject.h"
#include "social/account/Account_Tower.h"
#include "social/account/Account_TowerObject.h"
#include "social/account/LevelUpRewardObject.h"
#include "social/commander/Account_Commander.h"
#include "social/commander/Account_CommanderCharacteristic.h"
#include "social/commander/Account_CommanderCharacteristicBtn.h"
#include "social/commander/Account_CommanderDetail.h"
#include "social/commander/Account_CommanderObject.h"
#include "support/MainThreadCalls.h"
#include "support/SaveSession.h"
#include "support/ShippedTexts.h"

namespace {

using hgtest::MainThreadCalls;

class LobbySavesOffTheFrameTest : public hgtest::SignedInLobbyTest {
 protected:
  static constexpr const char* kWindow = "LobbyCanvas/AccountPanel";

  void SetUp() override {
    SignedInLobbyTest::SetUp();
    hgtest::UseShippedTexts();
    // Every shipped chart (the asset package's stays the fixture's): the saves write every section.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(HG_SOURCE_DIR) + "/data/charts"))
      if (const std::string name = entry.path().stem().string(); name != "AssetBundle")
        ChartManager::Instance().SetChart(name, hgtest::DefaultChart(name));
    backend::LocalBackendOptions o;
    o.dataFolder = folders_->Data();
    calls_ = std::make_shared<MainThreadCalls>(o);
    ASSERT_TRUE(calls_->Initialize().isSuccess);
    SignIn(*calls_, "me", kMe);
    const backend::BackendResult account = calls_->GetAccount();
    ASSERT_TRUE(account.isSuccess);
    service_ = calls_;
    BackendManager::Set_Service(service_);
    BackendManager& manager = BackendManager::Instance();
    manager.m_sUserIndate = account.returnValue["row"].value("inDate", "");
    // The start-up's data step, as the title screen runs it: a new player's rows, then the load.
    SaveDriver& driver = manager.Get_SaveDriver();
    driver.Set_DataLoadListener(&listener_);
    std::optional<SaveDriver::eFirstTimeUser> first;
    driver.Check_FirstTimeUser([&first](SaveDriver::eFirstTimeUser said) { first = said; });
    ASSERT_TRUE(Pump([&] { return first.has_value(); }));
    ASSERT_EQ(*first, SaveDriver::eFirstTimeUser::E_NEW_PLAYER);
    driver.Start_DataSave_FirstTimeUser();
    ASSERT_TRUE(Pump([&] { return !listener_.inserts.empty(); }));
    ASSERT_TRUE(listener_.inserts.back().isSuccess) << listener_.inserts.back().ToString();
    driver.Start_DataLoad();
    ASSERT_TRUE(Pump([&] { return !listener_.loads.empty(); }));
    ASSERT_TRUE(listener_.loads.back().isSuccess) << listener_.loads.back().ToString();
    ASSERT_TRUE(driver.Get_IsLoaded());
    driver.Set_DataLoadListener(nullptr);
    ServerLink::Uninstall(&link_);
    ServerLink::Install(&manager);
    // The tap to start: the day clock starts from the server's time.
    TimeManager::Instance().Start_DateCheckFunc();
    ASSERT_TRUE(Pump([] { return TimeManager::Instance().Get_IsTickTime(); }));
    calls_->Clear();
    engine::SceneManager::Register("Elsewhere", [] {});
  }
  void TearDown() override {
    if (calls_) calls_->Release();
    ServerLink::Uninstall(&BackendManager::Instance());
    calls_.reset();
    SignedInLobbyTest::TearDown();
  }

  /// Frames until done holds, each once the calls made so far have ended; false when it still does not.
  bool Pump(const std::function<bool()>& done) {
    for (int i = 0; i < 100 && !done(); ++i) {
      calls_->WaitForPendingCalls();
      hgtest::SaveSession::Step();
    }
    return done();
  }
  /// The calls so far ended and their answers were handed to the frame.
  void Settle() {
    for (int i = 0; i < 3; ++i) {
      calls_->WaitForPendingCalls();
      Frames(1);
    }
  }
  /// Taps the middle of a shown button through the hit test, as a person would.
  static void Tap(engine::Object* o) {
    ASSERT_NE(o, nullptr);
    auto* button = o->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << o->name();
    ASSERT_TRUE(o->activeInHierarchy()) << o->name();
    engine::UI::RefreshLayout();
    ASSERT_EQ(engine::UI::ClickAt(engine::RectTransform::Of(o)->ScreenRect().center()), button) << o->name();
  }
  template <class Widget>
  static void Tap(const Widget* w) {
    ASSERT_NE(w, nullptr);
    Tap(w->gameObject());
  }
  static void TapPath(const std::string& path) { ASSERT_TRUE(engine::UI::Click(path)) << path; }

  static AccountController& Account() { return *AccountController::Instance(); }
  static Account_Profile& Profile() { return *Account().m_account_Profile; }
  static Account_Commander& Commanders() { return *Account().m_account_Commander; }

  std::shared_ptr<MainThreadCalls> calls_;
  hgtest::LoadListener listener_;
};

TEST_F(LobbySavesOffTheFrameTest, TheAccountWindowsSavesMakeNoRequestOnTheMainThread) {
  P().Set_AccountExp(ItemCodeManager::Get_Account_Prev_Level_Exp(6));
  P().Add_RainbowJelly(ChartCell::Int(ChartManager::Instance().GetChart("Commander_2"), 0, "Price"));
  P().Add_Castle(1);
  Commander owned;
  owned.Init(1, ItemCodeManager::Get_Commander_Prev_Level_Exp(5), 0, 0, std::nullopt, std::vector<int>(10, -1));
  P().Add_Commander(owned);
  OpenLobby();
  Settle();
  calls_->Clear();
  const int before = calls_->Writes();
  int saves = 0;

  TapPath("LobbyCanvas/AccountSummary");
  ASSERT_TRUE(Account().Get_IsOpen());
  {
    SCOPED_TRACE("profile icon");
    TapPath(std::string(kWindow) + "/Pages/Page_0/Icon");
    Tap(Profile().m_profileIcon->Get_Tiles()[7]);
    TapPath(std::string(kWindow) + "/ProfileIconPanel/Box/Confirm");
    EXPECT_EQ(P().Get_ProfileIcon(), 7);
    ++saves;
  }
  {
    SCOPED_TRACE("tower");
    TapPath(std::string(kWindow) + "/Tabs/Tab_2");
    Account_TowerObject& tile = *Account().m_account_Tower->Get_Tiles().at(1);
    Tap(tile.gameObject()->FindChild("Equip"));
    EXPECT_EQ(P().Get_EquippedCastleCode(), 1);
    ++saves;
  }
  {
    SCOPED_TRACE("commander's characteristic");
    TapPath(std::string(kWindow) + "/Tabs/Tab_1");
    Tap(Commanders().Get_Commander_Object(1));
    Account_CommanderDetail& detail = *Commanders().m_commanderDetail;
    ASSERT_TRUE(detail.Get_IsOpen());
    Tap(detail.Get_Characteristics().at(0)->m_arrCharacteristicBtn.at(1));
    EXPECT_EQ(P().Get_CommanderOfCode(1)->Get_Characteristic(1), 1);
    UtilManager::Instance().Press_BackKey();  // the bubble and the detail; the choice is saved
    EXPECT_FALSE(detail.Get_IsOpen());
    ++saves;
  }
  {
    SCOPED_TRACE("level-up reward");
    TapPath(std::string(kWindow) + "/Tabs/Tab_0");
    LevelUpRewardObject& row = *Profile().Get_NormalRewards()[0];
    Tap(row.m_getButton);
    EXPECT_EQ(P().Get_LevelUpReward(), 1);
    ++saves;
    Frames(300, 0.01f);  // the reward's window shows what was got, then its confirm button
    Tap(LobbyGetItemController::Instance()->m_confirmBtnObj);
  }
  {
    SCOPED_TRACE("commander bought");
    TapPath(std::string(kWindow) + "/Tabs/Tab_1");
    Tap(Commanders().Get_Commander_Object(2)->gameObject()->FindChild("Purchase"));
    TapPath("LobbyCanvas/NoticePanel/Box/Yes");
    EXPECT_NE(P().Get_CommanderOfCode(2), nullptr);
    ++saves;
  }
  Settle();
  EXPECT_EQ(calls_->Calls(), std::vector<std::string>{}) << "a save waited on the main thread";
  EXPECT_GE(calls_->Writes() - before, saves) << "each action's save was written";
}

TEST_F(LobbySavesOffTheFrameTest, ARunePageRenamedInTheRuneWindowIsSavedOffTheMainThread) {
  P().Add_RunePage("page", {0, 0, 0, 0, 0});
  OpenLobby();
  Settle();
  calls_->Clear();
  const int before = calls_->Writes();
  TapPath("LobbyCanvas/RuneButton");
  TapPath("LobbyCanvas/RunePanel/Tabs/Tab_1");
  Frames(1);
  RunePagePanel& pages = *RuneController::Instance()->m_runePagePanel;
  ASSERT_EQ(pages.Get_ShownTiles().size(), 1u);
  Tap(pages.Get_ShownTiles()[0]);
  RunePageObject& tile = *pages.m_selectRunePagePanel->Get_RunePageObject();
  Tap(tile.m_editNameButton);
  tile.m_nameInput->setText("Defence");
  Tap(tile.m_editNameButton);
  EXPECT_EQ(P().Get_List_RunePage().front().Get_Name(), "Defence");
  Settle();
  EXPECT_EQ(calls_->Calls(), std::vector<std::string>{});
  EXPECT_EQ(calls_->Writes() - before, 1);
}

// The lobby goes while a save's answer is on its way; the answer is handed over later and runs nothing of
// the windows that went with it (the sanitizer builds catch a call into a destroyed window).
TEST_F(LobbySavesOffTheFrameTest, ASaveAnsweredAfterTheLobbyWentRunsNothingOfItsWindow) {
  P().Set_AccountExp(ItemCodeManager::Get_Account_Prev_Level_Exp(6));
  OpenLobby();
  Settle();
  TapPath("LobbyCanvas/AccountSummary");
  calls_->Hold();
  Tap(Profile().Get_NormalRewards()[0]->m_getButton);
  ASSERT_TRUE(calls_->WaitUntilHolding());

  engine::SceneManager::LoadSceneImmediate("Elsewhere");
  EXPECT_EQ(engine::Object::Find("LobbyScene"), nullptr);
  calls_->Release();
  Settle();
  EXPECT_EQ(engine::Object::Find("LobbyScene"), nullptr);
  EXPECT_EQ(calls_->Calls(), std::vector<std::string>{});
}

}  // namespace
