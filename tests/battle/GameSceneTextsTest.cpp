// The battle in Korean: every label of its screens, shown or waiting hidden, reads no English word.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/GameSceneFixture.h"
#include "core/data/LanguageManager.h"
#include "engine/ui/UI.h"
#include "support/PlayerTexts.h"
#include "support/ShippedTexts.h"

namespace hgtest {
namespace {

class GameSceneTextsTest : public GameSceneFixture {};

TEST_F(GameSceneTextsTest, InKoreanNoLabelOfTheBattleReadsAnEnglishWord) {
  UseShippedTexts();
  LanguageManager::Set_LanguageCode(0);
  Open_Stage(0, 1);
  auto check = [](const char* when) {
    size_t labels = 0;
    for (const auto& [path, text] : AllLabels()) {
      ++labels;
      EXPECT_EQ(LatinWords(text), std::vector<std::string>{}) << when << ": " << path << " reads \"" << text << "\"";
    }
    EXPECT_GT(labels, 200u) << when;
  };
  check("before the first wave");
  ASSERT_TRUE(engine::UI::Click("BattleCanvas/Ready/StartWave"));
  Frames(30, kSceneStep);
  check("during the wave");
}

}  // namespace
}  // namespace hgtest
