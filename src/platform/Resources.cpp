// Finding the resources folder and reading text resources.
#include "platform/Resources.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Log.h"

#ifndef HG_SOURCE_DATA_DIR
#define HG_SOURCE_DATA_DIR ""
#endif

namespace platform {

namespace fs = std::filesystem;

namespace {
// An empty path means that no override is set.
std::string& RootOverride() {
  static std::string path;
  return path;
}

// Follows Linux's link to the running binary, so the result does not depend on the working
// directory.
std::string ExecutableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

// The error_code overload reports a missing path as false instead of throwing.
bool IsFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

// Compares whole path parts: "a..b" passes, "charts/../x" does not.
bool SafeName(const std::string& name) {
  if (name.empty() || name.front() == '/') return false;
  for (const fs::path& part : fs::path(name))
    if (part == "..") return false;
  return true;
}
}  // namespace

// Searches again on each call. The override and the last fallback are returned without a check
// that they exist.
std::string Resources::Root() {
  if (!RootOverride().empty()) return RootOverride();
  std::string exeDir = ExecutableFolder();
  if (!exeDir.empty() && IsFolder(exeDir + "/data")) return exeDir + "/data";
  const char* env = std::getenv("HG_DATA_ROOT");
  if (env && IsFolder(env)) return env;
  return HG_SOURCE_DATA_DIR;
}

void Resources::SetRoot(const std::string& path) { RootOverride() = path; }

std::optional<std::string> Resources::ReadText(const std::string& name) {
  if (!SafeName(name)) {
    engine::Log::Error("resources: refusing resource name '{0}'", name);
    return std::nullopt;
  }
  fs::path root = Root();
  // The first regular file wins: for "charts/Ant_Info" a .json file hides a .csv one.
  for (const char* extension : {"", ".json", ".csv", ".txt"}) {
    fs::path file = root / (name + extension);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) continue;
    std::ifstream in(file, std::ios::binary);
    // A file that exists but cannot be read ends the search, so no other extension takes its
    // place.
    if (!in.is_open()) break;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets failbit on the output stream only, so it still yields an empty text.
    if (in.bad()) break;
    return text.str();
  }
  engine::Log::Error("resources: no readable resource '{0}' in {1}", name, root.string());
  return std::nullopt;
}

std::optional<std::string> Resources::PathInside(const std::string& path) {
  // The system would cut the path at a NUL and open something other than what was checked.
  if (path.empty() || path.find('\0') != std::string::npos) return std::nullopt;
  std::error_code ec;
  // Both sides are resolved the same way, or a link in the root's own path would make every
  // comparison fail.
  fs::path root = fs::weakly_canonical(fs::absolute(Root(), ec), ec);
  if (ec || root.empty()) return std::nullopt;
  fs::path given(path);
  fs::path target = fs::weakly_canonical(given.is_absolute() ? given : root / given, ec);
  if (ec) return std::nullopt;
  // Inside means every part of the folder's path starts the target's, and something follows.
  auto [rootEnd, targetAt] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
  // With root /d/data, /d/database/x fails at the part "database", where a plain string prefix
  // test would accept it.
  if (rootEnd != root.end() || targetAt == target.end()) return std::nullopt;
  return target.string();
}

}  // namespace platform
