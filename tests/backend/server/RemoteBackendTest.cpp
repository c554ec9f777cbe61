// RemoteBackend's own behaviour: a plain answer when the server cannot be reached, a call sent again
// only when that is safe, and chat lines that reach a client on another server process through the
// database's notifications.
#include <gtest/gtest.h>

#include "backend/server/ServerEnvironment.h"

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

// A request that timed out may still have been done by the server: an update (the same columns merged
// again) is sent again, a new row never is.
TEST(RemoteBackendTest, OnlyCallsSafeToRepeatAreSentAgainAfterATimeOut) {
  RemoteHarness harness;
  backend::RemoteBackendOptions o;
  o.url = ServerEnvironment::Get().Url();
  o.timeoutMs = 300;
  o.backoffMs = 1;
  backend::RemoteBackend client(o);
  ASSERT_TRUE(client.Initialize().isSuccess);
  harness.SignIn(client, "u1");
  std::string row = client.Insert("base", {{"Gold", 1}}).returnValue["inDate"];

  auto& faults = ServerEnvironment::Get().Server().Store().Faults();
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

}  // namespace
