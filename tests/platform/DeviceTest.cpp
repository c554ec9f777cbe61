// System language, device id, vibration and quit.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/DataFolder.h"
#include "platform/DeviceId.h"
#include "platform/Quit.h"
#include "platform/SystemLanguage.h"
#include "platform/Vibration.h"
#include "support/TempFolder.h"
#include "support/EngineTest.h"

namespace {

using platform::SystemLanguage;

TEST(SystemLanguageTest, ParsesTheLanguagePartOfALocale) {
  struct Case {
    const char* locale;
    const char* language;
  } cases[] = {
      {"ko_KR.UTF-8", "ko"}, {"ko", "ko"},       {"KO_kr", "ko"},  {"ko.UTF-8", "ko"}, {"ko@euro", "ko"},
      {"en_US.UTF-8", "en"}, {"de_DE", "de"},    {"C", "en"},      {"C.UTF-8", "en"},  {"POSIX", "en"},
      {"", "en"},            {"kok_IN", "kok"},  // Konkani is not Korean
  };
  for (const Case& c : cases) EXPECT_EQ(SystemLanguage::Parse(c.locale), c.language) << c.locale;
}

TEST(SystemLanguageTest, LcAllWinsThenLcMessagesThenLang) {
  struct Case {
    const char* all;
    const char* messages;
    const char* lang;
    bool korean;
  } cases[] = {
      {nullptr, nullptr, "ko_KR.UTF-8", true},
      {"en_US.UTF-8", nullptr, "ko_KR.UTF-8", false},
      {"", "ko_KR", "en_GB", true},
      {nullptr, nullptr, nullptr, false},
  };
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::string saved[3];
  bool had[3];
  for (int i = 0; i < 3; ++i) {
    const char* v = std::getenv(names[i]);
    had[i] = v != nullptr;
    saved[i] = v ? v : "";
  }
  for (const Case& c : cases) {
    const char* values[] = {c.all, c.messages, c.lang};
    for (int i = 0; i < 3; ++i) values[i] ? setenv(names[i], values[i], 1) : unsetenv(names[i]);
    EXPECT_EQ(SystemLanguage::IsKorean(), c.korean) << (c.lang ? c.lang : "(unset)");
  }
  SystemLanguage::SetOverride("ko");
  EXPECT_TRUE(SystemLanguage::IsKorean());
  SystemLanguage::SetOverride("");
  for (int i = 0; i < 3; ++i) had[i] ? setenv(names[i], saved[i].c_str(), 1) : unsetenv(names[i]);
}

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
