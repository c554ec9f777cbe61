// Sprite images by name, decoded once into textures. Where they come from (the asset package) is set
// by the program; a name with no image is remembered as missing, and the drawers show a placeholder for it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace app {

/// A decoded sprite image, with the size of the whole texture.
struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
  SDL_Surface* pixels = nullptr;  // kept to make sized copies
  struct Copy {
    int w = 0, h = 0, flips = 0;
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;  // the same image, for the painter to copy straight onto its target
    int64_t lastUsed = 0;
  };
  std::vector<Copy> copies;
  int64_t lastFrame = 0;  // the last frame that asked for it
};

class TextureCache {
 public:
  /// The encoded image (PNG or another format SDL_image reads) of a sprite name; nullptr when there is none.
  using ImageSource = std::function<std::shared_ptr<const std::vector<uint8_t>>(const std::string& name)>;

  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// Where every cache finds images from now on (the whole program shares one source).
  static void SetImageSource(ImageSource source);
  static bool HasImageSource();
  /// Forgets every decoded and missing image, in every cache (the package was opened or closed).
  static void Invalidate();
  /// Asks every cache to free, at the end of the next frame it draws, the images that frame did not ask
  /// for (the scene changed: what only the old scene showed is let go; an image still on the screen stays).
  static void ReleaseUnused();

  /// The sprite's texture, or nullptr when it has no image (asked once per name).
  SpriteTexture* Get(const std::string& name);
  /// With software rendering, a copy of the sprite already scaled to w x h pixels and mirrored as asked,
  /// which then draws as a plain copy, far faster than a scaled or mirrored one. nullptr when rendering
  /// is done by the graphics card (which scales for free) or the size is out of reason. The copy stays
  /// valid until the next call for the same sprite.
  const SpriteTexture::Copy* Sized(SpriteTexture& sprite, int w, int h, bool flipX, bool flipY);
  void Clear();
  /// Ends a drawn frame: frees what the frame did not use when a release was asked for since the last one.
  void EndFrame();

 private:
  static void Free(SpriteTexture& t);

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, SpriteTexture> textures_;
  uint64_t generation_ = 0;
  uint64_t released_ = 0;
  int64_t frame_ = 0;
  bool software_ = false;
  int64_t uses_ = 0;
};

}  // namespace app
