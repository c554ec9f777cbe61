// The backend's typed value form: every stored or returned value is a one-entry map from a type tag
// ("N", "S", "BOOL", "L", "M", "NULL") to the value.
#pragma once

#include <nlohmann/json.hpp>

namespace backend {

/// The typed form of a plain JSON value: numbers as their decimal text under "N", objects under "M".
nlohmann::json ToTyped(const nlohmann::json& plain);
/// {"S": text}.
nlohmann::json TypedText(const std::string& text);

}  // namespace backend
