// Drawing primitives of the presenter in the logical 1280x720 space (y grows downward): filled and framed
// rectangles, textured quads with tint and flip, cached texts with outline, labelled placeholders and clipping.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Vector.h"

struct SDL_Color;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace app {

class FontLibrary;

struct PaintRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(engine::Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

/// A rendered line of text.
struct TextImage {
  SDL_Texture* fill = nullptr;
  SDL_Texture* outline = nullptr;
  int w = 0, h = 0;   // of the fill
  int outlineWidth = 0;
  // The same images as surfaces, when the painter may copy them straight onto its target.
  SDL_Surface* fillPixels = nullptr;
  SDL_Surface* outlinePixels = nullptr;
};

class Painter {
 public:
  /// `target` is the surface a software renderer draws into, when the painter may blend translucent
  /// rectangles straight on its pixels (the offscreen image); nullptr leaves all drawing to the renderer.
  Painter(SDL_Renderer* renderer, FontLibrary& fonts, SDL_Surface* target = nullptr);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  FontLibrary& fonts() const { return fonts_; }

  /// Starts a frame: texts not drawn for a while are released.
  void BeginFrame();
  /// Frames begun so far.
  int64_t frame() const { return frame_; }

  void FillRect(const PaintRect& r, engine::Color c);
  void FrameRect(const PaintRect& r, engine::Color c, float thickness = 2);
  /// A convex polygon (a fan around its first point), such as a radial fill.
  void FillPolygon(const std::vector<engine::Vec2>& points, engine::Color c);
  /// A texture into `dst`, turned clockwise by `angle` degrees about the centre of `dst`; `src` picks a part
  /// of the texture in its pixels (nullptr: all of it).
  void DrawTexture(SDL_Texture* texture, const PaintRect& dst, float angle, engine::Color tint,
                   const PaintRect* src = nullptr, bool flipX = false, bool flipY = false);
  /// A texture at its own size with its top left at `pos`, drawn as DrawTexture draws it; `pixels` is
  /// the same image as an ARGB8888 surface, copied straight onto the target when it can be.
  void DrawCopy(SDL_Texture* texture, const SDL_Surface* pixels, engine::Vec2 pos, engine::Color tint);
  /// A texture over a polygon fan with texture coordinates per point (0..1), for radial fills.
  void DrawTexturedPolygon(SDL_Texture* texture, const std::vector<engine::Vec2>& points,
                           const std::vector<engine::Vec2>& uvs, engine::Color tint);

  /// One line of text rendered by the font (cached); nullptr textures when there is no font.
  const TextImage& Text(std::string_view utf8, int size, int style = 0, int outline = 0);
  /// Draws a line of text with its top left at `pos`, with an optional outline of the given width.
  void DrawText(std::string_view utf8, engine::Vec2 pos, int size, engine::Color color, int style = 0,
                int outline = 0, engine::Color outlineColor = engine::Color::Black());
  /// Width and height of a line of text (measured once while it keeps being asked for).
  engine::Vec2 MeasureText(std::string_view utf8, int size, int style = 0);
  struct FontMetrics {
    float ascent = 0, lineSkip = 0;
  };
  FontMetrics Metrics(int size, int style = 0);

  /// Stands in for missing art: a shape coloured after the name, framed, with the name and extra lines on it.
  /// Every sprite the game shows has art in the package, so each one drawn is counted as a fallback.
  void DrawPlaceholder(const PaintRect& r, std::string_view name, std::string_view detail = {}, float alpha = 1);
  /// Counts a stand-in for the named sprite's missing art in this frame, and logs the name once.
  void CountFallback(std::string_view name);
  /// The stand-ins for missing art drawn since the frame began, and their names.
  int fallbacks() const { return fallbacks_; }
  /// A stable colour for a name, so the same missing art always looks the same.
  static engine::Color ColorFor(std::string_view name);
  const std::vector<std::string>& placeholdersThisFrame() const { return placeholders_; }

  /// Translucent rectangles blended and images copied straight onto the target so far (the rest went
  /// to the renderer).
  int64_t directFills() const { return directFills_; }
  int64_t directCopies() const { return directCopies_; }

  /// Restricts drawing to the rectangle (intersected with the current clip) until the matching PopClip.
  void PushClip(const PaintRect& r);
  void PopClip();

 private:
  /// A text at a size, style and outline width: the key of rendered and measured texts. Lookups take a
  /// view, so finding a text that is cached allocates nothing.
  struct TextKey {
    std::string text;
    int size = 0, style = 0, outline = 0;
  };
  struct TextKeyView {
    std::string_view text;
    int size = 0, style = 0, outline = 0;
  };
  struct TextKeyHash {
    using is_transparent = void;
    size_t operator()(const TextKeyView& k) const;
    size_t operator()(const TextKey& k) const { return (*this)(TextKeyView{k.text, k.size, k.style, k.outline}); }
  };
  struct TextKeyEqual {
    using is_transparent = void;
    static TextKeyView View(const TextKey& k) { return {k.text, k.size, k.style, k.outline}; }
    static TextKeyView View(const TextKeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      TextKeyView x = View(a), y = View(b);
      return x.size == y.size && x.style == y.style && x.outline == y.outline && x.text == y.text;
    }
  };
  struct CachedText {
    TextImage image;
    int64_t lastUsed = 0;
  };
  struct CachedSize {
    engine::Vec2 size;
    int64_t lastUsed = 0;
  };
  void ApplyClip();
  void FreeText(CachedText& t);
  /// With software rendering, a translucent rectangle of that size and colour as a texture: copying it
  /// blends several times faster than a blended fill. nullptr with a graphics card.
  SDL_Texture* Solid(int w, int h, uint32_t argb);
  struct CachedSolid {
    SDL_Texture* texture = nullptr;
    int64_t lastUsed = 0;
  };
  /// Blends a translucent colour over the pixels of the target surface, exactly as copying its Solid
  /// would; false when the target cannot be drawn on directly (then the renderer has to).
  bool BlendOnTarget(int x, int y, int w, int h, uint32_t argb);
  /// Copies an image blended by its own alpha and tinted onto the target, exactly as the renderer copies
  /// it; false when the target cannot be drawn on directly.
  bool CopyOnTarget(const SDL_Surface* pixels, int x, int y, SDL_Color tint);
  /// Whether the renderer maps the logical space one to one onto the target's pixels, so they may be
  /// written here.
  bool TargetIsDirect() const;
  /// The part of a w x h rectangle at (x, y) that the renderer would touch: inside the target and the clip.
  bool Visible(int& x0, int& y0, int& x1, int& y1) const;
  void Fan(SDL_Texture* texture, const std::vector<engine::Vec2>& points, const std::vector<engine::Vec2>* uvs,
           engine::Color c);

  std::unordered_map<uint64_t, CachedSolid> solids_;
  bool software_ = false;

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  SDL_Surface* target_ = nullptr;
  std::unordered_map<TextKey, CachedText, TextKeyHash, TextKeyEqual> texts_;
  std::unordered_map<TextKey, CachedSize, TextKeyHash, TextKeyEqual> sizes_;
  std::vector<PaintRect> clips_;
  // The clip as the renderer has it, in pixels, while clips_ is not empty.
  int clipX_ = 0, clipY_ = 0, clipW_ = 0, clipH_ = 0;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int64_t frame_ = 0;
  int fallbacks_ = 0;
  int64_t directFills_ = 0, directCopies_ = 0;
  std::vector<std::string> placeholders_;
  TextImage none_;
};

}  // namespace app
