/*
 * Runs the whole program from the command line to the exit code. Options that only print, and
 * errors in them, are settled first; then the data folder is opened, and logging, language,
 * backend and random numbers are set up before one of the runners takes over. The order matters
 * because the lock, the settings store, the analytics file and the log all live in the data
 * folder. Once the backend is installed, the single path to the end goes through its shutdown.
 */
#include "app/Application.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/AutoPlay.h"
#include "app/BackendSetup.h"
#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/SdlSession.h"
#include "app/StartScene.h"
#include "app/WindowRunner.h"
#include "core/data/LanguageManager.h"
#include "core/services/UtilManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "platform/DataFolder.h"
#include "platform/FileAnalyticsSink.h"
#include "platform/InstanceLock.h"
#include "platform/Prefs.h"

namespace app {

namespace {
/// Chooses the data folder, takes it for this run and opens the local store in it; without them nothing
/// could be saved.
bool OpenDataFolder(const Options& options, platform::InstanceLock& lock) {
  if (!options.dataDir.empty()) platform::DataFolder::SetOverride(options.dataDir);
  // The || stops at the first failure, so the lock is tried only on a folder that Ensure accepted.
  // If Ensure fails, the lock was never attempted.
  if (!platform::DataFolder::Ensure() || !lock.Take(platform::DataFolder::Path())) return false;
  return platform::Prefs::UseFile(platform::DataFolder::File("prefs.db"));
}

/// Exit 2 with the scenes there are when --scene names one a player cannot start in.
bool CheckScene(const std::string& scene) {
  if (scene.empty()) return true;
  std::vector<std::string> scenes = OpenableScenes();
  for (const std::string& name : scenes)
    if (name == scene) return true;
  std::string list;
  // The separator goes in front of each name but the first, so the names "A" and "B" give "A, B".
  for (const std::string& name : scenes) list += (list.empty() ? "" : ", ") + name;
  std::fprintf(stderr, "hillguard: there is no scene '%s' to start in; the scenes are: %s\n", scene.c_str(),
               list.c_str());
  return false;
}
}  // namespace

int RunApplication(int argc, char** argv) {
  // The program's own name in argv[0] is left out, which needs argc to be at least 1.
  std::vector<std::string> args(argv + 1, argv + argc);
  ParseResult parsed = ParseOptions(args);
  if (!parsed.ok) {
    std::fputs(ErrorText(parsed.error).c_str(), stderr);
    return 2;
  }
  const Options& options = parsed.options;
  if (options.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("hillguard %s\n", UtilManager::Instance().Get_Version().c_str());
    return 0;
  }
  RegisterScenes();
  if (!CheckScene(options.scene)) return 2;
  if (!options.logLevel.empty()) {
    engine::LogLevel level;
    engine::Log::ParseLevel(options.logLevel, level);
    engine::Log::SetLevel(level);
  }
  // Declared here rather than inside OpenDataFolder so that it lives until this function returns,
  // after the runner and the backend shutdown.
  platform::InstanceLock lock;
  if (!OpenDataFolder(options, lock)) {
    // The lock's own message wins; the general one covers a failure that left no lock error, such
    // as Ensure refusing the folder.
    std::string why = lock.error().empty() ? "cannot use the data folder " + platform::DataFolder::Path() : lock.error();
    std::fprintf(stderr, "hillguard: %s\n", why.c_str());
    return 1;
  }
  platform::AnalyticsSinkScope analytics(
      std::make_shared<platform::FileAnalyticsSink>(platform::DataFolder::File("analytics.jsonl")));
  const std::string logFile = platform::DataFolder::File("hillguard.log");
  if (!engine::Log::UseFile(logFile))
    std::fprintf(stderr, "hillguard: cannot write the log file %s; logging to the terminal only\n", logFile.c_str());
  if (!options.language.empty()) LanguageManager::Choose_Language(LanguageIndex(options.language));
  InstallBackend(options.backend);
  // The test is whether a seed was given, not its value, so a seed of 0 is used as it stands.
  engine::Random::InitState(options.seed ? *options.seed : engine::Random::EntropySeed());
  // Without a desktop a screenshot is drawn offscreen; otherwise no desktop (or --headless) means no drawing.
  bool display = !options.headless && SdlSession::DisplayAvailable();
  // The first match wins: auto play goes before a screenshot, and a screenshot before the plain
  // runs. With --headless and a screenshot, display is false, so RunWindow gets true and draws
  // offscreen.
  int code = options.autoPlay               ? RunAutoPlay(options)
             : !options.screenshot.empty() ? RunWindow(options, !display)
             : display                     ? RunWindow(options, false)
                                           : RunHeadless(options);
  ShutdownBackend();
  return code;
}

}  // namespace app
