// Names that players give themselves and read of one another (nicknames): which characters such a name
// may hold, and the key two names are compared by, so that names a person reads as one are one. On ICU.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class NameNormaliser {
 public:
  /// A character a reader cannot see, or one that turns the text's direction: control and format
  /// characters (zero-width ones, direction marks and overrides, tags), the other default-ignorable
  /// ones (fillers, variation selectors), line and paragraph separators, the blank braille pattern,
  /// surrogates, private-use and unassigned code points.
  static bool IsHidden(char32_t c);
  /// Whether a well-formed UTF-8 text mixes scripts the way look-alike names do (a Cyrillic letter among
  /// Latin ones), repeats a combining mark, or mixes the digits of several systems. One script, and Latin
  /// with Han, Hangul, Hiragana or Katakana, are ordinary names.
  static bool IsLookAlike(std::string_view utf8);
  /// The key two names are compared by, as UTF-8: the text in NFKC with case folding (ICU's
  /// NFKC_Casefold), so "ADMIN", "admin" and "ａｄｍｉｎ" share one. Nothing when the text is not
  /// well-formed UTF-8.
  static std::optional<std::string> Key(std::string_view utf8);
};

}  // namespace platform
