// The device's system language, from the locale environment (LC_ALL, then LC_MESSAGES, then LANG).
#pragma once

#include <string>

namespace platform {

class SystemLanguage {
 public:
  /// The language part of the locale in lower case ("ko" for "ko_KR.UTF-8"); "en" for an unset,
  /// "C" or "POSIX" locale.
  static std::string Code();
  static bool IsKorean() { return Code() == "ko"; }
  /// The language part of one locale text ("ko_KR.UTF-8@x" -> "ko"; "", "C", "POSIX" -> "en").
  static std::string Parse(const std::string& locale);
  /// Answers this language code instead of the environment's (tests); "" restores the environment.
  static void SetOverride(const std::string& code);
};

}  // namespace platform
