// The local games sign-in: a configured identity, this install's key pair, signed id tokens and a
// refusal switch.
#include "platform/GamesSignIn.h"

#include <chrono>
#include <climits>
#include <fstream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "engine/Log.h"
#include "platform/DataFolder.h"
#include "platform/DesktopUser.h"
#include "platform/DeviceId.h"
#include "platform/Ed25519.h"
#include "platform/FileModes.h"
#include "platform/Sha256.h"

namespace platform {

namespace {
struct State {
  std::string userId, userName, key;
  bool configured = false, refuse = false, signedIn = false;
};
State& S() {
  static State s;
  return s;
}

std::string HexEncode(std::string_view text) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) out += hex[c >> 4], out += hex[c & 15];
  return out;
}

std::optional<std::string> HexDecode(const std::string& text) {
  if (text.size() % 2) return std::nullopt;
  std::string out;
  for (size_t i = 0; i < text.size(); i += 2) {
    int v = 0;
    for (int j = 0; j < 2; ++j) {
      char c = text[i + j];
      int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
      if (d < 0) return std::nullopt;
      v = v * 16 + d;
    }
    out += static_cast<char>(v);
  }
  return out;
}

std::string RandomHex(int bytes) {
  std::random_device rd;
  std::string out;
  static const char* hex = "0123456789abcdef";
  for (int i = 0; i < bytes; ++i) {
    unsigned v = rd() & 0xff;
    out += hex[v >> 4], out += hex[v & 15];
  }
  return out;
}

std::string Seed(const std::string& privateKey) {
  Digest256 digest = Sha256(privateKey);
  return std::string(digest.begin(), digest.end());
}

void EnsureIdentity() {
  State& s = S();
  if (s.configured) return;
  GamesSignIn::Configure();
}
}  // namespace

void GamesSignIn::Configure(const std::string& userId, const std::string& userName) {
  State& s = S();
  s.userId = userId.empty() ? DeviceId::Get() : userId;
  // The desktop account's name reads as the player's own; without one, a name made from the id.
  s.userName = userName.empty() ? DesktopUser::Name() : userName;
  if (s.userName.empty()) s.userName = "Player" + s.userId.substr(0, 6);
  s.configured = true;
}

void GamesSignIn::SetRefuse(bool refuse) { S().refuse = refuse; }
void GamesSignIn::SetSigningKey(const std::string& key) { S().key = key; }

// Whoever reads the private key can sign in as this install's player: the file is the owner's alone (a
// copy left readable is tightened when it is read), and the key is never logged.
std::string GamesSignIn::SigningKey() {
  State& s = S();
  if (!s.key.empty()) return s.key;
  std::string path = DataFolder::File("identity.key");
  std::ifstream in(path);
  std::string key;
  if (in && std::getline(in, key) && key.size() >= 32) {
    if (!MakePrivateFile(path)) engine::Log::Warning("games sign-in: cannot make {0} the owner's alone", path);
    return s.key = key;
  }
  key = RandomHex(32);
  bool stored = DataFolder::Ensure() && MakePrivateFile(path);
  if (stored) {
    std::ofstream out(path, std::ios::trunc);
    stored = static_cast<bool>(out << key << "\n");
  }
  if (!stored) engine::Log::Warning("games sign-in: cannot store this install's key; it lasts this run");
  return s.key = key;
}

std::string GamesSignIn::PublicKey(const std::string& privateKey) {
  return HexEncode(ed25519::PublicKey(Seed(privateKey)));
}

void GamesSignIn::Authenticate(const std::function<void(bool)>& completion) {
  EnsureIdentity();
  State& s = S();
  s.signedIn = !s.refuse;
  if (completion) completion(s.signedIn);
}

bool GamesSignIn::IsAuthenticated() { return S().signedIn; }
void GamesSignIn::SignOut() { S().signedIn = false; }

std::string GamesSignIn::GetIdToken() {
  State& s = S();
  if (!s.signedIn) return "";
  long long now = std::chrono::duration_cast<std::chrono::seconds>(
                      std::chrono::system_clock::now().time_since_epoch()).count();
  return MakeIdToken({s.userId, s.userName, now}, SigningKey());
}

std::string GamesSignIn::GetUserId() {
  EnsureIdentity();
  return S().userId;
}

std::string GamesSignIn::GetUserDisplayName() {
  EnsureIdentity();
  return S().userName;
}

std::string GamesSignIn::MakeIdToken(const Claims& claims, const std::string& privateKey) {
  std::string seed = Seed(privateKey);
  nlohmann::json body = {{"sub", claims.userId},
                         {"name", claims.userName},
                         {"iat", claims.issuedAt},
                         {"key", HexEncode(ed25519::PublicKey(seed))}};
  std::string payload = HexEncode(body.dump());
  return payload + "." + HexEncode(ed25519::Sign(seed, payload));
}

std::optional<GamesSignIn::Claims> GamesSignIn::VerifyIdToken(const std::string& token, long long now) {
  size_t dot = token.find('.');
  if (dot == std::string::npos) return std::nullopt;
  std::string payload = token.substr(0, dot);
  auto signature = HexDecode(token.substr(dot + 1));
  if (!signature) return std::nullopt;
  auto text = HexDecode(payload);
  if (!text) return std::nullopt;
  // A signed body is still read as an outside answer: every claim is checked for its shape.
  nlohmann::json body = engine::ParseJson(*text).value;
  if (!body.is_object()) return std::nullopt;
  auto sub = body.find("sub"), name = body.find("name"), iat = body.find("iat");
  if (sub == body.end() || !sub->is_string() || sub->get_ref<const std::string&>().empty()) return std::nullopt;
  if (name == body.end() || !name->is_string()) return std::nullopt;
  if (iat == body.end() || !iat->is_number_integer()) return std::nullopt;
  auto key = body.find("key");
  if (key == body.end() || !key->is_string()) return std::nullopt;
  auto publicKey = HexDecode(key->get<std::string>());
  if (!publicKey || !ed25519::Verify(*publicKey, payload, *signature)) return std::nullopt;
  if (iat->is_number_unsigned() && iat->get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX))
    return std::nullopt;
  Claims c;
  c.userId = sub->get<std::string>();
  c.userName = name->get<std::string>();
  c.issuedAt = iat->get<long long>();
  c.publicKey = key->get<std::string>();
  // Issued within the lifetime before now, never after it, both with the skew (now is a clock's reading,
  // far from the limits of its type, so neither bound overflows).
  if (c.issuedAt > now + kIdTokenClockSkewSeconds) return std::nullopt;
  if (c.issuedAt < now - kIdTokenLifetimeSeconds - kIdTokenClockSkewSeconds) return std::nullopt;
  return c;
}

void GamesSignIn::Reset() { S() = State{}; }

}  // namespace platform
