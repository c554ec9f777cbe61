/*
 * Finds a name to show for the account: Name reads the password entry, or USER when there is none,
 * and Choose picks and shortens the text. The result is empty when neither text is printable, so
 * callers must be ready for that.
 */
#include "platform/DesktopUser.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace platform {

namespace {
constexpr size_t kMaxChars = 20;

/// Characters of UTF-8 text (lead bytes); 0 when a byte is a control character.
size_t PrintableChars(const std::string& text) {
  size_t chars = 0;
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) return 0;
    // Continuation bytes are skipped: é is two bytes but counts once.
    if ((c & 0xC0) != 0x80) ++chars;
  }
  return chars;
}
}  // namespace

std::string DesktopUser::Choose(const std::string& gecos, const std::string& login) {
  // "Ann Lee,Room 4" becomes "Ann Lee"; without a comma the whole text is taken.
  std::string full = gecos.substr(0, gecos.find(','));
  while (!full.empty() && full.back() == ' ') full.pop_back();
  while (!full.empty() && full.front() == ' ') full.erase(0, 1);
  size_t chars = PrintableChars(full);
  if (chars > 0 && chars <= kMaxChars) return full;
  if (PrintableChars(login) == 0) return "";
  std::string cut;
  size_t n = 0;
  for (unsigned char c : login) {
    // Stops at the lead byte of the 21st character, so no character is cut in two.
    if ((c & 0xC0) != 0x80 && n++ == kMaxChars) break;
    cut += static_cast<char>(c);
  }
  return cut;
}

std::string DesktopUser::Name() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
    return Choose(found->pw_gecos ? found->pw_gecos : "", found->pw_name ? found->pw_name : "");
  const char* user = std::getenv("USER");
  return Choose("", user ? user : "");
}

}  // namespace platform
