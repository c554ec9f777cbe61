// The first battle's tutorial drawn offscreen: the bot plays it through the window's input path up to a
// step, and the frame shows the screen dimmed with the raised control drawn bright above the dimming.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "app/BattleBot.h"
#include "app/BotFinger.h"
#include "app/Options.h"
#include "app/WindowRunner.h"
#include "battle/GameScene.h"
#include "battle/InGameTutorialController.h"
#include "core/data/ChartManager.h"
#include "core/player/Player.h"
#include "core/player/SceneMoveDataManager.h"
#include "core/services/ServiceBehaviours.h"
#include "engine/Behaviour.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "physics/PhysicsBehaviours.h"
#include "support/AssetPackageFixture.h"
#include "support/EngineTest.h"
#include "support/Files.h"

namespace {

int g_stopStep = 0;

// Plays the tutorial with the bot through the window's input path until the stop step's messages are
// read, then keeps its hands still.
class TutorialDirector : public engine::Behaviour {
 protected:
  void Update() override {
    finger_.BeginFrame();
    InGameTutorialController* tutorial = InGameTutorialController::Instance();
    if (!tutorial) return;
    if (tutorial->Get_Tutorial_Index() == g_stopStep && !tutorial->Get_IsShowingMessage()) return;
    if (finger_.Looks()) finger_.Looked(bot_.Look(finger_));
  }

 private:
  app::BotFinger finger_;
  app::BattleBot bot_;
};

void BuildTutorialShot() {
  GameScene::BuildScene();
  engine::Object::Create("TutorialDirector")->AddComponent<TutorialDirector>();
}

class TutorialScreenshotTest : public hgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterServiceBehaviours();
    physics::RegisterBehaviours();
    RegisterBattleScenes();
    folders_ = std::make_unique<hgtest::TempFolders>();
    hgtest::UseShippedPackage(*folders_, {"Stage_0_Info", "Stage_Info", "Ant_Info", "Enemy_Info", "Boss_Info", "Commander_0", "Tutorial"});
    Commander owned;
    owned.Init(0, 0, 0, 0, std::nullopt, {});
    Player::Instance().Add_Commander(owned);
    Player::Instance().Set_Tutorial_Level(0);
    SceneMoveDataManager::Set_GameMode(GameManager::eGameMode::E_STAGE);
    SceneMoveDataManager::Set_Stage(0, 0);
  }
  void TearDown() override {
    EngineTest::TearDown();
    folders_.reset();
  }
  std::unique_ptr<hgtest::TempFolders> folders_;
};

TEST_F(TutorialScreenshotTest, TheRaisedHandShowsBrightOverTheDimmedBattle) {
  g_stopStep = 5;
  engine::SceneManager::Register("TutorialShot", BuildTutorialShot);
  const std::string file = testing::TempDir() + "/tutorial_" + std::to_string(getpid()) + ".png";
  app::ParseResult parsed = app::ParseOptions({"--screenshot", file, "--frames", "3000", "--scene", "TutorialShot"});
  ASSERT_TRUE(parsed.ok);
  ASSERT_EQ(app::RunWindow(parsed.options, true), 0);

  SDL_Surface* raw = IMG_Load(file.c_str());
  ASSERT_NE(raw, nullptr) << IMG_GetError();
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  ASSERT_EQ(shot->w, 1280);
  auto brightness = [&](int x, int y) {  // y from the top
    Uint8 r, g, b, a;
    SDL_GetRGBA(static_cast<Uint32*>(shot->pixels)[y * shot->pitch / 4 + x], shot->format, &r, &g, &b, &a);
    return std::max({r, g, b});
  };
  auto count = [&](int x0, int y0, int x1, int y1, auto test) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += test(brightness(x, y)) ? 1 : 0;
    return n;
  };
  // The hand's cards (pale faces along the bottom) stand bright; the sky and the counters above are dimmed
  // to under a quarter of their light.
  EXPECT_GT(count(200, 560, 1080, 700, [](int v) { return v > 180; }), 8000) << "the raised hand is dimmed";
  EXPECT_EQ(count(0, 120, 1280, 160, [](int v) { return v > 70; }), 0) << "the sky is not dimmed";
  EXPECT_EQ(count(110, 36, 700, 88, [](int v) { return v > 70; }), 0) << "the counters are not dimmed";
  SDL_FreeSurface(shot);
  if (!getenv("HG_KEEP_SHOT")) std::remove(file.c_str());
  else std::printf("shot %s\n", file.c_str());
}

}  // namespace
