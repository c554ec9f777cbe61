// The program's command-line options.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool help = false;
  bool headless = false;
  bool autoPlay = false;
  bool windowed = false;
  bool fullscreen = false;
  int width = 1280, height = 720;
  long long frames = -1;  // run this many frames, then quit; -1 runs until quit
  std::optional<unsigned long long> seed;
  std::string dataDir;
  std::string logLevel;
  std::string screenshot;
  std::string scene;  // start in this scene instead of the start-up scene
};

struct ParseResult {
  Options options;
  bool ok = true;
  std::string error;
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
