// A save never waits on the backend on the main thread: its time comes from the running day clock, a
// failed transaction is written again table by table on the backend's worker, and a save that still fails
// is logged on this device and ends the game at a notice. Against a server that never answers, the
// failure comes after a bounded number of requests.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "backend/remote/RemoteBackend.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/player/TimeManager.h"
#include "core/ui/NoticeController.h"
#include "engine/AppLifecycle.h"
#include "engine/RealClock.h"
#include "engine/Log.h"
#include "engine/ui/UI.h"
#include "server/save/SaveDriver.h"
#include "support/MainThreadCalls.h"
#include "support/SaveFixture.h"

namespace {

using hgtest::MainThreadCalls;
using hgtest::SaveSession;

Player& P() { return Player::Instance(); }

class SaveOffTheFrameTest : public hgtest::SaveTest {
 protected:
  SaveSession::MakeBackend Backend() override {
    return [this](const backend::LocalBackendOptions& o) {
      auto made = std::make_shared<MainThreadCalls>(o);
      calls_ = made.get();
      return made;
    };
  }
  void SetUp() override {
    SaveTest::SetUp();
    NewPlayer();
    // The day clock runs, as it does in the lobby and the battle.
    TimeManager& clock = TimeManager::Instance();
    // as set from the server a moment ago
    clock.m_prevTime = clock.m_dateTime = clock.m_syncedServerTime = *TimeManager::Parse_DateTime("2031-05-06 07:08:09");
    clock.m_syncedRealSeconds = engine::RealClock::Seconds();
    clock.m_isTickTime = true;
    calls_->Clear();
  }
  std::string StoredGold() { return Stored("Money")["M"]["Money"]["M"]["Gold"]["N"].get<std::string>(); }
  bool SaveEnds(const std::string& list, bool& done) {
    S().Manager().Async_Start_DataSave(list, [&done] { done = true; });
    return S().PumpUntil([&] { return !Driver().m_isInserting_DataSave_Async; });
  }

  MainThreadCalls* calls_ = nullptr;
};

TEST_F(SaveOffTheFrameTest, AFailedTransactionIsWrittenTableByTableOffTheFrameWithTheClocksTime) {
  S().Service().Faults().FailNext("WriteTables", 1, "500");
  P().Add_Gold(7);
  bool done = false;
  ASSERT_TRUE(SaveEnds("Money/Castle", done));
  EXPECT_TRUE(done);
  EXPECT_EQ(calls_->Calls(), std::vector<std::string>{}) << "no request waited on the main thread";
  EXPECT_EQ(StoredGold(), "7") << "the table-by-table writes landed";
  EXPECT_EQ(Stored("SaveTime")["M"]["SaveTime"]["M"]["SaveTime"]["S"], "2031-05-06 07:08:09")
      << "the save's time is the day clock's";
}

TEST_F(SaveOffTheFrameTest, ASaveWithTheTimeInFrontIsWrittenOnTheWorkerAndItsActionRunsAtAFixedStep) {
  P().Add_Gold(9);
  bool done = false;
  S().Manager().Start_DataSave("Money", [&done] { done = true; });
  EXPECT_FALSE(done);
  ASSERT_TRUE(S().PumpUntil([&] { return done; }));
  EXPECT_EQ(StoredGold(), "9");
  EXPECT_EQ(Stored("SaveTime")["M"]["SaveTime"]["M"]["SaveTime"]["S"], "2031-05-06 07:08:09");
  EXPECT_EQ(calls_->Calls(), std::vector<std::string>{});
}

// Both kinds of save: the asynchronous one after its table-by-table fallback, the one with the time in
// front after its transaction.
TEST_F(SaveOffTheFrameTest, ASaveThatFailsForGoodIsLoggedAndEndsTheGameAtANotice) {
  engine::Object* canvas = engine::UI::CreateCanvas("NoticeCanvas", 50);
  NoticeController* notices = canvas->AddComponent<NoticeController>();
  notices->BuildDefaultViews(canvas);
  ASSERT_TRUE(S().SaveAndWait("Money"));
  for (bool blocking : {false, true}) {
    SCOPED_TRACE(blocking ? "with the time in front" : "asynchronous");
    S().Service().Faults().FailNext("WriteTables", 1, "500");
    if (!blocking) S().Service().Faults().FailNext("Update", 10, "500");
    P().Add_Gold(40);
    engine::Log::ClearCaptured();
    bool done = false;
    if (blocking) {
      S().Manager().Start_DataSave("Money/Castle", [&done] { done = true; });
      for (int i = 0; i < 5; ++i) S().Pump();
    } else {
      ASSERT_TRUE(SaveEnds("Money/Castle", done));
    }

    EXPECT_FALSE(done) << "nothing goes on as if the save had been kept";
    EXPECT_EQ(StoredGold(), "0");
    bool logged = false;
    for (const std::string& line : engine::Log::Captured())
      logged = logged || (line.find("Money/Castle") != std::string::npos &&
                          line.find(blocking ? "500" : "base") != std::string::npos &&
                          line.find("500") != std::string::npos);
    EXPECT_TRUE(logged) << "the failure and its reason are in the local log";
    ASSERT_NE(notices->m_noticePanel, nullptr);
    EXPECT_TRUE(notices->m_noticePanel->activeSelf());
    EXPECT_EQ(notices->m_noticePanelNoticeText->text, LanguageManager::Get_Text(9640));
    EXPECT_EQ(calls_->Calls(), std::vector<std::string>{});
    notices->m_noticePanel->SetActive(false);
  }
}

/// A loopback port that takes connections and never answers them; counts what it took.
class SilentServer {
 public:
  SilentServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    ::listen(fd_, 16);
    socklen_t len = sizeof(addr);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] {
      std::vector<int> held;
      while (!stop_) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        const int client = ::accept(fd_, nullptr, nullptr);
        held.push_back(client);
        pollfd q{client, POLLIN, 0};
        char head[256] = {};
        if (::poll(&q, 1, 1000) > 0 && ::recv(client, head, sizeof head - 1, 0) > 0) {
          const std::string line(head);
          const size_t from = line.find("/api/") + 5, to = line.find(' ', from);
          if (from != std::string::npos + 5 && to != std::string::npos) {
            std::lock_guard lock(mutex_);
            ++asked_[line.substr(from, to - from)];
          }
        }
      }
      for (int fd : held) ::close(fd);
    });
  }
  ~SilentServer() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  /// How many requests of the call reached the port.
  int Asked(const std::string& call) {
    std::lock_guard lock(mutex_);
    return asked_[call];
  }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::map<std::string, int> asked_;
  std::thread thread_;
};

// The player's data was loaded; then the server stops answering. The save's transaction and its
// fallback run on the worker, and once a table's write says the server cannot be reached the other
// tables are not tried: the failure arrives after a bounded number of requests.
TEST_F(SaveOffTheFrameTest, AgainstAServerThatNeverAnswersTheSaveFailsWithinItsBudget) {
  SilentServer silent;
  backend::RemoteBackendOptions o;
  o.url = silent.Url();
  o.timeoutMs = 150;
  o.connectTimeoutMs = 150;
  o.retries = 1;
  o.backoffMs = 1;
  auto remote = std::make_shared<backend::RemoteBackend>(o);
  BackendManager::Set_Service(remote);
  P().Add_Gold(5);
  bool done = false;
  S().Manager().Async_Start_DataSave("Money/Castle/Battle/Commander", [&done] { done = true; });
  for (int i = 0; i < 20 && Driver().m_isInserting_DataSave_Async; ++i) {
    remote->WaitForPendingCalls();
    SaveSession::Step();
  }
  EXPECT_FALSE(Driver().m_isInserting_DataSave_Async) << "the failure reached the frame";
  EXPECT_FALSE(done);
  remote->WaitForPendingCalls();
  // The transaction and the first table's write, each tried twice; the other tables are not tried.
  EXPECT_EQ(silent.Asked("WriteTables"), 2);
  EXPECT_EQ(silent.Asked("Update"), 2);
  EXPECT_EQ(calls_->Calls(), std::vector<std::string>{});
  BackendManager::Set_Service(nullptr);
  remote.reset();
}

}  // namespace
