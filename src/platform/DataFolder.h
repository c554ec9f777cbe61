// The folder where the game keeps its saves, downloads and logs: $XDG_DATA_HOME/hillguard, else
// ~/.local/share/hillguard, unless --data-dir chose another.
#pragma once

#include <string>

namespace platform {

class DataFolder {
 public:
  /// The data folder's path (not created by this call).
  static std::string Path();
  /// Uses this folder instead of the default; an empty path restores the default.
  static void SetOverride(const std::string& path);
  /// Creates the folder (and its parents) if missing, the folder itself the owner's alone (0700); false
  /// with a logged reason when it cannot.
  static bool Ensure();
  /// A file or sub-folder inside the data folder.
  static std::string File(const std::string& name);
  /// The default from the environment alone (XDG_DATA_HOME, HOME).
  static std::string DefaultPath();
};

}  // namespace platform
