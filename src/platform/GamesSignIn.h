// The platform games sign-in, here a local identity of this machine. Each install has a key pair of its
// own (the private key a file in the data folder, the owner's alone) and hands out id tokens signed with
// it (Ed25519) that carry its public key; a backend checks the signature and keeps an account's public key
// from its first sign-in, so that knowing a player's id is not enough to sign in as them. A token is good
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
    std::string publicKey;   // hex; the key the token is signed with (set by MakeIdToken)
  };

  /// Sets the identity; an empty id uses the device id, an empty name the desktop account's name, or
  /// without one "Player" and the id's first 6 digits.
  static void Configure(const std::string& userId = "", const std::string& userName = "");
  /// While set, every authentication is refused.
  static void SetRefuse(bool refuse);
  /// Uses this private key instead of the data folder's (tests).
  static void SetSigningKey(const std::string& key);
  /// This install's private key, which id tokens are signed with: the data folder's "identity.key", made
  /// on first use. Any text is a private key (its SHA-256 is the Ed25519 seed); the file holds 32 random
  /// bytes in hex.
  static std::string SigningKey();
  /// The public key (hex) of a private key.
  static std::string PublicKey(const std::string& privateKey);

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

  /// Signs claims with the private key into a token "payload.signature"; the payload names the public key.
  static std::string MakeIdToken(const Claims& claims, const std::string& privateKey);
  /// The token's claims when it is signed by the public key it names, its body has the claims' shape (a
  /// text "sub" that is not empty, a text "name", a whole-number "iat", a text "key") and it was issued at
  /// most the lifetime before `now` (seconds since the epoch, the checker's clock) and not after it, give
  /// or take the skew. Whether the key is the account's own is the backend's to check.
  static std::optional<Claims> VerifyIdToken(const std::string& token, long long now);

  /// Forgets the identity and the refusal (tests).
  static void Reset();
};

}  // namespace platform
