// The id tokens the backend accepts: the digest and keyed digest they are signed with, and what a
// changed token or a refusing sign-in gives.
#include "platform/GamesSignIn.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/DataFolder.h"
#include "platform/Sha256.h"
#include "support/TempFolder.h"

namespace {

TEST(GamesSignInTest, DigestsMatchTheirPublishedValues) {
  struct Case { std::string key, message, hex; bool keyed; };
  const Case cases[] = {
      {"", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855", false},
      {"", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad", false},
      {"", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1", false},
      {"", std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3", false},
      {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843",
       true},
      {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
       "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54", true},
  };
  for (const auto& c : cases) {
    auto digest = c.keyed ? platform::HmacSha256(c.key, c.message) : platform::Sha256(c.message);
    EXPECT_EQ(platform::ToHex(digest), c.hex) << c.message.substr(0, 20);
  }
}

TEST(GamesSignInTest, TokensVerifyOnlyUnchangedAndWithTheirKey) {
  const std::string key = "sign-in-test-key-0123456789abcdef";
  std::string token = platform::GamesSignIn::MakeIdToken({"user-1", "Ann", 1700000000}, key);
  auto claims = platform::GamesSignIn::VerifyIdToken(token, key, 1700000000);
  ASSERT_TRUE(claims.has_value());
  EXPECT_EQ(claims->userId, "user-1");
  EXPECT_EQ(claims->userName, "Ann");
  EXPECT_EQ(claims->issuedAt, 1700000000);

  std::string otherUser = platform::GamesSignIn::MakeIdToken({"user-2", "Ann", 1700000000}, key);
  std::string swapped = otherUser.substr(0, otherUser.find('.')) + token.substr(token.find('.'));
  std::string flipped = token;
  flipped.back() = flipped.back() == '0' ? '1' : '0';
  for (const std::string& bad : {swapped, flipped, token.substr(0, token.find('.')), std::string(), std::string(".")})
    EXPECT_FALSE(platform::GamesSignIn::VerifyIdToken(bad, key, 1700000000).has_value()) << bad;
  EXPECT_FALSE(platform::GamesSignIn::VerifyIdToken(token, "another-key", 1700000000).has_value());
  EXPECT_FALSE(platform::GamesSignIn::VerifyIdToken(token, "", 1700000000).has_value());
}

// A token is good for an hour after its issue time, with five minutes of clock skew either way.
TEST(GamesSignInTest, TokensExpireAnHourAfterTheyWereIssued) {
  const std::string key = "sign-in-test-key-0123456789abcdef";
  const long long issued = 1700000000;
  std::string token = platform::GamesSignIn::MakeIdToken({"user-1", "Ann", issued}, key);
  struct Case { long long now; bool good; };
  const Case cases[] = {{issued, true},           {issued + 3600, true},      {issued + 3600 + 300, true},
                        {issued + 3600 + 301, false}, {issued + 86400, false}, {issued - 300, true},
                        {issued - 301, false},    {0, false}};
  for (const auto& c : cases)
    EXPECT_EQ(platform::GamesSignIn::VerifyIdToken(token, key, c.now).has_value(), c.good) << c.now - issued;
  for (long long odd : {LLONG_MIN, LLONG_MAX, 0LL, -1LL})
    EXPECT_FALSE(platform::GamesSignIn::VerifyIdToken(platform::GamesSignIn::MakeIdToken({"u", "n", odd}, key), key,
                                                      issued)
                     .has_value())
        << odd;
}

TEST(GamesSignInTest, ARefusingSignInGivesNoToken) {
  platform::GamesSignIn::Reset();
  platform::GamesSignIn::SetSigningKey("sign-in-test-key-0123456789abcdef");
  platform::GamesSignIn::Configure("local-user", "Ann");
  platform::GamesSignIn::SetRefuse(true);
  bool outcome = true;
  platform::GamesSignIn::Authenticate([&](bool ok) { outcome = ok; });
  EXPECT_FALSE(outcome);
  EXPECT_EQ(platform::GamesSignIn::GetIdToken(), "");

  platform::GamesSignIn::SetRefuse(false);
  platform::GamesSignIn::Authenticate([&](bool ok) { outcome = ok; });
  EXPECT_TRUE(outcome);
  long long now = std::chrono::duration_cast<std::chrono::seconds>(
                      std::chrono::system_clock::now().time_since_epoch()).count();
  auto claims = platform::GamesSignIn::VerifyIdToken(platform::GamesSignIn::GetIdToken(),
                                                     "sign-in-test-key-0123456789abcdef", now);
  ASSERT_TRUE(claims.has_value());
  EXPECT_EQ(claims->userId, "local-user");
  platform::GamesSignIn::Reset();
}

/// A token of the raw body text, signed with the key as the sign-in signs its own.
std::string SignBody(const std::string& body, const std::string& key) {
  static const char* hex = "0123456789abcdef";
  std::string payload;
  for (unsigned char c : body) payload += hex[c >> 4], payload += hex[c & 15];
  return payload + "." + platform::ToHex(platform::HmacSha256(key, payload));
}

// Signed bodies of the wrong shape (kept under fixtures/fuzz/id_token): each is refused, none throws.
TEST(GamesSignInTest, SignedBodiesOfTheWrongShapeAreRefused) {
  const std::string key = "sign-in-test-key-0123456789abcdef";
  ASSERT_TRUE(platform::GamesSignIn::VerifyIdToken(SignBody(R"({"sub":"u1","name":"Ann","iat":1700000000})", key), key,
                                                   1700000000)
                  .has_value());
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(HG_FIXTURES_DIR) / "fuzz/id_token")) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream body;
    body << in.rdbuf();
    std::optional<platform::GamesSignIn::Claims> claims;
    EXPECT_NO_THROW(claims = platform::GamesSignIn::VerifyIdToken(SignBody(body.str(), key), key, 1700000000))
        << entry.path().filename();
    EXPECT_FALSE(claims.has_value()) << entry.path().filename();
    ++seen;
  }
  EXPECT_GE(seen, 10);
}

// The sign-in key lets whoever reads it sign in as anyone: it is the owner's alone, also when an earlier
// version left it readable.
TEST(GamesSignInTest, TheSigningKeyFileIsTheOwnersAlone) {
  mode_t old = ::umask(022);
  hgtest::TempFolder temp;
  platform::DataFolder::SetOverride(temp.File("data"));
  platform::GamesSignIn::Reset();
  std::string key = platform::GamesSignIn::SigningKey();
  auto mode = [](const std::string& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 0777;
  };
  std::string file = platform::DataFolder::File("signin.key");
  EXPECT_EQ(mode(file), 0600u);
  EXPECT_EQ(mode(temp.File("data")), 0700u);

  ::chmod(file.c_str(), 0644);
  platform::GamesSignIn::Reset();
  EXPECT_EQ(platform::GamesSignIn::SigningKey(), key);
  EXPECT_EQ(mode(file), 0600u);
  platform::GamesSignIn::Reset();
  platform::DataFolder::SetOverride("");
  ::umask(old);
}

}  // namespace
