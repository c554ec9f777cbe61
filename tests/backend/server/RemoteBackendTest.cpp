// RemoteBackend's own behaviour: a plain answer when the server cannot be reached, a call sent again
// only when that is safe, and chat lines that reach a client on another server process through the
// database's notifications.
#include <netinet/in.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "backend/server/ServerEnvironment.h"
#include "support/LoopbackHttpServer.h"

namespace {

using backend::BackendResult;
using hgtest::RemoteHarness;
using hgtest::ServerEnvironment;

TEST(RemoteBackendTest, AServerThatCannotBeReachedIsSaidPlainly) {
  backend::RemoteBackendOptions o;
  o.url = "http://127.0.0.1:1";  // nothing listens there
  o.backoffMs = 1;
  backend::RemoteBackend client(o);
  BackendResult r = client.Initialize();
  EXPECT_FALSE(r.isSuccess);
  EXPECT_EQ(r.statusCode, "503");
  EXPECT_EQ(r.errorCode, "ServerUnreachable");
  EXPECT_NE(r.message.find("http://127.0.0.1:1"), std::string::npos) << r.message;
  EXPECT_FALSE(client.IsInitialized());
  EXPECT_EQ(client.GetServerTime().errorCode, "ServerUnreachable");
  EXPECT_TRUE(client.PollChat().empty());
  EXPECT_EQ(backend::RemoteBackend({"game.example:8480"}).Initialize().statusCode, "400");  // not an address
}

// A server that takes a request and never answers it does not hold the program's end: a client shut
// down after a moment's grace, or dropped, gives up the request on its way and those queued behind it
// (their completions see failures), while one the server answered in time keeps its answer.
TEST(RemoteBackendTest, AClientAtItsEndGivesUpTheRequestsAServerLeavesUnanswered) {
  const std::string answered = R"({"isSuccess":true,"statusCode":"200","returnValue":{"utcTime":"now"}})";
  struct Case {
    const char* how;
    bool shutDown;  // Shutdown before the drop
  };
  for (const Case& c : {Case{"shut down", true}, Case{"dropped", false}}) {
    SCOPED_TRACE(c.how);
    hgtest::LoopbackHttpServer server;
    server.Set("/api/GetServerTime", {200, answered, false});
    server.Set("/api/GetServerStatus", {200, std::string(256, ' ') + answered, true});  // half, then silence
    backend::RemoteBackendOptions o;
    o.url = server.Url("");
    auto client = std::make_unique<backend::RemoteBackend>(o);
    std::mutex mutex;
    std::vector<BackendResult> answers;
    auto ask = [&](BackendResult (backend::BackendService::*call)()) {
      client->Async([call](backend::BackendService& s) { return (s.*call)(); }, [&](const BackendResult& r) {
        std::lock_guard lock(mutex);
        answers.push_back(r);
      });
    };
    ask(&backend::BackendService::GetServerTime);
    ask(&backend::BackendService::GetServerStatus);
    ask(&backend::BackendService::GetServerTime);
    ASSERT_TRUE(server.WaitUntilPaused(std::chrono::seconds(5)));

    // Done on a thread of its own, so that a client that waits for the server fails here instead of hanging.
    auto ended = std::async(std::launch::async, [&] {
      if (c.shutDown) {
        client->Shutdown(std::chrono::milliseconds(100));
        EXPECT_EQ(client->GetServerTime().statusCode, "503") << "a call after the end fails at once";
      }
      client.reset();
    });
    ASSERT_EQ(ended.wait_for(std::chrono::seconds(3)), std::future_status::ready) << "the client waited for the server";
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(answers[0].isSuccess) << answers[0].ToString();
    for (size_t i = 1; i < answers.size(); ++i) {
      EXPECT_FALSE(answers[i].isSuccess);
      EXPECT_EQ(answers[i].statusCode, "503") << answers[i].ToString();
    }
    EXPECT_EQ(server.Requests(), 2) << "the queued request was never sent";
  }
}

// A request that timed out may still have been done by the server: a sign-in (it finds or makes the
// same account) and an update (the same columns merged again) are sent again, a new row never is.
TEST(RemoteBackendTest, OnlyCallsSafeToRepeatAreSentAgainAfterATimeOut) {
  RemoteHarness harness;
  backend::RemoteBackendOptions o;
  o.url = ServerEnvironment::Get().Url();
  o.timeoutMs = 300;
  o.backoffMs = 1;
  backend::RemoteBackend client(o);
  ASSERT_TRUE(client.Initialize().isSuccess);
  auto& faults = ServerEnvironment::Get().Server().Store().Faults();
  faults.DelayNext("AuthorizeFederation", 1, 1500);
  std::string account = harness.SignIn(client, "u1");
  EXPECT_EQ(client.GetAccount().returnValue["row"]["inDate"], account);
  std::string row = client.Insert("base", {{"Gold", 1}}).returnValue["inDate"];

  faults.DelayNext("Update", 1, 1500);
  BackendResult update = client.Update("base", row, {{"Gold", 2}});
  EXPECT_TRUE(update.isSuccess) << update.ToString();

  faults.DelayNext("Insert", 1, 1500);
  BackendResult insert = client.Insert("base", {{"Gold", 3}});
  EXPECT_EQ(insert.errorCode, "ServerUnreachable");
  // The server does the late insert once, and once only.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (harness.Count("row_data WHERE tbl = 'base'") < 2 && std::chrono::steady_clock::now() < until)
    std::this_thread::yield();
  EXPECT_EQ(harness.Count("row_data WHERE tbl = 'base'"), 2);
  EXPECT_EQ(client.ReadOwnRows("base", 10).returnValue["rows"].size(), 2u);
}

// A server that answers every call with success on a kept connection, except the dropped call, which it
// reads and then drops without an answer: what a server killed after doing a save and before answering
// looks like. It counts the connections it took and those still open.
class DroppingServer {
 public:
  explicit DroppingServer(std::string dropped = "Insert") : dropped_(std::move(dropped)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof addr;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listener_, 16);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &size);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Accept(); });
  }
  ~DroppingServer() {
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    thread_.join();
    for (auto& t : connections_) t.join();  // each ends when its client has closed it
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int Received(const std::string& call) {
    std::lock_guard lock(mutex_);
    return received_[call];
  }
  int Accepted() {
    std::lock_guard lock(mutex_);
    return accepted_;
  }
  /// Waits until no more than `count` connections are open, or the time is up.
  bool WaitForOpenAtMost(int count, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return closed_.wait_for(lock, limit, [&] { return open_ <= count; });
  }

 private:
  void Accept() {
    for (int fd; (fd = ::accept(listener_, nullptr, nullptr)) >= 0;) {
      {
        std::lock_guard lock(mutex_);
        ++accepted_, ++open_;
      }
      connections_.emplace_back([this, fd] { Serve(fd); });
    }
  }
  void Serve(int fd) {
    std::string in;
    char chunk[4096];
    for (;;) {
      size_t end = in.find("\r\n\r\n");
      if (end == std::string::npos) {
        ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) break;
        in.append(chunk, static_cast<size_t>(n));
        continue;
      }
      size_t length = 0, at = in.find("Content-Length: ");
      if (at != std::string::npos && at < end) length = std::stoul(in.substr(at + 16));
      if (in.size() < end + 4 + length) {
        ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) break;
        in.append(chunk, static_cast<size_t>(n));
        continue;
      }
      std::string call = in.substr(in.find("/api/") + 5);
      call = call.substr(0, call.find(' '));
      in.erase(0, end + 4 + length);
      {
        std::lock_guard lock(mutex_);
        ++received_[call];
      }
      if (call == dropped_) break;  // done, but never answered
      const std::string body = R"({"isSuccess":true,"statusCode":"200","errorCode":"","message":"","returnValue":{}})";
      std::string out = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                        std::to_string(body.size()) + "\r\n\r\n" + body;
      if (::send(fd, out.data(), out.size(), MSG_NOSIGNAL) < 0) break;
    }
    ::close(fd);
    {
      std::lock_guard lock(mutex_);
      --open_;
    }
    closed_.notify_all();
  }

  std::string dropped_;
  int listener_ = -1, port_ = 0;
  std::mutex mutex_;
  std::condition_variable closed_;
  int accepted_ = 0, open_ = 0;
  std::map<std::string, int> received_;
  std::thread thread_;
  std::vector<std::thread> connections_;  // touched by the accepting thread only, until it is joined
};

// A save whose answer is lost on a kept connection is reported failed, and reaches the server once:
// neither the client nor its HTTP library sends it again.
TEST(RemoteBackendTest, ASaveWhoseAnswerIsLostIsSentOnceAndReportedFailed) {
  DroppingServer server;
  backend::RemoteBackendOptions o;
  o.url = server.Url();
  o.backoffMs = 1;
  backend::RemoteBackend client(o);
  ASSERT_TRUE(client.Initialize().isSuccess);  // the connection is kept from here on
  ASSERT_TRUE(client.GetServerStatus().isSuccess);
  BackendResult r = client.Insert("base", {{"Gold", 1}});
  EXPECT_FALSE(r.isSuccess);
  EXPECT_EQ(server.Received("Insert"), 1);
  EXPECT_EQ(server.Received("GetServerTime"), 1);
}

// A client keeps one connection: the fresh one a new row is sent on closes the one before, which
// would otherwise hold one of the server's request threads while it idles.
TEST(RemoteBackendTest, AClientKeepsOneConnectionToTheServer) {
  DroppingServer server("");
  backend::RemoteBackendOptions o;
  o.url = server.Url();
  backend::RemoteBackend client(o);
  ASSERT_TRUE(client.Initialize().isSuccess);
  ASSERT_TRUE(client.Insert("base", {{"Gold", 1}}).isSuccess);
  ASSERT_TRUE(client.GetServerStatus().isSuccess);
  EXPECT_EQ(server.Accepted(), 2);
  EXPECT_TRUE(server.WaitForOpenAtMost(1, std::chrono::seconds(5)));
}

// A chat poll answered with something other than lines is tried again later: the poll's thread reads
// the answer as every other call does, and the client goes on to get the lines the next poll brings.
TEST(RemoteBackendTest, AChatPollAnswerWithoutLinesIsPolledAgain) {
  hgtest::LoopbackHttpServer server;
  server.Set("/api/JoinChannel", {200, R"({"isSuccess":true,"statusCode":"200","returnValue":{"nickname":"me"}})"});
  server.Set("/api/PollChat", {200, R"({"isSuccess":true,"returnValue":"x"})"});
  backend::RemoteBackendOptions o;
  o.url = server.Url("");
  o.backoffMs = 20;
  backend::RemoteBackend client(o);
  ASSERT_TRUE(client.JoinChannel("", 0, "public-1").isSuccess);
  // The join and the first poll have reached the server; the answer to the next poll holds a line.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (server.Requests() < 2 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
  ASSERT_GE(server.Requests(), 2);
  server.Set("/api/PollChat", {200, R"({"isSuccess":true,"returnValue":{"lines":[)"
                                    R"({"id":1,"kind":"chat","sender":"other","message":"hi","channel":"public-1"}]}})"});
  ASSERT_TRUE(client.WaitForChatEvents(3, std::chrono::seconds(10)));
  std::vector<backend::ChatEvent> events = client.PollChat();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().message, "hi");
}

// Two server processes on one database: a line said through one reaches a member polling the other at
// once, woken by the database's notification (the poll would otherwise wait far longer than the test).
TEST(ChatFanOutTest, ALineReachesAMemberOnAnotherServerProcess) {
  RemoteHarness harness;
  backend::server::GameServer second(ServerEnvironment::Get().Options());
  std::string error;
  ASSERT_TRUE(second.Start(error)) << error;
  second.RunInBackground();

  auto client = [](const std::string& url) {
    backend::RemoteBackendOptions o;
    o.url = url;
    o.longPollMs = 60000;
    auto c = std::make_unique<backend::RemoteBackend>(o);
    EXPECT_TRUE(c->Initialize().isSuccess);
    return c;
  };
  auto ann = client(ServerEnvironment::Get().Url());
  auto bob = client("http://127.0.0.1:" + std::to_string(second.Port()));
  harness.SignIn(*ann, "ua", "Ann");
  harness.SignIn(*bob, "ub", "Bob");
  ASSERT_TRUE(ann->JoinChannel("", 0, "public-1").isSuccess);
  ASSERT_TRUE(bob->JoinChannel("", 0, "public-1").isSuccess);
  EXPECT_EQ(ann->GetChannelList().returnValue["rows"][0]["joinedUserCount"], 2);  // members of both processes
  bob->PollChat();
  ASSERT_TRUE(ann->ChatToChannel("across processes").isSuccess);
  ASSERT_TRUE(bob->WaitForChatEvents(1, std::chrono::seconds(10)));
  std::vector<backend::ChatEvent> events = bob->PollChat();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].sender, "Ann");
  EXPECT_EQ(events[0].message, "across processes");

  ASSERT_TRUE(harness.Admin().AdminNotify("GM0001", "to everyone").isSuccess);
  ASSERT_TRUE(bob->WaitForChatEvents(1, std::chrono::seconds(10)));
  EXPECT_EQ(bob->PollChat().at(0).kind, backend::ChatEvent::Kind::Notification);
  bob.reset();
  ann.reset();
  second.Stop();
}

// A sender's lines are counted from the stored rows and the pause is kept on the account: a line
// repeated through two processes (two devices of one player) is blocked as through one.
TEST(ChatFanOutTest, RepeatBlockingHoldsAcrossServerProcesses) {
  RemoteHarness harness;
  backend::server::GameServer second(ServerEnvironment::Get().Options());
  std::string error;
  ASSERT_TRUE(second.Start(error)) << error;
  second.RunInBackground();
  const auto at = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  ServerEnvironment::Get().Server().Store().SetFixedTime(at);
  second.Store().SetFixedTime(at);
  auto phone = RemoteHarness::ClientOf(ServerEnvironment::Get().Url());
  auto tablet = RemoteHarness::ClientOf("http://127.0.0.1:" + std::to_string(second.Port()));
  harness.SignIn(*phone, "ua", "Ann");
  harness.SignIn(*tablet, "ua");
  ASSERT_TRUE(phone->JoinChannel("", 0, "public-1").isSuccess);
  ASSERT_TRUE(tablet->JoinChannel("", 0, "public-1").isSuccess);
  EXPECT_TRUE(phone->ChatToChannel("buy gold").isSuccess);
  EXPECT_TRUE(tablet->ChatToChannel("buy gold").isSuccess);
  EXPECT_EQ(phone->ChatToChannel("buy gold").errorCode, "ChatBanned");
  EXPECT_EQ(tablet->ChatToChannel("something else").errorCode, "ChatBanned") << "the pause holds on the other process";
  phone.reset();
  tablet.reset();
  second.Stop();
}

// Server processes stamp rows with their own clocks: two of them making accounts in one microsecond
// must both succeed, the second with another stamp.
TEST(ServerStampTest, TwoProcessesMakingAccountsInOneMicrosecondBothSucceed) {
  RemoteHarness harness;
  backend::server::GameServer second(ServerEnvironment::Get().Options());
  std::string error;
  ASSERT_TRUE(second.Start(error)) << error;
  // Later than any stamp the shared process has drawn, so both draw this moment's stamp first.
  const auto at = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()) + std::chrono::hours(24);
  backend::server::ServerStore& first = ServerEnvironment::Get().Server().Store();
  first.SetFixedTime(at);
  second.Store().SetFixedTime(at);
  const long long issued = RemoteHarness::Seconds(at);
  BackendResult ann = first.Authorize(RemoteHarness::IdToken("ua", RemoteHarness::kKey, issued), "local-games");
  BackendResult bob = second.Store().Authorize(RemoteHarness::IdToken("ub", RemoteHarness::kKey, issued), "local-games");
  ASSERT_TRUE(ann.isSuccess) << ann.ToString();
  ASSERT_TRUE(bob.isSuccess) << bob.ToString();
  EXPECT_EQ(bob.statusCode, "201");
  EXPECT_NE(ann.returnValue["inDate"], bob.returnValue["inDate"]);
  BackendResult again = second.Store().Authorize(RemoteHarness::IdToken("ua", RemoteHarness::kKey, issued), "local-games");
  EXPECT_EQ(again.statusCode, "200");
  EXPECT_EQ(again.returnValue["inDate"], ann.returnValue["inDate"]);
  EXPECT_EQ(harness.Count("account"), 2);
  second.Stop();
}

}  // namespace
