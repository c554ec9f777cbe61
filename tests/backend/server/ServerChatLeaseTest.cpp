// Chat memberships on the shared server are leases that each poll renews: players whose clients were
// killed or cut off (they joined and never polled again) give their places up, and a channel they
// filled takes new players again.
#include <gtest/gtest.h>

#include "backend/server/ServerEnvironment.h"

namespace {

using backend::BackendResult;
using hgtest::RemoteHarness;
using hgtest::ServerEnvironment;

TEST(ServerChatLeaseTest, MembersWhosePollsStoppedLeaveTheirPlaces) {
  RemoteHarness h;
  ASSERT_TRUE(ServerEnvironment::Get().Query("UPDATE channel SET max_users = 2").ok);
  auto& store = ServerEnvironment::Get().Server().Store();
  const auto start = std::chrono::system_clock::now();
  store.SetFixedTime(start);
  const int lease = ServerEnvironment::Get().Options().chatLeaseSeconds;  // longer than a poll waits
  auto at = [&](int seconds) { store.SetFixedTime(start + std::chrono::seconds(seconds)); };

  std::vector<std::unique_ptr<backend::BackendService>> clients;
  std::vector<std::string> players;
  for (const char* name : {"gone", "polling", "late", "later"}) {
    clients.push_back(h.Client());
    players.push_back(h.SignIn(*clients.back(), name, name));
  }
  const std::string &gone = players[0], &polling = players[1], &late = players[2], &later = players[3];
  // Two clients join and are then killed: no leave, no poll. The channel is full.
  ASSERT_TRUE(store.JoinChannel(gone, "public-1").isSuccess);
  ASSERT_TRUE(store.JoinChannel(polling, "public-1").isSuccess);
  EXPECT_EQ(store.JoinChannel(late, "public-1").errorCode, "ChannelFull");

  // One of them polls on; the other's lease runs out.
  at(lease - 1);
  ASSERT_TRUE(store.ChatLines(polling, 0).isSuccess);
  EXPECT_EQ(store.JoinChannel(late, "public-1").errorCode, "ChannelFull");
  at(lease);
  BackendResult list = store.GetChannelList();
  ASSERT_TRUE(list.isSuccess);
  EXPECT_EQ(list.returnValue["rows"][0]["joinedUserCount"], 1);
  EXPECT_TRUE(store.JoinChannel(late, "public-1").isSuccess);
  // The polling member kept its place: the channel is full again.
  EXPECT_EQ(store.JoinChannel(later, "public-1").errorCode, "ChannelFull");
  EXPECT_TRUE(store.ChatLines(polling, 0).isSuccess);
  // The killed member is no longer in the channel.
  EXPECT_EQ(store.ChatLines(gone, 0).errorCode, "NotJoined");
}

}  // namespace
