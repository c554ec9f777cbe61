// The one reader of JSON text that comes from outside the program (charts, saves, packages, answers,
// the language pack): refuses text nested deeper than a fixed depth, since a deep tree overflows the
// stack of every recursive walk over it (templates, copies, writing it out again).
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// The deepest nesting of lists and objects that outside JSON may have.
constexpr int kMaxJsonDepth = 256;

struct ParsedJson {
  /// The tree; a discarded value when the text was refused.
  nlohmann::json value = nlohmann::json(nlohmann::json::value_t::discarded);
  /// Why the text was refused, empty when it was read.
  std::string error;
  explicit operator bool() const { return error.empty(); }
};

/// Reads JSON text: the tree, or why not (not JSON, or nested deeper than kMaxJsonDepth).
ParsedJson ParseJson(std::string_view text);

}  // namespace engine
