// A rule every backend keeps for the texts it is given: none holds a NUL character. The shared server's
// database ends a text at the first one, so such a text would be kept cut short there and whole in the
// embedded backend; both refuse it instead.
#pragma once

#include <initializer_list>
#include <string_view>

#include <nlohmann/json.hpp>

#include "backend/BackendResult.h"

namespace backend {

/// Whether a text of the value (a text, a key, or one inside a list or map) holds a NUL character.
bool HoldsNul(const nlohmann::json& value);
bool HoldsNul(std::initializer_list<std::string_view> texts);
/// The answer to a call given such a text ("400").
BackendResult NulRefused();

}  // namespace backend
