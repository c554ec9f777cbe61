// The rules a chat line meets before any backend stores it, in one place so that every backend keeps
// the same ones.
#pragma once

#include <optional>
#include <string>

#include "backend/BackendResult.h"

namespace backend {

/// The longest line, in bytes.
constexpr size_t kMaxChatLineBytes = 1000;

/// The refusal of a line that breaks a rule, or nullopt when it may be stored as given.
std::optional<BackendResult> RefuseChatLine(const std::string& message);

}  // namespace backend
