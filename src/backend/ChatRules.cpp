// Chat line rules shared by the backends.
#include "backend/ChatRules.h"

#include <algorithm>
#include <cstring>

namespace backend {

namespace {
// The word filter's list.
const char* const kFilteredWords[] = {"fuck", "shit", "bitch", "asshole", "씨발", "시발", "병신", "개새끼"};

// Changes single bytes in place and leaves those of multi-byte characters alone, so offsets in the
// result match the original text, which FilterChatWords relies on.
std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return text;
}
}  // namespace

std::optional<BackendResult> RefuseChatLine(const std::string& message) {
  if (message.empty() || message.size() > kMaxChatLineBytes)
    return BackendResult::Fail("400", "BadParameter", "the line is empty or too long");
  return std::nullopt;
}

bool StartsChatBlock(const std::vector<SaidLine>& recent, long long now, const std::string& message) {
  // At most five earlier lines are kept, so with the new one n never exceeds six; the min keeps
  // the iterator inside a shorter history.
  const auto kept = static_cast<std::ptrdiff_t>(std::min(recent.size(), size_t(kChatBurstLines - 1)));
  std::vector<SaidLine> lines(recent.end() - kept, recent.end());
  lines.push_back({now, message});
  const size_t n = lines.size();
  // With six lines, the oldest at 100 and the new one at 104, the gap of 4 starts a block; at 105
  // it does not.
  const bool burst = n >= size_t(kChatBurstLines) && now - lines[n - kChatBurstLines].at < kChatBurstSeconds;
  bool repeated = n >= size_t(kChatRepeatLines) && now - lines[n - kChatRepeatLines].at < kChatRepeatSeconds;
  // Compares the last three lines, the new one included; with fewer, repeated is already false and
  // the loop is skipped.
  for (size_t i = n - std::min(n, size_t(kChatRepeatLines)); repeated && i < n; ++i)
    repeated = lines[i].message == message;
  return burst || repeated;
}

BackendResult ChatBanned(const std::string& blockMessage) {
  return BackendResult::Fail("403", "ChatBanned", blockMessage);
}

std::string FilterChatWords(const std::string& text) {
  std::string out;
  const std::string lower = LowerAscii(text);
  size_t i = 0;
  while (i < text.size()) {
    size_t matched = 0;
    // The longest listed word starting at this byte wins; near the end compare sees a shorter
    // piece, which cannot match.
    for (const char* word : kFilteredWords)
      if (lower.compare(i, std::strlen(word), word) == 0) matched = std::max(matched, std::strlen(word));
    if (matched == 0) {
      out += text[i++];
      continue;
    }
    // "시발" is six bytes but two lead bytes, so it becomes "**".
    for (size_t k = i; k < i + matched; ++k)
      if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) out += '*';  // one per UTF-8 lead byte
    i += matched;
  }
  return out;
}

}  // namespace backend
