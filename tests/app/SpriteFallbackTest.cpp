// Frames of the lobby and of a battle drawn with the shipped package: every sprite they show has its
// picture, so the presenter draws no labelled box in place of one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Display.h"
#include "app/PackageTextures.h"
#include "app/Presenter.h"
#include "app/SdlSession.h"
#include "battle/GameScene.h"
#include "battle/GameSceneFixture.h"
#include "core/player/Player.h"
#include "engine/SceneManager.h"
#include "lobby/LobbySceneFixture.h"
#include "support/EngineTest.h"
#include "support/Files.h"

namespace {

/// Draws frames offscreen from the package the test opened.
struct Screen {
  Screen() {
    std::string error;
    display = app::Display::OpenOffscreen(1280, 720, error);
    EXPECT_TRUE(display) << error;
    if (display) presenter = std::make_unique<app::Presenter>(*display);
    app::PackageTextures::UseAsSource();
  }
  /// The labelled boxes one frame draws.
  int Fallbacks() {
    package.Follow();
    presenter->DrawFrame();
    return presenter->fallbacks();
  }
  app::SdlSession sdl{false};
  std::unique_ptr<app::Display> display;
  std::unique_ptr<app::Presenter> presenter;
  app::PackageTextures package;
};

class LobbyFallbackTest : public hgtest::LobbySceneTest {};

TEST_F(LobbyFallbackTest, TheLobbyAndItsOptionsDrawEverySpriteFromItsPicture) {
  Screen screen;
  ASSERT_TRUE(screen.presenter);
  OpenLobby();
  EXPECT_EQ(screen.Fallbacks(), 0);
  Click("LobbyCanvas/OptionButton");
  EXPECT_EQ(screen.Fallbacks(), 0);
}

// The shipped battle scene with the test fixture's commander, past the first battle's tutorial.
using BattleFallbackTest = hgtest::GameSceneFixture;

TEST_F(BattleFallbackTest, TheBattleWithItsCommanderChoiceAndHandDrawsEverySpriteFromItsPicture) {
  Screen screen;
  ASSERT_TRUE(screen.presenter);
  Player::Instance().Set_Tutorial_Level(1);
  engine::SceneManager::Register("FallbackBattle", [] { GameScene::BuildScene(); });
  engine::SceneManager::LoadSceneImmediate("FallbackBattle");
  for (int frame = 0; frame < 20; ++frame) {
    Frames(1);
    EXPECT_EQ(screen.Fallbacks(), 0) << "frame " << frame;
  }
}

}  // namespace
