// Web pages the game opens (store pages, the players' forum): with the desktop's opener when the program
// runs in a window and the desktop has one, else only written to the log. Addresses come from settings.
#pragma once

#include <functional>
#include <string>

namespace platform {

class Links {
 public:
  /// Answers whether the page was handed over.
  using Opener = std::function<bool(const std::string& address)>;

  /// Opens the page with the installed opener; logs the address when there is none or it refuses.
  static void Open(const std::string& address);
  /// The opener from now on (empty: none).
  static void SetOpener(Opener opener);
  /// The desktop's opener ("xdg-open" found on PATH, started without waiting), or empty when there is none.
  static Opener DesktopOpener();
};

}  // namespace platform
