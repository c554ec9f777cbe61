// The window's textures after the game lets go of what a scene used: a texture that nothing draws any
// more is freed (decoded again if it comes back), and one still on the screen is kept as it is.
#include "app/TextureCache.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <map>

#include "app/Display.h"
#include "app/Options.h"
#include "app/Presenter.h"
#include "app/SdlSession.h"
#include "app/WindowRunner.h"
#include "core/services/AssetBundleManager.h"
#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "support/EngineTest.h"

namespace {

/// A 4x4 PNG, encoded by SDL_image into memory.
std::shared_ptr<const std::vector<uint8_t>> SmallPng() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 230, 20, 20, 255));
  std::vector<uint8_t> out(4096);
  SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
  IMG_SavePNG_RW(s, rw, 0);
  out.resize(static_cast<size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return std::make_shared<const std::vector<uint8_t>>(std::move(out));
}

class TextureReleaseTest : public hgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    app::TextureCache::SetImageSource([this, png = SmallPng()](const std::string& name) {
      ++decoded[name];
      return png;
    });
  }
  void TearDown() override {
    app::TextureCache::SetImageSource(nullptr);
    EngineTest::TearDown();
  }
  static engine::Object* Icon(const char* sprite) {
    engine::Object* canvas = engine::Object::Find("Canvas");
    if (!canvas) canvas = engine::UI::CreateCanvas("Canvas");
    engine::Object* o = engine::UI::CreateObject(sprite, canvas);
    engine::RectTransform::Of(o)->Place({0, 0}, {0, 0}, {100, 100}, {50, 50});
    o->AddComponent<engine::Image>()->sprite = sprite;
    return o;
  }
  static void Scenery() {
    engine::Object* cam = engine::Object::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    // Far off the screen: the world drawer still asks for its texture before it culls it.
    engine::Object* unit = engine::Object::Create("Unit");
    unit->localPosition = {100, 0, 0};
    unit->AddComponent<engine::SpriteRenderer>()->sprite = "World";
  }
  std::map<std::string, int> decoded;
};

TEST_F(TextureReleaseTest, AReleaseFreesWhatTheNextFrameDoesNotDrawAndKeepsWhatItDraws) {
  app::SdlSession sdl{false};
  std::string error;
  auto display = app::Display::OpenOffscreen(1280, 720, error);
  ASSERT_TRUE(display) << error;
  app::Presenter presenter(*display);
  Scenery();
  Icon("Kept");
  engine::Object* gone = Icon("Gone");
  engine::Object* hidden = Icon("Hidden");
  presenter.DrawFrame();
  EXPECT_EQ(decoded, (std::map<std::string, int>{{"Gone", 1}, {"Hidden", 1}, {"Kept", 1}, {"World", 1}}));

  // Without a release a sprite that leaves and comes back finds its texture still there.
  engine::Object::DestroyImmediate(gone);
  presenter.DrawFrame();
  gone = Icon("Gone");
  presenter.DrawFrame();
  EXPECT_EQ(decoded["Gone"], 1);

  engine::Object::DestroyImmediate(gone);
  hidden->SetActive(false);
  app::TextureCache::ReleaseUnused();
  presenter.DrawFrame();  // the frame after the release: what it does not draw is freed
  Icon("Gone");
  hidden->SetActive(true);
  presenter.DrawFrame();
  presenter.DrawFrame();
  EXPECT_EQ(decoded, (std::map<std::string, int>{{"Gone", 2}, {"Hidden", 2}, {"Kept", 1}, {"World", 1}}));
}

// The step of the loading scene reaches the window: a release of the game's assets frees the textures
// of the scene that is gone at the window's next frame.
class ReleasingScene : public engine::Behaviour {
 public:
  void Update() override {
    ++frame_;
    if (frame_ == 2) engine::Object::DestroyImmediate(engine::Object::Find("Canvas/Gone"));
    if (frame_ == 3) AssetBundleManager::Instance().UnloadUnusedAssets();
    if (frame_ == 4) {
      engine::Object* o = engine::UI::CreateObject("Gone", engine::Object::Find("Canvas"));
      engine::RectTransform::Of(o)->Place({0, 0}, {0, 0}, {300, 100}, {50, 50});
      o->AddComponent<engine::Image>()->sprite = "Gone";
    }
  }

 private:
  int frame_ = 0;
};

TEST_F(TextureReleaseTest, TheGamesReleaseReachesTheWindowsTextures) {
  engine::SceneManager::Register("ReleaseScene", [] {
    Scenery();
    Icon("Kept");
    Icon("Gone");
    engine::Object::Create("Script")->AddComponent<ReleasingScene>();
  });
  app::ParseResult parsed = app::ParseOptions({"--frames", "6", "--scene", "ReleaseScene"});
  ASSERT_TRUE(parsed.ok);
  ASSERT_EQ(app::RunWindow(parsed.options, true), 0);
  EXPECT_EQ(decoded, (std::map<std::string, int>{{"Gone", 2}, {"Kept", 1}, {"World", 1}}));
}

}  // namespace
