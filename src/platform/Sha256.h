// SHA-256 and HMAC-SHA256, used to sign and check the local games sign-in's id tokens.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

using Digest256 = std::array<uint8_t, 32>;

Digest256 Sha256(std::string_view data);
Digest256 HmacSha256(std::string_view key, std::string_view message);
std::string ToHex(const Digest256& digest);

}  // namespace platform
