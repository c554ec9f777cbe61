// Mail claims are done once on the shared server even when their answers are lost: the server keeps a
// claim's answer under the client's request id, and RemoteBackend asks again with the same id.
#include <gtest/gtest.h>

#include "backend/server/ServerEnvironment.h"

namespace {

using backend::BackendResult;
using hgtest::RemoteHarness;
using hgtest::ServerEnvironment;

TEST(ServerRepeatedClaimTest, AClaimWhoseAnswerWasLostIsCreditedOnce) {
  RemoteHarness h;
  auto client = h.Client();
  h.SignIn(*client, "claimer", "Claimer");
  ASSERT_TRUE(h.Admin().AdminPostMail("Claimer", "Gold", 100, "One", "first", 7).isSuccess);
  const std::string gift = client->ListPosts().returnValue["fromAdmin"][0]["inDate"]["S"];

  // The claim is committed and its answer lost on the way back.
  h.Faults(*client).LoseAnswerNext("ClaimPost", 1);
  BackendResult one = client->ClaimPost(gift);
  ASSERT_TRUE(one.isSuccess) << one.ToString();
  ASSERT_EQ(one.returnValue["postItems"].size(), 1u);
  EXPECT_EQ(one.returnValue["postItems"][0]["itemCount"]["N"], "100");
  EXPECT_EQ(client->ClaimPost(gift).statusCode, "404");

  ASSERT_TRUE(h.Admin().AdminPostMail("Claimer", "RBJ", 5, "Two", "second", 7).isSuccess);
  ASSERT_TRUE(h.Admin().AdminPostMail("Claimer", "RBJ", 6, "Three", "third", 7).isSuccess);
  h.Faults(*client).LoseAnswerNext("ClaimAllPosts", 1);
  BackendResult all = client->ClaimAllPosts();
  ASSERT_TRUE(all.isSuccess) << all.ToString();
  EXPECT_EQ(all.returnValue["postItems"].size(), 2u);
  EXPECT_EQ(client->ClaimAllPosts().statusCode, "404");
}

TEST(ServerRepeatedClaimTest, ARequestIdIsAnsweredTheSameWhileKeptAndOnlyForItsAccount) {
  RemoteHarness h;
  auto ann = h.Client(), bob = h.Client();
  const std::string annId = h.SignIn(*ann, "ann", "Ann"), bobId = h.SignIn(*bob, "bob", "Bob");
  ASSERT_TRUE(h.Admin().AdminPostMail("", "Gold", 100, "Gift", "for all", 7).isSuccess);
  const std::string gift = ann->ListPosts().returnValue["fromAdmin"][0]["inDate"]["S"];
  auto& store = ServerEnvironment::Get().Server().Store();
  const auto start = std::chrono::system_clock::now();
  store.SetFixedTime(start);

  BackendResult first = store.ClaimPost(annId, gift, "req-1");
  ASSERT_TRUE(first.isSuccess) << first.ToString();
  BackendResult again = store.ClaimPost(annId, gift, "req-1");
  EXPECT_TRUE(again.isSuccess);
  EXPECT_EQ(again.statusCode, first.statusCode);
  EXPECT_EQ(again.returnValue, first.returnValue);
  EXPECT_EQ(store.ClaimPost(annId, gift, "req-2").statusCode, "404");  // a new request: nothing waits
  EXPECT_EQ(store.ClaimAllPosts(annId, "req-1").returnValue, first.returnValue);
  // Another player's request of the same id is a request of its own.
  BackendResult bobs = store.ClaimPost(bobId, gift, "req-1");
  ASSERT_TRUE(bobs.isSuccess);
  EXPECT_EQ(h.Count("request_answer"), 2);
  // A kept answer goes after its time; the id is then a new request.
  store.SetFixedTime(start + std::chrono::seconds(ServerEnvironment::Get().Options().requestMemorySeconds + 1));
  EXPECT_EQ(store.ClaimPost(annId, gift, "req-1").statusCode, "404");
  EXPECT_EQ(store.ClaimPost(annId, gift, std::string(200, 'x')).statusCode, "400");
}

}  // namespace
