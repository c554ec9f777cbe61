// The rules a chat line meets in every backend, in one place so that the embedded backend and the
// shared server keep the same ones: what a line may hold, repeat blocking, and the word filter.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/BackendResult.h"

namespace backend {

/// The longest line, in bytes.
constexpr size_t kMaxChatLineBytes = 1000;

/// Repeat blocking: the third same line in a row within kChatRepeatSeconds, or the kChatBurstLines-th
/// line within kChatBurstSeconds, pauses the sender's lines for kChatBlockSeconds.
constexpr int kChatRepeatLines = 3;
constexpr int kChatRepeatSeconds = 10;
constexpr int kChatBurstLines = 6;
constexpr int kChatBurstSeconds = 5;
constexpr int kChatBlockSeconds = 30;

/// The block message a client is told until it sets its own.
inline const char* const kDefaultChatBlockMessage =
    "chat is paused for a while: too many lines, or the same line again";

/// The refusal of a line that breaks a rule, or nullopt when it may be stored as given.
std::optional<BackendResult> RefuseChatLine(const std::string& message);

/// One line a sender said: when (epoch seconds) and what.
struct SaidLine {
  long long at = 0;
  std::string message;
};

/// Whether a new line, said at `now` after the sender's own recent lines (oldest first; the last
/// kChatBurstLines - 1 are enough), starts a block.
bool StartsChatBlock(const std::vector<SaidLine>& recent, long long now, const std::string& message);

/// The "403 ChatBanned" answer of a line said while its sender is blocked.
BackendResult ChatBanned(const std::string& blockMessage);

/// Each listed word, wherever it stands and whatever the case of its Latin letters, becomes one '*'
/// for each of its characters. The receiving client applies it to players' lines, never the operator's.
std::string FilterChatWords(const std::string& text);

}  // namespace backend
