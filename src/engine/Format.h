// Positional text formatting with "{0}", "{1}" placeholders, the form the game's texts and charts use.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace detail {
template <class T>
std::string ToText(const T& v) {
  if constexpr (std::is_convertible_v<T, std::string_view>) {
    return std::string(std::string_view(v));
  } else if constexpr (std::is_same_v<T, bool>) {
    return v ? "True" : "False";
  } else {
    std::ostringstream out;
    out << v;
    return out.str();
  }
}
std::string FormatArgs(std::string_view pattern, const std::vector<std::string>& args);
}  // namespace detail

/// Replaces "{n}" with the n-th argument; "{{" and "}}" stand for braces; unknown indices stay as written.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return detail::FormatArgs(pattern, {detail::ToText(args)...});
}

}  // namespace engine
