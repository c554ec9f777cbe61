// The id tokens the backend accepts: the digest and keyed digest they are signed with, and what a
// changed token or a refusing sign-in gives.
#include "platform/GamesSignIn.h"

#include <gtest/gtest.h>

#include "platform/Sha256.h"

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
  auto claims = platform::GamesSignIn::VerifyIdToken(token, key);
  ASSERT_TRUE(claims.has_value());
  EXPECT_EQ(claims->userId, "user-1");
  EXPECT_EQ(claims->userName, "Ann");
  EXPECT_EQ(claims->issuedAt, 1700000000);

  std::string otherUser = platform::GamesSignIn::MakeIdToken({"user-2", "Ann", 1700000000}, key);
  std::string swapped = otherUser.substr(0, otherUser.find('.')) + token.substr(token.find('.'));
  std::string flipped = token;
  flipped.back() = flipped.back() == '0' ? '1' : '0';
  for (const std::string& bad : {swapped, flipped, token.substr(0, token.find('.')), std::string(), std::string(".")})
    EXPECT_FALSE(platform::GamesSignIn::VerifyIdToken(bad, key).has_value()) << bad;
  EXPECT_FALSE(platform::GamesSignIn::VerifyIdToken(token, "another-key").has_value());
  EXPECT_FALSE(platform::GamesSignIn::VerifyIdToken(token, "").has_value());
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
  auto claims = platform::GamesSignIn::VerifyIdToken(platform::GamesSignIn::GetIdToken(),
                                                     "sign-in-test-key-0123456789abcdef");
  ASSERT_TRUE(claims.has_value());
  EXPECT_EQ(claims->userId, "local-user");
  platform::GamesSignIn::Reset();
}

}  // namespace
