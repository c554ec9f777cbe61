// Label and dropdown components that take their texts from the text table.
#include "core/ui/MatchTextLanguage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/data/LanguageManager.h"
#include "core/ui/MatchTextLanguage_Dropdown.h"
#include "engine/Object.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "support/EngineTest.h"

namespace {

// Both tests read the language pack in the fixture folder language_a. Code 2 reads "나" in the
// language a fresh start gives and "B" in language 1.
class MatchTextLanguageTest : public hgtest::EngineTest {
 protected:
  void SetUp() override {
    hgtest::EngineTest::SetUp();
    platform::Prefs::UseMemory();
    // The root has to be set before the load, so that the pack comes from the fixtures.
    platform::Resources::SetRoot(std::string(HG_FIXTURES_DIR) + "/language_a");
    LanguageManager::Instance().Load_LanguagePack();
  }
  void TearDown() override {
    platform::Resources::SetRoot("");
    platform::Prefs::UseMemory();
    hgtest::EngineTest::TearDown();
  }
};

TEST_F(MatchTextLanguageTest, LabelGetsFrontTextAndCodeTextOnceWhenFirstShown) {
  engine::Object* object = engine::Object::Create("Title");
  // Switched off before the components are added, so the frame below passes without the label
  // being shown and the placeholder has to survive it.
  object->SetActive(false);
  auto* label = object->AddComponent<engine::Text>();
  auto* match = object->AddComponent<MatchTextLanguage>();
  ASSERT_TRUE(match->SetProperty("m_nCode", 2));
  ASSERT_TRUE(match->SetProperty("m_sAddFrontText", "Lv."));
  label->text = "placeholder";
  Frames(1);
  EXPECT_EQ(label->text, "placeholder");  // not shown yet

  object->SetActive(true);
  Frames(1);
  // The front text is put before the text of code 2: "Lv." + "나".
  EXPECT_EQ(label->text, "Lv.나");

  LanguageManager::Set_LanguageCode(1);
  object->SetActive(false);
  object->SetActive(true);
  Frames(1);
  EXPECT_EQ(label->text, "Lv.나");  // a label already shown keeps its text
}

TEST_F(MatchTextLanguageTest, DropdownOptionsFollowTheirCodes) {
  // Chosen before the component's first frame, because that is when the options take their texts.
  LanguageManager::Set_LanguageCode(1);
  engine::Object* object = engine::Object::Create("Language");
  auto* dropdown = object->AddComponent<engine::Dropdown>();
  auto* caption = engine::Object::Create("Caption", object)->AddComponent<engine::Text>();
  dropdown->captionText = caption;
  dropdown->AddOptions({"one", "two", "three"});
  // The second option is selected so that the caption can be checked too: it has to change from
  // "two" to "B" along with its option.
  dropdown->SetValueWithoutNotify(1);
  auto* match = object->AddComponent<MatchTextLanguage_Dropdown>();
  // Codes pair with options by index: option 0 takes code 1, option 1 takes code 2, and option 2
  // has no code and keeps "three".
  ASSERT_TRUE(match->SetProperty("m_nArrCode", nlohmann::json::array({1, 2})));  // fewer codes than options
  Frames(1);
  ASSERT_EQ(dropdown->options.size(), 3u);
  EXPECT_EQ(dropdown->options[0].text, "A");
  EXPECT_EQ(dropdown->options[1].text, "B");
  EXPECT_EQ(dropdown->options[2].text, "three");
  EXPECT_EQ(caption->text, "B");
}

}  // namespace
