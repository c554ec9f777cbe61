// hillguard-admin against the shared server: the same commands with --backend URL and the operator key
// from the environment; without the key it refuses before it asks anything.
#include <gtest/gtest.h>

#include <cstdlib>

#include "backend/server/ServerEnvironment.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

using hgtest::ServerEnvironment;

TEST(AdminToolTest, TheOperatorsToolWorksOnTheSharedServer) {
  hgtest::RemoteHarness harness;  // empty tables
  hgtest::TempFolder folder;
  auto client = harness.Client();
  harness.SignIn(*client, "u1", "Ann");
  ASSERT_TRUE(client->Insert("base", {{"Gold", 7}}).isSuccess);
  // The program, the option and the URL go in front of the command, so admin({"accounts"}) runs
  // the tool with --backend, the URL and then accounts. The key is not an argument: it is set in
  // this process's environment before each run.
  auto admin = [&](std::vector<std::string> args) {
    args.insert(args.begin(), {HG_ADMIN_BINARY, "--backend", ServerEnvironment::Get().Url()});
    return hgtest::RunProgram(args, folder.Path());
  };

  ::unsetenv("HG_ADMIN_KEY");
  hgtest::ProgramOutcome refused = admin({"accounts"});
  // Exit code 2 marks the missing key. A wrong key and an unknown nickname both give 1 further
  // down.
  EXPECT_EQ(refused.code, 2);
  EXPECT_NE(refused.err.find("HG_ADMIN_KEY"), std::string::npos) << refused.err;

  ::setenv("HG_ADMIN_KEY", "not-the-key", 1);
  EXPECT_EQ(admin({"accounts"}).code, 1);

  ::setenv("HG_ADMIN_KEY", ServerEnvironment::kAdminKey, 1);
  hgtest::ProgramOutcome accounts = admin({"accounts"});
  EXPECT_EQ(accounts.code, 0) << accounts.err;
  // rfind with position 0 matches only at the start, so the first line must begin with Ann while
  // the rest stays open.
  EXPECT_EQ(accounts.out.rfind("Ann\t", 0), 0u) << accounts.out;
  hgtest::ProgramOutcome sections = admin({"sections", "--nickname", "Ann"});
  // One line per column: table, column name and typed value, separated by tabs.
  EXPECT_EQ(sections.out, "base\tGold\t{\"N\":\"7\"}\n") << sections.err;
  EXPECT_EQ(admin({"mail", "--type", "Gold", "--count", "5", "--title", "Gift", "--content", "c", "--to", "Ann"}).code, 0);
  // The effect is read back through the player's own client, not from the tool's output.
  EXPECT_EQ(client->ListPosts().returnValue["fromAdmin"].size(), 1u);
  EXPECT_EQ(admin({"set", "serverStatus", "2"}).code, 0);
  EXPECT_EQ(client->GetServerStatus().returnValue["serverStatus"], "2");
  EXPECT_EQ(admin({"block", "--nickname", "Nobody", "--reason", "r", "--period", "p"}).code, 1);
  ::unsetenv("HG_ADMIN_KEY");
}

}  // namespace
