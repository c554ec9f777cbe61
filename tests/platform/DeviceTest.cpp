// Device id, vibration and quit.
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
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

  // The override is process-wide, so it is cleared for the tests that run after this one.
  platform::DataFolder::SetOverride("");
}

// A file that cannot be opened gives an empty string, so a missing file fails the comparison with
// an id instead of stopping the test.
std::string FirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

// The id is the player's sign-in: a new one would make them a stranger to their own save.
TEST(DeviceIdTest, ADamagedIdIsTakenBackFromItsCopyAndBothFilesAreTheOwnersAlone) {
  hgtest::TempFolder temp;
  const std::string folder = temp.File("data"), file = folder + "/device_id", copy = file + ".copy";
  platform::DataFolder::SetOverride(folder);
  const std::string id = platform::DeviceId::Get();
  EXPECT_EQ(FirstLine(copy), id);
  // The modes must equal 0600 exactly; the mask with perms::all leaves the set-id and sticky bits
  // out of the comparison.
  for (const std::string& path : {file, copy})
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << path;

  // The id of another folder takes the place of the one kept for this run, so the next read is a new run's.
  auto rerun = [&] {
    platform::DataFolder::SetOverride(temp.File("elsewhere"));
    platform::DeviceId::Get();
    platform::DataFolder::SetOverride(folder);
  };
  struct Case {
    const char* what;
    std::function<void()> damage;
  };
  // Each case harms the main file and leaves the copy whole. The cases share one folder, so each
  // relies on the mending checked at the end of the one before it; "truncated" writes the first 11
  // characters of the real id, which must count as damage and not as a shorter id.
  const Case cases[] = {
      {"garbage", [&] { std::ofstream(file, std::ios::trunc) << "\x01\x02garbage"; }},
      {"truncated", [&] { std::ofstream(file, std::ios::trunc) << id.substr(0, 11); }},
      {"emptied", [&] { std::ofstream(file, std::ios::trunc); }},
      {"removed", [&] { std::filesystem::remove(file); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.damage();
    rerun();
    EXPECT_EQ(platform::DeviceId::Get(), id);
    EXPECT_EQ(FirstLine(file), id) << "the file is mended";
  }

  // A copy that was never written (an older version's folder) is written from the file.
  std::filesystem::remove(copy);
  // Without this step Get could answer from the id it keeps in memory and the missing copy would
  // stay missing.
  rerun();
  EXPECT_EQ(platform::DeviceId::Get(), id);
  EXPECT_EQ(FirstLine(copy), id);
  platform::DataFolder::SetOverride("");
}

TEST(DeviceIdTest, WhenNeitherCopyCanBeReadANewIdIsMadeLoudlyAndTheDamagedFileIsKept) {
  hgtest::TempFolder temp;
  const std::string folder = temp.File("broken"), file = folder + "/device_id";
  // The folder has to exist before the files are written, since ofstream does not create folders.
  std::filesystem::create_directories(folder);
  std::ofstream(file) << "not-an-id";
  std::ofstream(file + ".copy") << "not-an-id either";
  platform::DataFolder::SetOverride(folder);
  // Cleared before Get so that the message looked for below can come from this call alone.
  engine::Log::ClearCaptured();
  const std::string fresh = platform::DeviceId::Get();
  EXPECT_TRUE(platform::DeviceId::IsValid(fresh));
  EXPECT_EQ(FirstLine(file), fresh);
  EXPECT_EQ(FirstLine(file + ".copy"), fresh);
  EXPECT_EQ(FirstLine(file + ".damaged"), "not-an-id");
  EXPECT_TRUE(engine::Log::CapturedContains("signs in as a new player"));
  platform::DataFolder::SetOverride("");
}

class DeviceActionsTest : public hgtest::EngineTest {};

TEST_F(DeviceActionsTest, VibrationIsCountedAndQuitStopsTheLoop) {
  // The count is shared by the whole program, so it starts from zero here whatever ran before.
  platform::Vibration::ResetCount();
  platform::Vibration::Vibrate();
  platform::Vibration::Vibrate();
  EXPECT_EQ(platform::Vibration::Count(), 2);
  platform::Vibration::ResetCount();
  EXPECT_EQ(platform::Vibration::Count(), 0);

  // Checked first because a request left from earlier would let the last check pass without
  // Request doing anything.
  EXPECT_FALSE(engine::Engine::QuitRequested());
  platform::Quit::Request();
  EXPECT_TRUE(engine::Engine::QuitRequested());
}

}  // namespace
