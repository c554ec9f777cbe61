// Chat line rules shared by the backends.
#include "backend/ChatRules.h"

namespace backend {

std::optional<BackendResult> RefuseChatLine(const std::string& message) {
  if (message.empty() || message.size() > kMaxChatLineBytes)
    return BackendResult::Fail("400", "BadParameter", "the line is empty or too long");
  return std::nullopt;
}

}  // namespace backend
