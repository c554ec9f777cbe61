// Labels written in scene files: a label names a text-table code, which the loader reads in the current
// language, and no shipped scene writes a word of its own.
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/data/LanguageManager.h"
#include "core/services/ServiceBehaviours.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/Files.h"
#include "support/PlayerTexts.h"
#include "support/ShippedTexts.h"

namespace hgtest {
namespace {

// Builds labels through the same template parser and behaviour names that scene files use, with
// the shipped text table in place of a fixture.
class SceneLabelsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterServiceBehaviours();
    UseShippedTexts();
  }

  // Wraps the given properties in a template of one object with one Text, then instantiates it.
  // The argument must be a complete JSON object, braces included. The result is null when the
  // template does not parse or does not instantiate, so a test that passes odd properties should
  // check it first.
  static engine::Text* Label(const char* properties) {
    auto tpl = engine::ObjectTemplate::Parse(
        std::string(R"({"name": "Label", "behaviours": [{"type": "Text", "properties": )") + properties + "}]}");
    engine::Object* o = tpl ? tpl->Instantiate() : nullptr;
    return o ? o->GetComponent<engine::Text>() : nullptr;
  }
};

TEST_F(SceneLabelsTest, ATextCodeReadsItsRowInTheLanguageOfTheLoad) {
  LanguageManager::Set_LanguageCode(0);
  engine::Text* korean = Label(R"({"textCode": 155, "fontSize": 30})");
  ASSERT_NE(korean, nullptr);
  EXPECT_EQ(korean->text, "전투");
  EXPECT_EQ(korean->textCode, 155);
  EXPECT_EQ(korean->fontSize, 30);

  // The language counts at the moment a label is made: the same code 155 now gives "Battle", while
  // the label made under language 0 is left alone.
  LanguageManager::Set_LanguageCode(1);
  EXPECT_EQ(Label(R"({"textCode": 155})")->text, "Battle");
  EXPECT_EQ(korean->text, "전투");  // a label already made keeps its text, as every localised label does
  EXPECT_EQ(Label(R"({"textCode": 99999})")->text, "#99999");  // a code the table lacks shows itself

  // The table is a static member shared by all labels, so it is kept here and put back at the end;
  // otherwise later tests would read "#155" style texts.
  const auto table = engine::Text::textTable;
  engine::Text::textTable = nullptr;
  EXPECT_EQ(Label(R"({"textCode": 155})")->text, "#155");  // no table installed
  engine::Text::textTable = table;
}

/// Each scene file's labels and dropdowns that carry words of their own, and the codes they name.
struct SceneWords {
  // Ready-made failure messages, each with the path of the object and the words found there.
  std::vector<std::string> literals;
  // Object path and code, one entry for each use, so a code named by two labels is checked and
  // reported for both.
  std::vector<std::pair<std::string, int>> codes;
};

// Walks the object tree depth first and appends to out. The path grows with each level, as in
// "File.json/Root/Title", and an object without a name shows as "?".
void Collect(const nlohmann::json& node, const std::string& where, SceneWords& out) {
  const std::string path = where + "/" + node.value("name", std::string("?"));
  // Found in a pass of its own, because the Dropdown may stand before the component with the codes
  // in the behaviour list, and its options are judged by this flag.
  bool dropdownCodes = false;
  if (node.contains("behaviours"))
    for (const auto& b : node["behaviours"])
      if (b.value("type", "") == "MatchTextLanguage_Dropdown") dropdownCodes = true;
  if (node.contains("behaviours"))
    for (const auto& b : node["behaviours"]) {
      const nlohmann::json props = b.value("properties", nlohmann::json::object());
      const std::string type = b.value("type", "");
      if (type == "Text" && props.contains("text") && props["text"].is_string()) {
        const std::string text = props["text"];
        // Marks such as "0 / 0" have no wording and pass. Words are reported even when a
        // MatchTextLanguage on the same object names a code; the exemption by codes is for
        // dropdown options alone.
        if (!Wording(text).empty()) out.literals.push_back(path + ": \"" + text + "\"");
      }
      if (type == "Text" && props.contains("textCode")) out.codes.emplace_back(path, props["textCode"].get<int>());
      if (type == "MatchTextLanguage" && props.contains("m_nCode"))
        out.codes.emplace_back(path, props["m_nCode"].get<int>());
      if (type == "MatchTextLanguage_Dropdown" && props.contains("m_nArrCode"))
        for (int code : props["m_nArrCode"]) out.codes.emplace_back(path, code);
      if (type == "Dropdown" && props.contains("options") && !dropdownCodes)
        for (const auto& option : props["options"])
          if (!Wording(option.get<std::string>()).empty())
            out.literals.push_back(path + ": option \"" + option.get<std::string>() + "\"");
    }
  if (node.contains("children"))
    for (const auto& c : node["children"]) Collect(c, path, out);
}

TEST_F(SceneLabelsTest, ShippedScenesWriteNoWordOfTheirOwnAndEveryCodeTheyNameIsInBothLanguages) {
  // Code to its Korean and English text. The file writes codes as strings, hence the stoi; should
  // a code appear twice, the later row wins.
  std::map<int, std::pair<std::string, std::string>> table;
  for (const auto& row : engine::ParseJson(ReadFile(std::string(HG_SOURCE_DIR) + "/data/LanguagePack.json")).value)
    table[std::stoi(row["Code"].get<std::string>())] = {row["Kor"], row["Eng"]};
  int files = 0;
  size_t codes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(HG_SOURCE_DIR) + "/data/assets/GameObject")) {
    if (entry.path().extension() != ".json") continue;
    ++files;
    const nlohmann::json scene = engine::ParseJson(ReadFile(entry.path().string())).value;
    SceneWords words;
    const std::string file = entry.path().filename().string();
    // A file holds either a list of root objects under "objects" or is itself a single object, and
    // both forms go through the same walk.
    if (scene.contains("objects"))
      for (const auto& root : scene["objects"]) Collect(root, file, words);
    else
      Collect(scene, file, words);
    // These failures do not end the test, so one run lists the offending labels of all files.
    for (const std::string& literal : words.literals) ADD_FAILURE() << "a literal word in " << literal;
    for (const auto& [path, code] : words.codes) {
      auto row = table.find(code);
      // A row with an empty text in either language counts as lacking, the same as no row at all.
      EXPECT_TRUE(row != table.end() && !row->second.first.empty() && !row->second.second.empty())
          << path << " names text code " << code << ", which the text table lacks";
    }
    codes += words.codes.size();
  }
  // Lower bounds that keep the test from passing on nothing: with a moved folder or a renamed
  // property the loops above would find no label and report no failure.
  EXPECT_GT(files, 100);
  EXPECT_GT(codes, 100u);
}

// Pins down the two helpers the scene check rests on. The border is narrow: "Lv.0" is a mark but
// "Lv" a word, "x2" a mark but "x" a word, and "X" passes where "E" does not.
TEST_F(SceneLabelsTest, OnlyMarksThatAreNoWordsPassWithoutTheTable) {
  for (const char* mark : {"", "0", "0 / 0", "00 : 00", "+10", "-", "...", "???", "Lv.0", "[Lv.12]", "x2", "x1.5",
                           "X", "i", "V", "II", "▼", "₩ 1,200", "0%"})
    EXPECT_TRUE(Wording(mark).empty()) << mark;
  for (const char* word : {"OK", "Battle", "WAVE 1 / 3", "E", "Lv", "x", "전투", "Grade 0", "CRITICAL\n12"})
    EXPECT_FALSE(Wording(word).empty()) << word;
  // Korean words and digits do not count here, and neither does "x2", so only WAVE is left of the
  // second text.
  EXPECT_TRUE(LatinWords("웨이브 1 / 3").empty());
  EXPECT_EQ(LatinWords("전투 WAVE x2"), std::vector<std::string>{"WAVE"});
}

}  // namespace
}  // namespace hgtest
