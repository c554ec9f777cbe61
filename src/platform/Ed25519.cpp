/*
 * Turns raw byte strings into OpenSSL key objects, runs one operation on them and hands raw bytes
 * back. Nothing is kept between calls: deriving the public key and signing each rebuild the
 * private key from the seed. Smart pointers own the OpenSSL objects, so the early returns free
 * them too.
 */
#include "platform/Ed25519.h"

#include <memory>

#include <openssl/evp.h>

namespace platform::ed25519 {

namespace {
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

const unsigned char* Bytes(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

Key PrivateKey(const std::string& seed) {
  if (seed.size() != kSeedBytes) return Key(nullptr, EVP_PKEY_free);
  return Key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, Bytes(seed), seed.size()), EVP_PKEY_free);
}
}  // namespace

std::string PublicKey(const std::string& seed) {
  Key key = PrivateKey(seed);
  std::string out(kPublicKeyBytes, '\0');
  size_t size = out.size();
  // OpenSSL reads size as the room in the buffer and overwrites it with the bytes written, hence
  // the second check on it.
  if (!key || EVP_PKEY_get_raw_public_key(key.get(), reinterpret_cast<unsigned char*>(out.data()), &size) != 1 ||
      size != kPublicKeyBytes)
    return "";
  return out;
}

std::string Sign(const std::string& seed, const std::string& message) {
  Key key = PrivateKey(seed);
  Context ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  std::string out(kSignatureBytes, '\0');
  size_t size = out.size();
  // No digest is named because Ed25519 hashes the message itself.
  if (!key || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &size, Bytes(message), message.size()) !=
          1 ||
      size != kSignatureBytes)
    return "";
  return out;
}

bool Verify(const std::string& publicKey, const std::string& message, const std::string& signature) {
  if (publicKey.size() != kPublicKeyBytes || signature.size() != kSignatureBytes) return false;
  Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, Bytes(publicKey), publicKey.size()), EVP_PKEY_free);
  Context ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // EVP_DigestVerify can answer with a negative number on errors other than a mismatch, so only an
  // exact 1 counts as a match.
  return key && ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
         EVP_DigestVerify(ctx.get(), Bytes(signature), signature.size(), Bytes(message), message.size()) == 1;
}

}  // namespace platform::ed25519
