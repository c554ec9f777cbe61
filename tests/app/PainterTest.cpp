// Translucent rectangles blended and images copied straight onto the offscreen image come out exactly as
// SDL's renderer draws them (every channel, alpha included), at fractional places, over the image's edges
// and under clips; what the painter cannot draw so is left to the renderer.
#include "app/Painter.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>

#include "app/FontLibrary.h"
#include "app/SdlSession.h"

namespace {

class PainterTest : public ::testing::Test {
 protected:
  struct Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<app::Painter> painter;
  };
  /// A 1280x720 image with every value in every channel somewhere, drawn on as the offscreen display
  /// is (a software renderer at a logical size of its own size).
  Canvas Open(bool direct) {
    Canvas c;
    c.surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<Uint32*>(c.surface->pixels);
    for (int y = 0; y < 720; ++y)
      for (int x = 0; x < 1280; ++x) {
        Uint32 a = (x * 7 + y) & 255, r = x & 255, g = (y * 3) & 255, b = (x ^ y) & 255;
        px[y * c.surface->pitch / 4 + x] = a << 24 | r << 16 | g << 8 | b;
      }
    c.renderer = SDL_CreateSoftwareRenderer(c.surface);
    SDL_RenderSetLogicalSize(c.renderer, 1280, 720);
    SDL_SetRenderDrawBlendMode(c.renderer, SDL_BLENDMODE_BLEND);
    c.painter = std::make_unique<app::Painter>(c.renderer, fonts, direct ? c.surface : nullptr);
    c.painter->BeginFrame();
    return c;
  }
  static void Close(Canvas& c) {
    c.painter.reset();
    SDL_DestroyRenderer(c.renderer);
    SDL_FreeSurface(c.surface);
  }
  /// Pixels that differ between the two images.
  static int Differences(const Canvas& a, const Canvas& b) {
    int n = 0;
    for (int y = 0; y < 720; ++y)
      for (int x = 0; x < 1280; ++x)
        n += static_cast<Uint32*>(a.surface->pixels)[y * a.surface->pitch / 4 + x] !=
             static_cast<Uint32*>(b.surface->pixels)[y * b.surface->pitch / 4 + x];
    return n;
  }
  app::SdlSession sdl{false};
  app::FontLibrary fonts;
};

TEST_F(PainterTest, DirectBlendsMatchTheRenderersPixelForPixel) {
  std::function<void(app::Painter&)> scenes[] = {
      [](app::Painter& p) {  // every alpha over a band of the image
        for (int a = 1; a < 255; ++a)
          p.FillRect({float(a % 64) * 20, float(a / 64) * 180, 20, 180}, {0.2f, 0.6f, 1.0f, a / 255.0f});
      },
      [](app::Painter& p) {  // colours, fractional places, over the edges, small ones left to the renderer
        for (int i = 0; i < 60; ++i)
          p.FillRect({-30.4f + i * 23.7f, -15.6f + (i % 9) * 83.3f, 17.5f + i * 1.3f, 31.2f + (i % 4) * 9.9f},
                     {float(i % 3) / 2, float(i % 5) / 4, float(i % 7) / 6, 0.1f + 0.013f * i});
        p.FillRect({1200, 650, 200, 200}, {1, 1, 0, 0.5f});
        p.FillRect({5, 5, 10, 10}, {1, 1, 1, 0.5f});
        p.FrameRect({300, 300, 300, 200}, {1, 0, 0, 0.6f}, 2);
      },
      [](app::Painter& p) {  // nested clips, an empty one, and a fill between them
        p.PushClip({100.5f, 100.5f, 400, 300});
        p.FillRect({0, 0, 1280, 720}, {0, 1, 0, 0.4f});
        p.PushClip({300, 250, 600, 400});
        p.FillRect({0, 0, 1280, 720}, {1, 0, 1, 0.7f});
        p.PopClip();
        p.PushClip({800, 800, 10, 10});
        p.FillRect({0, 0, 1280, 720}, {1, 1, 1, 0.9f});
        p.PopClip();
        p.PopClip();
        p.FillRect({900, 100, 100, 100}, {0, 0, 0, 0.3f});
        p.FillRect({0, 600, 1280, 120}, {0.5f, 0.5f, 0.5f, 1});  // opaque, in between
        p.FillRect({50, 580, 500, 100}, {0.9f, 0.1f, 0.1f, 0.35f});
      },
  };
  for (size_t i = 0; i < std::size(scenes); ++i) {
    Canvas direct = Open(true), reference = Open(false);
    scenes[i](*direct.painter);
    scenes[i](*reference.painter);
    SDL_RenderFlush(reference.renderer);
    EXPECT_GT(direct.painter->directFills(), 0) << "scene " << i;
    EXPECT_EQ(reference.painter->directFills(), 0) << "scene " << i;
    EXPECT_EQ(Differences(direct, reference), 0) << "scene " << i;
    Close(direct);
    Close(reference);
  }
}

TEST_F(PainterTest, ImagesCopiedDirectlyMatchTheRenderersPixelForPixel) {
  // An image with every alpha (transparent and opaque ones too) over varied colours.
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 67, 41, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < image->h; ++y)
    for (int x = 0; x < image->w; ++x) {
      Uint32 a = (x * 41 + y) % 256, r = (x * 13) & 255, g = (y * 29) & 255, b = (x * y) & 255;
      static_cast<Uint32*>(image->pixels)[y * image->pitch / 4 + x] = a << 24 | r << 16 | g << 8 | b;
    }
  auto scene = [&](app::Painter& p, SDL_Renderer* renderer) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, image);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const engine::Color tints[] = {engine::Color::White(), {1, 0.8f, 0.2f, 1}, {1, 1, 1, 0.5f}, {0, 0, 0, 1},
                                   {0.3f, 0.6f, 0.9f, 0.7f}, {1, 1, 1, 0.01f}, {0.5f, 1, 0, 0.999f}};
    for (int i = 0; i < 42; ++i)
      p.DrawCopy(texture, image, {-40.0f + i * 33.0f, -20.0f + (i % 9) * 85.0f}, tints[i % std::size(tints)]);
    p.DrawCopy(texture, image, {1250, 700}, engine::Color::White());
    p.DrawCopy(texture, image, {300.7f, 400.2f}, engine::Color::White());  // placed at the pixel below
    p.DrawCopy(texture, image, {600, 500}, {1, 1, 1, 0});                  // nothing
    p.PushClip({610.5f, 200, 30, 300});
    p.DrawCopy(texture, image, {590, 220}, engine::Color::White());
    p.PopClip();
    p.DrawText("개미 Ants 100", {700, 300}, 24, engine::Color::White(), 0, 2, {0, 0, 0, 1});
    p.DrawText("Gold", {700, 340}, 24, {1, 0.84f, 0, 1});
    SDL_RenderFlush(renderer);
    SDL_DestroyTexture(texture);
  };
  Canvas direct = Open(true), reference = Open(false);
  scene(*direct.painter, direct.renderer);
  scene(*reference.painter, reference.renderer);
  EXPECT_GT(direct.painter->directCopies(), 42);
  EXPECT_EQ(reference.painter->directCopies(), 0);
  EXPECT_EQ(Differences(direct, reference), 0);
  Close(direct);
  Close(reference);
  SDL_FreeSurface(image);
}

TEST_F(PainterTest, ScaledOrOtherLayoutsAreLeftToTheRenderer) {
  // Drawn at a logical size other than the image's, the renderer scales: the painter leaves it to it.
  SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(big);
  SDL_RenderSetLogicalSize(r, 1280, 720);
  {
    app::Painter p(r, fonts, big);
    p.FillRect({10, 10, 100, 100}, {1, 0, 0, 0.5f});
    p.DrawText("Ants", {10, 10}, 24, engine::Color::White());
    EXPECT_EQ(p.directFills(), 0);
    EXPECT_EQ(p.directCopies(), 0);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(big);
  // A layout other than ARGB8888 is not blended by hand.
  SDL_Surface* abgr = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ABGR8888);
  r = SDL_CreateSoftwareRenderer(abgr);
  {
    app::Painter p(r, fonts, abgr);
    p.FillRect({10, 10, 100, 100}, {1, 0, 0, 0.5f});
    EXPECT_EQ(p.directFills(), 0);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(abgr);
}

}  // namespace
