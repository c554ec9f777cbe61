/*
 * Hands a page address to the installed opener and writes it to the log either way. The opener
 * sits in one process-wide slot that starts empty, so Open only logs until SetOpener fills it.
 * DesktopOpener installs nothing itself: its result has to be passed to SetOpener.
 */
#include "platform/Links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/Log.h"

extern char** environ;

namespace platform {

namespace {

Links::Opener& Installed() {
  static Links::Opener opener;
  return opener;
}

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');)
    if (!folder.empty() && ::access((folder + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

// The game does not wait for the opener; an opener that has already finished is reaped here.
bool Spawn(const std::string& program, const std::string& address) {
  std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(address.c_str()), nullptr};
  pid_t child = 0;
  // posix_spawnp returns the error number itself, 0 for success; success means that a process was
  // started, not that the page was shown.
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  ::waitpid(child, &status, WNOHANG);
  return true;
}

}  // namespace

void Links::Open(const std::string& address) {
  const Opener& opener = Installed();
  // Calling an empty std::function throws, so the opener is tested first.
  if (opener && opener(address)) {
    engine::Log::Info("opened the page {0}", address);
    return;
  }
  engine::Log::Info("opening the page {0}", address);
}

void Links::SetOpener(Opener opener) { Installed() = std::move(opener); }

Links::Opener Links::DesktopOpener() {
  if (!OnPath("xdg-open")) return {};
  return [](const std::string& address) { return Spawn("xdg-open", address); };
}

}  // namespace platform
