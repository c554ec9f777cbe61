// The device's system language, from the locale environment as gettext reads it: the LANGUAGE list
// first (unless the locale is "C" or "POSIX"), then the locale of LC_ALL, LC_MESSAGES or LANG.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class SystemLanguage {
 public:
  /// Looks up one environment variable; nullptr when it is not set.
  using Environment = std::function<const char*(const char* name)>;

  /// The languages the user asked for, most wanted first, each as Parse gives it ("ko", "en", "de").
  /// The locale is the first non-empty of LC_ALL, LC_MESSAGES and LANG; when it is set and is not "C" or
  /// "POSIX", the entries of LANGUAGE ("ko_KR:en") come before it. Never empty: an unset, "C" or
  /// "POSIX" locale gives {"en"}.
  static std::vector<std::string> Preferred(const Environment& environment);
  /// Preferred() of this process's environment.
  static std::vector<std::string> Preferred();
  /// The most wanted language ("ko" for "ko_KR.UTF-8").
  static std::string Code();
  /// True when Korean comes before English in the preferred languages, as a program with Korean and
  /// English texts would pick under gettext's rules ("fr:ko" picks Korean, "en:ko" English).
  static bool IsKorean();
  /// The language part of one locale text ("ko_KR.UTF-8@x" -> "ko"; "", "C", "C.UTF-8", "POSIX" -> "en").
  static std::string Parse(const std::string& locale);
  /// Answers this language code instead of the environment's (tests); "" restores the environment.
  static void SetOverride(const std::string& code);
};

}  // namespace platform
