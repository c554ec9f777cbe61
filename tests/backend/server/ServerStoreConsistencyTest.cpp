// What the shared server's store keeps whole when sessions overlap: a load sees one save, never parts of
// two.
#include <gtest/gtest.h>

#include "backend/server/ServerEnvironment.h"

namespace {

using backend::BackendResult;
using backend::TableRead;
using backend::TableWrite;
using hgtest::RemoteHarness;
using hgtest::ServerEnvironment;

TEST(ServerStoreConsistencyTest, ALoadDuringAnotherSessionsSaveSeesOneSaveWhole) {
  RemoteHarness h;
  auto client = h.Client();
  const std::string me = h.SignIn(*client, "torn");
  BackendResult made = client->WriteTables({{TableWrite::Kind::Insert, "base", "", {{"Gold", 1}}},
                                            {TableWrite::Kind::Insert, "item", "", {{"Gold", 1}}}});
  ASSERT_TRUE(made.isSuccess) << made.ToString();
  const std::string base = made.returnValue["Responses"][0]["putItem"]["inDate"];
  const std::string item = made.returnValue["Responses"][1]["putItem"]["inDate"];

  // Another session saves both tables after the load has read the first one and before it reads the second.
  auto& store = ServerEnvironment::Get().Server().Store();
  BackendResult saved;
  store.SetBetweenLoadReads([&] {
    saved = store.WriteTables(me, {{TableWrite::Kind::Update, "base", base, {{"Gold", 2}}},
                                   {TableWrite::Kind::Update, "item", item, {{"Gold", 2}}}});
  });
  BackendResult load = client->ReadTables({{"base", base, me}, {"item", item, me}});
  store.SetBetweenLoadReads(nullptr);
  ASSERT_TRUE(saved.isSuccess) << saved.ToString();
  ASSERT_TRUE(load.isSuccess) << load.ToString();
  ASSERT_EQ(load.returnValue["Responses"].size(), 2u);
  EXPECT_EQ(load.returnValue["Responses"][0]["Gold"], load.returnValue["Responses"][1]["Gold"]);
  // The next load has the whole newer save.
  BackendResult after = client->ReadTables({{"base", base, me}, {"item", item, me}});
  EXPECT_EQ(after.returnValue["Responses"][0]["Gold"]["N"], "2");
  EXPECT_EQ(after.returnValue["Responses"][1]["Gold"]["N"], "2");
}

}  // namespace
