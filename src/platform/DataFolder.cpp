// Data folder resolution and creation.
#include "platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"
#include "platform/FileModes.h"

namespace platform {

namespace {
// Empty means no override, which is how SetOverride restores the default.
std::string& Override() {
  static std::string path;
  return path;
}

// An unset and an empty HOME both fall through to the password database, then to the current
// folder.
std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
  return ".";
}
}  // namespace

std::string DataFolder::DefaultPath() {
  // A relative XDG_DATA_HOME is invalid by the base-directory rules and is ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // With /data set, this gives /data/hillguard.
  if (xdg && xdg[0] == '/') return (std::filesystem::path(xdg) / "hillguard").string();
  return (std::filesystem::path(HomeFolder()) / ".local" / "share" / "hillguard").string();
}

// Worked out anew at each call, so a changed override or environment moves the folder at once.
std::string DataFolder::Path() { return Override().empty() ? DefaultPath() : Override(); }

void DataFolder::SetOverride(const std::string& path) { Override() = path; }

bool DataFolder::Ensure() {
  std::string path = Path();
  std::string reason;
  if (!MakePrivateFolder(path, &reason)) {
    engine::Log::Error("data folder: cannot create {0}: {1}", path, reason);
    return false;
  }
  return true;
}

// The name must be relative: joining an absolute path would discard the data folder.
std::string DataFolder::File(const std::string& name) { return (std::filesystem::path(Path()) / name).string(); }

}  // namespace platform
