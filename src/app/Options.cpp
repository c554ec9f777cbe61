/*
 * Turns the command line into an Options value or the first error found in it. ParseOptions walks
 * the arguments from left to right, takes an option's value from the argument after it and stops
 * at the first failure; the small helpers check numbers, sizes and flags. When ok is false the
 * options may be half filled and are not meant for use. The help text is kept by hand beside the
 * parser, so a new option needs a branch in one and a line in the other.
 */
#include "app/Options.h"

#include <algorithm>
#include <charconv>

namespace app {

namespace {

// The whole text has to be the number: "12x", "", " 12" and "+5" fail, as does a value too large
// for T or a minus sign for an unsigned T.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// Splits at the first x, so "1280x720x2" leaves "720x2" as the height and fails. Zero and negative
// sizes are refused.
bool ParseResolution(const std::string& text, int& w, int& h) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w > 0 && h > 0;
}

// Matches whole arguments wherever they stand, even where one would be another option's value:
// "--scene --help" shows the help.
bool Has(const std::vector<std::string>& args, std::initializer_list<const char*> names) {
  return std::any_of(args.begin(), args.end(), [&](const std::string& a) {
    return std::find(names.begin(), names.end(), a) != names.end();
  });
}

}  // namespace

// The size and the 10 minutes repeat defaults set elsewhere: Options' width and height, and the
// headless limit of 36000 frames at 60 a second. They have to change together.
std::string UsageText() {
  return "Usage: hillguard [options]\n"
         "  --help               show this text\n"
         "  --version            show the game's version\n"
         "  --headless           run without a window (ends after 10 minutes of game time)\n"
         "  --auto               let the built-in player play without a window: the start-up, then twice\n"
         "                       a stage from the lobby, its battle and result; exit 0 back in the lobby,\n"
         "                       1 at a notice that stops the start-up\n"
         "  --frames N           run N frames, then quit\n"
         "  --seed S             seed the random source\n"
         "  --data-dir DIR       keep saves, downloads and hillguard.log in DIR\n"
         "  --log-level LEVEL    debug, info, warning (default), error or off\n"
         "  --language ko|en     play in Korean or English from now on (the choice is kept)\n"
         "  --windowed           run in a window (default)\n"
         "  --fullscreen         run full screen\n"
         "  --resolution WxH     window size (default 1280x720)\n"
         "  --screenshot FILE    write the last frame as PNG (use with --frames, or --auto)\n"
         "  --scene NAME         start in this scene\n"
         "  --backend URL        play on the shared server at URL (http://host:port) instead of this\n"
         "                       machine's own backend; the setting \"backend\" gives one too\n";
}

std::string ErrorText(const std::string& error) {
  return "hillguard: " + error + "\nTry 'hillguard --help' for the options.\n";
}

// Anything but "ko" gives 1, the empty string included, so a caller that wants to keep the stored
// choice has to test for empty first.
int LanguageIndex(const std::string& language) { return language == "ko" ? 0 : 1; }

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  if (Has(args, {"--help", "-h"})) {
    o.help = true;
    return r;
  }
  if (Has(args, {"--version"})) {
    o.version = true;
    return r;
  }
  auto fail = [&](std::string message) {
    r.ok = false;
    r.error = std::move(message);
    return r;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like, so "--scene --auto" names a scene "--auto".
    // Moving i on keeps the loop from reading the value as an option; at the end of the list it
    // returns false.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") o.headless = true;
    else if (a == "--auto") o.autoPlay = true;
    else if (a == "--windowed") o.windowed = true;
    else if (a == "--fullscreen") o.fullscreen = true;
    else if (a == "--frames") {
      // 0 is accepted, but a negative count is not: -1 is how Options says that no limit was
      // given.
      if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 0) return fail("--frames needs a number of frames");
    } else if (a == "--seed") {
      // Parsed into a plain number first, since the field is optional: seed 0 is a given seed and
      // differs from none.
      unsigned long long s = 0;
      if (!value(v) || !ParseNumber(v, s)) return fail("--seed needs a whole number");
      o.seed = s;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir) || o.dataDir.empty()) return fail("--data-dir needs a folder");
    } else if (a == "--log-level") {
      if (!value(o.logLevel)) return fail("--log-level needs a level");
      if (o.logLevel != "debug" && o.logLevel != "info" && o.logLevel != "warning" && o.logLevel != "error" &&
          o.logLevel != "off")
        return fail("unknown log level '" + o.logLevel + "'");
    } else if (a == "--language") {
      if (!value(o.language) || (o.language != "ko" && o.language != "en"))
        return fail("--language needs ko (Korean) or en (English)");
    } else if (a == "--resolution") {
      if (!value(v) || !ParseResolution(v, o.width, o.height)) return fail("--resolution needs WxH, such as 1280x720");
    } else if (a == "--screenshot") {
      if (!value(o.screenshot) || o.screenshot.empty()) return fail("--screenshot needs a file");
    } else if (a == "--backend") {
      // rfind from position 0 tests just the start of the text. The scheme must be in lower case,
      // and what follows it is not checked here.
      if (!value(o.backend) || (o.backend.rfind("http://", 0) != 0 && o.backend.rfind("https://", 0) != 0))
        return fail("--backend needs the server's address, like http://127.0.0.1:8480");
    } else if (a == "--scene") {
      if (!value(o.scene) || o.scene.empty()) return fail("--scene needs a scene name");
    } else {
      // Stray words end here too, as the program takes no arguments without an option.
      return fail("unknown option '" + a + "'");
    }
  }
  // Checked after the loop, so the order of the two does not matter and a bad option anywhere is
  // reported first.
  if (o.windowed && o.fullscreen) return fail("--windowed and --fullscreen exclude each other");
  return r;
}

}  // namespace app
