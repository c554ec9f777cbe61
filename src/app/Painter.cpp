/*
 * Draws rectangles, polygons, textures and text through an SDL renderer. With the software
 * renderer and a suitable target surface, larger translucent fills and text are blended straight
 * into that surface's pixels; when the direct way declines, the same call goes through the
 * renderer. BeginFrame opens each frame: it advances the counter that ages the cached solids,
 * texts and text sizes, and clears the clips and the placeholder list. PushClip and PopClip keep a
 * stack whose top limits the renderer and the direct drawing alike.
 */
#include "app/Painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "app/FontLibrary.h"
#include "app/PixelBlend.h"
#include "engine/LogOnce.h"

namespace app {

namespace {

// BeginFrame looks for old entries on every 60th frame, so one goes between 121 and 180 frames
// after its last use.
constexpr int64_t kTextKeepFrames = 120;

// Values outside 0..1 are clamped, so 1.2 gives 255 and does not wrap around; 0.5 rounds to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(engine::Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

SDL_FRect ToSdl(const PaintRect& r) { return {r.x, r.y, r.w, r.h}; }

// The modulation stays on the texture after the draw, so it is set anew before each one. This lets
// a single white text texture serve every colour.
void Tint(SDL_Texture* t, engine::Color c) {
  SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
  SDL_SetTextureAlphaMod(t, Byte(c.a));
}

// A line of text in white; its surface is kept in `pixels` when asked (and the texture was made).
SDL_Texture* Render(SDL_Renderer* renderer, TTF_Font* face, std::string_view text, int& w, int& h,
                    SDL_Surface** pixels) {
  // SDL_ttf reads up to a terminating zero, which a string_view does not promise.
  std::string line(text);
  SDL_Surface* s = TTF_RenderUTF8_Blended(face, line.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  w = s->w;
  h = s->h;
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // The surface has one owner from here: the caller that asked for it, or nobody once it is freed.
  // Another pixel format is not handed out, since the direct copy reads ARGB8888 alone.
  if (t && pixels && s->format->format == SDL_PIXELFORMAT_ARGB8888) *pixels = s;
  else SDL_FreeSurface(s);
  return t;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, FontLibrary& fonts, SDL_Surface* target) : renderer_(renderer), fonts_(fonts) {
  SDL_RendererInfo info;
  // With any other renderer target_ stays null, which makes both direct paths decline.
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // Only the pixel layout whose blend is written out below.
  if (software_ && target && target->format->format == SDL_PIXELFORMAT_ARGB8888) target_ = target;
}

// Takes a view so that a lookup needs no string; one is built only when an entry is added. The
// numbers are mixed in one after another, so size 1 with style 0 hashes differently from size 0
// with style 1.
size_t Painter::TextKeyHash::operator()(const TextKeyView& k) const {
  size_t h = std::hash<std::string_view>{}(k.text);
  for (int v : {k.size, k.style, k.outline}) h = (h ^ static_cast<size_t>(v)) * 0x100000001b3ull;
  return h;
}

// The surface's pixels match the renderer's coordinates only at scale 1, with the viewport over
// the whole surface and no texture as render target. This is asked anew for each draw because
// other code may change it between two of them.
bool Painter::TargetIsDirect() const {
  if (!target_) return false;
  float sx = 0, sy = 0;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_Rect view;
  SDL_RenderGetViewport(renderer_, &view);
  return sx == 1 && sy == 1 && view.x == 0 && view.y == 0 && view.w == target_->w && view.h == target_->h &&
         SDL_GetRenderTarget(renderer_) == nullptr;
}

// Cuts the rectangle, given by its edges with x1 and y1 just outside, down to the surface and the
// current clip: -5..20 becomes 0..20. False when nothing is left. The clip numbers count only
// while a clip is on the stack, as ApplyClip leaves the old ones in place when it empties.
bool Painter::Visible(int& x0, int& y0, int& x1, int& y1) const {
  x0 = std::max(x0, 0), y0 = std::max(y0, 0);
  x1 = std::min(x1, target_->w), y1 = std::min(y1, target_->h);
  if (!clips_.empty()) {
    x0 = std::max(x0, clipX_), y0 = std::max(y0, clipY_);
    x1 = std::min(x1, clipX_ + clipW_), y1 = std::min(y1, clipY_ + clipH_);
  }
  return x0 < x1 && y0 < y1;
}

// True means that the fill is dealt with, also when it lies wholly outside the visible area; false
// sends the caller to the renderer.
bool Painter::BlendOnTarget(int x, int y, int w, int h, uint32_t argb) {
  // Same limits as Solid, so what is drawn here is what the copy of a Solid would have drawn.
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096 || !TargetIsDirect()) return false;
  ++directFills_;
  int x0 = x, y0 = y, x1 = x + w, y1 = y + h;
  if (!Visible(x0, y0, x1, y1)) return true;
  SDL_RenderFlush(renderer_);  // what the renderer still holds lies below
  if (SDL_MUSTLOCK(target_) && SDL_LockSurface(target_) != 0) return false;
  unsigned a = argb >> 24;
  // The colour's share of the blend is the same for each pixel, so it is worked out once per fill.
  // Each channel is multiplied by the alpha and divided by 256 through the shift: 200 at alpha 128
  // gives 100, and 255 gives 127.
  uint32_t add = ((255 * a) >> 8) << 24 | (((argb >> 16) & 0xff) * a >> 8) << 16 | (((argb >> 8) & 0xff) * a >> 8) << 8 |
                 ((argb & 0xff) * a >> 8);
  uint8_t lanes[4];
  std::memcpy(lanes, &add, 4);  // the pixel's bytes in memory order
  // The first visible pixel: whole rows by the pitch, which is in bytes, then 4 bytes for each
  // pixel.
  auto* row = static_cast<uint8_t*>(target_->pixels) + size_t(y0) * target_->pitch + size_t(x0) * 4;
  for (int yy = y0; yy < y1; ++yy, row += target_->pitch) BlendSolidRow(row, x1 - x0, 255 - a, lanes);
  if (SDL_MUSTLOCK(target_)) SDL_UnlockSurface(target_);
  return true;
}

// Returns as BlendOnTarget does. It also declines when there is no kept surface, or when that
// surface would need locking before a read.
bool Painter::CopyOnTarget(const SDL_Surface* pixels, int x, int y, SDL_Color tint) {
  if (!pixels || pixels->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(pixels) || !TargetIsDirect())
    return false;
  ++directCopies_;
  int x0 = x, y0 = y, x1 = x + pixels->w, y1 = y + pixels->h;
  if (!Visible(x0, y0, x1, y1)) return true;
  SDL_RenderFlush(renderer_);
  if (SDL_MUSTLOCK(target_) && SDL_LockSurface(target_) != 0) return false;
  // The source starts as far in as clipping cut off: at x = -5 the first visible column is 0, so 5
  // source pixels are skipped in each row.
  const auto* from = static_cast<const uint8_t*>(pixels->pixels) + size_t(y0 - y) * pixels->pitch + size_t(x0 - x) * 4;
  auto* to = static_cast<uint8_t*>(target_->pixels) + size_t(y0) * target_->pitch + size_t(x0) * 4;
  // With no tint the renderer blends otherwise (and skips the tint's work).
  bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
  // Blue first and alpha last, the order of the channels in ARGB8888 from the low bits up.
  const uint32_t lanes[4] = {tint.b, tint.g, tint.r, tint.a};
  for (int yy = y0; yy < y1; ++yy, from += pixels->pitch, to += target_->pitch) {
    auto* row = reinterpret_cast<uint32_t*>(to);
    const auto* source = reinterpret_cast<const uint32_t*>(from);
    if (tinted) TintPixelsRow(row, source, x1 - x0, lanes);
    else BlendPixelsRow(row, source, x1 - x0);
  }
  if (SDL_MUSTLOCK(target_)) SDL_UnlockSurface(target_);
  return true;
}

// Text takes this way: `pixels` is the surface the texture was made from, or null if it was not
// kept, and then the texture is drawn at its own size.
void Painter::DrawCopy(SDL_Texture* texture, const SDL_Surface* pixels, engine::Vec2 pos, engine::Color tint) {
  if (!texture || tint.a <= 0) return;
  // The renderer places a copy at the whole pixel below its position, as the casts here do.
  if (CopyOnTarget(pixels, int(pos.x), int(pos.y), ToSdl(tint))) return;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  DrawTexture(texture, {pos.x, pos.y, float(w), float(h)}, 0, tint);
}

// Splits the polygon into triangles that share the first point: five points give 0-1-2, 0-2-3 and
// 0-3-4. The shape therefore has to be convex, or at least wholly in view of its first point.
// Fewer than three points draw nothing, a null texture gives plain colour, and points beyond the
// end of the uvs take (0, 0).
void Painter::Fan(SDL_Texture* texture, const std::vector<engine::Vec2>& points, const std::vector<engine::Vec2>* uvs,
                  engine::Color c) {
  if (points.size() < 3) return;
  SDL_Color color = ToSdl(c);
  // The vertex and index lists are members so that their memory is reused from one polygon to the
  // next.
  vertices_.resize(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    vertices_[i].position = {points[i].x, points[i].y};
    vertices_[i].color = color;
    vertices_[i].tex_coord = uvs && i < uvs->size() ? SDL_FPoint{(*uvs)[i].x, (*uvs)[i].y} : SDL_FPoint{0, 0};
  }
  indices_.clear();
  for (size_t i = 1; i + 1 < points.size(); ++i) indices_.insert(indices_.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

// The textures belong to the renderer, which frees them when it is destroyed, so the painter has
// to go first.
Painter::~Painter() {
  for (auto& [key, t] : texts_) FreeText(t);
  for (auto& [key, s] : solids_) SDL_DestroyTexture(s.texture);
}

// A texture of one colour, made once and then copied for each fill of that size. Null for other
// renderers, for sizes outside 1..4096 and when SDL cannot create it; FillRect then fills through
// the renderer.
SDL_Texture* Painter::Solid(int w, int h, uint32_t argb) {
  if (!software_ || w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
  // Sizes up to 4096 fit 12 bits each; the colour takes the low 32.
  uint64_t key = (uint64_t(w) << 44) | (uint64_t(h) << 32) | argb;
  auto it = solids_.find(key);
  if (it == solids_.end()) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, argb);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    it = solids_.emplace(key, CachedSolid{t, frame_}).first;
  }
  // Marks the entry as used in this frame, which keeps it through the next sweeps.
  it->second.lastUsed = frame_;
  return it->second.texture;
}

// SDL_FreeSurface accepts null, so only the textures are tested. The image is reset so that no
// freed pointer stays in the entry.
void Painter::FreeText(CachedText& t) {
  if (t.image.fill) SDL_DestroyTexture(t.image.fill);
  if (t.image.outline) SDL_DestroyTexture(t.image.outline);
  SDL_FreeSurface(t.image.fillPixels);
  SDL_FreeSurface(t.image.outlinePixels);
  t.image = {};
}

void Painter::BeginFrame() {
  ++frame_;
  fallbacks_ = 0;
  // A clip pushed without its pop ends with the frame: both the stack and the renderer's own
  // rectangle are reset.
  clips_.clear();
  placeholders_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (frame_ % 60 != 0) return;
  for (auto it = solids_.begin(); it != solids_.end();) {
    if (frame_ - it->second.lastUsed > kTextKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = solids_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > kTextKeepFrames) {
      FreeText(it->second);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(sizes_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > kTextKeepFrames; });
}

void Painter::FillRect(const PaintRect& r, engine::Color c) {
  SDL_Color s = ToSdl(c);
  // Tested after the rounding to bytes, so an alpha just above 0 that rounds to 0 also ends here.
  if (s.a == 0) return;
  // Only translucent fills of at least 256 square pixels, such as 16 by 16, go the direct or
  // cached way; smaller ones are left to the renderer.
  if (s.a < 255 && r.w * r.h >= 256) {
    // Both edges are rounded and the size is their difference, so neighbours meet without a gap or
    // an overlap. From 10.4 with width 10.2 the fill covers 10 to 21, and a rectangle that begins
    // at 20.6 starts at 21.
    int x = static_cast<int>(std::lround(r.x)), y = static_cast<int>(std::lround(r.y));
    int w = static_cast<int>(std::lround(r.x + r.w)) - x, h = static_cast<int>(std::lround(r.y + r.h)) - y;
    uint32_t argb = (uint32_t(s.a) << 24) | (uint32_t(s.r) << 16) | (uint32_t(s.g) << 8) | s.b;
    if (BlendOnTarget(x, y, w, h, argb)) return;
    if (SDL_Texture* t = Solid(w, h, argb)) {
      SDL_Rect d{x, y, w, h};
      SDL_RenderCopy(renderer_, t, nullptr, &d);
      return;
    }
  }
  SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
  // Opaque fills skip blending, which software rendering does pixel by pixel.
  if (s.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_FRect f = ToSdl(r);
  SDL_RenderFillRectF(renderer_, &f);
  // Translucent fills do not set the blend mode themselves, so each opaque one has to put it back.
  if (s.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::FrameRect(const PaintRect& r, engine::Color c, float t) {
  // Half the shorter side is the limit, so that opposite strips do not cross. The side strips run
  // between the top and bottom ones, which keeps a translucent colour from being blended twice in
  // the corners: a height of 20 with t = 2 gives sides 16 high.
  t = std::min({t, r.w / 2, r.h / 2});
  FillRect({r.x, r.y, r.w, t}, c);
  FillRect({r.x, r.y + r.h - t, r.w, t}, c);
  FillRect({r.x, r.y + t, t, r.h - 2 * t}, c);
  FillRect({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, c);
}

void Painter::FillPolygon(const std::vector<engine::Vec2>& points, engine::Color c) { Fan(nullptr, points, nullptr, c); }

// The angle is in degrees, clockwise about the centre of dst. src is in the texture's pixels, and
// null takes the whole texture.
void Painter::DrawTexture(SDL_Texture* texture, const PaintRect& dst, float angle, engine::Color tint,
                          const PaintRect* src, bool flipX, bool flipY) {
  if (!texture || tint.a <= 0) return;
  Tint(texture, tint);
  SDL_Rect srcRect;
  if (src)
    srcRect = {static_cast<int>(std::lround(src->x)), static_cast<int>(std::lround(src->y)),
               static_cast<int>(std::lround(src->w)), static_cast<int>(std::lround(src->h))};
  SDL_FRect d = ToSdl(dst);
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  if (angle == 0 && flip == 0) SDL_RenderCopyF(renderer_, texture, src ? &srcRect : nullptr, &d);
  else SDL_RenderCopyExF(renderer_, texture, src ? &srcRect : nullptr, &d, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Painter::DrawTexturedPolygon(SDL_Texture* texture, const std::vector<engine::Vec2>& points,
                                  const std::vector<engine::Vec2>& uvs, engine::Color tint) {
  Fan(texture, points, &uvs, tint);
}

// The reference points into the cache and holds until BeginFrame drops the entry, so it should not
// be kept across frames.
const TextImage& Painter::Text(std::string_view utf8, int size, int style, int outline) {
  if (utf8.empty()) return none_;
  auto it = texts_.find(TextKeyView{utf8, size, style, outline});
  if (it == texts_.end()) {
    CachedText t;
    // The surfaces are kept beside the textures only when there is a target that CopyOnTarget
    // could write to.
    SDL_Surface** keep = target_ ? &t.image.fillPixels : nullptr;
    if (TTF_Font* face = fonts_.Get(size, style)) t.image.fill = Render(renderer_, face, utf8, t.image.w, t.image.h, keep);
    if (outline > 0) {
      // The outline is larger than the fill, so its size goes into locals: w and h of the image
      // describe the fill.
      int w = 0, h = 0;
      SDL_Surface** keepOutline = target_ ? &t.image.outlinePixels : nullptr;
      if (TTF_Font* face = fonts_.Get(size, style, outline))
        t.image.outline = Render(renderer_, face, utf8, w, h, keepOutline);
      t.image.outlineWidth = outline;
    }
    // Stored even when the font or the rendering failed. The empty image then draws nothing and is
    // not tried again until it has aged out.
    it = texts_.emplace(TextKey{std::string(utf8), size, style, outline}, t).first;
  }
  it->second.lastUsed = frame_;
  return it->second.image;
}

void Painter::DrawText(std::string_view utf8, engine::Vec2 pos, int size, engine::Color color, int style,
                       int outline, engine::Color outlineColor) {
  const TextImage& t = Text(utf8, size, style, outline);
  if (!t.fill) return;
  if (t.outline) {
    // The outline fades with its text: 0.8 under a text alpha of 0.5 becomes 0.4.
    outlineColor.a *= color.a;
    // Drawn first so that the fill covers its middle, and moved up and left by its width because
    // the outlined glyphs grow that much on each side.
    DrawCopy(t.outline, t.outlinePixels, {pos.x - t.outlineWidth, pos.y - t.outlineWidth}, outlineColor);
  }
  DrawCopy(t.fill, t.fillPixels, pos, color);
}

// Measures without rendering, and without any outline. Empty text has no width but a full line's
// height, so layouts keep the line; without a font the height is the size asked for.
engine::Vec2 Painter::MeasureText(std::string_view utf8, int size, int style) {
  TTF_Font* face = fonts_.Get(size, style);
  if (!face) return {0, float(size)};
  if (utf8.empty()) return {0, float(TTF_FontHeight(face))};
  auto it = sizes_.find(TextKeyView{utf8, size, style, 0});
  if (it == sizes_.end()) {
    std::string line(utf8);
    int w = 0, h = TTF_FontHeight(face);
    TTF_SizeUTF8(face, line.c_str(), &w, &h);
    it = sizes_.emplace(TextKey{std::move(line), size, style, 0}, CachedSize{{float(w), float(h)}, frame_}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.size;
}

// The ascent, then the distance from one line to the next; without a font both are the size.
Painter::FontMetrics Painter::Metrics(int size, int style) {
  TTF_Font* face = fonts_.Get(size, style);
  if (!face) return {float(size), float(size)};
  return {float(TTF_FontAscent(face)), float(TTF_FontLineSkip(face))};
}

// The colour depends on the name alone, so a sprite keeps it from run to run.
engine::Color Painter::ColorFor(std::string_view name) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  // The hue in sixths of the colour circle, from 0 to just under 6. A remainder of 90 gives 1.5,
  // so x is 0.5 and case 1 sets red 0.5 and green 1; muted below, that becomes 0.475, 0.7 and
  // 0.25.
  float hue = float(h % 360) / 60.0f;
  float x = 1 - std::fabs(std::fmod(hue, 2.0f) - 1);
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0: r = 1, g = x; break;
    case 1: r = x, g = 1; break;
    case 2: g = 1, b = x; break;
    case 3: g = x, b = 1; break;
    case 4: r = x, b = 1; break;
    default: r = 1, b = x; break;
  }
  // Muted, so white labels stay readable on it.
  return {0.25f + 0.45f * r, 0.25f + 0.45f * g, 0.25f + 0.45f * b, 1};
}

// Counts each draw, so a name drawn twice in a frame is listed twice. BeginFrame clears both the
// count and the list.
void Painter::CountFallback(std::string_view name) {
  ++fallbacks_;
  placeholders_.emplace_back(name);
  engine::LogOnce::Warning("Sprite '{0}' has no art: drawn as a labelled box", std::string(name));
}

void Painter::DrawPlaceholder(const PaintRect& r, std::string_view name, std::string_view detail, float alpha) {
  CountFallback(name);
  engine::Color fill = ColorFor(name);
  fill.a = 0.8f * alpha;
  FillRect(r, fill);
  FrameRect(r, {1, 1, 1, alpha}, r.w < 24 || r.h < 24 ? 1 : 2);
  // The label shrinks to fit the shape, down to a size still readable; past that it runs over the edges.
  int size = static_cast<int>(std::clamp(r.h / 4, 10.0f, 16.0f));
  // An empty detail measures 0 wide, so the name decides alone.
  auto widest = [&](int s) { return std::max(MeasureText(name, s).x, MeasureText(detail, s).x); };
  while (size > 9 && widest(size) > r.w - 4) --size;
  engine::Color label{1, 1, 1, alpha};
  engine::Vec2 nameSize = MeasureText(name, size);
  // The name and the detail are centred as one block, so two lines begin half a line higher than
  // one.
  float lines = detail.empty() ? 1 : 2;
  float y = r.y + (r.h - nameSize.y * lines) / 2;
  DrawText(name, {std::round(r.x + (r.w - nameSize.x) / 2), std::round(y)}, size, label, 0, 1);
  if (!detail.empty()) {
    engine::Vec2 d = MeasureText(detail, size);
    DrawText(detail, {std::round(r.x + (r.w - d.x) / 2), std::round(y + nameSize.y)}, size, {1, 0.95f, 0.6f, alpha}, 0, 1);
  }
}

// A nested clip can only shrink the one around it: 80..150 inside 0..100 leaves 80..100. Areas
// that do not meet give a size of 0 rather than a negative one. Each push needs its PopClip, which
// brings the outer clip back.
void Painter::PushClip(const PaintRect& r) {
  PaintRect c = r;
  if (!clips_.empty()) {
    const PaintRect& p = clips_.back();
    float x0 = std::max(c.x, p.x), y0 = std::max(c.y, p.y);
    float x1 = std::min(c.x + c.w, p.x + p.w), y1 = std::min(c.y + c.h, p.y + p.h);
    c = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  clips_.push_back(c);
  ApplyClip();
}

void Painter::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void Painter::ApplyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const PaintRect& c = clips_.back();
  SDL_Rect r{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
             static_cast<int>(std::ceil(c.w)), static_cast<int>(std::ceil(c.h))};
  // An empty clip rectangle would mean "no clip" to SDL: keep a 0-sized area off screen instead.
  if (r.w <= 0 || r.h <= 0) r = {-10, -10, 1, 1};
  SDL_RenderSetClipRect(renderer_, &r);
  clipX_ = r.x, clipY_ = r.y, clipW_ = r.w, clipH_ = r.h;
}

}  // namespace app

