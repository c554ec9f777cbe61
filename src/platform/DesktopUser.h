// The desktop account this program runs under, for names a player reads as theirs.
#pragma once

#include <string>

namespace platform {

class DesktopUser {
 public:
  /// The account's full name when it has a short printable one (at most 20 characters), else its login
  /// name cut to 20 characters; "" when the system gives neither.
  static std::string Name();
  /// The same choice from the two texts the system keeps ("Full Name,Room,..." and the login name).
  static std::string Choose(const std::string& gecos, const std::string& login);
};

}  // namespace platform
