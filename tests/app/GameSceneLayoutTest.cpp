// The battle as the window shows it at 1280 x 720 and at 800 x 600: between waves and during a wave the
// band the units walk in along the ground line, and the castle on it, lie clear of every widget the
// window draws (the counters, the buttons, the mission slots, the hand, its piles and the ready countdown).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/DrawList.h"
#include "battle/GameSceneFixture.h"
#include "battle/MoveCamera.h"
#include "battle_systems/InGameMissionController.h"
#include "battle_systems/InGameMissionScreen.h"
#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kUnitHeight = 2;     // world units above the ground line the tallest walker's figure and bar reach
constexpr float kCastleHalfWidth = 1;
constexpr float kCastleHeight = 3.2f;

struct Resolution {
  int width, height;
};

std::string PathOf(const engine::Object* o) {
  std::string p = o->name();
  for (const engine::Object* q = o->parent(); q && q->parent(); q = q->parent()) p = q->name() + "/" + p;
  return p;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class GameSceneLayoutTest : public hgtest::GameSceneFixture, public testing::WithParamInterface<Resolution> {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    engine::Screen::SetSize(GetParam().width, GetParam().height);
  }
  void TearDown() override {
    engine::Screen::Reset();
    GameSceneFixture::TearDown();
  }

  /// A world box as the camera puts it on the screen, in pixels from the bottom left.
  static engine::Rect OnScreen(float left, float bottom, float right, float top) {
    engine::Camera* camera = engine::Camera::main();
    const engine::Vec3 a = camera->WorldToScreenPoint({left, bottom, 0});
    const engine::Vec3 b = camera->WorldToScreenPoint({right, top, 0});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
  }

  /// Every widget the window draws now that covers the walkers' band or the castle.
  std::vector<std::string> WidgetsOverTheField() {
    const float ground = engine::Object::Find("AntFolder")->position().y;
    engine::Camera* camera = engine::Camera::main();
    const float halfWidth = camera->orthographicSize * camera->aspect();
    const float x = camera->gameObject()->position().x;
    const engine::Rect band = OnScreen(x - halfWidth, ground, x + halfWidth, ground + kUnitHeight);
    const engine::Rect castle = OnScreen(-kCastleHalfWidth, ground, kCastleHalfWidth, ground + kCastleHeight);
    // The ground line itself is on the screen, with the walkers' heads below the top edge.
    EXPECT_GT(band.y, 0);
    EXPECT_LT(castle.y + castle.height, engine::Screen::height());
    engine::UI::RefreshLayout();
    app::DrawList list;
    list.Collect();
    std::vector<std::string> over;
    for (const app::UiItem& item : list.ui()) {
      const engine::Rect r = engine::RectTransform::Of(const_cast<engine::Object*>(item.object))->ScreenRect();
      if (r.width >= engine::Screen::width() && r.height >= engine::Screen::height()) continue;  // a layer, not a widget
      if (Overlap(r, band) || Overlap(r, castle)) over.push_back(PathOf(item.object));
    }
    return over;
  }
};

TEST_P(GameSceneLayoutTest, TheWalkersBandAndTheCastleAreClearOfEveryWidgetBetweenAndDuringWaves) {
  ChartManager::Instance().SetChart(
      "BattleMission", engine::ParseJson(hgtest::ReadFile(std::string(HG_SOURCE_DIR) + "/data/charts/BattleMission.json")).value);
  Open_Stage();
  // Every mission slot in use, as after a few waves.
  for (int i = 0; i < kMissionSlotCount; ++i) hub->m_missionController->Add_Mission(true);
  ASSERT_EQ(hub->m_missionController->Get_LiveMissions().size(), static_cast<size_t>(kMissionSlotCount));
  Frames(60, kSceneStep);  // the opening hand's dimming fades out
  EXPECT_EQ(WidgetsOverTheField(), std::vector<std::string>{}) << "between waves";
  ASSERT_TRUE(engine::UI::Click("BattleCanvas/Ready/StartWave"));
  Frames(60, kSceneStep);  // the camera zooms in to the wave
  ASSERT_FLOAT_EQ(engine::Camera::main()->orthographicSize, MoveCamera::kZoomInSize);
  EXPECT_EQ(WidgetsOverTheField(), std::vector<std::string>{}) << "during a wave";
}

INSTANTIATE_TEST_SUITE_P(Windows, GameSceneLayoutTest, testing::Values(Resolution{1280, 720}, Resolution{800, 600}),
                         [](const testing::TestParamInfo<Resolution>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
