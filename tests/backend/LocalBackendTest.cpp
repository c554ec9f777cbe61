// The embedded backend: sign-in and tokens, accounts, player tables, public reads, charts, chat and faults.
#include "backend/LocalBackend.h"

#include <sys/stat.h>

#include <fstream>
#include <limits>
#include <thread>

#include "support/BackendFixture.h"
#include "platform/SqliteDatabase.h"

namespace {

using backend::BackendResult;
using backend::TableWrite;
using nlohmann::json;
using hgtest::BackendFixture;

using LocalBackendTest = BackendFixture;




// A block of more seconds than the clock can add lasts until a far date; it never wraps round into the
// past or into "blocked for good" (and never overflows: the sanitizer build stops on that).
TEST_F(LocalBackendTest, AHugeBlockIsClampedNotWrapped) {
  auto client = Client();
  SignIn(*client, "u1", "Bad");
  for (long long seconds : {std::numeric_limits<long long>::max(), std::numeric_limits<long long>::max() - 5,
                            1LL << 62}) {
    ASSERT_TRUE(client->AdminBlockAccount("Bad", "Cheating", "long", seconds).isSuccess);
    platform::SqliteDatabase db;
    ASSERT_TRUE(db.Open(client->DatabasePath()));
    std::vector<platform::SqlRow> rows;
    ASSERT_TRUE(db.Run("SELECT block_until FROM account WHERE nickname = 'Bad'", {}, &rows));
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_FALSE(rows[0].IsNull(0)) << "a block of some seconds is not a block for good";
    EXPECT_GT(rows[0].Int(0), Seconds(client->Now()) + 100LL * 365 * 86400) << seconds;
    EXPECT_EQ(client->AuthorizeFederation(IdToken("u1"), "local-games", "").statusCode, "403");
  }
}


// backend.db and its journal files hold every player's rows: the owner alone reads them, and a data folder
// the backend makes is the owner's alone.
TEST_F(LocalBackendTest, TheStoreAndItsFolderAreTheOwnersAlone) {
  mode_t old = ::umask(022);
  auto o = Options();
  o.dataFolder = (folder_ / "made").string();
  auto client = Client(o);
  SignIn(*client, "u1");
  ASSERT_TRUE(client->Insert("base", {{"Gold", 1}}).isSuccess);
  auto mode = [](const std::filesystem::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 0777;
  };
  std::filesystem::path db = client->DatabasePath();
  EXPECT_EQ(mode(o.dataFolder), 0700u);
  EXPECT_EQ(mode(db), 0600u);
  EXPECT_EQ(mode(db.string() + "-wal"), 0600u);
  EXPECT_EQ(mode(db.string() + "-shm"), 0600u);
  client.reset();

  // A store left readable by an earlier version is made private when it is opened again.
  ::chmod(db.c_str(), 0644);
  client = Client(o);
  EXPECT_EQ(mode(db), 0600u);
  ::umask(old);
}








// The operator's nickname is a setting: the shipped default until the operator changes it, kept when
// the store is opened again.
TEST_F(LocalBackendTest, TheOperatorNicknameIsAKeptSetting) {
  auto nickname = [](backend::LocalBackend& c) { return c.GetOperatorNickname().returnValue.value("operatorNickname", ""); };
  {
    auto client = Client();
    EXPECT_EQ(nickname(*client), "GM0001");
    ASSERT_TRUE(client->AdminSetSetting("operatorNickname", "Keeper").isSuccess);
    EXPECT_EQ(nickname(*client), "Keeper");
    EXPECT_EQ(client->AdminSetSetting("operatorName", "x").statusCode, "400");
  }
  EXPECT_EQ(nickname(*Client()), "Keeper");
}



TEST_F(LocalBackendTest, ChartsAreImportedAndReimportedWhenAFileChanges) {
  auto charts = folder_ / "charts";
  std::filesystem::create_directories(charts);
  for (const char* name : {"Item_Info.json", "CloudData_Column.json", "Broken.json"})
    std::filesystem::copy_file(std::filesystem::path(HG_FIXTURES_DIR) / "backend/charts" / name, charts / name);
  auto o = Options();
  o.chartFolder = charts.string();
  auto listOf = [](backend::LocalBackend& c) {
    std::map<std::string, std::pair<std::string, std::string>> out;  // name -> (file id, old) of current rows
    json rows = c.GetChartList().returnValue["rows"];
    for (const auto& row : rows)
      if (row["old"]["S"] == "n") out[row["chartName"]["S"]] = {row["selectedChartFileId"]["N"], row["old"]["S"]};
    return out;
  };
  std::string firstId;
  {
    auto client = Client(o);
    SignIn(*client, "u1");
    auto list = listOf(*client);
    ASSERT_EQ(list.size(), 2u);  // the broken file is skipped
    firstId = list["Item_Info"].first;
    EXPECT_EQ(client->GetChartFile(firstId).returnValue["rows"][0]["Name"]["S"], "Gold");
  }
  std::ofstream(charts / "Item_Info.json", std::ios::trunc) << R"({"rows":[{"Code":{"S":"0"},"Name":{"S":"Silver"}}]})";
  auto client = Client(o);
  SignIn(*client, "u1");
  auto list = listOf(*client);
  EXPECT_NE(list["Item_Info"].first, firstId);
  EXPECT_EQ(client->GetChartFile(list["Item_Info"].first).returnValue["rows"][0]["Name"]["S"], "Silver");
  EXPECT_EQ(client->GetChartList().returnValue["rows"].size(), 3u);  // the old file id stays listed as old
}



// A client kept in a static (as the game keeps its one client) that joined a channel leaves it when the
// program ends; what the chat code shares between clients must still be there then (the sanitizer build
// stops on a use after free). The child starts afresh, so its static is made before the chat's state and
// would be destroyed after it.
TEST_F(LocalBackendTest, AClientKeptInAStaticLeavesItsChannelSafelyAtExit) {
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto o = Options();
  EXPECT_EXIT(
      {
        static const std::string folder = o.dataFolder;
        std::atexit([] { std::filesystem::remove_all(folder); });  // runs after the client has gone
        static std::unique_ptr<backend::LocalBackend> kept;
        kept = std::make_unique<backend::LocalBackend>(o);
        if (!kept->Initialize().isSuccess) std::_Exit(3);
        if (!kept->AuthorizeFederation(IdToken("u1"), "local-games", "").isSuccess) std::_Exit(4);
        if (!kept->JoinChannel("localhost", 0, "public-1").isSuccess) std::_Exit(5);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, style);
}


}  // namespace
