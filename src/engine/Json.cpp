#include "engine/Json.h"

#include <cstring>

namespace engine {

namespace {

/// The deepest nesting of lists and objects in the text, counting no bracket inside a string; stops
/// counting once past `limit`.
int NestingDepth(std::string_view text, int limit) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest && (deepest = depth) > limit) return deepest;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

/// The parser's message without its exception tag ("[json.exception.parse_error.101] ").
std::string Reason(const char* what) {
  const char* end = std::strchr(what, ']');
  return what[0] == '[' && end ? std::string(end + (end[1] == ' ' ? 2 : 1)) : std::string(what);
}

}  // namespace

ParsedJson ParseJson(std::string_view text) {
  ParsedJson parsed;
  if (NestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
    parsed.error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return parsed;
  }
  try {
    parsed.value = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    parsed.error = "not valid JSON: " + Reason(e.what());
    parsed.value = nlohmann::json(nlohmann::json::value_t::discarded);
  }
  return parsed;
}

}  // namespace engine
