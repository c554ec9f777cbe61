// Every battle panel a player opens, at 1280 x 720 and at 800 x 600, owns its area of the window: the
// relics, the synergies, the scroll list, the store, the replacement, the options with their surrender
// dialog, and the result over the live battle. A grid of taps over the panel through the window's hit
// test lands on the panel only, nothing else is drawn over it, and none of it runs past the window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/GameSceneFixture.h"
#include "battle/ReplaceController.h"
#include "engine/Screen.h"
#include "support/PanelCover.h"

namespace {

struct Resolution {
  int width, height;
};

struct Panel {
  const char* name;
  bool afterWave;                  // shown once a wave is over with ants on the field
  std::vector<const char*> taps;   // the buttons a player taps to open it, in turn
  std::vector<const char*> parts;  // the panel and what belongs to it
};

const Panel kPanels[] = {
    {"Relics", false, {"AidButtonCanvas/RelicBtn"}, {"RelicCanvas/RelicPanel"}},
    {"Synergies", false, {"AidButtonCanvas/SynergyBtn"}, {"SynergyCanvas/SynergyPanel"}},
    {"Scrolls", false, {"AidButtonCanvas/ScrollBtn"}, {"ScrollCanvas/ScrollInfoPanel"}},
    {"Store", false, {"AidButtonCanvas/StoreBtn"}, {"StoreCanvas/StorePanel"}},
    {"Replace", true, {"AidButtonCanvas/ReplaceBtn"}, {"ReplaceCanvas/ReplacePanel"}},
    {"Options", false, {"AidButtonCanvas/OptionBtn"}, {"OptionCanvas/OptionPanel"}},
    {"Surrender",
     false,
     {"AidButtonCanvas/OptionBtn", "OptionCanvas/OptionPanel/Box/SurrenderBtn"},
     {"OptionCanvas/OptionPanel/SurrenderPanel"}},
    {"Result", false, {}, {"GameOverCanvas/DimPanel", "GameOverCanvas"}},
};

class BattlePanelCoverTest : public hgtest::GameSceneFixture,
                             public testing::WithParamInterface<std::tuple<Resolution, Panel>> {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    engine::Screen::SetSize(std::get<0>(GetParam()).width, std::get<0>(GetParam()).height);
  }
  void TearDown() override {
    engine::Screen::Reset();
    GameSceneFixture::TearDown();
  }
};

TEST_P(BattlePanelCoverTest, TheOpenPanelTakesEveryTapOverItAndIsDrawnAboveTheRest) {
  const Panel& panel = std::get<1>(GetParam());
  Open_Stage();
  Frames(60, kSceneStep);  // the opening hand's dimming fades out
  if (panel.afterWave) {
    Summon("LeftSpawnBtn");
    hub->m_replaceController->Enable_Replacement(true);  // as the end of a wave does
  }
  for (const char* tap : panel.taps) {
    ASSERT_TRUE(engine::UI::Click(tap)) << tap;
    Frames(30, kSceneStep);  // the panel fades in
  }
  if (panel.taps.empty()) {  // the result comes when the battle ends
    hub->GameOver(true, false);
    ASSERT_TRUE(RunUntil([] { return engine::Object::Find("GameOverCanvas/ResultPanel") != nullptr; }));
    Frames(60, kSceneStep);
  }
  std::vector<const engine::Object*> parts;
  for (const char* path : panel.parts) {
    parts.push_back(engine::Object::Find(path));
    ASSERT_NE(parts.back(), nullptr) << path << " is not open";
  }
  // Each panel holds the battle still under it: its area is the whole window.
  const engine::Rect window{0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
  const hgtest::PanelCover cover = hgtest::CoverOf(parts, window);
  EXPECT_EQ(cover.tapsTakenOutside, std::set<std::string>{});
  EXPECT_EQ(cover.drawnOver, std::set<std::string>{});
  EXPECT_EQ(cover.cutOff, std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Windows, BattlePanelCoverTest,
                         testing::Combine(testing::Values(Resolution{1280, 720}, Resolution{800, 600}),
                                          testing::ValuesIn(kPanels)),
                         [](const testing::TestParamInfo<std::tuple<Resolution, Panel>>& info) {
                           const Resolution r = std::get<0>(info.param);
                           return std::string(std::get<1>(info.param).name) + "_" + std::to_string(r.width) + "x" +
                                  std::to_string(r.height);
                         });

}  // namespace
