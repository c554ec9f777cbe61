// The backend contract: what every backend answers, the embedded one and the shared server alike. Each
// test runs once per backend (see the instantiations beside each test program).
#include <atomic>
#include <functional>
#include <limits>
#include <thread>
#include <tuple>
#include <vector>

#include "backend/StorageRules.h"
#include "platform/Sha256.h"
#include "support/BackendHarness.h"

namespace {

using backend::BackendResult;
using backend::TableWrite;
using hgtest::BackendContractTest;
using hgtest::BackendHarness;
using nlohmann::json;

TEST_P(BackendContractTest, StaleAccessTokenAnswers401AndRefreshCuresIt) {
  auto client = h->Client();
  h->SignIn(*client, "u1");
  EXPECT_TRUE(client->CheckAccessToken().isSuccess);

  h->SetTimeOffset(*client, std::chrono::hours(2));  // past the one-hour access token
  EXPECT_EQ(client->GetAccount().statusCode, "401");
  EXPECT_EQ(client->CheckAccessToken().statusCode, "401");
  ASSERT_TRUE(client->RefreshAccessToken().isSuccess);
  EXPECT_TRUE(client->GetAccount().isSuccess);

  h->SetTimeOffset(*client, std::chrono::hours(24 * 40));  // past the refresh token as well
  EXPECT_EQ(client->RefreshAccessToken().statusCode, "401");
}

TEST_P(BackendContractTest, SignInRefusesForgedTokensAndOtherFederations) {
  auto client = h->Client();
  EXPECT_EQ(client->AuthorizeFederation("garbage", "local-games", "").statusCode, "401");
  EXPECT_EQ(client->AuthorizeFederation(BackendHarness::IdToken("u1"), "elsewhere", "").statusCode, "400");
  EXPECT_EQ(client->GetAccount().statusCode, "401");

  BackendResult first = client->AuthorizeFederation(BackendHarness::IdToken("u1"), "local-games", "");
  BackendResult again = client->AuthorizeFederation(BackendHarness::IdToken("u1"), "local-games", "");
  EXPECT_EQ(first.statusCode, "201");
  EXPECT_EQ(again.statusCode, "200");
  EXPECT_EQ(first.returnValue["inDate"], again.returnValue["inDate"]);
  EXPECT_EQ(client->GetAccount().returnValue["row"]["inDate"], first.returnValue["inDate"]);
  // The tokens stay inside the client: no answer carries them.
  EXPECT_EQ(first.ToString().find("token"), std::string::npos);
}

// An account keeps the public key of its first sign-in: another install that knows the player's id (and
// the key every install and the backend once shared) is refused, while the owner still signs in; so is a
// token that names the owner's key but is signed with another. An account from before keys were kept
// takes the key of its next sign-in.
TEST_P(BackendContractTest, AnAccountSignsInOnlyWithTheKeyOfItsFirstSignIn) {
  const std::string ownerKey = "owner-install-key";
  auto owner = h->Client();
  BackendResult first = owner->AuthorizeFederation(BackendHarness::IdToken("device-1", ownerKey), "local-games", "");
  ASSERT_EQ(first.statusCode, "201") << first.ToString();
  const std::string me = first.returnValue.value("inDate", "");
  ASSERT_TRUE(owner->SetNickname("Owner").isSuccess);

  const std::string named = BackendHarness::IdToken("device-1", ownerKey);
  const std::string payload = named.substr(0, named.find('.'));
  const std::string other = BackendHarness::IdToken("device-1", "another-install-key");
  const struct { const char* what; std::string token; } impostors[] = {
      {"another install's key", other},
      {"the key once shared", BackendHarness::IdToken("device-1", BackendHarness::kKey)},
      {"a token of the shared key's old form",
       payload + "." + platform::ToHex(platform::HmacSha256(BackendHarness::kKey, payload))},
      {"the owner's key named, another's signature", payload + other.substr(other.find('.'))},
  };
  auto intruder = h->Client();
  for (const auto& c : impostors) {
    BackendResult r = intruder->AuthorizeFederation(c.token, "local-games", "");
    EXPECT_EQ(r.statusCode, "401") << c.what << ": " << r.ToString();
    EXPECT_EQ(intruder->GetAccount().statusCode, "401") << c.what;
  }

  BackendResult again = owner->AuthorizeFederation(BackendHarness::IdToken("device-1", ownerKey), "local-games", "");
  EXPECT_EQ(again.statusCode, "200") << again.ToString();
  EXPECT_EQ(again.returnValue.value("inDate", ""), me);
  EXPECT_EQ(owner->GetAccount().returnValue["row"]["nickname"], "Owner");

  ASSERT_TRUE(h->Execute("UPDATE account SET sign_in_key = NULL"));  // as an account from before keys were kept
  BackendResult taken = intruder->AuthorizeFederation(BackendHarness::IdToken("device-1", "new-key"), "local-games", "");
  EXPECT_EQ(taken.statusCode, "200") << taken.ToString();
  EXPECT_EQ(taken.returnValue.value("inDate", ""), me);
  EXPECT_EQ(owner->AuthorizeFederation(BackendHarness::IdToken("device-1", ownerKey), "local-games", "").statusCode,
            "401");
}

TEST_P(BackendContractTest, BlockedAccountAnswers403WithReasonAndPeriod) {
  auto client = h->Client();
  h->SignIn(*client, "u1", "Bad");
  ASSERT_TRUE(h->Admin().AdminBlockAccount("Bad", "Cheating", "7 days", 7 * 86400).isSuccess);
  EXPECT_EQ(client->GetAccount().statusCode, "401");  // the session ended with the block

  BackendResult r = client->AuthorizeFederation(BackendHarness::IdToken("u1"), "local-games", "");
  EXPECT_EQ(r.statusCode, "403");
  EXPECT_EQ(r.errorCode, "Cheating/7 days");

  h->SetTimeOffset(*client, std::chrono::hours(24 * 8));  // the block has run out
  EXPECT_TRUE(client->AuthorizeFederation(BackendHarness::IdToken("u1", BackendHarness::kKey, BackendHarness::Seconds(h->Now(*client))), "local-games", "").isSuccess);
}

// Id tokens are good for an hour from their issue time by the backend's clock, with a few minutes of
// clock skew allowed either way; older or later ones are refused.
TEST_P(BackendContractTest, OldOrFutureIdTokensAreRefused) {
  auto client = h->Client();
  long long now = BackendHarness::Seconds(h->Now(*client));
  struct Case { long long issuedAt; const char* status; };
  const Case cases[] = {{0, "401"},           {now - 2 * 3600, "401"}, {now - 3600 - 301, "401"},
                        {now - 50 * 60, "201"}, {now, "200"},          {now + 120, "200"},
                        {now + 3600, "401"},  {std::numeric_limits<long long>::max(), "401"},
                        {std::numeric_limits<long long>::min(), "401"}};
  for (const auto& c : cases)
    EXPECT_EQ(client->AuthorizeFederation(BackendHarness::IdToken("u1", BackendHarness::kKey, c.issuedAt), "local-games", "").statusCode, c.status)
        << c.issuedAt;
  // The backend's clock decides: two hours on, a token minted now is too old.
  std::string fresh = BackendHarness::IdToken("u2");
  h->SetTimeOffset(*client, std::chrono::hours(2));
  EXPECT_EQ(client->AuthorizeFederation(fresh, "local-games", "").statusCode, "401");
}

TEST_P(BackendContractTest, NicknamesAreUniqueAndChecked) {
  auto a = h->Client();
  auto b = h->Client();
  h->SignIn(*a, "ua", "Ant");
  h->SignIn(*b, "ub");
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

TEST_P(BackendContractTest, TransactionThatFailsHalfWayWritesNothing) {
  auto client = h->Client();
  h->SignIn(*client, "u1");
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
  h->Faults(*client).FailNext("WriteTables", 1, "500", 2);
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
  auto other = h->Client();
  h->SignIn(*other, "u2");  // a write of another connection: no lock is left behind
  EXPECT_EQ(h->Count("row_data WHERE tbl = 'after'"), 1);  // committed, seen from another connection

  BackendResult ok = client->WriteTables(writes);
  ASSERT_TRUE(ok.isSuccess) << ok.ToString();
  EXPECT_EQ(client->ReadOwnRows("base", 10).returnValue["rows"][0]["Money"]["M"]["Gold"]["N"], "999");
  EXPECT_EQ(client->ReadOwnRows("extra", 10).returnValue["rows"].size(), 1u);
}

TEST_P(BackendContractTest, UpdateMergesTheNamedColumnsAndKeepsTheOthers) {
  auto client = h->Client();
  h->SignIn(*client, "u1");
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

TEST_P(BackendContractTest, RowsOfAnotherAccountAreNeitherReadNorWritten) {
  auto a = h->Client();
  auto b = h->Client();
  std::string aId = h->SignIn(*a, "ua", "Ann");
  std::string bId = h->SignIn(*b, "ub", "Bob");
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

TEST_P(BackendContractTest, TransactionReadSkipsTablesWithoutARowOfThePlayer) {
  // The load reads every table of the save layout; a table the player has no row in yet is sent with the
  // stamp "null" and must not fail the tables that have one.
  auto client = h->Client();
  std::string me = h->SignIn(*client, "u1");
  std::string base = client->Insert("base", {{"Money", {{"Gold", 3}}}}).returnValue["inDate"];
  std::string item = client->Insert("item", {{"Ant", 4}}).returnValue["inDate"];
  BackendResult r = client->ReadTables({{"base", base, me}, {"item_2", "null", me}, {"item", item, me}});
  ASSERT_TRUE(r.isSuccess) << r.ToString();
  json responses = r.returnValue["Responses"];
  ASSERT_EQ(responses.size(), 2u);
  EXPECT_EQ(responses[0]["inDate"]["S"], base);
  EXPECT_EQ(responses[1]["Ant"]["N"], "4");
}

TEST_P(BackendContractTest, NamesWithQuotesAndSemicolonsStayData) {
  auto client = h->Client();
  h->SignIn(*client, "u1");
  const std::string table = "base'; DROP TABLE row_data; --";
  const std::string column = "col\"; DELETE FROM account; --";
  ASSERT_TRUE(client->Insert(table, {{column, "it's; fine"}}).isSuccess);
  ASSERT_TRUE(client->InsertLog("type'); DROP TABLE log; --", {{"k'", "v;"}}).isSuccess);
  json rows = client->ReadOwnRows(table, 10).returnValue["rows"];
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][column]["S"], "it's; fine");
  EXPECT_TRUE(client->GetAccount().isSuccess);
  EXPECT_TRUE(client->ReadOwnRows("base", 10).returnValue["rows"].empty());

  EXPECT_EQ(h->Count("log"), 1);
}

// A text holding a NUL character is refused whole, wherever it is: the shared server's database would
// keep it cut short at the NUL.
TEST_P(BackendContractTest, TextsHoldingANulAreRefused) {
  auto client = h->Client();
  h->SignIn(*client, "u1");
  using namespace std::string_literals;
  const std::string nul = "a\0b"s;
  struct Case { const char* what; std::function<BackendResult()> call; };
  const Case cases[] = {
      {"table", [&] { return client->Insert("base" + nul, {{"Gold", 1}}); }},
      {"column", [&] { return client->Insert("base", {{"Gold" + nul, 1}}); }},
      {"value", [&] { return client->Insert("base", {{"Name", nul}}); }},
      {"value in a list", [&] { return client->Insert("base", {{"Names", json::array({"x", nul})}}); }},
      {"transaction", [&] { return client->WriteTables({{TableWrite::Kind::Insert, "base", "", {{"Name", nul}}}}); }},
      {"log type", [&] { return client->InsertLog("type" + nul, {{"k", 1}}); }},
      {"read", [&] { return client->ReadOwnRows("base" + nul, 10); }},
      {"nickname", [&] { return client->SetNickname("Ant" + nul); }},
      {"notice", [&] { return h->Admin().AdminPostNotice("title" + nul, "content"); }},
  };
  for (const Case& c : cases) {
    BackendResult r = c.call();
    EXPECT_EQ(r.statusCode, "400") << c.what << ": " << r.ToString();
  }
  EXPECT_EQ(h->Count("row_data"), 0);
  EXPECT_EQ(h->Count("log"), 0);
  EXPECT_EQ(h->Count("notice"), 0);
  EXPECT_TRUE(client->Insert("base", {{"Name", "a b"}}).isSuccess);  // the same call without it is fine
}

// A player stores sections up to a size, a few rows per table and log records up to a size; past them a
// write is refused whole and nothing of it is kept.
TEST_P(BackendContractTest, APlayersStorageHasLimitsPerSectionTableAndLogRecord) {
  auto client = h->Client();
  const std::string me = h->SignIn(*client, "hoarder");
  const std::string fits(backend::kMaxSectionBytes - 16, 'a'), over(backend::kMaxSectionBytes + 1, 'a');
  BackendResult first = client->Insert("ant", {{"Ant", fits}});
  ASSERT_TRUE(first.isSuccess) << first.ToString();
  const std::string row = first.returnValue["inDate"];
  EXPECT_EQ(client->Insert("ant", {{"Ant", over}}).statusCode, "413");
  EXPECT_EQ(client->Update("ant", row, {{"Ant", "small"}, {"Quest", over}}).statusCode, "413");
  EXPECT_EQ(client->WriteTables({{TableWrite::Kind::Update, "ant", row, {{"Ant", "kept"}}},
                                 {TableWrite::Kind::Insert, "base", "", {{"Money", over}}}})
                .statusCode,
            "413");
  EXPECT_EQ(client->ReadTables({{"ant", row, me}}).returnValue["Responses"][0]["Ant"]["S"], fits);

  for (long long i = 1; i < backend::kMaxRowsPerTable; ++i) ASSERT_TRUE(client->Insert("ant", {{"Ant", "x"}}).isSuccess);
  BackendResult tooMany = client->Insert("ant", {{"Ant", "x"}});
  EXPECT_EQ(tooMany.statusCode, "403");
  EXPECT_EQ(tooMany.errorCode, "TooManyRows");
  EXPECT_EQ(h->Count("row_data WHERE tbl = 'ant'"), backend::kMaxRowsPerTable);
  EXPECT_TRUE(client->Insert("base", {{"Money", "x"}}).isSuccess);  // another table has rows to spare
  EXPECT_TRUE(client->Update("ant", row, {{"Ant", "still writable"}}).isSuccess);

  EXPECT_TRUE(client->InsertLog("Save_Ant", {{"Ant", fits}}).isSuccess);  // a save's copy of a full section
  EXPECT_EQ(client->InsertLog("Save_Ant", {{"Ant", std::string(backend::kMaxLogBytes, 'a')}}).statusCode, "413");
  EXPECT_EQ(h->Count("log"), 1);
}

TEST_P(BackendContractTest, TwoClientsSeePublicRowsAndChatLines) {
  auto a = h->Client();
  auto b = h->Client();
  h->SignIn(*a, "ua", "Ann");
  h->SignIn(*b, "ub", "Bob");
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
  ASSERT_TRUE(h->Admin().AdminNotify("GM0001", "maintenance soon").isSuccess);

  std::vector<backend::ChatEvent> events = h->ChatEvents(*b, 2);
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

// A page asked with no size is the service's own: ten rows and a key to the rest.
TEST_P(BackendContractTest, APublicPageOfNoSizeIsTheServicesOwn) {
  std::vector<std::unique_ptr<backend::BackendService>> clients;
  for (int p = 0; p < 3; ++p) {
    clients.push_back(h->Client());
    h->SignIn(*clients.back(), "u" + std::to_string(p));
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(clients.back()->Insert("content", {{"Battle", i}}).isSuccess);
  }
  BackendResult page = clients[0]->ReadPublicRows("content", 0, "");
  EXPECT_EQ(page.returnValue["rows"].size(), 10u);
  EXPECT_NE(page.returnValue["LastEvaluatedKey"], "");
}

TEST_P(BackendContractTest, TwoClientsWritingAtOnceBothCommitEverything) {
  // Each client's worker owns its own connection; both write the one file at the same time while the
  // test thread keeps making blocking calls between the asynchronous ones.
  auto a = h->Client();
  auto b = h->Client();
  std::string aId = h->SignIn(*a, "ua");
  std::string bId = h->SignIn(*b, "ub");
  std::string aRow = a->Insert("base", {{"n", 0}}).returnValue["inDate"];
  std::string bRow = b->Insert("base", {{"n", 0}}).returnValue["inDate"];
  std::string aLog = a->Insert("log_rows", {{"i", 0}}).returnValue["inDate"];
  std::string bLog = b->Insert("log_rows", {{"i", 0}}).returnValue["inDate"];
  constexpr int kWrites = 40;
  std::atomic<int> ok{0}, done{0};
  for (int i = 1; i <= kWrites; ++i) {
    for (auto [client, row, log] : {std::tuple{a.get(), aRow, aLog}, std::tuple{b.get(), bRow, bLog}}) {
      client->Async(
          [row, log, i](backend::BackendService& s) {
            return s.WriteTables({{TableWrite::Kind::Update, "base", row, {{"n", i}}},
                                  {TableWrite::Kind::Update, "log_rows", log, {{"i", i}}}});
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
  EXPECT_EQ(a->ReadRowsOf("log_rows", aId, 100).returnValue["rows"][0]["i"]["N"], std::to_string(kWrites));
  EXPECT_EQ(b->ReadRowsOf("log_rows", bId, 100).returnValue["rows"][0]["i"]["N"], std::to_string(kWrites));
}

TEST_P(BackendContractTest, InjectedFaultsFailTheNextCallsOfAKindOnly) {
  auto client = h->Client();
  h->SignIn(*client, "u1");
  h->Faults(*client).FailNext("GetServerTime", 2, "503");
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
TEST_P(BackendContractTest, AnAsyncOperationThatThrowsCompletesWithAFailure) {
  auto client = h->Client();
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

TEST_P(BackendContractTest, MailsNoticesAndEventsFromTheOperator) {
  auto a = h->Client();
  auto b = h->Client();
  h->SignIn(*a, "ua", "Ann");
  h->SignIn(*b, "ub", "Bob");
  ASSERT_TRUE(h->Admin().AdminPostMail("", "Gold", 100, "Gift", "for all", 7).isSuccess);
  ASSERT_TRUE(h->Admin().AdminPostMail("Bob", "RBJ", 5, "Sorry", "for Bob", 7).isSuccess);
  EXPECT_EQ(h->Admin().AdminPostMail("Nobody", "RBJ", 5, "x", "y", 7).statusCode, "404");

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

  for (int i = 0; i < 12; ++i) h->Admin().AdminPostNotice("Eng/Notice " + std::to_string(i), "text");
  json first = a->ListNotices(10, "").returnValue;
  EXPECT_EQ(first["rows"].size(), 10u);
  EXPECT_EQ(first["rows"][0]["title"]["S"], "Eng/Notice 11");
  json second = a->ListNotices(10, first["LastEvaluatedKey"]).returnValue;
  EXPECT_EQ(second["rows"].size(), 2u);
  EXPECT_EQ(second["LastEvaluatedKey"], "");

  EXPECT_EQ(h->Admin().AdminPostEvent("Eng/E", "c", "", "not a date").statusCode, "400");
  ASSERT_TRUE(h->Admin().AdminPostEvent("Eng/E", "c", "", "2200-01-01T00:00:00Z").isSuccess);
  json events = a->ListEvents(10, "").returnValue["rows"];
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["endDate"]["S"], "2200-01-01T00:00:00.000Z");
}

// With "Admin" taken, no other spelling of it is free: the ill-formed, unseen and direction-turning ones
// are refused as names (400), the ones that read the same are taken (409).
TEST_P(BackendContractTest, SpellingsOfATakenNameAreRefusedOrTaken) {
  auto owner = h->Client();
  auto other = h->Client();
  h->SignIn(*owner, "owner", "Admin");
  h->SignIn(*other, "other");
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
TEST_P(BackendContractTest, TheTypedNameIsKeptAndComparedByItsKey) {
  auto a = h->Client();
  auto b = h->Client();
  h->SignIn(*a, "ua", "\xea\xb0\x9c\xeb\xaf\xb8 Queen");  // "개미 Queen"
  h->SignIn(*b, "ub");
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

}  // namespace
