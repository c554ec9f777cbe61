// The written-out blends against SDL's own blit, over every alpha and every target value in a channel:
// solid colours, images by their own alpha, and images tinted in colour and alpha.
#include "app/PixelBlend.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <utility>

namespace {

constexpr int kSide = 256;

// Row y has alpha y; column x has the value x in every channel of the target, and the target's alpha
// runs the other way.
SDL_Surface* Target() {
  SDL_Surface* t = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      static_cast<Uint32*>(t->pixels)[y * t->pitch / 4 + x] = Uint32(255 - x) << 24 | Uint32(x) << 16 | Uint32(x ^ 0x5a) << 8 | Uint32(x);
  return t;
}

Uint32 At(const SDL_Surface* s, int x, int y) { return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]; }

std::string FirstDifference(const SDL_Surface* got, const SDL_Surface* want) {
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      if (At(got, x, y) != At(want, x, y)) {
        char text[96];
        std::snprintf(text, sizeof text, "at alpha %d, target %d: %08x, SDL %08x", y, x, At(got, x, y), At(want, x, y));
        return text;
      }
  return "";
}

TEST(PixelBlendTest, SolidColoursBlendAsSdlBlitsThem) {
  for (Uint32 rgb : {0x000000u, 0xffffffu, 0x3366ccu, 0xfe0180u}) {
    SDL_Surface* ours = Target();
    SDL_Surface* sdl = Target();
    SDL_Surface* row = SDL_CreateRGBSurfaceWithFormat(0, kSide, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetSurfaceBlendMode(row, SDL_BLENDMODE_BLEND);
    for (int a = 1; a < 255; ++a) {
      Uint32 argb = Uint32(a) << 24 | rgb;
      SDL_FillRect(row, nullptr, argb);
      SDL_Rect at{0, a, kSide, 1};
      SDL_BlitSurface(row, nullptr, sdl, &at);
      Uint32 add = ((255u * a) >> 8) << 24 | (((rgb >> 16) & 0xff) * a >> 8) << 16 | (((rgb >> 8) & 0xff) * a >> 8) << 8 |
                   ((rgb & 0xff) * a >> 8);
      uint8_t lanes[4];
      std::memcpy(lanes, &add, 4);
      app::BlendSolidRow(static_cast<uint8_t*>(ours->pixels) + a * ours->pitch, kSide, 255 - a, lanes);
    }
    EXPECT_EQ(FirstDifference(ours, sdl), "") << std::hex << rgb;
    SDL_FreeSurface(row);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(sdl);
  }
}

TEST(PixelBlendTest, ImagesBlendAndTintAsSdlBlitsThem) {
  struct Tint {
    Uint8 r, g, b, a;
  } tints[] = {{255, 255, 255, 255}, {255, 215, 0, 255}, {0, 0, 0, 255}, {255, 255, 255, 128}, {30, 160, 250, 3}, {255, 255, 255, 0}};
  for (const Tint& tint : tints) {
    for (Uint32 rgb : {0xffffffu, 0x000000u, 0x80c040u, 0x01fe7fu}) {
      SDL_Surface* ours = Target();
      SDL_Surface* sdl = Target();
      // A source whose row y has alpha y, so each pixel meets one target value with one alpha.
      SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
      for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) static_cast<Uint32*>(image->pixels)[y * image->pitch / 4 + x] = Uint32(y) << 24 | rgb;
      SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_BLEND);
      SDL_SetSurfaceColorMod(image, tint.r, tint.g, tint.b);
      SDL_SetSurfaceAlphaMod(image, tint.a);
      SDL_BlitSurface(image, nullptr, sdl, nullptr);
      bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
      const uint32_t lanes[4] = {tint.b, tint.g, tint.r, tint.a};
      for (int y = 0; y < kSide; ++y) {
        auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(ours->pixels) + y * ours->pitch);
        const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(image->pixels) + y * image->pitch);
        // In two parts of odd lengths, so the pixels past the last group of four are blended too.
        for (auto [start, n] : {std::pair{0, kSide - 3}, std::pair{kSide - 3, 3}}) {
          if (tinted) app::TintPixelsRow(to + start, from + start, n, lanes);
          else app::BlendPixelsRow(to + start, from + start, n);
        }
      }
      EXPECT_EQ(FirstDifference(ours, sdl), "") << "tint " << int(tint.r) << "," << int(tint.g) << "," << int(tint.b)
                                                << "," << int(tint.a) << " colour " << std::hex << rgb;
      SDL_FreeSurface(image);
      SDL_FreeSurface(ours);
      SDL_FreeSurface(sdl);
    }
  }
}

}  // namespace
