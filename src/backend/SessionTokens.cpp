// Session tokens and their stored digests.
#include "backend/SessionTokens.h"

#include <cstdint>
#include <random>

#include "platform/Sha256.h"

namespace backend {

// Never a seeded generator, whose state a few outputs give away.
std::string RandomToken() {
  static thread_local std::random_device source;
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (int i = 0; i < 8; ++i) {
    uint32_t v = source();
    for (int k = 0; k < 8; ++k, v >>= 4) out += hex[v & 15];
  }
  return out;
}

std::string TokenKey(const std::string& token) { return platform::ToHex(platform::Sha256(token)); }

}  // namespace backend
