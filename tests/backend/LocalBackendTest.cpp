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

TEST_F(LocalBackendTest, StaleAccessTokenAnswers401AndRefreshCuresIt) {
  auto client = Client();
  SignIn(*client, "u1");
  EXPECT_TRUE(client->CheckAccessToken().isSuccess);

  client->SetTimeOffset(std::chrono::hours(2));  // past the one-hour access token
  EXPECT_EQ(client->GetAccount().statusCode, "401");
  EXPECT_EQ(client->CheckAccessToken().statusCode, "401");
  ASSERT_TRUE(client->RefreshAccessToken().isSuccess);
  EXPECT_TRUE(client->GetAccount().isSuccess);

  client->SetTimeOffset(std::chrono::hours(24 * 40));  // past the refresh token as well
  EXPECT_EQ(client->RefreshAccessToken().statusCode, "401");
}

TEST_F(LocalBackendTest, SignInRefusesForgedTokensAndOtherFederations) {
  auto client = Client();
  EXPECT_EQ(client->AuthorizeFederation(IdToken("u1", "another-key"), "local-games", "").statusCode, "401");
  EXPECT_EQ(client->AuthorizeFederation("garbage", "local-games", "").statusCode, "401");
  EXPECT_EQ(client->AuthorizeFederation(IdToken("u1"), "elsewhere", "").statusCode, "400");
  EXPECT_EQ(client->GetAccount().statusCode, "401");

  BackendResult first = client->AuthorizeFederation(IdToken("u1"), "local-games", "");
  BackendResult again = client->AuthorizeFederation(IdToken("u1"), "local-games", "");
  EXPECT_EQ(first.statusCode, "201");
  EXPECT_EQ(again.statusCode, "200");
  EXPECT_EQ(first.returnValue["inDate"], again.returnValue["inDate"]);
  EXPECT_EQ(client->GetAccount().returnValue["row"]["inDate"], first.returnValue["inDate"]);
  // The tokens stay inside the client: no answer carries them.
  EXPECT_EQ(first.ToString().find("token"), std::string::npos);
}

TEST_F(LocalBackendTest, BlockedAccountAnswers403WithReasonAndPeriod) {
  auto client = Client();
  SignIn(*client, "u1", "Bad");
  ASSERT_TRUE(client->AdminBlockAccount("Bad", "Cheating", "7 days", 7 * 86400).isSuccess);
  EXPECT_EQ(client->GetAccount().statusCode, "401");  // the session ended with the block

  BackendResult r = client->AuthorizeFederation(IdToken("u1"), "local-games", "");
  EXPECT_EQ(r.statusCode, "403");
  EXPECT_EQ(r.errorCode, "Cheating/7 days");

  client->SetTimeOffset(std::chrono::hours(24 * 8));  // the block has run out
  EXPECT_TRUE(client->AuthorizeFederation(IdToken("u1", kKey, Seconds(client->Now())), "local-games", "").isSuccess);
}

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

// Id tokens are good for an hour from their issue time by the backend's clock, with a few minutes of
// clock skew allowed either way; older or later ones are refused.
TEST_F(LocalBackendTest, OldOrFutureIdTokensAreRefused) {
  auto client = Client();
  long long now = Seconds(client->Now());
  struct Case { long long issuedAt; const char* status; };
  const Case cases[] = {{0, "401"},           {now - 2 * 3600, "401"}, {now - 3600 - 301, "401"},
                        {now - 50 * 60, "201"}, {now, "200"},          {now + 120, "200"},
                        {now + 3600, "401"},  {std::numeric_limits<long long>::max(), "401"},
                        {std::numeric_limits<long long>::min(), "401"}};
  for (const auto& c : cases)
    EXPECT_EQ(client->AuthorizeFederation(IdToken("u1", kKey, c.issuedAt), "local-games", "").statusCode, c.status)
        << c.issuedAt;
  // The backend's clock decides: two hours on, a token minted now is too old.
  std::string fresh = IdToken("u2");
  client->SetTimeOffset(std::chrono::hours(2));
  EXPECT_EQ(client->AuthorizeFederation(fresh, "local-games", "").statusCode, "401");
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

TEST_F(LocalBackendTest, NicknamesAreUniqueAndChecked) {
  auto a = Client();
  auto b = Client();
  SignIn(*a, "ua", "Ant");
  SignIn(*b, "ub");
  EXPECT_EQ(b->CheckNicknameFree("Ant").statusCode, "409");
  EXPECT_EQ(b->SetNickname("Ant").statusCode, "409");
  EXPECT_TRUE(b->CheckNicknameFree("Bee").isSuccess);
  EXPECT_TRUE(a->SetNickname("Ant").isSuccess);  // one's own name again is fine

  struct Case { std::string name; bool valid; };
  const Case cases[] = {
      {"", false}, {"tab\there", false}, {"bell\x07", false}, {" lead", false}, {"trail ", false},
      {std::string(21, 'x'), false}, {std::string(20, 'x'), true}, {"\xff\xfe", false},
      {"\xea\xb0\x9c\xeb\xaf\xb8", true}, {"O'Brien; DROP", true}};
  for (const auto& c : cases) {
    EXPECT_EQ(backend::LocalBackend::IsValidNickname(c.name), c.valid) << c.name;
    if (!c.valid) {
      EXPECT_EQ(b->CheckNicknameFree(c.name).statusCode, "400") << c.name;
    }
  }
}

TEST_F(LocalBackendTest, TransactionThatFailsHalfWayWritesNothing) {
  auto client = Client();
  SignIn(*client, "u1");
  std::string base = client->Insert("base", {{"Money", {{"Gold", 1}}}}).returnValue["inDate"];
  std::string item = client->Insert("item", {{"Ant", 1}}).returnValue["inDate"];

  // The second write addresses a row that does not exist: the first must not survive.
  std::vector<TableWrite> writes = {
      {TableWrite::Kind::Update, "base", base, {{"Money", {{"Gold", 999}}}}},
      {TableWrite::Kind::Update, "item", "no-such-row", {{"Ant", 2}}},
      {TableWrite::Kind::Insert, "extra", "", {{"x", 1}}}};
  BackendResult r = client->WriteTables(writes);
  EXPECT_FALSE(r.isSuccess);
  EXPECT_EQ(r.statusCode, "404");

  // An injected fault after two good writes rolls those back too.
  writes[1].inDate = item;
  client->Faults().FailNext("WriteTables", 1, "500", 2);
  EXPECT_EQ(client->WriteTables(writes).statusCode, "500");

  EXPECT_EQ(client->ReadOwnRows("base", 10).returnValue["rows"][0]["Money"]["M"]["Gold"]["N"], "1");
  EXPECT_EQ(client->ReadOwnRows("item", 10).returnValue["rows"][0]["Ant"]["N"], "1");
  EXPECT_TRUE(client->ReadOwnRows("extra", 10).returnValue["rows"].empty());

  // A value that cannot be stored (broken UTF-8) stops the transaction inside its second write: nothing
  // of it stays, and the connection is not left inside it, so the next calls still commit.
  auto broken = writes;
  broken[1].param = {{"Ant", std::string("\xff\xfe")}};
  EXPECT_EQ(client->WriteTables(broken).statusCode, "500");
  EXPECT_EQ(client->ReadOwnRows("base", 10).returnValue["rows"][0]["Money"]["M"]["Gold"]["N"], "1");
  ASSERT_TRUE(client->Insert("after", {{"x", 1}}).isSuccess);
  auto other = Client();
  SignIn(*other, "u2");  // a write of another connection: no lock is left behind
  {
    platform::SqliteDatabase db;
    ASSERT_TRUE(db.Open(client->DatabasePath()));
    std::vector<platform::SqlRow> rows;
    ASSERT_TRUE(db.Run("SELECT COUNT(*) FROM row_data WHERE tbl = 'after'", {}, &rows));
    EXPECT_EQ(rows[0].Int(0), 1);  // committed, seen from another connection
  }

  BackendResult ok = client->WriteTables(writes);
  ASSERT_TRUE(ok.isSuccess) << ok.ToString();
  EXPECT_EQ(client->ReadOwnRows("base", 10).returnValue["rows"][0]["Money"]["M"]["Gold"]["N"], "999");
  EXPECT_EQ(client->ReadOwnRows("extra", 10).returnValue["rows"].size(), 1u);
}

TEST_F(LocalBackendTest, UpdateMergesTheNamedColumnsAndKeepsTheOthers) {
  auto client = Client();
  SignIn(*client, "u1");
  std::string row = client->Insert("base", {{"Money", {{"Gold", 5}}}, {"Base", {{"Level", 3}}}}).returnValue["inDate"];
  ASSERT_TRUE(client->Update("base", row, {{"Money", {{"Gold", 7}, {"Reals", "1.5/2/"}}}}).isSuccess);
  json stored = client->ReadOwnRows("base", 10).returnValue["rows"][0];
  EXPECT_EQ(stored["Money"]["M"]["Gold"]["N"], "7");
  EXPECT_EQ(stored["Money"]["M"]["Reals"]["S"], "1.5/2/");
  EXPECT_EQ(stored["Base"]["M"]["Level"]["N"], "3");
  EXPECT_EQ(stored["inDate"]["S"], row);

  // A value that cannot be stored fails the whole single-row write: no column of it lands, no row is made.
  const std::string broken("\xff");
  EXPECT_EQ(client->Update("base", row, {{"Base", {{"Level", 4}}}, {"Money", broken}}).statusCode, "500");
  EXPECT_EQ(client->ReadOwnRows("base", 10).returnValue["rows"][0]["Base"]["M"]["Level"]["N"], "3");
  EXPECT_EQ(client->Insert("fresh", {{"A", 1}, {"B", broken}}).statusCode, "500");
  EXPECT_TRUE(client->ReadOwnRows("fresh", 10).returnValue["rows"].empty());
}

TEST_F(LocalBackendTest, RowsOfAnotherAccountAreNeitherReadNorWritten) {
  auto a = Client();
  auto b = Client();
  std::string aId = SignIn(*a, "ua", "Ann");
  std::string bId = SignIn(*b, "ub", "Bob");
  std::string aRow = a->Insert("base", {{"Gold", 1}}).returnValue["inDate"];
  b->Insert("base", {{"Gold", 2}});

  json mine = b->ReadOwnRows("base", 10).returnValue["rows"];
  ASSERT_EQ(mine.size(), 1u);
  EXPECT_EQ(mine[0]["Gold"]["N"], "2");
  EXPECT_EQ(b->ReadRowsOf("base", aId, 10).statusCode, "403");
  EXPECT_EQ(b->ReadTables({{"base", aRow, aId}}).statusCode, "403");
  // Not as one's own either: the read finds no row of b's and returns none.
  BackendResult asOwn = b->ReadTables({{"base", aRow, bId}});
  ASSERT_TRUE(asOwn.isSuccess) << asOwn.ToString();
  EXPECT_TRUE(asOwn.returnValue["Responses"].empty());
  EXPECT_EQ(b->Update("base", aRow, {{"Gold", 100}}).statusCode, "404");
  EXPECT_EQ(b->WriteTables({{TableWrite::Kind::Update, "base", aRow, {{"Gold", 100}}}}).statusCode, "404");
  EXPECT_EQ(a->ReadOwnRows("base", 10).returnValue["rows"][0]["Gold"]["N"], "1");
  EXPECT_EQ(a->ReadTables({{"base", aRow, aId}}).returnValue["Responses"][0]["Gold"]["N"], "1");
}

TEST_F(LocalBackendTest, TransactionReadSkipsTablesWithoutARowOfThePlayer) {
  // The load reads every table of the save layout; a table the player has no row in yet is sent with the
  // stamp "null" and must not fail the tables that have one.
  auto client = Client();
  std::string me = SignIn(*client, "u1");
  std::string base = client->Insert("base", {{"Money", {{"Gold", 3}}}}).returnValue["inDate"];
  std::string item = client->Insert("item", {{"Ant", 4}}).returnValue["inDate"];
  BackendResult r = client->ReadTables({{"base", base, me}, {"item_2", "null", me}, {"item", item, me}});
  ASSERT_TRUE(r.isSuccess) << r.ToString();
  json responses = r.returnValue["Responses"];
  ASSERT_EQ(responses.size(), 2u);
  EXPECT_EQ(responses[0]["inDate"]["S"], base);
  EXPECT_EQ(responses[1]["Ant"]["N"], "4");
}

TEST_F(LocalBackendTest, NamesWithQuotesAndSemicolonsStayData) {
  auto client = Client();
  SignIn(*client, "u1");
  const std::string table = "base'; DROP TABLE row_data; --";
  const std::string column = "col\"; DELETE FROM account; --";
  ASSERT_TRUE(client->Insert(table, {{column, "it's; fine"}}).isSuccess);
  ASSERT_TRUE(client->InsertLog("type'); DROP TABLE log; --", {{"k'", "v;"}}).isSuccess);
  json rows = client->ReadOwnRows(table, 10).returnValue["rows"];
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][column]["S"], "it's; fine");
  EXPECT_TRUE(client->GetAccount().isSuccess);
  EXPECT_TRUE(client->ReadOwnRows("base", 10).returnValue["rows"].empty());

  platform::SqliteDatabase db;
  ASSERT_TRUE(db.Open(client->DatabasePath()));
  std::vector<platform::SqlRow> count;
  ASSERT_TRUE(db.Run("SELECT COUNT(*) FROM log", {}, &count));
  EXPECT_EQ(count[0].Int(0), 1);
}

TEST_F(LocalBackendTest, TwoClientsOnOneFileSeePublicRowsAndChatLines) {
  auto a = Client();
  auto b = Client();
  SignIn(*a, "ua", "Ann");
  SignIn(*b, "ub", "Bob");
  for (int i = 0; i < 3; ++i) a->Insert("content", {{"Battle", i}});
  b->Insert("content", {{"Battle", 9}});
  b->Insert("base", {{"secret", 1}});
  EXPECT_EQ(a->ReadPublicRows("base", 10, "").statusCode, "403");

  std::vector<std::string> names;
  std::string key;
  int pages = 0;
  do {
    BackendResult page = a->ReadPublicRows("content", 2, key);
    ASSERT_TRUE(page.isSuccess) << page.ToString();
    for (const auto& row : page.returnValue["rows"]) names.push_back(row["nickname"]["S"]);
    key = page.returnValue["LastEvaluatedKey"];
    ++pages;
  } while (!key.empty() && pages < 10);
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Ann", "Ann", "Bob"}));
  BackendResult all = a->ReadPublicRows("content", std::numeric_limits<int>::max(), "");  // the largest page
  EXPECT_EQ(all.returnValue["rows"].size(), 4u);
  EXPECT_EQ(all.returnValue["LastEvaluatedKey"], "");
  EXPECT_EQ(a->ListNotices(std::numeric_limits<int>::max(), "").returnValue["LastEvaluatedKey"], "");

  json channels = a->GetChannelList().returnValue["rows"];
  ASSERT_FALSE(channels.empty());
  std::string uuid = channels[0]["uuid"];
  ASSERT_TRUE(a->JoinChannel("localhost", 0, uuid).isSuccess);
  ASSERT_TRUE(b->JoinChannel("localhost", 0, uuid).isSuccess);
  EXPECT_EQ(a->GetChannelList().returnValue["rows"][0]["joinedUserCount"], 2);
  a->PollChat();
  b->PollChat();
  ASSERT_TRUE(a->ChatToChannel("hello from Ann").isSuccess);
  ASSERT_TRUE(a->AdminNotify("GM0001", "maintenance soon").isSuccess);

  std::vector<backend::ChatEvent> events = b->PollChat();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, backend::ChatEvent::Kind::ChatLine);
  EXPECT_EQ(events[0].sender, "Ann");
  EXPECT_EQ(events[0].message, "hello from Ann");
  EXPECT_FALSE(events[0].own);
  EXPECT_EQ(events[1].kind, backend::ChatEvent::Kind::Notification);
  EXPECT_TRUE(b->PollChat().empty());
  EXPECT_TRUE(a->LeaveChannel().isSuccess);
  EXPECT_EQ(b->GetChannelList().returnValue["rows"][0]["joinedUserCount"], 1);
  b.reset();  // a client that goes away leaves its channel
  EXPECT_EQ(a->GetChannelList().returnValue["rows"][0]["joinedUserCount"], 0);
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

// A page asked with no size is the service's own: ten rows and a key to the rest.
TEST_F(LocalBackendTest, APublicPageOfNoSizeIsTheServicesOwn) {
  auto client = Client();
  SignIn(*client, "u1", "Ann");
  for (int i = 0; i < 12; ++i) client->Insert("content", {{"Battle", i}});
  BackendResult page = client->ReadPublicRows("content", 0, "");
  EXPECT_EQ(page.returnValue["rows"].size(), 10u);
  EXPECT_NE(page.returnValue["LastEvaluatedKey"], "");
}

TEST_F(LocalBackendTest, TwoClientsWritingAtOnceBothCommitEverything) {
  // Each client's worker owns its own connection; both write the one file at the same time while the
  // test thread keeps making blocking calls between the asynchronous ones.
  auto a = Client();
  auto b = Client();
  std::string aId = SignIn(*a, "ua");
  std::string bId = SignIn(*b, "ub");
  std::string aRow = a->Insert("base", {{"n", 0}}).returnValue["inDate"];
  std::string bRow = b->Insert("base", {{"n", 0}}).returnValue["inDate"];
  constexpr int kWrites = 40;
  std::atomic<int> ok{0}, done{0};
  for (int i = 1; i <= kWrites; ++i) {
    for (auto [client, row] : {std::pair{a.get(), aRow}, std::pair{b.get(), bRow}}) {
      client->Async(
          [row, i](backend::BackendService& s) {
            return s.WriteTables({{TableWrite::Kind::Update, "base", row, {{"n", i}}},
                                         {TableWrite::Kind::Insert, "log_rows", "", {{"i", i}}}});
          },
          [&](const BackendResult& r) {
            if (r.isSuccess) ok.fetch_add(1);
            done.fetch_add(1, std::memory_order_release);
          });
    }
    EXPECT_TRUE((i % 2 ? a : b)->GetServerTime().isSuccess);
  }
  a->WaitForPendingCalls();
  b->WaitForPendingCalls();
  ASSERT_EQ(done.load(), 2 * kWrites);
  EXPECT_EQ(ok.load(), 2 * kWrites);
  EXPECT_EQ(a->ReadOwnRows("base", 10).returnValue["rows"][0]["n"]["N"], std::to_string(kWrites));
  EXPECT_EQ(b->ReadOwnRows("base", 10).returnValue["rows"][0]["n"]["N"], std::to_string(kWrites));
  EXPECT_EQ(a->ReadRowsOf("log_rows", aId, 100).returnValue["rows"].size(), size_t(kWrites));
  EXPECT_EQ(b->ReadRowsOf("log_rows", bId, 100).returnValue["rows"].size(), size_t(kWrites));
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

TEST_F(LocalBackendTest, InjectedFaultsFailTheNextCallsOfAKindOnly) {
  auto client = Client();
  SignIn(*client, "u1");
  client->Faults().FailNext("GetServerTime", 2, "503");
  EXPECT_EQ(client->GetServerTime().statusCode, "503");
  EXPECT_TRUE(client->GetServerStatus().isSuccess);
  EXPECT_EQ(client->GetServerTime().statusCode, "503");
  BackendResult time = client->GetServerTime();
  ASSERT_TRUE(time.isSuccess);
  EXPECT_TRUE(backend::LocalBackend::ParseIsoTime(time.returnValue["utcTime"]).has_value());

  // An asynchronous call runs and completes on the worker, never on the caller's thread.
  std::atomic<bool> done{false};
  std::thread::id caller = std::this_thread::get_id(), ran;
  client->Async([&](backend::BackendService& s) { ran = std::this_thread::get_id(); return s.GetServerStatus(); },
                [&](const BackendResult& r) { EXPECT_TRUE(r.isSuccess); done.store(true, std::memory_order_release); });
  client->WaitForPendingCalls();
  ASSERT_TRUE(done.load());
  EXPECT_NE(ran, caller);
}

// An operation that throws (a reader meeting an answer of the wrong shape) completes with a failure on the
// worker, like a blocking call that throws; the worker goes on with the next call.
TEST_F(LocalBackendTest, AnAsyncOperationThatThrowsCompletesWithAFailure) {
  auto client = Client();
  std::vector<BackendResult> answers;
  client->Async([](backend::BackendService&) -> BackendResult { return {true, "200", "", "", json::array()}; },
                [&](const BackendResult& r) { answers.push_back(r); });
  client->Async(
      [](backend::BackendService& s) -> BackendResult {
        const json wrong = s.GetServerStatus().returnValue["serverStatus"];  // a text, not a map
        return BackendResult::Ok({{"status", wrong.value("serverStatus", 0)}});  // throws
      },
      [&](const BackendResult& r) { answers.push_back(r); });
  client->Async([](backend::BackendService&) -> BackendResult { throw 42; }, [&](const BackendResult& r) {
    answers.push_back(r);
  });
  client->Async([](backend::BackendService& s) { return s.GetServerStatus(); },
                [&](const BackendResult& r) { answers.push_back(r); });
  client->WaitForPendingCalls();
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_TRUE(answers[0].isSuccess);
  EXPECT_FALSE(answers[1].isSuccess);
  EXPECT_EQ(answers[1].statusCode, "500");
  EXPECT_NE(answers[1].message.find("value()"), std::string::npos) << answers[1].message;
  EXPECT_FALSE(answers[2].isSuccess);
  EXPECT_EQ(answers[2].statusCode, "500");
  EXPECT_TRUE(answers[3].isSuccess);
  // A completion that throws ends neither the worker nor the program.
  bool after = false;
  client->Async([](backend::BackendService& s) { return s.GetServerTime(); },
                [](const BackendResult&) { throw std::runtime_error("completion"); });
  client->Async([](backend::BackendService& s) { return s.GetServerTime(); }, [&](const BackendResult& r) {
    after = r.isSuccess;
  });
  client->WaitForPendingCalls();
  EXPECT_TRUE(after);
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

TEST_F(LocalBackendTest, MailsNoticesAndEventsFromTheOperator) {
  auto a = Client();
  auto b = Client();
  SignIn(*a, "ua", "Ann");
  SignIn(*b, "ub", "Bob");
  ASSERT_TRUE(a->AdminPostMail("", "Gold", 100, "Gift", "for all", 7).isSuccess);
  ASSERT_TRUE(a->AdminPostMail("Bob", "RBJ", 5, "Sorry", "for Bob", 7).isSuccess);
  EXPECT_EQ(a->AdminPostMail("Nobody", "RBJ", 5, "x", "y", 7).statusCode, "404");

  json annMail = a->ListPosts().returnValue["fromAdmin"];
  json bobMail = b->ListPosts().returnValue["fromAdmin"];
  ASSERT_EQ(annMail.size(), 1u);
  ASSERT_EQ(bobMail.size(), 2u);
  EXPECT_EQ(bobMail[0]["item"]["M"]["Type"]["S"], "RBJ");
  EXPECT_EQ(bobMail[0]["itemCount"]["N"], "5");
  std::string gift = annMail[0]["inDate"]["S"];
  ASSERT_TRUE(a->ClaimPost(gift).isSuccess);
  EXPECT_EQ(a->ClaimPost(gift).statusCode, "404");  // once only
  EXPECT_TRUE(a->ListPosts().returnValue["fromAdmin"].empty());
  EXPECT_EQ(b->ListPosts().returnValue["fromAdmin"].size(), 2u);  // Ann's receipt is hers alone
  EXPECT_TRUE(b->ClaimAllPosts().isSuccess);
  EXPECT_TRUE(b->ListPosts().returnValue["fromAdmin"].empty());

  for (int i = 0; i < 12; ++i) a->AdminPostNotice("Eng/Notice " + std::to_string(i), "text");
  json first = a->ListNotices(10, "").returnValue;
  EXPECT_EQ(first["rows"].size(), 10u);
  EXPECT_EQ(first["rows"][0]["title"]["S"], "Eng/Notice 11");
  json second = a->ListNotices(10, first["LastEvaluatedKey"]).returnValue;
  EXPECT_EQ(second["rows"].size(), 2u);
  EXPECT_EQ(second["LastEvaluatedKey"], "");

  EXPECT_EQ(a->AdminPostEvent("Eng/E", "c", "", "not a date").statusCode, "400");
  ASSERT_TRUE(a->AdminPostEvent("Eng/E", "c", "", "2200-01-01T00:00:00Z").isSuccess);
  json events = a->ListEvents(10, "").returnValue["rows"];
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["endDate"]["S"], "2200-01-01T00:00:00.000Z");
}

}  // namespace
