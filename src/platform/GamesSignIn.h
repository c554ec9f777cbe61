// The platform games sign-in, here a local identity of this machine. It hands out id tokens signed with
// the sign-in key (a file in the data folder, the owner's alone) that the backend checks; a token is good
// for an hour. It can be set to refuse, for tests.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

class GamesSignIn {
 public:
  struct Claims {
    std::string userId;
    std::string userName;
    long long issuedAt = 0;  // seconds since the epoch, UTC
  };

  /// Sets the identity; an empty id uses the device id, an empty name the desktop account's name, or
  /// without one "Player" and the id's first 6 digits.
  static void Configure(const std::string& userId = "", const std::string& userName = "");
  /// While set, every authentication is refused.
  static void SetRefuse(bool refuse);
  /// Uses this key instead of the data folder's (tests).
  static void SetSigningKey(const std::string& key);
  /// The key id tokens are signed with: the data folder's "signin.key", made on first use.
  static std::string SigningKey();

  /// Authenticates the local user; the completion runs at once with the outcome.
  static void Authenticate(const std::function<void(bool)>& completion);
  static bool IsAuthenticated();
  static void SignOut();
  /// The id token of the signed-in user, or "" when not signed in.
  static std::string GetIdToken();
  static std::string GetUserId();
  static std::string GetUserDisplayName();

  /// How long an id token is good for after its issue time, and the clock skew allowed either way.
  static constexpr long long kIdTokenLifetimeSeconds = 3600;
  static constexpr long long kIdTokenClockSkewSeconds = 300;

  /// Signs claims into a token "payload.signature".
  static std::string MakeIdToken(const Claims& claims, const std::string& key);
  /// The token's claims when its signature matches the key, its body has the claims' shape (a text "sub"
  /// that is not empty, a text "name", a whole-number "iat") and it was issued at most the lifetime before
  /// `now` (seconds since the epoch, the checker's clock) and not after it, give or take the skew.
  static std::optional<Claims> VerifyIdToken(const std::string& token, const std::string& key, long long now);

  /// Forgets the identity and the refusal (tests).
  static void Reset();
};

}  // namespace platform
