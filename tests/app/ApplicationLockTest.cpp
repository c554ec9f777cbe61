// The program's start: a second game on a data folder in use is refused before it touches the folder's
// stores, while the operator's tool, which takes no lock, still opens the backend there.
#include "app/Application.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/LocalBackend.h"
#include "platform/DataFolder.h"
#include "platform/InstanceLock.h"
#include "platform/Prefs.h"
#include "support/TempFolder.h"

namespace {

int RunGame(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return app::RunApplication(static_cast<int>(argv.size()), argv.data());
}

TEST(ApplicationLockTest, ASecondGameOnTheSameDataFolderIsRefusedAtStart) {
  hgtest::TempFolder folder;
  platform::InstanceLock running;  // the first game
  ASSERT_TRUE(running.Take(folder.Path())) << running.error();

  testing::internal::CaptureStderr();
  int code = RunGame({"hillguard", "--headless", "--frames", "1", "--log-level", "off", "--data-dir", folder.Path()});
  std::string err = testing::internal::GetCapturedStderr();
  platform::DataFolder::SetOverride("");
  platform::Prefs::UseMemory();
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.find("hillguard: the data folder " + folder.Path() + " is in use by another hillguard"),
            std::string::npos)
      << err;
  EXPECT_FALSE(std::filesystem::exists(folder.File("prefs.db")));

  backend::LocalBackendOptions options;  // what the operator's tool opens
  options.dataFolder = folder.Path();
  backend::LocalBackend tool(options);
  EXPECT_TRUE(tool.Initialize().isSuccess);
}

}  // namespace
