// The token rules every backend keeps: tokens drawn from the system's random source, and stores that
// keep only a digest of each, so a copy of a store opens no session.
#pragma once

#include <string>

namespace backend {

/// 64 hex digits from the system's random source.
std::string RandomToken();
/// The digest a store keeps in place of the token.
std::string TokenKey(const std::string& token);

}  // namespace backend
