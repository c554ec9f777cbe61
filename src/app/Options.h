// The program's command-line options.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool help = false;
  bool version = false;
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
  std::string scene;     // start in this scene instead of the start-up scene
  std::string language;  // "ko" or "en": store this choice; "" keeps the stored one
  std::string backend;   // the shared server's address; "" uses the "backend" setting, else the embedded backend
};

struct ParseResult {
  Options options;
  bool ok = true;
  std::string error;
};

/// Reads the arguments after the program's name. --help (or -h) anywhere wins over everything else,
/// then --version; otherwise the first bad option is the error.
ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();
/// What a bad command line prints: the error in one line and a hint to --help.
std::string ErrorText(const std::string& error);
/// The language index the game keeps for a --language value: 0 Korean, 1 English.
int LanguageIndex(const std::string& language);

}  // namespace app
