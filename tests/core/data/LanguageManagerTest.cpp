#include "core/data/LanguageManager.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/SystemLanguage.h"
#include "support/EngineTest.h"

namespace {

using platform::Prefs;

class LanguageManagerTest : public hgtest::EngineTest {
 protected:
  void SetUp() override {
    hgtest::EngineTest::SetUp();
    Prefs::UseMemory();
    UsePack("language_a");
  }
  void TearDown() override {
    platform::Resources::SetRoot("");
    platform::SystemLanguage::SetOverride("");
    Prefs::UseMemory();
    hgtest::EngineTest::TearDown();
  }
  static void UsePack(const char* folder) {
    platform::Resources::SetRoot(std::string(HG_FIXTURES_DIR) + "/" + folder);
  }
  /// The start-up scene's first two steps.
  static void StartUp(const char* systemLanguage) {
    platform::SystemLanguage::SetOverride(systemLanguage);
    LanguageManager::Instance().Load_LanguagePack();
    LanguageManager::Instance().Check_SystemLanguage();
  }
};

TEST_F(LanguageManagerTest, FirstRunOnAKoreanDevice) {
  StartUp("ko");
  EXPECT_EQ(LanguageManager::Get_LanguageCode(), 0);
  EXPECT_EQ(LanguageManager::Get_Nation_Name(), "Kor");
  EXPECT_EQ(Prefs::GetInt("ISL"), 1);
  EXPECT_TRUE(LanguageManager::IsLoaded("Kor"));
  EXPECT_FALSE(LanguageManager::IsLoaded("Eng"));
  EXPECT_EQ(LanguageManager::Get_Text(1), "가");
  EXPECT_EQ(LanguageManager::Get_Text(3), "다");  // a chart-style {"S": ...} code cell reads too
}

TEST_F(LanguageManagerTest, FirstRunElsewhereSwitchesToEnglishAndLaterRunsKeepTheChoice) {
  StartUp("de");
  EXPECT_EQ(LanguageManager::Get_LanguageCode(), 1);
  EXPECT_EQ(Prefs::GetInt("NationCode"), 1);
  EXPECT_TRUE(LanguageManager::IsLoaded("Kor"));  // loaded first from the stored index 0
  EXPECT_EQ(LanguageManager::Get_Text(2), "B");

  // The player picks Korean; the next run on the same (non-Korean) device stays Korean.
  LanguageManager::Set_LanguageCode(0);
  engine::Engine::Reset();
  StartUp("en");
  EXPECT_EQ(LanguageManager::Get_LanguageCode(), 0);
  EXPECT_FALSE(LanguageManager::IsLoaded("Eng"));
  EXPECT_EQ(LanguageManager::Get_Text(2), "나");
}

TEST_F(LanguageManagerTest, AChoiceBeforeTheFirstRunWinsOverTheSystemLanguage) {
  // hillguard --language en on a Korean device that never ran the game: the choice stands.
  LanguageManager::Choose_Language(1);
  StartUp("ko");
  EXPECT_EQ(LanguageManager::Get_LanguageCode(), 1);
  EXPECT_EQ(Prefs::GetInt("ISL"), 1);
  EXPECT_EQ(LanguageManager::Get_Text(2), "B");

  // A later choice changes the stored one.
  engine::Engine::Reset();
  LanguageManager::Choose_Language(0);
  engine::Engine::Reset();
  StartUp("en");
  EXPECT_EQ(LanguageManager::Get_LanguageCode(), 0);
  EXPECT_EQ(LanguageManager::Get_Text(2), "나");
}

TEST_F(LanguageManagerTest, IndexIsClampedOnWriteAndOnRead) {
  LanguageManager::Instance().Load_LanguagePack();
  struct Case {
    int given;
    int current;
  } cases[] = {{5, 1}, {-1, 0}, {1, 1}, {0, 0}};
  for (const Case& c : cases) {
    LanguageManager::Set_LanguageCode(c.given);
    EXPECT_EQ(LanguageManager::Get_LanguageCode(), c.current) << c.given;
    EXPECT_EQ(Prefs::GetInt("NationCode"), c.current) << c.given;
  }
  Prefs::SetInt("NationCode", 7);
  LanguageManager::Instance().Load_LanguagePack();
  EXPECT_EQ(LanguageManager::Get_Nation_Name(), "Eng");
  EXPECT_EQ(LanguageManager::Get_Text(1), "A");
}

TEST_F(LanguageManagerTest, SwitchingBackDoesNotReloadAColumn) {
  LanguageManager::Instance().Load_LanguagePack();
  LanguageManager::Set_LanguageCode(1);
  UsePack("language_b");  // a reload would now read other texts
  LanguageManager::Set_LanguageCode(0);
  LanguageManager::Set_LanguageCode(1);
  EXPECT_EQ(LanguageManager::Get_Text(1), "A");
  LanguageManager::Set_LanguageCode(0);
  EXPECT_EQ(LanguageManager::Get_Text(1), "가");
}

TEST_F(LanguageManagerTest, MissingCodesAndBrokenPacksGiveMarkers) {
  engine::Log::ClearCaptured();
  LanguageManager::Instance().Load_LanguagePack();
  EXPECT_TRUE(engine::Log::CapturedContains("row 2 lacks a whole-number Code"));
  EXPECT_EQ(LanguageManager::Get_Text(999), "#999");
  EXPECT_EQ(LanguageManager::Get_Text(999), "#999");
  int lines = 0;
  for (const std::string& line : engine::Log::Captured()) lines += line.find("no text for code 999") != std::string::npos;
  EXPECT_EQ(lines, 1);

  for (const char* folder : {"language_broken", "no_such_folder"}) {
    engine::Engine::Reset();
    UsePack(folder);
    engine::Log::ClearCaptured();
    LanguageManager::Instance().Load_LanguagePack();
    EXPECT_TRUE(engine::Log::CapturedContains("language pack:")) << folder;
    EXPECT_EQ(LanguageManager::Get_Text(1), "#1") << folder;
  }
}

TEST_F(LanguageManagerTest, ShippedPackHoldsTheStartUpTexts) {
  platform::Resources::SetRoot("");
  LanguageManager::Instance().Load_LanguagePack();
  for (int code : {13, 20, 22, 23, 55, 151, 152, 153, 3007, 3008, 3009, 3010}) {
    for (int language : {0, 1}) {
      LanguageManager::Set_LanguageCode(language);
      EXPECT_NE(LanguageManager::Get_Text(code).rfind("#", 0), 0u) << code << " " << language;
    }
  }
}

}  // namespace
