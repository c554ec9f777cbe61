// Translucent rectangles blended straight on the offscreen image come out exactly as SDL's renderer draws
// them (every channel, alpha included), at fractional places, over the image's edges and under clips.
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

TEST_F(PainterTest, ScaledOrOtherLayoutsAreLeftToTheRenderer) {
  // Drawn at a logical size other than the image's, the renderer scales: the painter leaves it to it.
  SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(big);
  SDL_RenderSetLogicalSize(r, 1280, 720);
  {
    app::Painter p(r, fonts, big);
    p.FillRect({10, 10, 100, 100}, {1, 0, 0, 0.5f});
    EXPECT_EQ(p.directFills(), 0);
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
