// Clients that send slowly, or connect and send nothing, hold no request thread: a player's call is
// answered while twice as many such connections as the server has threads stay open, each slow request
// ends at its deadline and each idle connection at the idle limit, and one address keeps only so many
// connections open.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "backend/remote/WireFormat.h"
#include "backend/server/ServerEnvironment.h"

namespace {

using hgtest::BackendHarness;
using hgtest::ServerEnvironment;

/// A connection to the server on 127.0.0.1 from the address given (any of 127.0.0.0/8 is this machine).
class RawConnection {
 public:
  RawConnection(int port, const char* from) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, from, &local.sin_addr);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<uint16_t>(port));
    ::inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    connected_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
                 ::connect(fd_, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
  }
  ~RawConnection() { ::close(fd_); }
  bool Connected() const { return connected_; }
  bool Send(const std::string& bytes) { return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == (ssize_t)bytes.size(); }
  /// Whether the server closes the connection within the time, without answering a thing.
  bool ClosedWithin(std::chrono::milliseconds limit) {
    pollfd p{fd_, POLLIN, 0};
    char byte;
    return ::poll(&p, 1, static_cast<int>(limit.count())) > 0 && ::recv(fd_, &byte, 1, 0) <= 0;
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
};

const std::string kHeadBegun = "POST /api/GetServerTime HTTP/1.1\r\nHost: hillguard\r\n";

class ServerSlowClientTest : public ::testing::Test {
 protected:
  void SetUp() override { ServerEnvironment::Get().Reset(); }
  void Start(backend::server::ServerOptions options) {
    server_ = std::make_unique<backend::server::GameServer>(options);
    std::string error;
    ASSERT_TRUE(server_->Start(error)) << error;
    server_->RunInBackground();
  }
  void TearDown() override {
    if (server_) server_->Stop();
  }
  /// A sign-in on a fresh connection, given a second for all of it.
  backend::BackendResult SignInWithinASecond(const std::string& user) {
    httplib::Client http("127.0.0.1", server_->Port());
    http.set_connection_timeout(1, 0);
    http.set_read_timeout(1, 0);
    http.set_write_timeout(1, 0);
    std::string body = nlohmann::json{{"idToken", BackendHarness::IdToken(user)}, {"federation", "local-games"}}.dump();
    auto res = http.Post("/api/AuthorizeFederation", body, "application/json");
    if (!res) return backend::BackendResult::Fail("503", "NoAnswer", httplib::to_string(res.error()));
    return backend::wire::ResultFromText(res->body, res->status);
  }
  std::unique_ptr<backend::server::GameServer> server_;
};

TEST_F(ServerSlowClientTest, ASignInIsAnsweredWhileSlowAndIdleConnectionsOutnumberTheThreads) {
  auto options = ServerEnvironment::Get().Options();
  options.threads = 4;
  Start(options);
  std::vector<std::unique_ptr<RawConnection>> held;
  for (int i = 0; i < 2 * options.threads; ++i) {
    held.push_back(std::make_unique<RawConnection>(server_->Port(), "127.0.0.2"));
    ASSERT_TRUE(held.back()->Connected());
    if (i % 2 == 0) ASSERT_TRUE(held.back()->Send(kHeadBegun));  // half begin a request, half send nothing
  }
  for (const char* user : {"u1", "u2"}) {
    backend::BackendResult r = SignInWithinASecond(user);
    EXPECT_TRUE(r.isSuccess) << user << ": " << r.ToString();
  }
}

// The deadline holds for the whole request, however often its bytes come; an idle connection ends too.
TEST_F(ServerSlowClientTest, ARequestSentByteByByteEndsAtItsDeadlineAndAnIdleConnectionAtTheIdleLimit) {
  auto options = ServerEnvironment::Get().Options();
  options.requestMs = 300;
  options.idleMs = 300;
  Start(options);
  RawConnection slow(server_->Port(), "127.0.0.2"), idle(server_->Port(), "127.0.0.2");
  ASSERT_TRUE(slow.Connected() && idle.Connected());
  std::atomic<bool> stop{false}, sentAll{true};
  std::thread drip([&] {
    // A byte every 50 ms, far under any per-read limit; it stops once the server closes the connection.
    for (size_t i = 0; i < 100 && !stop; ++i) {
      if (!slow.Send(std::string(1, kHeadBegun[i % kHeadBegun.size()]))) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    sentAll = !stop;
  });
  EXPECT_TRUE(slow.ClosedWithin(std::chrono::seconds(3)));
  EXPECT_TRUE(idle.ClosedWithin(std::chrono::seconds(3)));
  stop = true;
  drip.join();
  EXPECT_TRUE(SignInWithinASecond("u1").isSuccess);
}

TEST_F(ServerSlowClientTest, OneAddressKeepsOnlySoManyConnectionsOpen) {
  auto options = ServerEnvironment::Get().Options();
  options.connectionsPerAddress = 3;
  Start(options);
  std::vector<std::unique_ptr<RawConnection>> kept;
  for (int i = 0; i < 3; ++i) kept.push_back(std::make_unique<RawConnection>(server_->Port(), "127.0.0.2"));
  // The server has taken the three once it answers a request on the third.
  ASSERT_TRUE(kept.back()->Send("POST /api/GetServerTime HTTP/1.1\r\nHost: hillguard\r\nContent-Length: 2\r\n\r\n{}"));
  ASSERT_FALSE(kept.back()->ClosedWithin(std::chrono::seconds(3)));
  RawConnection extra(server_->Port(), "127.0.0.2");
  ASSERT_TRUE(extra.Connected());
  EXPECT_TRUE(extra.ClosedWithin(std::chrono::seconds(3)));
  EXPECT_TRUE(SignInWithinASecond("u1").isSuccess);  // another address is not limited by it
  kept.clear();
}

}  // namespace
