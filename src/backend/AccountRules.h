// Account rules every backend keeps: which nicknames are allowed and how long a block lasts.
#pragma once

#include <optional>
#include <string>

namespace backend {

/// The latest a block may end: 2200-01-01T00:00:00Z, within what the clock's dates can hold.
constexpr long long kLatestBlock = 7258118400;
/// The longest a mail waits: a hundred years.
constexpr int kMaxMailDays = 36500;

/// 1 to 20 characters of well-formed UTF-8, none hidden or turning the text's direction, no look-alike
/// mix of scripts, no outer spaces.
bool IsValidNickname(const std::string& nickname);
/// The end (seconds since the epoch) of a block of the seconds given from now, clamped to kLatestBlock;
/// nullopt for a block for good (seconds of 0 or less).
std::optional<long long> BlockEnd(long long now, long long seconds);
/// Whether a stored block (a reason, and an end or none) still holds at the time.
bool BlockHolds(bool hasReason, std::optional<long long> until, long long now);

}  // namespace backend
