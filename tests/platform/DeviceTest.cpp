// Device id, vibration and quit.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/DataFolder.h"
#include "platform/DeviceId.h"
#include "platform/Quit.h"
#include "platform/Vibration.h"
#include "support/TempFolder.h"
#include "support/EngineTest.h"

namespace {

TEST(DeviceIdTest, MadeOnceAndKeptInTheDataFolder) {
  hgtest::TempFolder temp;
  platform::DataFolder::SetOverride(temp.File("data"));
  std::string id = platform::DeviceId::Get();
  EXPECT_TRUE(platform::DeviceId::IsValid(id)) << id;
  EXPECT_EQ(platform::DeviceId::Get(), id);

  // Another folder has its own id; coming back reads the stored one.
  platform::DataFolder::SetOverride(temp.File("other"));
  std::string other = platform::DeviceId::Get();
  EXPECT_NE(other, id);
  platform::DataFolder::SetOverride(temp.File("data"));
  EXPECT_EQ(platform::DeviceId::Get(), id);

  // A damaged id file is replaced by a well-formed id.
  platform::DataFolder::SetOverride(temp.File("broken"));
  std::filesystem::create_directories(temp.File("broken"));
  std::ofstream(temp.File("broken/device_id")) << "not-an-id";
  std::string fresh = platform::DeviceId::Get();
  EXPECT_TRUE(platform::DeviceId::IsValid(fresh));
  std::ifstream in(temp.File("broken/device_id"));
  std::string stored;
  std::getline(in, stored);
  EXPECT_EQ(stored, fresh);
  platform::DataFolder::SetOverride("");
}

class DeviceActionsTest : public hgtest::EngineTest {};

TEST_F(DeviceActionsTest, VibrationIsCountedAndQuitStopsTheLoop) {
  platform::Vibration::ResetCount();
  platform::Vibration::Vibrate();
  platform::Vibration::Vibrate();
  EXPECT_EQ(platform::Vibration::Count(), 2);
  platform::Vibration::ResetCount();
  EXPECT_EQ(platform::Vibration::Count(), 0);

  EXPECT_FALSE(engine::Engine::QuitRequested());
  platform::Quit::Request();
  EXPECT_TRUE(engine::Engine::QuitRequested());
}

}  // namespace
