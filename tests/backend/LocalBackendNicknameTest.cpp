// Nicknames as other players read them: ill-formed, unseen, direction-turning and look-alike spellings
// refused, names compared by their normalised key, the typed name kept, and an older backend.db given keys.
#include "backend/LocalBackend.h"

#include "platform/SqliteDatabase.h"
#include "support/BackendFixture.h"

namespace {

using hgtest::BackendFixture;
using LocalBackendNicknameTest = BackendFixture;



// A backend.db from before the key: the column, the keys and the unique index are added at open; of two
// old names that read the same, the older account keeps the key and the later one its name.
TEST_F(LocalBackendNicknameTest, AnOlderFileGainsKeysWhenOpened) {
  {
    platform::SqliteDatabase old;
    ASSERT_TRUE(old.Open((folder_ / "backend.db").string()));
    ASSERT_TRUE(old.ExecScript(
        "CREATE TABLE account(in_date TEXT PRIMARY KEY, federation TEXT NOT NULL, federation_id TEXT NOT NULL,"
        "  nickname TEXT UNIQUE, block_reason TEXT, block_period TEXT, block_until INTEGER, created TEXT NOT NULL,"
        "  UNIQUE(federation, federation_id));"
        "INSERT INTO account(in_date, federation, federation_id, nickname, created) VALUES"
        "  ('2020-01-01T00:00:00.000001Z', 'local-games', 'u1', 'Admin', 'then'),"
        "  ('2020-01-01T00:00:00.000002Z', 'local-games', 'u2', 'ADMIN', 'then'),"
        "  ('2020-01-01T00:00:00.000003Z', 'local-games', 'u3', 'Bee', 'then'),"
        "  ('2020-01-01T00:00:00.000004Z', 'local-games', 'u4', NULL, 'then');"));
  }
  auto client = Client();
  SignIn(*client, "u4");
  EXPECT_EQ(client->CheckNicknameFree("admin").statusCode, "409");
  EXPECT_EQ(client->CheckNicknameFree("BEE").statusCode, "409");
  EXPECT_EQ(client->SetNickname("bee").statusCode, "409");
  ASSERT_TRUE(client->SetNickname("Wasp").isSuccess);
  client.reset();

  platform::SqliteDatabase db;
  ASSERT_TRUE(db.Open((folder_ / "backend.db").string()));
  std::vector<platform::SqlRow> rows;
  ASSERT_TRUE(db.Run("SELECT nickname, nickname_key FROM account ORDER BY in_date", {}, &rows));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].Text(0), "Admin");
  EXPECT_EQ(rows[0].Text(1), "admin");
  EXPECT_EQ(rows[1].Text(0), "ADMIN");  // kept, without a key
  EXPECT_TRUE(rows[1].IsNull(1));
  EXPECT_EQ(rows[2].Text(1), "bee");
  EXPECT_EQ(rows[3].Text(0), "Wasp");
  EXPECT_EQ(rows[3].Text(1), "wasp");
  // The later "ADMIN" still signs in and keeps its name; its owner cannot take another spelling of "Admin".
  auto later = Client();
  SignIn(*later, "u2");
  EXPECT_EQ(later->GetAccount().returnValue["row"]["nickname"], "ADMIN");
  EXPECT_EQ(later->SetNickname("admin").statusCode, "409");
  std::vector<platform::SqlRow> index;
  ASSERT_TRUE(db.Run("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = 'account_by_nickname_key'", {}, &index));
  EXPECT_EQ(index.size(), 1u);
}

}  // namespace
