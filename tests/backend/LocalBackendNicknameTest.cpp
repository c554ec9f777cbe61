// Nicknames as other players read them: ill-formed, unseen, direction-turning and look-alike spellings
// refused, names compared by their normalised key, the typed name kept, and an older backend.db given keys.
#include "backend/LocalBackend.h"

#include "platform/SqliteDatabase.h"
#include "support/BackendFixture.h"

namespace {

using hgtest::BackendFixture;
using LocalBackendNicknameTest = BackendFixture;

// With "Admin" taken, no other spelling of it is free: the ill-formed, unseen and direction-turning ones
// are refused as names (400), the ones that read the same are taken (409).
TEST_F(LocalBackendNicknameTest, SpellingsOfATakenNameAreRefusedOrTaken) {
  auto owner = Client();
  auto other = Client();
  SignIn(*owner, "owner", "Admin");
  SignIn(*other, "other");
  struct Case {
    const char* what;
    std::string name;
    const char* status;
  } cases[] = {
      {"overlong A", "\xc1\x81" "dmin", "400"},
      {"overlong A, three bytes", "\xe0\x81\x81" "dmin", "400"},
      {"overlong A, four bytes", "\xf0\x80\x81\x81" "dmin", "400"},
      {"a surrogate", "Admin\xed\xa0\x80", "400"},
      {"past U+10FFFF", "Admin\xf4\x90\x80\x80", "400"},
      {"zero width space", "Ad\xe2\x80\x8bmin", "400"},
      {"zero width joiner", "Admin\xe2\x80\x8d", "400"},
      {"byte order mark", "\xef\xbb\xbf" "Admin", "400"},
      {"soft hyphen", "Ad\xc2\xadmin", "400"},
      {"right-to-left mark", "Admin\xe2\x80\x8f", "400"},
      {"right-to-left override", "\xe2\x80\xae" "nimdA", "400"},
      {"right-to-left isolate", "\xe2\x81\xa7" "Admin", "400"},
      {"tag characters", "Admin\xf3\xa0\x81\x81", "400"},
      {"variation selector", "Admin\xef\xb8\x8f", "400"},
      {"Hangul filler", "Admin\xe3\x85\xa4", "400"},
      {"Cyrillic A", "\xd0\x90" "dmin", "400"},
      {"no-break space at the end", "Admin\xc2\xa0", "400"},
      {"ideographic space at the start", "\xe3\x80\x80" "Admin", "400"},
      {"lower case", "admin", "409"},
      {"upper case", "ADMIN", "409"},
      {"fullwidth", "\xef\xbc\xa1\xef\xbd\x84\xef\xbd\x8d\xef\xbd\x89\xef\xbd\x8e", "409"},
      {"mathematical bold", "\xf0\x9d\x90\x80\xf0\x9d\x90\x9d\xf0\x9d\x90\xa6\xf0\x9d\x90\xa2\xf0\x9d\x90\xa7", "409"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(other->CheckNicknameFree(c.name).statusCode, c.status) << c.what;
    EXPECT_EQ(other->SetNickname(c.name).statusCode, c.status) << c.what;
  }
  EXPECT_TRUE(other->CheckNicknameFree("Admiral").isSuccess);
  EXPECT_EQ(other->GetAccount().returnValue["row"]["nickname"], nullptr);
}

// The account keeps the name as it was typed; its owner may change its case, no one else may take it.
TEST_F(LocalBackendNicknameTest, TheTypedNameIsKeptAndComparedByItsKey) {
  auto a = Client();
  auto b = Client();
  SignIn(*a, "ua", "\xea\xb0\x9c\xeb\xaf\xb8 Queen");  // "개미 Queen"
  SignIn(*b, "ub");
  EXPECT_EQ(a->GetAccount().returnValue["row"]["nickname"], "\xea\xb0\x9c\xeb\xaf\xb8 Queen");
  // The same syllables written as conjoining jamo read the same.
  EXPECT_EQ(b->SetNickname("\xe1\x84\x80\xe1\x85\xa2\xe1\x84\x86\xe1\x85\xb5 queen").statusCode, "409");
  ASSERT_TRUE(a->SetNickname("\xea\xb0\x9c\xeb\xaf\xb8 QUEEN").isSuccess);
  EXPECT_EQ(a->GetAccount().returnValue["row"]["nickname"], "\xea\xb0\x9c\xeb\xaf\xb8 QUEEN");
  // The old name is free again once its owner has changed it.
  ASSERT_TRUE(a->SetNickname("Drone").isSuccess);
  EXPECT_TRUE(b->SetNickname("\xea\xb0\x9c\xeb\xaf\xb8 queen").isSuccess);
  EXPECT_EQ(a->SetNickname("DRONE").statusCode, "204");
  EXPECT_EQ(b->SetNickname("drone").statusCode, "409");
}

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
