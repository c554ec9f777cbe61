#include "app/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"

namespace app {

namespace {
TextureCache::ImageSource& Source() {
  static TextureCache::ImageSource* source = new TextureCache::ImageSource;
  return *source;
}
uint64_t& Generation() {
  static uint64_t generation = 0;
  return generation;
}
}  // namespace

void TextureCache::SetImageSource(ImageSource source) {
  Source() = std::move(source);
  Invalidate();
}

bool TextureCache::HasImageSource() { return static_cast<bool>(Source()); }

void TextureCache::Invalidate() { ++Generation(); }

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
  for (auto& [name, t] : textures_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  textures_.clear();
}

const SpriteTexture* TextureCache::Get(const std::string& name) {
  if (name.empty()) return nullptr;
  if (generation_ != Generation()) {
    Clear();
    generation_ = Generation();
  }
  auto it = textures_.find(name);
  if (it == textures_.end()) {
    SpriteTexture t;
    std::shared_ptr<const std::vector<uint8_t>> bytes = Source() ? Source()(name) : nullptr;
    if (bytes && !bytes->empty()) {
      SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
      SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
      if (surface) {
        t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        t.w = surface->w;
        t.h = surface->h;
        SDL_FreeSurface(surface);
        if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
      }
      if (!t.texture) engine::Log::Warning("Sprite '{0}' could not be decoded: {1}", name, IMG_GetError());
    }
    it = textures_.emplace(name, t).first;
  }
  return it->second.texture ? &it->second : nullptr;
}

}  // namespace app
