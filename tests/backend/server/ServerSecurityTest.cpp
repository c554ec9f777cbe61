// The shared server's guards, each shown on the wire: a live session on every call but those a client
// makes before it has one, one session per refresh token, refused large and malformed requests that
// change nothing, the operator's key, and a client that asks too fast being slowed.
#include <httplib.h>

#include <gtest/gtest.h>

#include <functional>

#include "backend/remote/WireFormat.h"
#include "backend/server/RateLimiter.h"
#include "backend/server/ServerEnvironment.h"

namespace {

using backend::BackendResult;
using hgtest::BackendHarness;
using hgtest::ServerEnvironment;
using nlohmann::json;

struct Raw {
  int http = 0;
  BackendResult result;
};

Raw Post(int port, const std::string& path, const std::string& body, const httplib::Headers& headers = {}) {
  httplib::Client http("127.0.0.1", port);
  auto res = http.Post(path.c_str(), headers, body, "application/json");
  Raw out;
  if (!res) return out;
  out.http = res->status;
  out.result = backend::wire::ResultFromText(res->body, res->status);
  return out;
}

httplib::Headers Bearer(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }

class ServerSecurityTest : public ::testing::Test {
 protected:
  void SetUp() override { ServerEnvironment::Get().Reset(); }
  int Port() { return ServerEnvironment::Get().Server().Port(); }
  Raw Call(const std::string& name, const json& args, const std::string& token = "") {
    return Post(Port(), "/api/" + name, args.dump(), token.empty() ? httplib::Headers{} : Bearer(token));
  }
  /// Signs in on the wire; the session's tokens as the server hands them to its client.
  json SignIn(const std::string& user) {
    Raw r = Call("AuthorizeFederation", {{"idToken", BackendHarness::IdToken(user)}, {"federation", "local-games"}});
    EXPECT_TRUE(r.result.isSuccess) << r.result.ToString();
    return r.result.returnValue.value("session", json::object());
  }
  long long Rows() { return ServerEnvironment::Get().Query("SELECT COUNT(*) FROM row_data").Int(0, 0); }
};

TEST_F(ServerSecurityTest, EveryCallButThoseBeforeSignInNeedsALiveSession) {
  const char* beforeSignIn[] = {"GetServerStatus", "GetLatestClientVersion", "GetServerTime"};
  const char* needSession[] = {
      "CheckAccessToken", "GetAccount", "CheckNicknameFree", "SetNickname", "GetChartList", "GetChartFile",
      "ReadOwnRows", "ReadRowsOf", "Insert", "Update", "WriteTables", "ReadTables", "ReadPublicRows",
      "InsertLog", "RegisterPushToken", "RemovePushToken", "ListPosts", "ClaimPost", "ClaimAllPosts",
      "ListNotices", "ListEvents", "GetChannelList", "JoinChannel", "LeaveChannel", "ChatToChannel", "PollChat",
      "GetPaymentAnswer", "GetOperatorNickname"};
  for (const char* name : beforeSignIn) EXPECT_TRUE(Call(name, json::object()).result.isSuccess) << name;
  const std::string forged(64, 'a');
  for (const char* name : needSession) {
    EXPECT_EQ(Call(name, {{"table", "content"}}).result.statusCode, "401") << name;
    EXPECT_EQ(Call(name, {{"table", "content"}}, forged).result.statusCode, "401") << name;
  }
  // Sign-in and refresh carry their own proof: a forged one opens nothing.
  EXPECT_EQ(Call("AuthorizeFederation", {{"idToken", "forged"}, {"federation", "local-games"}}).result.statusCode, "401");
  EXPECT_EQ(Call("RefreshAccessToken", {{"refreshToken", forged}}).result.statusCode, "401");
  EXPECT_EQ(Rows(), 0);
}

// A refresh ends the session it came from: the old access token and the used refresh token open nothing.
TEST_F(ServerSecurityTest, ARefreshTokenOpensOneSessionOnly) {
  json first = SignIn("u1");
  Raw refreshed = Call("RefreshAccessToken", {{"refreshToken", first["refresh"]}});
  ASSERT_TRUE(refreshed.result.isSuccess) << refreshed.result.ToString();
  json second = refreshed.result.returnValue["session"];
  EXPECT_EQ(Call("RefreshAccessToken", {{"refreshToken", first["refresh"]}}).result.statusCode, "401");
  EXPECT_EQ(Call("GetAccount", json::object(), first["access"]).result.statusCode, "401");
  EXPECT_TRUE(Call("GetAccount", json::object(), second["access"]).result.isSuccess);
  // Signing out ends the session for good.
  EXPECT_TRUE(Call("SignOut", json::object(), second["access"]).result.isSuccess);
  EXPECT_EQ(Call("GetAccount", json::object(), second["access"]).result.statusCode, "401");
}

TEST_F(ServerSecurityTest, LargeAndMalformedRequestsAreRefusedAndChangeNothing) {
  std::string access = SignIn("u1")["access"];
  std::string huge = json{{"table", "base"}, {"param", {{"blob", std::string(2 << 20, 'x')}}}}.dump();
  Raw large = Post(Port(), "/api/Insert", huge, Bearer(access));
  EXPECT_EQ(large.http, 413);
  EXPECT_EQ(large.result.errorCode, "TooLarge") << large.result.ToString();

  struct Case { const char* what; std::string body; };
  const Case cases[] = {
      {"cut short", R"({"table":"base","param":{"Gold":)"},
      {"not an object", R"(["base", {"Gold": 1}])"},
      {"broken UTF-8", "{\"table\":\"base\",\"param\":{\"Gold\":\"\xff\xfe\"}}"},
      {"nested past the limit", "{\"table\":\"base\",\"param\":{\"a\":" + std::string(300, '[') + std::string(300, ']') + "}}"},
      {"trailing garbage", R"({"table":"base","param":{"Gold":1}} {"x":1})"},
  };
  for (const Case& c : cases) {
    Raw r = Post(Port(), "/api/Insert", c.body, Bearer(access));
    EXPECT_EQ(r.http, 400) << c.what;
    EXPECT_EQ(r.result.errorCode, "MalformedJson") << c.what;
  }
  EXPECT_EQ(Rows(), 0);
  // Arguments of the wrong kind are refused by the call itself, still changing nothing.
  EXPECT_EQ(Call("Insert", {{"table", "base"}, {"param", "not a map"}}, access).result.statusCode, "400");
  EXPECT_EQ(Call("WriteTables", {{"writes", {{{"kind", "drop"}}}}}, access).result.statusCode, "400");
  EXPECT_EQ(Rows(), 0);
  EXPECT_TRUE(Call("Insert", {{"table", "base"}, {"param", {{"Gold", 1}}}}, access).result.isSuccess);
  EXPECT_EQ(Rows(), 1);
}

TEST_F(ServerSecurityTest, OperatorCallsNeedTheOperatorsKey) {
  const json mail = {{"itemType", "Gold"}, {"itemCount", 5}, {"title", "t"}, {"content", "c"}, {"expireDays", 7}};
  for (const httplib::Headers& headers :
       {httplib::Headers{}, httplib::Headers{{"X-Admin-Key", "wrong"}},
        httplib::Headers{{"X-Admin-Key", std::string(ServerEnvironment::kAdminKey) + "x"}}}) {
    Raw r = Post(Port(), "/admin/AdminPostMail", mail.dump(), headers);
    EXPECT_EQ(r.http, 403);
    EXPECT_EQ(r.result.statusCode, "403");
  }
  // A player's session is not the operator's key either.
  std::string access = SignIn("u1")["access"];
  EXPECT_EQ(Post(Port(), "/admin/AdminPostMail", mail.dump(), Bearer(access)).http, 403);
  EXPECT_EQ(ServerEnvironment::Get().Query("SELECT COUNT(*) FROM post").Int(0, 0), 0);
  Raw ok = Post(Port(), "/admin/AdminPostMail", mail.dump(), {{"X-Admin-Key", ServerEnvironment::kAdminKey}});
  EXPECT_TRUE(ok.result.isSuccess) << ok.result.ToString();
}

// A client past its burst is told to wait ("429", with how long) rather than served; the client on
// RemoteBackend waits as told and every one of its calls is served in the end.
TEST_F(ServerSecurityTest, AClientThatAsksTooFastIsSlowed) {
  auto options = ServerEnvironment::Get().Options();
  options.requestsPerSecond = 5;
  options.burst = 5;
  backend::server::GameServer metered(options);
  std::string error;
  ASSERT_TRUE(metered.Start(error)) << error;
  metered.RunInBackground();

  // One kept connection, so the requests come as fast as the loop makes them; it closes before the
  // server stops, which would otherwise wait for it to fall idle.
  auto http = std::make_unique<httplib::Client>("127.0.0.1", metered.Port());
  http->set_keep_alive(true);
  http->set_tcp_nodelay(true);
  int served = 0, slowed = 0;
  for (int i = 0; i < 40; ++i) {
    auto res = http->Post("/api/GetServerTime", "{}", "application/json");
    ASSERT_TRUE(res);
    BackendResult r = backend::wire::ResultFromText(res->body, res->status);
    if (r.isSuccess) ++served;
    if (res->status == 429) {
      ++slowed;
      EXPECT_EQ(r.statusCode, "429");
      EXPECT_FALSE(res->get_header_value("Retry-After").empty());
    }
  }
  EXPECT_GT(slowed, 0);
  EXPECT_LT(served, 40);
  http.reset();

  auto client = hgtest::RemoteHarness::ClientOf("http://127.0.0.1:" + std::to_string(metered.Port()));
  SCOPED_TRACE("a client on RemoteBackend");
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(client->GetServerTime().isSuccess) << i;
  client.reset();
  metered.Stop();
}

/// A server of the test cluster with its own metering, served until the end of the test.
class MeteredServer {
 public:
  explicit MeteredServer(const std::function<void(backend::server::ServerOptions&)>& set) {
    auto options = ServerEnvironment::Get().Options();
    set(options);
    server_ = std::make_unique<backend::server::GameServer>(options);
    std::string error;
    EXPECT_TRUE(server_->Start(error)) << error;
    server_->RunInBackground();
  }
  ~MeteredServer() { server_->Stop(); }
  Raw Call(const std::string& name, const json& args, httplib::Headers headers = {}) {
    return Post(server_->Port(), "/api/" + name, args.dump(), headers);
  }
  Raw SignIn(const std::string& user, httplib::Headers headers = {}) {
    return Call("AuthorizeFederation", {{"idToken", BackendHarness::IdToken(user)}, {"federation", "local-games"}},
                headers);
  }

 private:
  std::unique_ptr<backend::server::GameServer> server_;
};

int Served(MeteredServer& server, int requests, const std::function<httplib::Headers(int)>& headers) {
  int served = 0;
  for (int i = 0; i < requests; ++i) served += server.Call("GetServerTime", json::object(), headers(i)).result.isSuccess;
  return served;
}

// A made-up token opens no bucket of its own: the requests it comes with count against their address,
// as do made-up forwarded addresses from a peer that is not a proxy of ours.
TEST_F(ServerSecurityTest, MadeUpTokensAndForwardedAddressesGainNoRequests) {
  MeteredServer server([](auto& o) {
    o.requestsPerSecond = 0.1;
    o.burst = 5;
  });
  EXPECT_LE(Served(server, 20, [](int i) { return Bearer("made-up-" + std::to_string(i)); }), 6);
  EXPECT_EQ(Served(server, 5, [](int i) { return httplib::Headers{{"X-Forwarded-For", "198.51.100." + std::to_string(i)}}; }), 0);
}

// Signed-in players are metered by account, so players sharing an address do not slow each other.
TEST_F(ServerSecurityTest, PlayersOnOneAddressAreMeteredEachByTheirAccount) {
  MeteredServer server([](auto& o) {
    o.requestsPerSecond = 0.1;
    o.burst = 5;
  });
  std::string a = server.SignIn("u1").result.returnValue["session"]["access"];
  std::string b = server.SignIn("u2").result.returnValue["session"]["access"];
  ASSERT_FALSE(a.empty() || b.empty());
  int servedA = 0;
  for (int i = 0; i < 20; ++i) servedA += server.Call("GetAccount", json::object(), Bearer(a)).result.isSuccess;
  EXPECT_LE(servedA, 6);
  EXPECT_TRUE(server.Call("GetAccount", json::object(), Bearer(b)).result.isSuccess);
}

// Behind a proxy named in the options, the forwarded client's address is metered, one client apart
// from the next.
TEST_F(ServerSecurityTest, BehindATrustedProxyTheForwardedClientIsMetered) {
  MeteredServer server([](auto& o) {
    o.requestsPerSecond = 0.1;
    o.burst = 5;
    o.trustedProxies = {"127.0.0.1"};
  });
  auto from = [](const std::string& client) {
    return [client](int) { return httplib::Headers{{"X-Forwarded-For", "203.0.113.9, " + client}}; };
  };
  EXPECT_LE(Served(server, 20, from("198.51.100.7")), 6);
  EXPECT_GE(Served(server, 3, from("198.51.100.8")), 3);
}

// One address makes accounts at a rate; signing in to an account that exists does not count.
TEST_F(ServerSecurityTest, AccountsAreMadeAtARatePerAddress) {
  MeteredServer server([](auto& o) {
    o.signUpBurst = 3;
    o.signUpsPerMinute = 0.01;
    o.trustedProxies = {"127.0.0.1"};
  });
  ASSERT_EQ(server.SignIn("u0").result.statusCode, "201");
  for (int i = 0; i < 4; ++i) ASSERT_EQ(server.SignIn("u0").result.statusCode, "200");
  EXPECT_EQ(server.SignIn("u1").result.statusCode, "201");
  EXPECT_EQ(server.SignIn("u2").result.statusCode, "201");
  Raw refused = server.SignIn("u3");
  EXPECT_EQ(refused.http, 429);
  EXPECT_EQ(refused.result.statusCode, "429");
  EXPECT_EQ(server.SignIn("u3", {{"X-Forwarded-For", "198.51.100.7"}}).result.statusCode, "201");
  EXPECT_EQ(ServerEnvironment::Get().Query("SELECT COUNT(*) FROM account").Int(0, 0), 4);
}

TEST(RateLimiterTest, ABucketServesItsBurstThenItsRate) {
  using Clock = backend::server::RateLimiter::Clock;
  backend::server::RateLimiter limiter(2, 3);  // two a second, three at once
  const Clock::time_point t0{};
  auto at = [&](double seconds) { return t0 + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)); };
  struct Step { const char* client; double time; bool served; };
  const Step steps[] = {
      {"a", 0, true},    {"a", 0, true},   {"a", 0, true}, {"a", 0, false},  // the burst, then refused
      {"b", 0, true},                                                      // clients are apart
      {"a", 0.25, false}, {"a", 0.5, true}, {"a", 0.5, false},              // one more each half second
      {"a", 10, true},   {"a", 10, true},  {"a", 10, true}, {"a", 10, false},  // full again, never past the burst
  };
  for (const Step& s : steps) EXPECT_EQ(limiter.Take(s.client, at(s.time)) == 0, s.served) << s.client << " at " << s.time;
  EXPECT_NEAR(limiter.Take("a", at(10)), 0.5, 1e-9);  // the wait it tells
}

}  // namespace
