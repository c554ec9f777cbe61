// The backend's typed value form: every stored or returned value is a one-entry map from a type tag
// ("N", "S", "BOOL", "L", "M", "NULL") to the value.
#pragma once

#include <nlohmann/json.hpp>

namespace backend {

/// Writes the typed form of a plain JSON value as JSON text: numbers as their decimal text under "N",
/// texts under "S", arrays under "L", objects under "M".
void AppendTypedText(const nlohmann::json& plain, std::string& out);
/// {"S": text}.
nlohmann::json TypedText(const std::string& text);

}  // namespace backend
