// The kill test's child: signs in to the backend in the folder given, loads the player (inserting a new
// one the first time), then saves in a loop, each save moving every section's marker on by one, until it
// is killed. It reports each step on standard output, one line each: "started", "loaded K", "begin K",
// "done K"; a failure is a line "error ..." and a non-zero exit.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/DataFolder.h"
#include "platform/Prefs.h"
#include "support/SaveMarkers.h"
#include "support/SaveSession.h"

namespace {

void Report(const std::string& line) {
  std::string text = line + "\n";
  if (::write(1, text.data(), text.size()) < 0) ::_exit(5);
}

int Fail(const std::string& what) {
  Report("error " + what);
  return 3;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return Fail("usage: save_loop_child FOLDER");
  const std::string folder = argv[1];
  engine::Engine::Reset();
  engine::Log::SetLevel(engine::LogLevel::Warning);
  platform::Prefs::UseMemory();
  platform::DataFolder::SetOverride(folder + "/device");

  hgtest::SaveSession session(folder + "/backend", "killed-player");
  if (session.userIndate.empty()) return Fail("sign-in");
  session.StartRun();
  Report("started");
  backend::BackendResult loaded = session.LoadPlayer();
  if (!loaded.isSuccess) return Fail("load: " + loaded.message);
  int k = hgtest::ReadMarkers()[0];
  Report("loaded " + std::to_string(k));

  // Asynchronous and blocking saves in turn: both are one transaction each.
  for (int n = 0; n < 100000; ++n) {
    hgtest::AdvanceMarkers(++k);
    Report("begin " + std::to_string(k));
    bool saved = false;
    if (k % 2 == 0) {
      saved = session.SaveAndWait(hgtest::kMarkedSections) && session.Manager().m_broSaveNLoad_Async.isSuccess;
    } else {
      session.Manager().Start_DataSave(hgtest::kMarkedSections, [&saved] { saved = true; });
      session.PumpUntil([&saved] { return saved; });
    }
    if (!saved) return Fail("save " + std::to_string(k));
    Report("done " + std::to_string(k));
  }
  return 0;
}
