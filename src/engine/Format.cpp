/*
 * Expands numbered placeholders in one pass from left to right, copying whatever it does not
 * recognise. Inserted arguments are not scanned again, so braces inside them stay as they are.
 */
#include "engine/Format.h"

namespace engine::detail {

std::string FormatArgs(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    // Doubled braces are tested before placeholders, so "{{0}}" gives the text "{0}" and not the
    // first argument.
    if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
      out += '}';
      ++i;
      continue;
    }
    if (c == '{') {
      size_t close = pattern.find('}', i);
      if (close != std::string_view::npos && close > i + 1) {
        std::string_view digits = pattern.substr(i + 1, close - i - 1);
        // At most three digits keeps the index below 1000, so it cannot overflow. Leading zeros
        // are accepted: "{01}" means argument 1.
        bool numeric = digits.size() <= 3;
        size_t index = 0;
        for (char d : digits) {
          if (d < '0' || d > '9') numeric = false;
          else index = index * 10 + static_cast<size_t>(d - '0');
        }
        if (numeric && index < args.size()) {
          out += args[index];
          i = close;
          continue;
        }
      }
    }
    // An unclosed, empty, non-numeric or out-of-range placeholder lands here: its '{' is copied
    // and the rest follows as ordinary text.
    out += c;
  }
  return out;
}

}  // namespace engine::detail
