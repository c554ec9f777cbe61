// The command line: --help wins, then --version; a bad option is one line and a hint to --help.
#include "app/Options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using app::ParseOptions;

TEST(OptionsTest, HelpWinsOverEveryOtherOptionThenVersion) {
  // Help stands behind an unknown option, a --frames value that is no number, and --version, so
  // parsing that stops at the first error or the first match fails here.
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
           {"--help"}, {"-h"}, {"--bogus", "--help"}, {"--frames", "x", "-h"}, {"--version", "--help"}}) {
    app::ParseResult r = ParseOptions(args);
    EXPECT_TRUE(r.ok) << args[0];
    EXPECT_TRUE(r.options.help) << args[0];
  }
  // An unknown option does not spoil --version either, and help stays false, so the two requests
  // can be told apart.
  app::ParseResult r = ParseOptions({"--headless", "--bogus", "--version"});
  EXPECT_TRUE(r.ok);
  EXPECT_TRUE(r.options.version);
  EXPECT_FALSE(r.options.help);
}

TEST(OptionsTest, ABadOptionIsOneLineAndAHint) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--frames"}, "--frames needs a number of frames"},
      {{"--frames", "-3"}, "--frames needs a number of frames"},
      {{"--language", "fr"}, "--language needs ko (Korean) or en (English)"},
      {{"--language"}, "--language needs ko (Korean) or en (English)"},
      {{"--windowed", "--fullscreen"}, "--windowed and --fullscreen exclude each other"},
      {{"--backend"}, "--backend needs the server's address, like http://127.0.0.1:8480"},
      {{"--backend", "127.0.0.1:8480"}, "--backend needs the server's address, like http://127.0.0.1:8480"},
  };
  for (const Case& c : cases) {
    app::ParseResult r = ParseOptions(c.args);
    EXPECT_FALSE(r.ok) << c.args[0];
    EXPECT_EQ(r.error, c.error);
  }
  // ParseResult::error is the bare message; ErrorText adds the program's name, the hint and both
  // line ends.
  std::string text = app::ErrorText("unknown option '--bogus'");
  EXPECT_EQ(text, "hillguard: unknown option '--bogus'\nTry 'hillguard --help' for the options.\n");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

TEST(OptionsTest, TheLanguageChoiceAndItsIndex) {
  app::ParseResult ko = ParseOptions({"--language", "ko"});
  ASSERT_TRUE(ko.ok);
  EXPECT_EQ(ko.options.language, "ko");
  // LobbyTextFitTest passes these same numbers to LanguageManager::Set_LanguageCode, 0 for Korean
  // and 1 for English.
  EXPECT_EQ(app::LanguageIndex(ko.options.language), 0);
  EXPECT_EQ(app::LanguageIndex("en"), 1);
  // With no option the language stays empty instead of becoming ko, which keeps "not chosen"
  // distinct from Korean.
  EXPECT_EQ(ParseOptions({}).options.language, "");
}

TEST(OptionsTest, TheSharedServersAddress) {
  EXPECT_EQ(ParseOptions({"--backend", "http://game.example:8480"}).options.backend, "http://game.example:8480");
  EXPECT_EQ(ParseOptions({}).options.backend, "");
}

TEST(OptionsTest, TheUsageNamesEveryOption) {
  std::string usage = app::UsageText();
  // This list is kept by hand: an option missing from it goes unchecked.
  for (const char* option : {"--help", "--version", "--headless", "--auto", "--frames", "--seed", "--data-dir",
                             "--log-level", "--language", "--windowed", "--fullscreen", "--resolution",
                             "--screenshot", "--scene", "--backend"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
