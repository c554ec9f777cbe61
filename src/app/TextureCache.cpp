/*
 * Decodes sprite images on demand into SDL textures and keeps them by name, along with scaled
 * copies for software rendering. The image source and two counters are shared by the whole
 * program. Invalidating or asking for a release just raises a counter; each cache compares it with
 * the value it last saw and does the freeing itself, at its next lookup or frame end. Lookups
 * stamp entries with the current frame, so a frame must be ended after all its lookups.
 */
#include "app/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/Log.h"

namespace app {

namespace {
TextureCache::ImageSource& Source() {
  // Allocated once and not deleted, so the source can still be called while other static objects
  // are being destroyed at exit.
  static TextureCache::ImageSource* source = new TextureCache::ImageSource;
  return *source;
}
uint64_t& Generation() {
  static uint64_t generation = 0;
  return generation;
}
uint64_t& Releases() {
  static uint64_t releases = 0;
  return releases;
}
}  // namespace

void TextureCache::SetImageSource(ImageSource source) {
  Source() = std::move(source);
  // Raised after the new source is in place, so names remembered as missing are asked for again
  // too.
  Invalidate();
}

bool TextureCache::HasImageSource() { return static_cast<bool>(Source()); }

void TextureCache::Invalidate() { ++Generation(); }

void TextureCache::ReleaseUnused() { ++Releases(); }

// Starting from the current count keeps releases asked for earlier from applying to this cache.
TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer), released_(Releases()) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

TextureCache::~TextureCache() { Clear(); }

// The pointers are not reset, so the caller must drop the entry right after.
void TextureCache::Free(SpriteTexture& t) {
  if (t.texture) SDL_DestroyTexture(t.texture);
  for (auto& c : t.copies) {
    SDL_DestroyTexture(c.texture);
    SDL_FreeSurface(c.pixels);
  }
  if (t.pixels) SDL_FreeSurface(t.pixels);
}

void TextureCache::Clear() {
  for (auto& [name, t] : textures_) Free(t);
  textures_.clear();
}

void TextureCache::EndFrame() {
  if (released_ != Releases()) {
    released_ = Releases();
    // The drawers ask for every sprite they draw before they draw it, so what this frame did not ask for
    // is on no screen; if it comes back, it is decoded again.
    for (auto it = textures_.begin(); it != textures_.end();) {
      if (it->second.lastFrame == frame_) {
        ++it;
        continue;
      }
      Free(it->second);
      it = textures_.erase(it);
    }
  }
  // Advanced after the comparison above, which relies on frame_ still being the number the lookups
  // stamped.
  ++frame_;
}

SpriteTexture* TextureCache::Get(const std::string& name) {
  if (name.empty()) return nullptr;
  // Pointers from earlier lookups die here once the images have been invalidated.
  if (generation_ != Generation()) {
    Clear();
    generation_ = Generation();
  }
  auto it = textures_.find(name);
  if (it == textures_.end()) {
    SpriteTexture t;
    std::shared_ptr<const std::vector<uint8_t>> bytes = Source() ? Source()(name) : nullptr;
    if (bytes && !bytes->empty()) {
      // SDL reads these bytes in place; the shared pointer keeps them alive until decoding is
      // done.
      SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
      // The 1 hands rw over to be closed, on failure as well.
      SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
      SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
      if (loaded) SDL_FreeSurface(loaded);
      if (surface) {
        t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        t.w = surface->w;
        t.h = surface->h;
        if (t.texture) {
          SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
          t.pixels = surface;
        } else {
          SDL_FreeSurface(surface);
        }
      }
      if (!t.texture) engine::Log::Warning("Sprite '{0}' could not be decoded: {1}", name, IMG_GetError());
    }
    // Stored even without a texture: that is how a missing or unreadable image is remembered and
    // not tried again each frame.
    it = textures_.emplace(name, t).first;
  }
  it->second.lastFrame = frame_;
  return it->second.texture ? &it->second : nullptr;
}

const SpriteTexture::Copy* TextureCache::Sized(SpriteTexture& sprite, int w, int h, bool flipX, bool flipY) {
  constexpr int kCopiesPerSprite = 6;
  if (!software_ || !sprite.pixels || w <= 0 || h <= 0 || w > 2048 || h > 2048) return nullptr;
  int flips = (flipX ? 1 : 0) | (flipY ? 2 : 0);
  // A running count of requests, so the smallest lastUsed marks the copy unused for longest.
  ++uses_;
  for (auto& c : sprite.copies)
    if (c.w == w && c.h == h && c.flips == flips) {
      c.lastUsed = uses_;
      return &c;
    }
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!scaled) return nullptr;
  // Without blending the blit copies alpha as it is; blending onto the empty surface would alter
  // the result.
  SDL_SetSurfaceBlendMode(sprite.pixels, SDL_BLENDMODE_NONE);
  SDL_BlitScaled(sprite.pixels, nullptr, scaled, nullptr);
  if (flips) {
    SDL_Surface* mirrored = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!mirrored) {
      SDL_FreeSurface(scaled);
      return nullptr;
    }
    for (int y = 0; y < h; ++y) {
      const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(scaled->pixels) + y * scaled->pitch);
      // Rows are reached through each surface's pitch, which may exceed w * 4. With w = 4 and
      // flipX, pixel 0 lands at 3 and pixel 1 at 2.
      auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(mirrored->pixels) + (flipY ? h - 1 - y : y) * mirrored->pitch);
      for (int x = 0; x < w; ++x) to[flipX ? w - 1 - x : x] = from[x];
    }
    SDL_FreeSurface(scaled);
    scaled = mirrored;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, scaled);
  if (!texture) {
    SDL_FreeSurface(scaled);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Room is made only once the new texture exists, so a failure leaves the old copies intact.
  if (sprite.copies.size() >= kCopiesPerSprite) {
    // A sprite whose size keeps changing (a tween) recycles its least recently used copy.
    auto oldest = std::min_element(sprite.copies.begin(), sprite.copies.end(),
                                   [](const auto& a, const auto& b) { return a.lastUsed < b.lastUsed; });
    SDL_DestroyTexture(oldest->texture);
    SDL_FreeSurface(oldest->pixels);
    sprite.copies.erase(oldest);
  }
  sprite.copies.push_back({w, h, flips, texture, scaled, uses_});
  return &sprite.copies.back();
}

}  // namespace app
