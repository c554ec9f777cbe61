// System language from the locale environment.
#include "platform/SystemLanguage.h"

#include <cctype>
#include <cstdlib>

namespace platform {

namespace {
std::string& Override() {
  static std::string code;
  return code;
}
}  // namespace

std::string SystemLanguage::Parse(const std::string& locale) {
  size_t end = locale.find_first_of("_.@-");
  std::string language = locale.substr(0, end);
  for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (language.empty() || language == "c" || language == "posix") return "en";
  return language;
}

std::string SystemLanguage::Code() {
  if (!Override().empty()) return Override();
  // The first non-empty of these decides the messages' language, as the C library does.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return Parse(value);
  }
  return "en";
}

void SystemLanguage::SetOverride(const std::string& code) { Override() = code; }

}  // namespace platform
