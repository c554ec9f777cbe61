#include "app/Application.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/StartScene.h"
#include "engine/Log.h"

namespace app {

int RunApplication(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ParseResult parsed = ParseOptions(args);
  if (!parsed.ok) {
    std::fprintf(stderr, "hillguard: %s\n%s", parsed.error.c_str(), UsageText().c_str());
    return 2;
  }
  const Options& options = parsed.options;
  if (options.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (!options.logLevel.empty()) {
    engine::LogLevel level;
    engine::Log::ParseLevel(options.logLevel, level);
    engine::Log::SetLevel(level);
  }
  RegisterScenes();
  return RunHeadless(options);
}

}  // namespace app
