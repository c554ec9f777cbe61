// Ed25519 signatures (OpenSSL's), which the games sign-in signs its id tokens with. Keys and signatures
// are raw bytes: a 32-byte private seed, a 32-byte public key and a 64-byte signature.
#pragma once

#include <cstddef>
#include <string>

namespace platform::ed25519 {

constexpr size_t kSeedBytes = 32;
constexpr size_t kPublicKeyBytes = 32;
constexpr size_t kSignatureBytes = 64;

/// The public key of the seed, or "" when the seed is not 32 bytes.
std::string PublicKey(const std::string& seed);
/// The message's signature with the seed, or "" when the seed is not 32 bytes.
std::string Sign(const std::string& seed, const std::string& message);
/// Whether the signature is the message's by the public key's owner.
bool Verify(const std::string& publicKey, const std::string& message, const std::string& signature);

}  // namespace platform::ed25519
