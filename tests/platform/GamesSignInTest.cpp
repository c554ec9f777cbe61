// The id tokens the backend accepts: the digests and the install's key pair they are signed with, and
// what a changed or forged token or a refusing sign-in gives.
#include "platform/GamesSignIn.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cctype>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/DataFolder.h"
#include "platform/Ed25519.h"
#include "platform/Sha256.h"
#include "support/TempFolder.h"

namespace {

TEST(GamesSignInTest, DigestsMatchTheirPublishedValues) {
  struct Case { std::string key, message, hex; bool keyed; };
  // The 56-byte message leaves no room for SHA-256's 9 bytes of padding in its 64-byte block, so
  // it takes a second one; 1000 bytes make 15 full blocks and 40 bytes over. The 131-byte key is
  // longer than a block, so HMAC hashes it before use.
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

/// A token of the body text signed with the private key as the sign-in signs its own; a body that is a
/// JSON object names the key's public key unless it names one itself.
std::string SignBody(const std::string& body, const std::string& key) {
  static const char* hex = "0123456789abcdef";
  std::string text = body;
  // The false argument makes a failed parse return a discarded value instead of throwing. That
  // value is no object, so text that is not JSON is signed just as it stands.
  nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
  if (parsed.is_object() && !parsed.contains("key")) {
    parsed["key"] = platform::GamesSignIn::PublicKey(key);
    text = parsed.dump();
  }
  auto hexOf = [&](const std::string& bytes) {
    std::string out;
    // High half first: '{' is 0x7b and becomes "7b". The loop variable is unsigned so that bytes
    // from 0x80 up do not give a negative index.
    for (unsigned char c : bytes) out += hex[c >> 4], out += hex[c & 15];
    return out;
  };
  // The key text may have any length; its SHA-256 digest gives the 32 bytes that Ed25519 takes as
  // a seed. This has to match how MakeIdToken derives its seed, or the tokens expected to pass
  // would fail.
  platform::Digest256 seed = platform::Sha256(key);
  std::string payload = hexOf(text);
  // The signature covers the hex text of the payload, not the bytes it stands for.
  return payload + "." + hexOf(platform::ed25519::Sign(std::string(seed.begin(), seed.end()), payload));
}

TEST(GamesSignInTest, TokensVerifyOnlyUnchangedAndByTheKeyTheyName) {
  const std::string key = "sign-in-test-key-0123456789abcdef";
  std::string token = platform::GamesSignIn::MakeIdToken({"user-1", "Ann", 1700000000}, key);
  auto claims = platform::GamesSignIn::VerifyIdToken(token, 1700000000);
  ASSERT_TRUE(claims.has_value());
  EXPECT_EQ(claims->userId, "user-1");
  EXPECT_EQ(claims->userName, "Ann");
  EXPECT_EQ(claims->issuedAt, 1700000000);
  EXPECT_EQ(claims->publicKey, platform::GamesSignIn::PublicKey(key));
  EXPECT_EQ(claims->publicKey.size(), 64u);
  EXPECT_NE(platform::GamesSignIn::PublicKey("another-key"), claims->publicKey);

  std::string otherUser = platform::GamesSignIn::MakeIdToken({"user-2", "Ann", 1700000000}, key);
  // The payload of user-2 with the dot and signature of user-1's token.
  std::string swapped = otherUser.substr(0, otherUser.find('.')) + token.substr(token.find('.'));
  std::string flipped = token;
  // Swaps in another hex digit, so the token stays well formed and differs in its last character
  // whatever it was.
  flipped.back() = flipped.back() == '0' ? '1' : '0';
  // Another key's signature of a body that names this key's public key.
  const std::string body =
      R"({"sub":"user-1","name":"Ann","iat":1700000000,"key":")" + platform::GamesSignIn::PublicKey(key) + "\"}";
  std::string forged = SignBody(body, "another-key");
  // The shared-secret tokens of earlier versions.
  std::string keyed = token.substr(0, token.find('.') + 1) +
                      platform::ToHex(platform::HmacSha256(key, token.substr(0, token.find('.'))));
  for (const std::string& bad : {swapped, flipped, forged, keyed, token.substr(0, token.find('.')), std::string(),
                                 std::string(".")})
    EXPECT_FALSE(platform::GamesSignIn::VerifyIdToken(bad, 1700000000).has_value()) << bad;
  // The same body signed with the matching key passes, so the forged token above fails for its
  // signature and not for its shape.
  EXPECT_TRUE(platform::GamesSignIn::VerifyIdToken(SignBody(body, key), 1700000000).has_value());
}

// A token is good for an hour after its issue time, with five minutes of clock skew either way.
TEST(GamesSignInTest, TokensExpireAnHourAfterTheyWereIssued) {
  const std::string key = "sign-in-test-key-0123456789abcdef";
  const long long issued = 1700000000;
  std::string token = platform::GamesSignIn::MakeIdToken({"user-1", "Ann", issued}, key);
  struct Case { long long now; bool good; };
  // Both ends are inclusive: an age of 3900 seconds passes and 3901 does not, and a token dated
  // 300 seconds ahead passes while 301 does not.
  const Case cases[] = {{issued, true},           {issued + 3600, true},      {issued + 3600 + 300, true},
                        {issued + 3600 + 301, false}, {issued + 86400, false}, {issued - 300, true},
                        {issued - 301, false},    {0, false}};
  for (const auto& c : cases)
    EXPECT_EQ(platform::GamesSignIn::VerifyIdToken(token, c.now).has_value(), c.good) << c.now - issued;
  // The age of a token dated LLONG_MIN does not fit in a long long: 1700000000 minus that value
  // overflows. Such dates have to be refused, not wrapped into range.
  for (long long odd : {LLONG_MIN, LLONG_MAX, 0LL, -1LL})
    EXPECT_FALSE(platform::GamesSignIn::VerifyIdToken(platform::GamesSignIn::MakeIdToken({"u", "n", odd}, key),
                                                      issued)
                     .has_value())
        << odd;
}

TEST(GamesSignInTest, ARefusingSignInGivesNoToken) {
  platform::GamesSignIn::Reset();
  platform::GamesSignIn::SetSigningKey("sign-in-test-key-0123456789abcdef");
  platform::GamesSignIn::Configure("local-user", "Ann");
  platform::GamesSignIn::SetRefuse(true);
  // Starts true so that the false below proves the callback ran, and ran before Authenticate
  // returned.
  bool outcome = true;
  platform::GamesSignIn::Authenticate([&](bool ok) { outcome = ok; });
  EXPECT_FALSE(outcome);
  EXPECT_EQ(platform::GamesSignIn::GetIdToken(), "");

  platform::GamesSignIn::SetRefuse(false);
  platform::GamesSignIn::Authenticate([&](bool ok) { outcome = ok; });
  EXPECT_TRUE(outcome);
  // The sign-in dates its token itself, so the check uses the real clock instead of the fixed time
  // of the other tests.
  long long now = std::chrono::duration_cast<std::chrono::seconds>(
                      std::chrono::system_clock::now().time_since_epoch()).count();
  auto claims = platform::GamesSignIn::VerifyIdToken(platform::GamesSignIn::GetIdToken(), now);
  ASSERT_TRUE(claims.has_value());
  EXPECT_EQ(claims->userId, "local-user");
  EXPECT_EQ(claims->publicKey, platform::GamesSignIn::PublicKey("sign-in-test-key-0123456789abcdef"));
  platform::GamesSignIn::Reset();
}

// Signed bodies of the wrong shape (kept under fixtures/fuzz/id_token): each is refused, none throws.
TEST(GamesSignInTest, SignedBodiesOfTheWrongShapeAreRefused) {
  const std::string key = "sign-in-test-key-0123456789abcdef";
  // A well-shaped body passes first, which shows that the refusals below come from the bodies and
  // not from SignBody.
  ASSERT_TRUE(
      platform::GamesSignIn::VerifyIdToken(SignBody(R"({"sub":"u1","name":"Ann","iat":1700000000})", key), 1700000000)
          .has_value());
  // Keys that are no public key, or not in the form the sign-in writes.
  std::string upper = platform::GamesSignIn::PublicKey(key);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Each entry is raw JSON text placed after "key":, so 5 is a number and null a null. SignBody
  // leaves them alone because contains is true even for a null member. The last has the right
  // length of 64 hex digits but is not the signer's key.
  for (const std::string& badKey : {std::string("5"), std::string("\"zz\""), std::string("\"abcd\""),
                                    std::string("null"), std::string("\"") + upper + "\"",
                                    std::string("\"") + std::string(64, '0') + "\""}) {
    std::string body = R"({"sub":"u1","name":"Ann","iat":1700000000,"key":)" + badKey + "}";
    EXPECT_FALSE(platform::GamesSignIn::VerifyIdToken(SignBody(body, key), 1700000000).has_value()) << badKey;
  }
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(HG_FIXTURES_DIR) / "fuzz/id_token")) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream body;
    body << in.rdbuf();
    std::optional<platform::GamesSignIn::Claims> claims;
    EXPECT_NO_THROW(claims = platform::GamesSignIn::VerifyIdToken(SignBody(body.str(), key), 1700000000))
        << entry.path().filename();
    EXPECT_FALSE(claims.has_value()) << entry.path().filename();
    ++seen;
  }
  // Guards against a folder with too few files, where the loop would pass with little or nothing
  // checked.
  EXPECT_GE(seen, 10);
}

// An install's private key lets whoever reads it sign in as its player: it is the owner's alone, also when
// left readable; another install (another data folder) has a key of its own.
TEST(GamesSignInTest, EachInstallKeepsAPrivateKeyOfItsOwn) {
  mode_t old = ::umask(022);
  hgtest::TempFolder temp;
  platform::DataFolder::SetOverride(temp.File("data"));
  // The override comes before Reset and SigningKey, so the key is made in this test's folder.
  platform::GamesSignIn::Reset();
  std::string key = platform::GamesSignIn::SigningKey();
  auto mode = [](const std::string& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 0777;
  };
  std::string file = platform::DataFolder::File("identity.key");
  EXPECT_EQ(mode(file), 0600u);
  EXPECT_EQ(mode(temp.File("data")), 0700u);

  ::chmod(file.c_str(), 0644);
  // After Reset the key is read from the file again: getting the same one shows it was stored, and
  // the mode shows it was tightened on reading.
  platform::GamesSignIn::Reset();
  EXPECT_EQ(platform::GamesSignIn::SigningKey(), key);
  EXPECT_EQ(mode(file), 0600u);

  platform::DataFolder::SetOverride(temp.File("other-install"));
  platform::GamesSignIn::Reset();
  EXPECT_NE(platform::GamesSignIn::PublicKey(platform::GamesSignIn::SigningKey()),
            platform::GamesSignIn::PublicKey(key));
  // Leaves no key of the temporary folders behind for later tests.
  platform::GamesSignIn::Reset();
  platform::DataFolder::SetOverride("");
  ::umask(old);
}

}  // namespace
