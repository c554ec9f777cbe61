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

namespace app {

/// A decoded sprite image, with the size of the whole texture.
struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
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

  /// The sprite's texture, or nullptr when it has no image (asked once per name).
  const SpriteTexture* Get(const std::string& name);
  void Clear();

 private:
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, SpriteTexture> textures_;
  uint64_t generation_ = 0;
};

}  // namespace app
