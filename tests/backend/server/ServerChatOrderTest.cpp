// Chat lines said at once through two server processes reach a poll in the order of their ids: a poll
// that asks for the lines after the last id it saw must never pass over a line still being saved.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "backend/server/ServerEnvironment.h"

namespace {

using backend::BackendResult;
using hgtest::RemoteHarness;
using hgtest::ServerEnvironment;

std::vector<long long> Ids(const BackendResult& lines) {
  std::vector<long long> ids;
  for (const auto& line : lines.returnValue["lines"]) ids.push_back(line["id"].get<long long>());
  return ids;
}

std::string Account(backend::server::ServerStore& store, const std::string& user) {
  BackendResult r = store.Authorize(RemoteHarness::IdToken(user), "local-games");
  EXPECT_TRUE(r.isSuccess) << r.ToString();
  const std::string me = r.returnValue.value("inDate", "");
  EXPECT_TRUE(store.JoinChannel(me, "public-1").isSuccess);
  return me;
}

// True once the other process's line is stored, or once it waits for the line before it to be.
bool Settled(const std::atomic<bool>& done) {
  if (done) return true;
  backend::server::PgResult r = ServerEnvironment::Get().Query(
      "SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' AND wait_event = 'advisory'");
  return r.ok && r.Int(0, 0) > 0;
}

TEST(ServerChatOrderTest, APollNeverPassesOverALineStillBeingSaved) {
  RemoteHarness harness;
  backend::server::GameServer second(ServerEnvironment::Get().Options());
  std::string error;
  ASSERT_TRUE(second.Start(error)) << error;
  backend::server::ServerStore& first = ServerEnvironment::Get().Server().Store();
  const std::string ann = Account(first, "ua");
  const std::string bob = Account(second.Store(), "ub");
  const std::string reader = Account(first, "uc");

  // While ann's line is written but not yet committed, bob says his through the other process and a
  // reader polls.
  std::atomic<bool> bobDone{false};
  BackendResult bobSaid;
  BackendResult midway;
  std::thread bobThread;
  first.SetBeforeChatCommit([&] {
    bobThread = std::thread([&] {
      bobSaid = second.Store().ChatToChannel(bob, "second");
      bobDone = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!Settled(bobDone) && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    midway = first.ChatLines(reader, 0);
  });
  BackendResult annSaid = first.ChatToChannel(ann, "first");
  if (bobThread.joinable()) bobThread.join();
  ASSERT_TRUE(annSaid.isSuccess) << annSaid.ToString();
  ASSERT_TRUE(bobSaid.isSuccess) << bobSaid.ToString();
  ASSERT_TRUE(midway.isSuccess) << midway.ToString();

  const std::vector<long long> all = Ids(first.ChatLines(reader, 0));
  ASSERT_EQ(all.size(), 2u);
  // What the poll saw midway is where the whole list starts: a poll going on from its last id loses nothing.
  const std::vector<long long> seen = Ids(midway);
  ASSERT_LE(seen.size(), all.size());
  EXPECT_EQ(seen, std::vector<long long>(all.begin(), all.begin() + static_cast<long>(seen.size())));
  second.Stop();
}

}  // namespace
