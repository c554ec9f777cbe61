// Built-in resources: the installed data/ folder (beside the executable, else $HG_DATA_ROOT, else the
// source tree's data/), and reading a text resource by name from it.
#pragma once

#include <optional>
#include <string>

namespace platform {

class Resources {
 public:
  /// The resources folder in use.
  static std::string Root();
  /// Reads resources from this folder instead (tests); an empty path restores the search.
  static void SetRoot(const std::string& path);

  /// The text of resource `name` ("LanguagePack", "charts/Ant_Info"): the file name itself, or the
  /// name with ".json", ".csv" or ".txt". nullopt (logged) when it is missing, unreadable, or the
  /// name is absolute or climbs out of the folder with "..".
  static std::optional<std::string> ReadText(const std::string& name);

  /// The absolute path that `path` names (relative to the folder, or absolute) when it lies inside the
  /// resources folder once "." , ".." and symbolic links are resolved; nullopt when it lies elsewhere
  /// or is the folder itself. The file need not exist.
  static std::optional<std::string> PathInside(const std::string& path);
};

}  // namespace platform
