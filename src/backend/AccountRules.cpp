// Nickname and block rules shared by the backends.
#include "backend/AccountRules.h"

#include "engine/Utf8.h"
#include "platform/NameNormaliser.h"

namespace backend {

// No space at either end, not even one that normalising makes (a no-break or ideographic space).
bool IsValidNickname(const std::string& name) {
  if (name.empty()) return false;
  int chars = 0;
  for (size_t i = 0; i < name.size();) {
    char32_t cp = 0;
    if (!engine::Utf8Next(name, i, cp) || platform::NameNormaliser::IsHidden(cp)) return false;
    ++chars;
  }
  if (chars > 20 || platform::NameNormaliser::IsLookAlike(name)) return false;
  std::optional<std::string> key = platform::NameNormaliser::Key(name);
  return key && !key->empty() && key->front() != ' ' && key->back() != ' ';
}

// Never wrapping round into the past or into a block for good.
std::optional<long long> BlockEnd(long long now, long long seconds) {
  if (seconds <= 0) return std::nullopt;
  return seconds >= kLatestBlock - now ? kLatestBlock : now + seconds;
}

bool BlockHolds(bool hasReason, std::optional<long long> until, long long now) {
  if (!hasReason) return false;
  return !until || *until <= 0 || *until > now;
}

}  // namespace backend
