// The built program as a newcomer meets it: exit codes and messages of the command line, the headless
// fallback when a display does not answer, a shared server that does not answer, the log file and the
// language choice.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Prefs.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

using Outcome = hgtest::ProgramOutcome;

class ApplicationTest : public ::testing::Test {
 protected:
  /// Runs hillguard with these arguments (its data in this test's folder unless they say otherwise),
  /// with no display and no locale unless `environment` sets them; at most four minutes. Under the leak
  /// checker, the system libraries' leaks listed in tests/support/lsan.supp are not the program's.
  Outcome Program(const std::string& arguments, const std::string& environment = "") {
    std::string command = "exec timeout 240 env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES "
                          "-u LANG HOME='" + temp_.Path() + "' XDG_DATA_HOME='" + temp_.File("xdg") + "' "
                          "LSAN_OPTIONS=suppressions='" HG_SOURCE_DIR "/tests/support/lsan.supp'"
                          ":print_suppressions=0 " +
                          environment + " '" HG_PROGRAM "' " + arguments;
    return hgtest::RunProgram({"/bin/sh", "-c", command}, temp_.Path());
  }
  std::string DataDir() const { return temp_.File("data"); }
  /// The stored language choice ("NationCode", "ISL") in the test's data folder.
  std::pair<int, int> StoredLanguage() {
    EXPECT_TRUE(platform::Prefs::UseFile(DataDir() + "/prefs.db"));
    std::pair<int, int> stored{platform::Prefs::GetInt("NationCode", -1), platform::Prefs::GetInt("ISL", -1)};
    platform::Prefs::UseMemory();
    return stored;
  }

  hgtest::TempFolder temp_;
};

TEST_F(ApplicationTest, HelpWinsAndVersionAnswers) {
  Outcome help = Program("--bogus --help");
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.out.rfind("Usage: hillguard", 0), 0u) << help.out;
  EXPECT_EQ(help.err, "");

  Outcome version = Program("--version");
  EXPECT_EQ(version.code, 0);
  EXPECT_TRUE(std::regex_match(version.out, std::regex("hillguard [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << version.out;
}

TEST_F(ApplicationTest, ABadOptionExitsTwoWithOneLineAndAHint) {
  Outcome r = Program("--headless --bogus");
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.err, "hillguard: unknown option '--bogus'\nTry 'hillguard --help' for the options.\n");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(Program("--language fr").code, 2);
}

/// The bot's lines of a run: what it did and what the screens showed, without the timings.
std::vector<std::string> BotLines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if ((line.rfind("hillguard: battle ", 0) == 0 || line.rfind("hillguard: lobby: ", 0) == 0) &&
        line.find("real time") == std::string::npos)
      lines.push_back(line);
  return lines;
}

bool Has(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST_F(ApplicationTest, AutoPlaysTheFirstBattleThenTwiceRoundTheLobbyAndTheNextRunGoesOnFromThere) {
  const std::string arguments = "--headless --auto --seed 7 --data-dir '" + DataDir() + "'";
  Outcome first = Program(arguments);
  ASSERT_EQ(first.code, 0) << first.err << first.out;
  // A new player's run goes without a single error (a store with no card to offer logged one per roll).
  EXPECT_EQ(first.err.find("[error]"), std::string::npos) << first.err;
  // A fresh folder: the package download and the new player's data; tutorial level 0 enters the battle.
  for (const char* step : {"Connecting to the server.", "Signing in.", "Loading the game data.",
                           "download accepted", "Creating your player data.", "Loading your player data.", "tap",
                           "Starting the game.", "scene 'Game' loaded", "scene 'Lobby' loaded"})
    EXPECT_NE(first.out.find(step), std::string::npos) << step << "\n" << first.out;
  // The first battle is the tutorial's, with its reward; then the lobby offers the next stage each time.
  const std::vector<std::string> played = BotLines(first.out);
  EXPECT_TRUE(Has(played, "battle 1 - 1: victory in 00, gold +10,000")) << first.out;
  EXPECT_TRUE(Has(played, "lobby: gold 10,000, rainbow jelly 1,000, stamina 30 / 30")) << first.out;
  EXPECT_TRUE(Has(played, "lobby: start stage 1 - 1")) << first.out;
  EXPECT_TRUE(Has(played, "lobby: start stage 1 - 2")) << first.out;
  EXPECT_TRUE(Has(played, "battle 1 - 2: victory")) << first.out;
  EXPECT_NE(first.out.find("real time"), std::string::npos) << first.out;

  // The saved player: no download, no new data; the lobby shows what the first run ended with and offers
  // the stage after the last one cleared.
  Outcome second = Program(arguments);
  ASSERT_EQ(second.code, 0) << second.err << second.out;
  EXPECT_EQ(second.out.find("Creating your player data."), std::string::npos) << second.out;
  EXPECT_EQ(second.out.find("download accepted"), std::string::npos) << second.out;
  const std::vector<std::string> next = BotLines(second.out);
  ASSERT_FALSE(next.empty()) << second.out;
  EXPECT_EQ(next.front(), played.back());
  EXPECT_TRUE(Has(next, "lobby: start stage 1 - 3")) << second.out;
}

TEST_F(ApplicationTest, AutoWithTheSameSeedPlaysTheSameRun) {
  Outcome one = Program("--headless --auto --seed 11 --data-dir '" + DataDir() + "'");
  // The second run on a machine of its own: its own home and data folders.
  const std::string again = temp_.File("again");
  std::filesystem::create_directories(again);
  Outcome two = Program("--headless --auto --seed 11 --data-dir '" + again + "/data'",
                        "HOME='" + again + "' XDG_DATA_HOME='" + again + "/xdg'");
  ASSERT_EQ(one.code, 0) << one.err;
  ASSERT_EQ(two.code, 0) << two.err;
  EXPECT_EQ(BotLines(one.out), BotLines(two.out));
  EXPECT_GE(BotLines(one.out).size(), 8u) << one.out;
}

TEST_F(ApplicationTest, AutoStopsAtTheNoticeTheAdminToolsSettingsCallFor) {
  const std::string data = " --data-dir '" + DataDir() + "'";
  auto admin = [&](const std::string& command) {
    return hgtest::RunProgram({"/bin/sh", "-c", "'" HG_ADMIN_BINARY "'" + data + " " + command}, temp_.Path());
  };
  ASSERT_EQ(Program("--headless --auto" + data).code, 0);
  // The player's nickname is the desktop account's name: whoever runs the tests.
  const std::string accounts = admin("accounts").out;
  const std::string nickname = accounts.substr(0, accounts.find('\t'));
  ASSERT_FALSE(nickname.empty()) << accounts;
  struct Case {
    std::string setting, undo, text;
  };
  const Case cases[] = {
      {"set serverStatus 1", "set serverStatus 0", "The server is under maintenance."},
      {"set version 0.0.1c0", "set version 0.0.1c1", "A new version is out."},
      {"block --nickname '" + nickname + "' --reason cheating --period 7days", "unblock --nickname '" + nickname + "'",
       "cheating / 7days"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    ASSERT_EQ(admin(c.setting).code, 0);
    Outcome r = Program("--headless --auto" + data);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("the start-up stopped: " + c.text), std::string::npos) << r.err;
    ASSERT_EQ(admin(c.undo).code, 0);
  }
  EXPECT_EQ(Program("--headless --auto" + data).code, 0);
}

// A shared server that does not answer is said to be out of reach, by the address the player gave.
TEST_F(ApplicationTest, AServerNothingAnswersAtStopsTheStartUpNamingItsAddress) {
  // A port bound here and never listened on: every connection to it is refused.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof addr;
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &size), 0);
  const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port));
  Outcome r = Program("--headless --auto --data-dir '" + DataDir() + "' --backend " + url);
  ::close(fd);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("the start-up stopped: Cannot reach the server at " + url + ". The game will close."),
            std::string::npos)
      << r.err;
}

// A second device of the same desktop name (its own device id) on the same backend: the bot is asked for
// a nickname and takes the first free variant, and both players are there afterwards.
TEST_F(ApplicationTest, AutoOnASecondDeviceOfTheSameDesktopNamePicksAFreeNickname) {
  const std::string data = " --data-dir '" + DataDir() + "'";
  ASSERT_EQ(Program("--headless --auto" + data).code, 0);
  for (const char* file : {"device_id", "device_id.copy"}) std::filesystem::remove(DataDir() + "/" + file);
  Outcome second = Program("--headless --auto" + data);
  ASSERT_EQ(second.code, 0) << second.err << second.out;
  const std::string accounts =
      hgtest::RunProgram({"/bin/sh", "-c", "'" HG_ADMIN_BINARY "'" + data + " accounts"}, temp_.Path()).out;
  std::vector<std::string> nicknames;
  std::istringstream rows(accounts);
  for (std::string row; std::getline(rows, row);) nicknames.push_back(row.substr(0, row.find('\t')));
  std::sort(nicknames.begin(), nicknames.end());
  ASSERT_EQ(nicknames.size(), 2u) << accounts;
  EXPECT_EQ(nicknames[1], nicknames[0] + "2") << accounts;
  EXPECT_NE(second.out.find("This nickname is already taken."), std::string::npos) << second.out;
  EXPECT_NE(second.out.find("nickname: trying " + nicknames[1]), std::string::npos) << second.out;
}

TEST_F(ApplicationTest, AnUnknownOrInternalSceneExitsTwoAndListsTheScenesToOpen) {
  for (const char* scene : {"Nope", "Loading"}) {
    Outcome r = Program("--headless --frames 2 --scene " + std::string(scene));
    EXPECT_EQ(r.code, 2) << scene;
    EXPECT_NE(r.err.find("there is no scene '" + std::string(scene) + "' to start in"), std::string::npos) << r.err;
    std::string listed = r.err.substr(r.err.find("the scenes are:"));
    EXPECT_NE(listed.find("Demo"), std::string::npos) << r.err;
    EXPECT_EQ(listed.find("Loading"), std::string::npos) << r.err;
  }
  Outcome demo = Program("--headless --frames 2 --scene Demo --data-dir '" + DataDir() + "'");
  EXPECT_EQ(demo.code, 0) << demo.err;
  EXPECT_NE(demo.out.find("ran 2 frames"), std::string::npos) << demo.out;
}

// A screenshot of a played folder's lobby or battle shows that folder's player: the start-up loads it
// first, and the frames counted are the scene's own. The built-in player's run writes its last frame.
TEST_F(ApplicationTest, ScreenshotsOfTheLobbyAndTheBattleShowTheFoldersPlayerAndAutoWritesItsLastFrame) {
  const std::string data = " --data-dir '" + DataDir() + "'";
  const std::string autoShot = temp_.File("auto.png");
  Outcome played = Program("--headless --auto --seed 7 --screenshot '" + autoShot + "'" + data);
  ASSERT_EQ(played.code, 0) << played.err << played.out;
  EXPECT_NE(played.out.find("wrote " + autoShot), std::string::npos) << played.out;
  EXPECT_GT(std::filesystem::file_size(autoShot), 1000u);
  for (const char* scene : {"Lobby", "Game"}) {
    const std::string shot = temp_.File(std::string(scene) + ".png");
    Outcome r = Program("--headless --log-level info --frames 30 --screenshot '" + shot + "' --scene " + scene + data);
    ASSERT_EQ(r.code, 0) << scene << r.err << r.out;
    const std::string told = r.out + r.err;
    EXPECT_NE(told.find("Loading your player data."), std::string::npos) << scene << told;
    EXPECT_EQ(told.find("Creating your player data."), std::string::npos) << scene << told;
    EXPECT_NE(told.find("wrote " + shot + " after 30 frames"), std::string::npos) << scene << told;
    EXPECT_TRUE(std::filesystem::exists(shot)) << scene;
  }
}

TEST_F(ApplicationTest, ADisplayThatDoesNotAnswerIsSaidAndTheGameRunsHeadless) {
  Outcome r = Program("--frames 3 --data-dir '" + DataDir() + "'", "DISPLAY=:4711");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("no window can be shown (DISPLAY=:4711"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("running headless"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("ran 3 frames"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("headless"), std::string::npos) << r.out;
}

TEST_F(ApplicationTest, HeadlessWithoutAFrameLimitEnds) {
  Outcome r = Program("--headless --data-dir '" + DataDir() + "'");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("ran 36000 frames"), std::string::npos) << r.out;
}

TEST_F(ApplicationTest, TheLogFileSitsInTheDataFolderAndALargeOneIsKeptAsTheOneBefore) {
  std::filesystem::create_directories(DataDir());
  std::ofstream(DataDir() + "/hillguard.log") << std::string(1024 * 1024 + 10, 'x') << "\n";
  Outcome r = Program("--headless --frames 2 --scene Nope2 --data-dir '" + DataDir() + "'");
  EXPECT_EQ(r.code, 2);
  EXPECT_FALSE(std::filesystem::exists(DataDir() + "/hillguard.log.1"));  // a refused command line starts nothing

  r = Program("--headless --frames 2 --log-level info --data-dir '" + DataDir() + "'");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_GT(std::filesystem::file_size(DataDir() + "/hillguard.log.1"), 1024u * 1024u);
  EXPECT_LT(std::filesystem::file_size(DataDir() + "/hillguard.log"), 1024u * 1024u);
  EXPECT_EQ(std::filesystem::status(DataDir() + "/hillguard.log").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(ApplicationTest, TheSystemLanguageChoosesOnTheFirstRunAndLanguageChangesIt) {
  const std::string data = " --headless --frames 1 --data-dir '" + DataDir() + "'";
  // LANGUAGE comes before LANG (the locale is not C): Korean on the first run.
  ASSERT_EQ(Program(data, "LANGUAGE=ko:en LANG=en_US.UTF-8").code, 0);
  EXPECT_EQ(StoredLanguage(), std::make_pair(0, 1));
  // Later runs keep the choice whatever the locale says.
  ASSERT_EQ(Program(data, "LANG=en_US.UTF-8").code, 0);
  EXPECT_EQ(StoredLanguage(), std::make_pair(0, 1));
  // --language changes it and the change is kept.
  ASSERT_EQ(Program("--language en" + data, "LANG=ko_KR.UTF-8").code, 0);
  EXPECT_EQ(StoredLanguage(), std::make_pair(1, 1));
  ASSERT_EQ(Program(data, "LANG=ko_KR.UTF-8").code, 0);
  EXPECT_EQ(StoredLanguage(), std::make_pair(1, 1));
}

TEST_F(ApplicationTest, LanguageBeforeTheFirstRunWinsOverTheLocale) {
  ASSERT_EQ(Program("--language en --headless --frames 1 --data-dir '" + DataDir() + "'", "LANG=ko_KR.UTF-8").code, 0);
  EXPECT_EQ(StoredLanguage(), std::make_pair(1, 1));
}

}  // namespace
