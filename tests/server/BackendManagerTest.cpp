// The backend wrapper over a real embedded backend: the version rule, server status, the push setting,
// the poll's order, logs and the recorded saves.
#include "server/BackendManager.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/SqliteDatabase.h"
#include "backend/LocalBackend.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "platform/GamesSignIn.h"
#include "platform/Prefs.h"
#include "core/data/ChartManager.h"
#include "engine/RealClock.h"
#include "support/EngineTest.h"
#include "support/MainThreadCalls.h"

namespace {

using backend::BackendResult;

class BackendManagerTest : public hgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::Prefs::UseMemory();
    folder_ = std::filesystem::temp_directory_path() /
              ("hg_wrapper_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    backend::LocalBackendOptions o;
    o.dataFolder = folder_.string();
    service_ = std::make_shared<backend::LocalBackend>(o);
    ASSERT_TRUE(service_->Initialize().isSuccess);
    BackendManager::Set_Service(service_);
  }
  void TearDown() override {
    // The client goes first: its worker finishes every completion while the wrapper they write to lives.
    BackendManager::Set_Service(nullptr);
    service_.reset();
    EngineTest::TearDown();
    std::filesystem::remove_all(folder_);
  }
  /// An id token of the user issued now by the backend's clock.
  std::string IdToken(const std::string& user) {
    long long now = std::chrono::duration_cast<std::chrono::seconds>(service_->Now().time_since_epoch()).count();
    return platform::GamesSignIn::MakeIdToken({user, user, now}, kKey);
  }
  std::string SignIn() {
    BackendResult r = service_->AuthorizeFederation(IdToken("u1"), "local-games", "");
    EXPECT_TRUE(r.isSuccess) << r.ToString();
    return r.returnValue.value("inDate", "");
  }
  /// Rows of a query on the backend file, once every call made so far has completed.
  std::vector<platform::SqlRow> Rows(const char* sql) {
    service_->WaitForPendingCalls();
    platform::SqliteDatabase db;
    EXPECT_TRUE(db.Open(service_->DatabasePath()));
    std::vector<platform::SqlRow> rows;
    EXPECT_TRUE(db.Run(sql, {}, &rows)) << db.LastError();
    return rows;
  }
  static void FixedStep() { engine::Engine::Step(engine::Time::fixedDeltaTime()); }

  static constexpr const char* kKey = "wrapper-test-key-0123456789abcdef";
  std::filesystem::path folder_;
  std::shared_ptr<backend::LocalBackend> service_;
};

TEST_F(BackendManagerTest, VersionRule) {
  struct Case { const char* server; bool passes; };
  const Case cases[] = {{"1.1.10c0", true}, {"1.1.9c0", false}, {"1.0.0c1", true}, {"1.1.10", true}, {"1.1.9", false}};
  for (const auto& c : cases) EXPECT_EQ(BackendManager::Version_Passes(c.server, "1.1.10"), c.passes) << c.server;

  BackendManager& bm = BackendManager::Instance();
  using Said = BackendManager::eVersionCheck;
  std::vector<Said> reported;
  bm.Set_VersionHandler([&](Said said) { reported.push_back(said); });
  auto check = [&] {
    const size_t before = reported.size();
    bm.Check_Version();
    for (int i = 0; i < 100 && reported.size() == before; ++i) {
      service_->WaitForPendingCalls();
      FixedStep();
    }
  };
  service_->AdminSetSetting("version", "1.1.9c0");
  check();
  service_->AdminSetSetting("version", "1.1.10c0");
  check();
  service_->Faults().FailNext("GetLatestClientVersion", 1, "500");
  check();
  // A failed request is no answer, never an old version.
  EXPECT_EQ(reported, (std::vector<Said>{Said::E_OLD_VERSION, Said::E_PASSED, Said::E_NO_ANSWER}));
}

TEST_F(BackendManagerTest, ServerStatusIsTheServersOrThreeOnFailure) {
  auto status = [&] { return BackendManager::Read_ServerStatus(service_->GetServerStatus()); };
  EXPECT_EQ(status(), 0);
  service_->AdminSetSetting("serverStatus", "2");
  EXPECT_EQ(status(), 2);
  service_->AdminSetSetting("serverStatus", "closed");
  EXPECT_EQ(status(), 3);
  service_->AdminSetSetting("serverStatus", "99999999999");  // past int: unknown, not wrapped round
  EXPECT_EQ(status(), 3);
  service_->AdminSetSetting("serverStatus", "0");
  service_->Faults().FailNext("GetServerStatus", 1, "503");
  EXPECT_EQ(status(), 3);
  // Without a client the check still answers, at the next fixed step.
  BackendManager::Set_Service(nullptr);
  int said = -1;
  BackendManager::Instance().Check_ServerStatus([&said](int s) { said = s; });
  for (int i = 0; i < 3 && said < 0; ++i) FixedStep();
  EXPECT_EQ(said, 3);
}

// The start-up's requests share one budget of real time: what one waited is gone for the next.
TEST_F(BackendManagerTest, TheStartUpsRequestsShareOneBudgetOfRealTime) {
  backend::LocalBackendOptions o;
  o.dataFolder = (folder_ / "held").string();
  auto held = std::make_shared<hgtest::MainThreadCalls>(o);
  ASSERT_TRUE(held->Initialize().isSuccess);
  BackendManager::Set_Service(held);
  double now = 0;
  engine::RealClock::SetSource([&now] { return now; });
  BackendManager& bm = BackendManager::Instance();
  int status = -1;
  held->Hold("GetServerStatus");
  bm.Check_ServerStatus([&status](int s) { status = s; });
  held->WaitUntilIdleOrHeld();
  ASSERT_TRUE(held->Held());
  now = 3;
  FixedStep();
  held->Release();
  held->WaitUntilIdleOrHeld();
  FixedStep();
  EXPECT_EQ(status, 0) << "answered after 3 of the 5 seconds";

  using Said = BackendManager::eVersionCheck;
  std::vector<Said> reported;
  bm.Set_VersionHandler([&](Said said) { reported.push_back(said); });
  held->Hold("GetLatestClientVersion");
  bm.Check_Version();
  EXPECT_FALSE(bm.Async_Startup([](backend::BackendService& s) { return s.GetAccount(); }, nullptr))
      << "one at a time";
  held->WaitUntilIdleOrHeld();
  ASSERT_TRUE(held->Held());
  now = 4.9;
  FixedStep();
  EXPECT_TRUE(reported.empty());
  now = 5;
  FixedStep();
  EXPECT_EQ(reported, std::vector<Said>{Said::E_NO_ANSWER}) << "the 2 seconds left are spent";
  held->Release();
  held->WaitUntilIdleOrHeld();
  FixedStep();
  EXPECT_EQ(reported, std::vector<Said>{Said::E_NO_ANSWER}) << "the late answer is dropped";
  BackendManager::Set_Service(nullptr);
}

TEST_F(BackendManagerTest, ServerTimeAndItsFallbackShareTheUtcBase) {
  BackendManager& bm = BackendManager::Instance();
  service_->SetTimeOffset(std::chrono::hours(5));
  auto now = std::chrono::system_clock::now();
  auto server = bm.Get_ServerTime();
  EXPECT_NEAR(std::chrono::duration<double>(server - now).count(), 5 * 3600.0, 60.0);
  service_->Faults().FailNext("GetServerTime", 1, "500");
  auto fallback = bm.Get_ServerTime();
  EXPECT_NEAR(std::chrono::duration<double>(fallback - std::chrono::system_clock::now()).count(), 0.0, 60.0);
}

TEST_F(BackendManagerTest, PushSettingDefaultsToOnAndRegistersTheToken) {
  BackendManager& bm = BackendManager::Instance();
  std::string me = SignIn();
  EXPECT_TRUE(bm.Get_CloudMessage());
  bm.Check_CloudMessage();
  auto rows = Rows("SELECT owner, token FROM push_token");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Text(0), me);
  EXPECT_EQ(rows[0].Text(1), service_->DevicePushToken());

  bm.Set_CloudMessage(false);
  EXPECT_EQ(platform::Prefs::GetString("CloudMessage"), "Off");
  EXPECT_FALSE(bm.Get_CloudMessage());
  EXPECT_TRUE(Rows("SELECT owner FROM push_token").empty());
}

// The wrapper adds "Client Version" to the caller's set; a set that already holds one keeps the caller's
// (the per-section save logs add theirs themselves).
TEST_F(BackendManagerTest, LogAddsTheClientVersionAndKeepsTheCallersOwn) {
  BackendManager& bm = BackendManager::Instance();
  SignIn();
  bm.Async_Insert_Log("Event", {{"Type", "Purchase Bonus"}});
  bm.Async_Insert_Log("Save", {{"Type", "Money"}, {"Client Version", "0.0.1"}});
  bm.Async_Insert_Log("Odd", nlohmann::json::array({1, 2}));  // not a set: sent as a set of its own
  auto rows = Rows("SELECT type, param FROM log ORDER BY id");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Text(0), "Event");
  nlohmann::json added = nlohmann::json::parse(rows[0].Text(1));
  EXPECT_EQ(added["Client Version"], "1.1.10");
  EXPECT_EQ(added["Type"], "Purchase Bonus");
  nlohmann::json kept = nlohmann::json::parse(rows[1].Text(1));
  EXPECT_EQ(kept["Client Version"], "0.0.1");
  EXPECT_EQ(kept["Type"], "Money");
  EXPECT_EQ(nlohmann::json::parse(rows[2].Text(1))["Client Version"], "1.1.10");
}

struct RecordingHandler : IBackendStartupHandler, IBackendLoadHandler {
  std::vector<std::string> calls;
  void Handle_ConnectToServer(const BackendResult& r) override { calls.push_back(r.isSuccess ? "connect" : "connect-failed"); }
  void Handle_SignUp(const BackendResult& r) override { calls.push_back("signup " + r.statusCode); }
  void Handle_Nickname(const BackendResult&) override { calls.push_back("nickname"); }
  void Handle_GetChart(const BackendResult&) override { calls.push_back("chart"); }
  void Handle_FirstTimeUserDataInsert(const BackendResult&) override { calls.push_back("insert"); }
  void Handle_LoadTable(const BackendResult&) override { calls.push_back("table"); }
  void Handle_LoadData(const BackendResult&) override { calls.push_back("load"); }
};

TEST_F(BackendManagerTest, AnswersOfOneFixedStepAreHandledInThePollsOrder) {
  BackendManager& bm = BackendManager::Instance();
  RecordingHandler handler;
  bm.Set_StartupHandler(&handler);
  bm.Set_LoadHandler(&handler);
  FixedStep();

  // Raised in reverse order, with the initialisation's answer come in as well: the start-up's own
  // request is handled first and the load last.
  bm.ConnectToServer();
  service_->WaitForPendingCalls();
  bm.m_isSuccessLoadData.store(true, std::memory_order_release);
  bm.m_isSuccessLoadTable.store(true, std::memory_order_release);
  bm.m_isFirstTimeUserDataInsert.store(true, std::memory_order_release);
  bm.m_isSuccess_GetChart.store(true, std::memory_order_release);
  bm.m_isSuccess_Nickname.store(true, std::memory_order_release);
  FixedStep();
  EXPECT_EQ(handler.calls, (std::vector<std::string>{"connect", "nickname", "chart", "insert", "table", "load"}));
  handler.calls.clear();
  FixedStep();
  EXPECT_TRUE(handler.calls.empty());  // flags went down as they were handled

  // Real answers from the worker: the sign-in, a start-up request, and the nickname asked after it both
  // arrive before the step and keep the same order.
  bm.AuthorizeFederation(IdToken("u2"), "local-games", "");
  bm.Async_Create_Nickname("second");
  service_->WaitForPendingCalls();
  FixedStep();
  EXPECT_EQ(handler.calls, (std::vector<std::string>{"signup 201", "nickname"}));
  EXPECT_FALSE(bm.m_sUserIndate.empty());
}

TEST_F(BackendManagerTest, SaveColumnListsCarryTheWrappersAdditions) {
  EXPECT_EQ(BackendManager::Build_ColumnList("Money/Ant", true),
            (std::vector<std::string>{"SaveTime", "Money", "Ant", "Accumulate"}));
  EXPECT_EQ(BackendManager::Build_ColumnList("Money", false), (std::vector<std::string>{"Money", "Accumulate"}));
  EXPECT_EQ(BackendManager::Build_ColumnList("Equipment//Box/", true),
            (std::vector<std::string>{"SaveTime", "Equipment", "Box", "Equipment_2"}));
}

TEST_F(BackendManagerTest, ChartsAreDownloadedIntoTheLocalStore) {
  auto charts = folder_ / "charts";
  std::filesystem::create_directories(charts);
  std::filesystem::copy_file(std::filesystem::path(HG_FIXTURES_DIR) / "backend/charts/Item_Info.json",
                             charts / "Item_Info.json");
  backend::LocalBackendOptions o;
  o.dataFolder = (folder_ / "second").string();
  o.chartFolder = charts.string();
  service_ = std::make_shared<backend::LocalBackend>(o);
  ASSERT_TRUE(service_->Initialize().isSuccess);
  BackendManager::Set_Service(service_);
  SignIn();

  BackendManager& bm = BackendManager::Instance();
  RecordingHandler handler;
  bm.Set_StartupHandler(&handler);
  FixedStep();
  bm.GetChartToServer();
  service_->WaitForPendingCalls();
  FixedStep();
  ASSERT_EQ(handler.calls, (std::vector<std::string>{"chart"}));
  EXPECT_TRUE(bm.m_bro.isSuccess);
  nlohmann::json stored = nlohmann::json::parse(platform::Prefs::GetString("Item_Info"), nullptr, false);
  EXPECT_EQ(stored["rows"][0]["Name"]["S"], "Gold");
}

}  // namespace

namespace {

// A call still on its way when the wrapper is dropped must finish before the wrapper's memory goes
// (the sanitizer build turns a late write into a failure).
TEST_F(BackendManagerTest, DroppingTheWrapperWaitsForItsCallsInFlight) {
  service_->Faults().DelayNext("Initialize", 1, 100);
  BackendManager::Instance().ConnectToServer();
  engine::Engine::Reset();
  EXPECT_FALSE(BackendManager::HasInstance());
}

}  // namespace

namespace {

// A backend whose chart answers are scripted: the chart list's returned value and each file's.
class ScriptedCharts : public backend::LocalBackend {
 public:
  using LocalBackend::LocalBackend;
  BackendResult GetChartList() override { return BackendResult::Ok(list); }
  BackendResult GetChartFile(const std::string& fileId) override {
    auto it = files.find(fileId);
    if (it == files.end()) return BackendResult::Fail("404", "NotFound", "no chart file " + fileId);
    return BackendResult::Ok(it->second);
  }
  nlohmann::json list = nlohmann::json::object();
  std::map<std::string, nlohmann::json> files;
};

class BackendManagerChartTest : public BackendManagerTest {
 protected:
  void SetUp() override {
    BackendManagerTest::SetUp();
    backend::LocalBackendOptions o;
    o.dataFolder = (folder_ / "scripted").string();
    scripted_ = std::make_shared<ScriptedCharts>(o);
    ASSERT_TRUE(scripted_->Initialize().isSuccess);
    service_ = scripted_;
    BackendManager::Set_Service(service_);
  }
  void TearDown() override {
    scripted_.reset();
    BackendManagerTest::TearDown();
  }
  /// Runs the chart download to its step and returns what the step handed over.
  BackendResult Download() {
    BackendManager& bm = BackendManager::Instance();
    RecordingHandler handler;
    bm.Set_StartupHandler(&handler);
    FixedStep();  // the wrapper's first step starts it
    bm.GetChartToServer();
    scripted_->WaitForPendingCalls();
    FixedStep();
    bm.Set_StartupHandler(nullptr);
    EXPECT_EQ(handler.calls, (std::vector<std::string>{"chart"}));
    return bm.m_bro;
  }
  static nlohmann::json Row(const std::string& name, const std::string& id, const char* old = "n") {
    return {{"chartName", {{"S", name}}}, {"selectedChartFileId", {{"N", id}}}, {"old", {{"S", old}}}};
  }
  std::shared_ptr<ScriptedCharts> scripted_;
};

// Chart-list answers of the wrong shape (kept under fixtures/fuzz/chart_list): the download fails into the
// start-up's failure path, or skips the rows it cannot read, and the program goes on.
TEST_F(BackendManagerChartTest, AChartListOfTheWrongShapeFailsTheDownloadAndNeverEndsTheProgram) {
  std::filesystem::path inputs = std::filesystem::path(HG_FIXTURES_DIR) / "fuzz/chart_list";
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(inputs)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json answer = nlohmann::json::parse(text.str(), nullptr, false);
    ASSERT_FALSE(answer.is_discarded()) << entry.path();
    scripted_->list = answer;
    scripted_->files = {{"1", {{"rows", nlohmann::json::array()}}}, {"2", "not a chart"}, {"3", 7}};
    platform::Prefs::UseMemory();
    BackendResult r = Download();
    std::string name = entry.path().filename().string();
    if (name.rfind("fail_", 0) == 0) {
      EXPECT_FALSE(r.isSuccess) << name;
      EXPECT_FALSE(r.message.empty()) << name;
    } else {
      EXPECT_TRUE(r.isSuccess) << name << ": " << r.ToString();
    }
    // Nothing but a chart object is ever stored.
    EXPECT_FALSE(platform::Prefs::HasKey("")) << name;
    EXPECT_FALSE(platform::Prefs::HasKey("B")) << name;
    ++seen;
  }
  EXPECT_GE(seen, 6);
}

// Two rows of one name: the first entry stays in the local store as it does in the chart cache, so a later
// refresh by that id changes nothing.
TEST_F(BackendManagerChartTest, DuplicateChartNamesKeepTheFirstEntryInTheStoreAndTheCache) {
  nlohmann::json first = {{"rows", {{{"Name", {{"S", "First"}}}}}}};
  nlohmann::json second = {{"rows", {{{"Name", {{"S", "Second"}}}}}}};
  scripted_->list = {{"rows", {Row("Item_Info", "1"), Row("Item_Info", "2"), Row("Other", "3")}}};
  scripted_->files = {{"1", first}, {"2", second}, {"3", {{"rows", nlohmann::json::array()}}}};
  BackendResult r = Download();
  ASSERT_TRUE(r.isSuccess) << r.ToString();
  EXPECT_EQ(nlohmann::json::parse(platform::Prefs::GetString("Item_Info")), first);

  ChartManager& charts = ChartManager::Instance();
  charts.SetChartUUID(r.returnValue);
  charts.SetChartJsonData();
  EXPECT_EQ(charts.GetUUID("Item_Info"), "1");
  ASSERT_NE(charts.GetChart("Item_Info"), nullptr);
  EXPECT_EQ(*charts.GetChart("Item_Info"), first);
  ASSERT_TRUE(charts.UpdateChartForServer("Item_Info"));
  EXPECT_EQ(*charts.GetChart("Item_Info"), first) << "a refresh must not swap the chart";
}

}  // namespace
