// System language from the locale environment.
#include "platform/SystemLanguage.h"

#include <cctype>
#include <cstdlib>

namespace platform {

namespace {
// Built on first use and shared by SetOverride and Preferred; an empty text means that no override
// is set.
std::string& Override() {
  static std::string code;
  return code;
}

std::string Lower(std::string text) {
  // tolower is undefined for a negative char, so bytes of non-ASCII text go through unsigned char
  // first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

/// "C", "POSIX" and their variants ("C.UTF-8") name no language: gettext then ignores LANGUAGE.
bool IsNeutral(const std::string& locale) {
  // Without a "." or "@" the search gives npos and substr keeps the whole text; "C.UTF-8" is cut
  // to "c".
  std::string language = Lower(locale.substr(0, locale.find_first_of(".@")));
  return language.empty() || language == "c" || language == "posix";
}
}  // namespace

std::string SystemLanguage::Parse(const std::string& locale) {
  if (IsNeutral(locale)) return "en";
  return Lower(locale.substr(0, locale.find_first_of("_.@-")));
}

std::vector<std::string> SystemLanguage::Preferred(const Environment& environment) {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = environment(name);
    // An empty variable counts as unset, so LC_ALL="" lets LC_MESSAGES decide.
    if (value && *value) {
      locale = value;
      break;
    }
  }
  if (IsNeutral(locale)) return {"en"};
  std::vector<std::string> out;
  if (const char* list = environment("LANGUAGE")) {
    std::string entries = list;
    // For "ko_KR:en" start goes 0, 6, 9, and 9 is past the size of 8, which ends the loop.
    for (size_t start = 0; start <= entries.size();) {
      size_t end = entries.find(':', start);
      if (end == std::string::npos) end = entries.size();
      std::string entry = entries.substr(start, end - start);
      if (!entry.empty()) out.push_back(Parse(entry));
      start = end + 1;
    }
  }
  // The locale's own language comes last, so the list is not empty even when LANGUAGE holds only
  // colons.
  out.push_back(Parse(locale));
  return out;
}

std::vector<std::string> SystemLanguage::Preferred() {
  if (!Override().empty()) return {Override()};
  return Preferred([](const char* name) { return static_cast<const char*>(std::getenv(name)); });
}

std::string SystemLanguage::Code() { return Preferred().front(); }

bool SystemLanguage::IsKorean() {
  // Whichever of the two comes first decides.
  for (const std::string& language : Preferred()) {
    if (language == "ko") return true;
    if (language == "en") return false;
  }
  return false;
}

void SystemLanguage::SetOverride(const std::string& code) { Override() = code; }

}  // namespace platform
