#include "platform/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/TempFolder.h"

namespace {

using platform::DataFolder;

/// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
 public:
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) setenv(it->first.c_str(), it->second->c_str(), 1);
      else unsetenv(it->first.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(DataFolderTest, DefaultFollowsXdgThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/x/share", "/home/a", "/x/share/hillguard"},
      {nullptr, "/home/a", "/home/a/.local/share/hillguard"},
      {"", "/home/a", "/home/a/.local/share/hillguard"},
      {"relative/share", "/home/a", "/home/a/.local/share/hillguard"},  // relative XDG values are ignored
  };
  for (const Case& c : cases) {
    ScopedEnv env;
    env.Set("XDG_DATA_HOME", c.xdg);
    env.Set("HOME", c.home);
    EXPECT_EQ(DataFolder::DefaultPath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    EXPECT_EQ(DataFolder::Path(), c.expected);
  }
}

TEST(DataFolderTest, OverrideIsCreatedOnDemand) {
  hgtest::TempFolder temp;
  std::string wanted = temp.File("a/b/data");
  DataFolder::SetOverride(wanted);
  EXPECT_EQ(DataFolder::Path(), wanted);
  EXPECT_FALSE(std::filesystem::exists(wanted));
  EXPECT_TRUE(DataFolder::Ensure());
  EXPECT_TRUE(std::filesystem::is_directory(wanted));
  EXPECT_EQ(DataFolder::File("prefs.db"), wanted + "/prefs.db");

  // A path blocked by a plain file cannot become a folder.
  std::string blocked = temp.File("file");
  std::ofstream(blocked) << "x";
  DataFolder::SetOverride(blocked + "/inner");
  EXPECT_FALSE(DataFolder::Ensure());

  DataFolder::SetOverride("");
  EXPECT_EQ(DataFolder::Path(), DataFolder::DefaultPath());
}

// The data folder holds the player's saves and the sign-in secret: a folder made for it is the owner's
// alone whatever the umask; folders above it are made as usual.
TEST(DataFolderTest, AFolderItMakesIsTheOwnersAlone) {
  mode_t old = ::umask(022);
  hgtest::TempFolder temp;
  auto mode = [](const std::string& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 0777;
  };
  DataFolder::SetOverride(temp.File("parent/data"));
  ASSERT_TRUE(DataFolder::Ensure());
  EXPECT_EQ(mode(temp.File("parent/data")), 0700u);
  EXPECT_EQ(mode(temp.File("parent")), 0755u);
  ::umask(0);
  DataFolder::SetOverride(temp.File("other"));
  ASSERT_TRUE(DataFolder::Ensure());
  EXPECT_EQ(mode(temp.File("other")), 0700u);
  DataFolder::SetOverride("");
  ::umask(old);
}

}  // namespace
