// The start-up scene over a real embedded backend, stage by stage: every stage's failure (an injected
// fault of the backend call, or the server's own settings) ends at its notice and writes nothing to a
// player's data; the whole road for a new and a saved player; the tap panel's language choice and blink.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "backend/LocalBackend.h"
#include "battle/GameManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/player/SceneMoveDataManager.h"
#include "core/player/TimeManager.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/GameScenes.h"
#include "core/services/SoundManager.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RealClock.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "core/services/UtilManager.h"
#include "engine/ui/UI.h"
#include "platform/DataFolder.h"
#include "platform/GamesSignIn.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/SqliteDatabase.h"
#include "server/BackendManager.h"
#include "server/login/LoginManager.h"
#include "server/login/Login_LanguageObject.h"
#include "server/login/Login_TapToStart.h"
#include "support/AssetPackageFixture.h"
#include "support/EngineTest.h"
#include "support/Files.h"
#include "support/MainThreadCalls.h"
#include "support/PlayerTexts.h"
#include "support/TempFolder.h"

namespace {

constexpr const char* kKey = "login-test-key-0123456789abcdef0123";

class LoginSequenceTest : public hgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::Prefs::UseMemory();
    platform::DataFolder::SetOverride(temp_.File("device"));
    // The program's resources: the language table and the shipped package the chart's address names.
    std::filesystem::create_directories(temp_.File("res"));
    std::filesystem::copy_file(HG_SOURCE_DIR "/data/LanguagePack.json", temp_.File("res") + "/LanguagePack.json");
    hgtest::WritePackage(temp_.File("res") + "/hillguard.assets", hgtest::ShippedAssets());
    platform::Resources::SetRoot(temp_.File("res"));
    platform::GamesSignIn::SetSigningKey(kKey);
    backend::LocalBackendOptions o;
    o.dataFolder = temp_.File("backend");
    o.chartFolder = HG_SOURCE_DIR "/data/charts";
    service_ = std::make_shared<hgtest::MainThreadCalls>(o);
    BackendManager::Set_Service(service_);
  }
  void TearDown() override {
    engine::Engine::Reset();
    BackendManager::Set_Service(nullptr);
    service_.reset();
    platform::GamesSignIn::Reset();
    platform::Resources::SetRoot("");
    platform::DataFolder::SetOverride("");
    EngineTest::TearDown();
  }

  /// A new run of the program as the platform user, up to the first frame of the start-up scene.
  void Launch(const std::string& user = "os-user-1", const std::string& name = "Tester") {
    engine::Engine::Reset();
    platform::GamesSignIn::Reset();
    platform::GamesSignIn::SetSigningKey(kKey);
    platform::GamesSignIn::Configure(user, name);
    game::RegisterGameScenes();
    engine::SceneManager::Register(LoginManager::kSceneName, LoginManager::BuildScene);
    engine::SceneManager::LoadSceneImmediate(LoginManager::kSceneName);
    Frames(1);
  }
  static LoginManager& Login() { return *LoginManager::Instance; }
  /// Frames, each once the backend's calls and the package download made so far have ended, until the
  /// condition holds; false when it does not within 1000 frames.
  bool RunUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 1000 && !done(); ++i) {
      service_->WaitUntilIdleOrHeld();
      AssetBundleManager::Instance().WaitForDownload(std::chrono::milliseconds(2000));
      Frames(1);
    }
    return done();
  }
  /// The requests made on the main thread, but for the day clock's server time (the clock's own).
  std::vector<std::string> StartUpCalls() {
    std::vector<std::string> calls = service_->Calls();
    std::erase(calls, "GetServerTime");
    return calls;
  }
  /// Runs the start-up, counting its frames, to the tap panel; -1 when it stops before.
  int FramesToTap() {
    int frames = 0;
    bool tap = RunUntil([&] {
      ++frames;
      if (Login().Get_IsDownloadPanelOpen()) Login().OnClick_DownloadBundle();
      return TapOpen() || Stopped();
    }) && TapOpen();
    return tap ? frames : -1;
  }
  bool Stopped() { return LoginManager::Instance && !Login().Get_StopText().empty(); }
  bool TapOpen() { return LoginManager::Instance && Login().Get_TapToStart()->Get_IsOpen(); }
  /// Runs the start-up to the tap panel, accepting the package download when it is offered.
  bool RunToTap() {
    return RunUntil([&] {
      if (Login().Get_IsDownloadPanelOpen()) Login().OnClick_DownloadBundle();
      return TapOpen() || Stopped();
    }) && TapOpen();
  }
  /// Every stored cell of every player's rows, in one text.
  std::string PlayerData() {
    service_->WaitForPendingCalls();
    platform::SqliteDatabase db;
    EXPECT_TRUE(db.Open(service_->DatabasePath()));
    std::vector<platform::SqlRow> rows;
    EXPECT_TRUE(db.Run("SELECT count(*) || ':' || ifnull(group_concat(in_date || name || value, '|'), '') FROM "
                       "(SELECT * FROM row_column ORDER BY in_date, name)",
                       {}, &rows))
        << db.LastError();
    return rows.empty() ? "" : rows[0].Text(0);
  }
  static std::string Text(int code) { return LanguageManager::Get_Text(code); }
  /// The codes of the ant cards the player owns.
  static std::vector<int> OwnedAnts() {
    std::vector<int> owned;
    for (const auto& [code, info] : Player::Instance().Get_Dic_AntInfo())
      if (info.Get_IsPossession()) owned.push_back(code);
    return owned;
  }

  hgtest::TempFolder temp_;
  std::shared_ptr<hgtest::MainThreadCalls> service_;
};

TEST_F(LoginSequenceTest, ANewPlayerGoesToTheFirstBattleAndTheSavedPlayerToTheLobby) {
  std::vector<std::string> steps;
  LoginManager::s_onStep = [&](const std::string& s) { steps.push_back(s); };
  Launch();
  ASSERT_TRUE(RunToTap()) << Login().Get_StopText();
  EXPECT_FALSE(Login().Get_IsStatusShown());
  // The download prompt gives the size of the package the build made, in MB of 1024 x 1024 bytes.
  char size[32];
  std::snprintf(size, sizeof size, "%.2f", static_cast<double>(std::filesystem::file_size(HG_BUILT_PACKAGE)) / (1024 * 1024));
  const std::vector<std::string> road = {Text(0),  Text(2),  Text(12), Text(22),
                                         engine::Format(Text(18), size), Text(24), Text(25), "tap to start"};
  EXPECT_EQ(steps, road);
  EXPECT_EQ(Player::Instance().Get_Name(), "Tester");
  // A new player starts with the free commander's base deck, and no other card.
  const std::vector<int> starting = {0, 1, 100, 1001, 2000, 2002};
  EXPECT_EQ(OwnedAnts(), starting);
  EXPECT_EQ(Player::Instance().Get_Dic_AntInfo().size(), 45u);

  Login().Get_TapToStart()->Onclick_TaptoStart();
  Frames(1);
  EXPECT_EQ(Login().Get_StatusText(), Text(30));
  EXPECT_TRUE(Login().Get_IsStatusShown());
  Frames(30);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), LoginManager::kSceneName);  // the second's wait
  ASSERT_TRUE(RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Game"; }));
  EXPECT_EQ(SceneMoveDataManager::Get_GameMode(), GameManager::eGameMode::E_STAGE);
  EXPECT_EQ(SceneMoveDataManager::Get_MainStage(), 0);
  EXPECT_EQ(SceneMoveDataManager::Get_SubStage(), 0);

  // The second launch loads the saved player: no download, no insert.
  steps.clear();
  Launch();
  ASSERT_TRUE(RunToTap()) << Login().Get_StopText();
  EXPECT_EQ(steps, (std::vector<std::string>{Text(0), Text(2), Text(12), Text(22), Text(25), "tap to start"}));
  EXPECT_EQ(OwnedAnts(), starting);
  Player::Instance().Set_Tutorial_Level(1);
  Login().Get_TapToStart()->Onclick_TaptoStart();
  ASSERT_TRUE(RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Lobby"; }));
  LoginManager::s_onStep = nullptr;
}

// The first screen is where the language is chosen: its words are the table's, and follow the choice.
TEST_F(LoginSequenceTest, TheFirstScreenReadsInTheLanguageChosenOnIt) {
  LanguageManager::Choose_Language(0);  // as the last run left it
  Launch();
  ASSERT_TRUE(RunToTap()) << Login().Get_StopText();
  Login_TapToStart* tap = Login().Get_TapToStart();
  tap->Select_Language(0);
  auto caption = [tap] { return tap->m_taptostartText->text; };
  auto button = [tap] { return tap->m_languageButton->gameObject()->GetComponentInChildren<engine::Text>(true)->text; };
  EXPECT_EQ(caption(), Text(10200));
  EXPECT_EQ(button(), Text(10201));
  for (const auto& [path, text] : hgtest::AllLabels()) {
    if (path.find("LanguagePanel/") != std::string::npos) continue;  // each language named in itself
    EXPECT_EQ(hgtest::LatinWords(text), std::vector<std::string>{}) << path << " reads \"" << text << "\"";
  }
  tap->Select_Language(1);
  EXPECT_EQ(caption(), "Tap to start");
  EXPECT_EQ(button(), "Language");
  tap->Select_Language(0);
  EXPECT_EQ(caption(), "화면을 눌러 시작하세요");
}

// The start-up music plays before the package is there: it is the sound built into the app beside it.
TEST_F(LoginSequenceTest, TheStartUpMusicIsTheAppsOwnAndLoops) {
  const std::filesystem::path built = std::filesystem::path(HG_BUILT_PACKAGE).parent_path() / "Sounds/Sound_Login.wav";
  std::filesystem::create_directories(temp_.File("res") + "/Sounds");
  std::filesystem::copy_file(built, temp_.File("res") + "/Sounds/Sound_Login.wav");
  Launch();
  const engine::AudioSource* music = SoundManager::Instance().m_audioSource_BGM;
  ASSERT_TRUE(music && music->clip) << "no start-up music";
  EXPECT_EQ(music->clip->path, temp_.File("res") + "/Sounds/Sound_Login.wav");
  EXPECT_TRUE(music->loop);
  int plays = 0;
  for (const auto& call : engine::Audio::Silent()->calls())
    plays += call.kind == "Play" && call.clip == "Sounds/Sound_Login" && call.loop;
  EXPECT_EQ(plays, 1);
}

TEST_F(LoginSequenceTest, EachStagesFailureEndsAtItsNoticeAndWritesNothing) {
  Launch();
  ASSERT_TRUE(RunToTap()) << Login().Get_StopText() << " / " << Login().Get_StatusText();  // a saved player and the package on the device
  const std::string saved = PlayerData();

  struct Case {
    const char* kind;
    const char* status;
    int notice;
    bool newPlayer = false;  // another platform user, who has no rows yet
  };
  const Case cases[] = {
      {"Initialize", "500", 9052},         {"GetServerStatus", "500", 1},      {"GetLatestClientVersion", "500", 9052},
      {"AuthorizeFederation", "500", 3}, {"GetAccount", "500", 3},
      {"CheckNicknameFree", "500", 8, true}, {"SetNickname", "500", 21, true}, {"GetChartList", "500", 13},
      {"ReadRowsOf", "500", 27},         {"WriteTables", "500", 26, true},   {"ReadTables", "500", 27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.status);
    service_->Faults().Clear();
    service_->Faults().FailNext(c.kind, 100, c.status);
    Launch(c.newPlayer ? "os-user-2" : "os-user-1", c.newPlayer ? "Newcomer" : "Tester");
    ASSERT_TRUE(RunUntil([&] { return Stopped() || TapOpen(); }));
    EXPECT_EQ(Login().Get_StopText().rfind(Text(c.notice), 0), 0u) << Login().Get_StopText();
    EXPECT_FALSE(TapOpen());
    EXPECT_EQ(PlayerData(), saved);
  }
  service_->Faults().Clear();
}

TEST_F(LoginSequenceTest, ADamagedPlayerStoreStopsAtANoticeNamingItAndIsLeftAsItWas) {
  Launch();
  ASSERT_TRUE(RunToTap()) << Login().Get_StopText();
  const std::string path = service_->DatabasePath();
  // The next run of the program finds the file damaged: its own client, after the first one closed it.
  auto restart = [&](const std::function<void(std::string&)>& damage) {
    engine::Engine::Reset();
    BackendManager::Set_Service(nullptr);
    service_->WaitForPendingCalls();
    service_.reset();
    std::string bytes = hgtest::ReadFile(path);
    damage(bytes);
    hgtest::WriteFile(path, bytes);
    backend::LocalBackendOptions o;
    o.dataFolder = temp_.File("backend");
    o.chartFolder = HG_SOURCE_DIR "/data/charts";
    service_ = std::make_shared<hgtest::MainThreadCalls>(o);
    BackendManager::Set_Service(service_);
    return bytes;
  };
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
    const char* reason;  // SQLite's
  };
  const Case cases[] = {
      {"truncated", [](std::string& b) { b.resize(b.size() / 3); }, "malformed"},
      {"garbage header", [](std::string& b) { b.replace(0, 16, "not a database!!"); }, "not a database"},
  };
  for (const auto& [what, damage, reason] : cases) {
    SCOPED_TRACE(what);
    const std::string damaged = restart(damage);
    engine::Log::ClearCaptured();
    Launch();
    ASSERT_TRUE(RunUntil([&] { return Stopped() || TapOpen(); }));
    const std::string stop = Login().Get_StopText();
    EXPECT_NE(stop, Text(2));
    EXPECT_NE(stop.find(path), std::string::npos) << stop;
    EXPECT_NE(stop.find(reason), std::string::npos) << stop;
    EXPECT_TRUE(Login().m_noticePanel->activeSelf());
    EXPECT_TRUE(engine::Log::CapturedContains(path + " is damaged"));
    EXPECT_TRUE(engine::Log::CapturedContains(".recover"));
    service_->WaitForPendingCalls();
    EXPECT_EQ(hgtest::ReadFile(path), damaged) << "the damaged file is kept as it was";
  }
  // The notice is the text table's, in the player's language.
  EXPECT_EQ(Login().Get_StopText().rfind(Text(9661).substr(0, 10), 0), 0u);
}

// Two desktop accounts of one name on a shared server: the second player is asked for a nickname with
// the taken notice above the field, instead of the start-up ending there; the name chosen stays theirs.
TEST_F(LoginSequenceTest, ATakenDesktopNameOpensTheNicknameFieldAndTheChosenNameStays) {
  Launch("os-user-1", "alex");
  ASSERT_TRUE(RunToTap()) << Login().Get_StopText();
  Launch("os-user-2", "alex");
  auto entryOpen = [&] { return Login().Get_IsNicknameEntryOpen(); };
  ASSERT_TRUE(RunUntil([&] { return entryOpen() || Stopped() || TapOpen(); }));
  ASSERT_TRUE(entryOpen()) << Login().Get_StopText();
  EXPECT_EQ(Login().Get_StopText(), "");
  EXPECT_EQ(Login().m_nicknameEntryText->text, Text(7));
  engine::InputField* field = Login().m_nicknameInput;
  EXPECT_EQ(field->text(), "alex");

  // Typed into the field and confirmed through taps, as the player does it.
  auto type = [&](const std::string& name) {
    ASSERT_TRUE(engine::UI::Click("LoginCanvas/NicknameEntryPanel/Field"));
    ASSERT_TRUE(field->isFocused());
    while (!field->text().empty()) field->Backspace();
    field->AppendText(name);
    ASSERT_TRUE(engine::UI::Click("LoginCanvas/NicknameEntryPanel/OK"));
    ASSERT_TRUE(RunUntil([&] { return !Login().Get_IsWaiting(); }));
  };
  type("ALEX");  // the same name in other letters is still taken
  EXPECT_TRUE(entryOpen());
  EXPECT_EQ(Login().m_nicknameEntryText->text, Text(7));
  type(" ");
  EXPECT_TRUE(entryOpen());
  EXPECT_EQ(Login().m_nicknameEntryText->text, Text(9662));
  type("alex the second");
  EXPECT_FALSE(entryOpen());
  ASSERT_TRUE(RunToTap()) << Login().Get_StopText();
  EXPECT_EQ(Player::Instance().Get_Name(), "alex the second");

  // The next start signs the second player in under the chosen name, and the first keeps "alex".
  Launch("os-user-2", "alex");
  ASSERT_TRUE(RunToTap()) << Login().Get_StopText();
  EXPECT_FALSE(entryOpen());
  EXPECT_EQ(Player::Instance().Get_Name(), "alex the second");
  Launch("os-user-1", "alex");
  ASSERT_TRUE(RunToTap()) << Login().Get_StopText();
  EXPECT_EQ(Player::Instance().Get_Name(), "alex");
}

// Against a server that takes each request and never answers, every step the start-up waits on is asked
// off the frame, keeps the status line shown while it is on its way, and ends at the step's notice with
// "503" once the start-up's few seconds of real time are spent; the answer that comes later changes nothing.
TEST_F(LoginSequenceTest, AServerThatNeverAnswersEndsEachStepAtItsNoticeOnceTheBudgetIsSpent) {
  Launch();
  ASSERT_TRUE(RunToTap()) << Login().Get_StopText();  // a saved player and the package on the device
  struct Case {
    const char* call;
    int status;  // the status line shown meanwhile
    int notice;
    const char* user = "os-user-1";
    bool dropEquipmentRow = false;  // the saved player has no row of the current equipment table
  };
  const Case cases[] = {
      {"Initialize", 0, 9052},          {"GetServerStatus", 0, 1},
      {"GetLatestClientVersion", 0, 9052}, {"AuthorizeFederation", 2, 3},
      {"GetAccount", 2, 3},             {"CheckNicknameFree", 2, 8, "os-user-3"},
      {"ReadRowsOf", 22, 27},           {"Insert", 25, 27, "os-user-1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    if (c.dropEquipmentRow) {
      platform::SqliteDatabase db;
      ASSERT_TRUE(db.Open(service_->DatabasePath()));
      ASSERT_TRUE(db.Run("DELETE FROM row_data WHERE tbl = 'item_2'", {}, nullptr)) << db.LastError();
    }
    Launch(c.user, c.user == std::string("os-user-3") ? "Third" : "Tester");
    double now = 1000;
    engine::RealClock::SetSource([&now] { return now; });
    service_->Clear();
    service_->Hold(c.call);
    ASSERT_TRUE(RunUntil([&] { return service_->Held() || Stopped() || TapOpen(); }));
    ASSERT_TRUE(service_->Held()) << Login().Get_StopText();
    engine::Log::ClearCaptured();

    now += BackendManager::kStartupBudgetSeconds - 0.5;  // within the budget: the step goes on waiting
    Frames(30);
    EXPECT_TRUE(Login().Get_IsWaiting());
    EXPECT_TRUE(Login().Get_IsStatusShown());
    EXPECT_EQ(Login().Get_StatusText(), Text(c.status));
    EXPECT_FALSE(Stopped()) << Login().Get_StopText();

    now += 0.5;
    Frames(2);  // at least one fixed step
    if (!Stopped()) service_->Release();
    ASSERT_TRUE(Stopped());
    EXPECT_EQ(Login().Get_StopText().rfind(Text(c.notice), 0), 0u) << Login().Get_StopText();
    EXPECT_TRUE(engine::Log::CapturedContains("503")) << "the step ended as a request answered \"503\"";
    EXPECT_FALSE(Login().Get_IsWaiting());

    const std::string stop = Login().Get_StopText();
    service_->Release();
    service_->WaitUntilIdleOrHeld();
    Frames(10);
    EXPECT_EQ(Login().Get_StopText(), stop) << "the late answer is dropped";
    EXPECT_FALSE(TapOpen());
    EXPECT_EQ(StartUpCalls(), std::vector<std::string>{}) << "no request waited on the main thread";
  }
}

// The embedded backend's start-up asks nothing on the frame, and each step it used to wait on takes one
// hand-over of the poll (and the first-time insert and the load no more than they took).
TEST_F(LoginSequenceTest, TheEmbeddedStartUpAsksNothingOnTheFrameAndTakesOnlyTheHandOvers) {
  Launch();
  service_->Clear();
  const int newPlayer = FramesToTap();
  EXPECT_EQ(StartUpCalls(), std::vector<std::string>{});
  Launch();
  service_->Clear();
  const int savedPlayer = FramesToTap();
  EXPECT_EQ(StartUpCalls(), std::vector<std::string>{});
  // While the server status, version, account, nickname and first-player checks answered in the frame
  // that asked, the road took 136 frames for a new player and 101 for a saved one; each check now adds
  // one fixed step of the poll (50 a second: at most two frames of 60).
  EXPECT_GT(newPlayer, 0);
  EXPECT_LE(newPlayer, 136 + 2 * 5);
  EXPECT_GT(savedPlayer, 0);
  EXPECT_LE(savedPlayer, 101 + 2 * 4);
}

// The player's data is read with the day clock on the server's time: a new player's periods and the
// store's records count from it, never from this device's clock.
TEST_F(LoginSequenceTest, ThePlayersDataIsReadOnTheServersClock) {
  const auto server = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()) + std::chrono::minutes(10);
  ASSERT_TRUE(service_->Initialize().isSuccess);
  service_->SetFixedTime(server);
  Launch();
  ASSERT_GT(FramesToTap(), 0) << Login().Get_StopText();
  const auto now = TimeManager::Get_Now();
  EXPECT_GE(now, server);
  EXPECT_LT(now, server + std::chrono::minutes(2)) << "the clock took this device's time, not the server's";
}

TEST_F(LoginSequenceTest, TheServersSettingsStopTheStartUpAtTheirNotices) {
  struct Case {
    const char* key;
    const char* value;
    int notice;
  };
  const Case cases[] = {{"serverStatus", "1", 5}, {"serverStatus", "2", 6}, {"serverStatus", "7", 1},
                        {"version", "0.0.1c0", 17}};
  ASSERT_TRUE(service_->Initialize().isSuccess);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    service_->AdminSetSetting("serverStatus", "0");
    service_->AdminSetSetting("version", "0.0.1c1");
    service_->AdminSetSetting(c.key, c.value);
    Launch();
    ASSERT_TRUE(RunUntil([&] { return Stopped(); }));
    EXPECT_EQ(Login().Get_StopText(), Text(c.notice));
  }
  EXPECT_EQ(PlayerData(), "0:");
}

TEST_F(LoginSequenceTest, APlatformThatKeepsRefusingEndsTheStartUpAtTheSignInNotice) {
  Launch();
  platform::GamesSignIn::SetRefuse(true);
  ASSERT_TRUE(RunUntil([&] { return Stopped(); }));
  EXPECT_EQ(Login().Get_StopText(), Text(3));
  EXPECT_FALSE(platform::GamesSignIn::IsAuthenticated());
  EXPECT_EQ(PlayerData(), "0:");
}

TEST_F(LoginSequenceTest, ABlockedAccountShowsItsReasonAndPeriod) {
  Launch();
  ASSERT_TRUE(RunToTap()) << Login().Get_StopText() << " / " << Login().Get_StatusText();
  ASSERT_TRUE(service_->AdminBlockAccount("Tester", "cheating", "2027-01-31", 3600).isSuccess);
  Launch();
  ASSERT_TRUE(RunUntil([&] { return Stopped(); }));
  EXPECT_EQ(Login().m_userBlockReasonText->text, "cheating");
  EXPECT_EQ(Login().m_userBlockPeriodText->text, "2027-01-31");
  EXPECT_TRUE(Login().m_userBlockPanel->activeSelf());
}

TEST_F(LoginSequenceTest, TheTapPanelsLanguageChoiceAndItsBlink) {
  Launch();
  ASSERT_TRUE(RunToTap()) << Login().Get_StopText() << " / " << Login().Get_StatusText();
  Login_TapToStart& tap = *Login().Get_TapToStart();
  const int start = LanguageManager::Get_LanguageCode();
  tap.Select_Language(start);  // the current one changes nothing
  EXPECT_EQ(LanguageManager::Get_LanguageCode(), start);
  tap.Select_Language(1 - start);
  EXPECT_EQ(LanguageManager::Get_LanguageCode(), 1 - start);
  EXPECT_EQ(platform::Prefs::GetInt("NationCode", -1), 1 - start);
  EXPECT_TRUE(tap.m_arrLanguageObj[1 - start]->m_checkImageObj->activeSelf());
  EXPECT_FALSE(tap.m_arrLanguageObj[start]->m_checkImageObj->activeSelf());

  // The language panel, opened by its button, closes by the back key as by its own close button.
  ASSERT_TRUE(engine::UI::Click("LoginCanvas/TapToStart/LanguageButton"));
  ASSERT_TRUE(tap.m_languagePanel->activeSelf());
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(tap.m_languagePanel->activeSelf());
  UtilManager::Instance().Press_BackKey();  // nothing else is open: the start-up stays as it is
  EXPECT_TRUE(tap.Get_IsOpen());
  EXPECT_FALSE(tap.Get_IsTapped());

  // From opaque to clear in 51 frames and back in 51.
  for (int i = 0; i < 102 && tap.Get_Alpha() != 255; ++i) Frames(1);
  ASSERT_EQ(tap.Get_Alpha(), 255);
  Frames(51);
  EXPECT_EQ(tap.Get_Alpha(), 0);
  Frames(51);
  EXPECT_EQ(tap.Get_Alpha(), 255);
}

}  // namespace
