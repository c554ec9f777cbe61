// Owner-only folders and files.
#include "platform/FileModes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

bool MakePrivateFolder(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& reason) {
    if (error) *error = reason;
    return false;
  };
  if (path.empty()) return fail("no folder named");
  std::error_code ec;
  if (fs::is_directory(path, ec)) return true;
  fs::path folder = fs::path(path).lexically_normal();
  if (folder.filename().empty()) folder = folder.parent_path();  // "a/b/" names "a/b"
  if (folder.has_parent_path()) {
    fs::create_directories(folder.parent_path(), ec);
    if (ec) return fail(ec.message());
  }
  bool made = ::mkdir(folder.c_str(), 0700) == 0;
  // EEXIST is not yet a failure: another process may have made the folder since the check above.
  // The next test tells that from a plain file of the same name, and made stays false so that the
  // mode is left alone.
  if (!made && errno != EEXIST) return fail(std::strerror(errno));
  if (!fs::is_directory(folder, ec)) return fail("not a folder");
  // The umask may only take bits away; a folder made here gets exactly the owner's.
  if (made && ::chmod(folder.c_str(), 0700) != 0) return fail(std::strerror(errno));
  return true;
}

bool MakePrivateFile(const std::string& path) {
  // O_EXCL joins the existence test and the creation in one step, so a descriptor here means a
  // new, empty file; a name already taken, even by a link, ends in EEXIST.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd >= 0) {
    bool ok = ::fchmod(fd, 0600) == 0;  // whatever the umask left
    ::close(fd);
    return ok;
  }
  if (errno != EEXIST) return false;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  if ((st.st_mode & 077) == 0) return true;
  // Clears the group and other bits and keeps the rest: 0644 becomes 0600, 0750 becomes 0700.
  return ::chmod(path.c_str(), st.st_mode & 07700) == 0;
}

bool MakePrivateStore(const std::string& path) {
  if (path.empty() || path == ":memory:" || path.rfind("file:", 0) == 0) return true;
  bool ok = MakePrivateFile(path);
  for (const char* companion : {"-wal", "-shm", "-journal"}) {
    std::string other = path + companion;
    struct stat st {};
    // lstat looks at the name itself, so a symbolic link is skipped, as is a missing companion.
    // The chmod stands before ok in the expression so that it runs even after an earlier failure.
    if (::lstat(other.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) != 0)
      ok = ::chmod(other.c_str(), st.st_mode & 07700) == 0 && ok;
  }
  return ok;
}

}  // namespace platform
