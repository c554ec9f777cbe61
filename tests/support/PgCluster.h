// A PostgreSQL cluster of the test's own in a temporary folder: made with initdb and run with pg_ctl
// from Debian's versioned folder (not on PATH), reached only through a socket in that folder. As root
// the tools run as "nobody", who owns the folder, since PostgreSQL refuses to run as root.
#pragma once

#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/ProgramRun.h"

namespace hgtest {

class PgCluster {
 public:
  static constexpr const char* kBin = "/usr/lib/postgresql/15/bin";

  /// Makes and starts the cluster; false (and Error()) when it cannot.
  bool Start() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hg-pg-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return Fail("cannot make a temporary folder");
    folder_ = pattern;
    if (::geteuid() == 0) {
      passwd* nobody = ::getpwnam("nobody");
      if (!nobody || ::chown(folder_.c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
        return Fail("cannot hand the folder to nobody");
    }
    ProgramOutcome made = Tool({std::string(kBin) + "/initdb", "-D", Data(), "-U", "postgres", "--auth=trust",
                                "-E", "UTF8", "--locale=C", "--no-sync"});
    if (made.code != 0) return Fail("initdb failed: " + made.err + made.out);
    return Resume();
  }

  /// Starts the stopped cluster again.
  bool Resume() {
    ProgramOutcome run = Tool({std::string(kBin) + "/pg_ctl", "-D", Data(), "-l", folder_ + "/log", "-w", "-t", "60",
                               "-o", "-k " + folder_ + " -c listen_addresses= -c fsync=off -c max_connections=300",
                               "start"});
    if (run.code != 0) return Fail("pg_ctl start failed: " + run.err + run.out + ReadFile(folder_ + "/log"));
    return true;
  }

  /// Stops at once, as a crash would (the next start recovers from the log).
  void StopNow() { Tool({std::string(kBin) + "/pg_ctl", "-D", Data(), "-m", "immediate", "-w", "stop"}); }

  ~PgCluster() {
    if (folder_.empty()) return;
    StopNow();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  std::string Conninfo() const { return "host=" + folder_ + " port=5432 user=postgres dbname=postgres"; }
  const std::string& Error() const { return error_; }

 private:
  std::string Data() const { return folder_ + "/data"; }
  bool Fail(std::string why) {
    error_ = std::move(why);
    return false;
  }
  ProgramOutcome Tool(std::vector<std::string> args) {
    if (::geteuid() == 0) args.insert(args.begin(), {"runuser", "-u", "nobody", "--"});
    // The tools' own output goes to files in the folder, which nobody may write.
    return RunProgramIn(args, folder_);
  }
  static ProgramOutcome RunProgramIn(const std::vector<std::string>& args, const std::string& folder) {
    std::string line = "cd '" + folder + "' &&";
    for (const auto& a : args) line += " '" + a + "'";
    return RunProgram({"/bin/sh", "-c", line}, folder);
  }

  std::string folder_, error_;
};

}  // namespace hgtest
