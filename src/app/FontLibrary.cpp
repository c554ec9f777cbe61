/*
 * Finds a font file and hands out SDL_ttf faces from a cache that owns them until the library is
 * destroyed, so callers must not close them. Get does all the opening; ok and MissingGlyphs go
 * through it at size 16 and may open a face themselves. Once an opening fails, every later Get
 * returns nullptr, even for a face opened before. SDL_ttf must be running from the first Get until
 * the destructor is done.
 */
#include "app/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>

#include "engine/Log.h"
#include "engine/LogOnce.h"
#include "engine/Utf8.h"

namespace app {

namespace {

bool Readable(const std::string& path) { return !path.empty() && std::ifstream(path).good(); }

/// A few Hangul syllables from across the block: a face without them cannot show the Korean texts.
constexpr const char* kKoreanSample[] = {"가", "한", "글", "힣"};

void WarnWithoutKorean(TTF_Font* face, const std::string& path) {
  std::string listed;
  for (const char* syllable : kKoreanSample)
    if (!TTF_GlyphIsProvided32(face, engine::DecodeUtf8(syllable).front()))
      listed += (listed.empty() ? "" : " ") + std::string(syllable);
  if (listed.empty()) return;
  engine::LogOnce::Warning("The font '{0}' has no Korean glyphs ({1} missing): Korean texts show as boxes; "
                           "install fonts-nanum or set HG_FONT to a Korean .ttf file",
                           path, listed);
}

// Counting starts at 1, so 0 can stand for no library. The counter is atomic, so libraries made on
// different threads still get different ids.
uint64_t NextId() {
  static std::atomic<uint64_t> next{0};
  return ++next;
}

}  // namespace

std::string FontLibrary::FindFontFile() {
  const char* setting = std::getenv("HG_FONT");
  if (setting && Readable(setting)) return setting;
  std::string found;
  for (const char* candidate : {"/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
                                "/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf",
                                "/usr/share/fonts/truetype/nanum/NanumSquareR.ttf"})
    if (found.empty() && Readable(candidate)) found = candidate;
  // Reached only when the setting was absent or unreadable; an empty one counts as absent and
  // gives no warning.
  if (setting && *setting)
    engine::LogOnce::Warning("HG_FONT names '{0}', which cannot be read; using {1}", setting,
                             found.empty() ? std::string("no font") : "'" + found + "'");
  return found;
}

FontLibrary::FontLibrary(std::string path) : path_(std::move(path)), id_(NextId()) {}

FontLibrary::~FontLibrary() {
  for (auto& [key, face] : faces_)
    if (face) TTF_CloseFont(face);
}

bool FontLibrary::ok() { return Get(16) != nullptr; }

TTF_Font* FontLibrary::Get(int size, int style, int outline) {
  if (failed_) return nullptr;
  // Clamped before the key is built, so sizes 200 and 300 share one face.
  size = std::clamp(size, 4, 200);
  auto key = std::make_tuple(size, style, outline);
  auto it = faces_.find(key);
  if (it != faces_.end()) return it->second;
  TTF_Font* face = path_.empty() ? nullptr : TTF_OpenFont(path_.c_str(), size);
  if (!face) {
    failed_ = true;
    id_ = NextId();
    engine::Log::Error("No font for texts ('{0}'): install fonts-nanum or set HG_FONT to a .ttf file", path_);
    return nullptr;
  }
  // The cache is empty only until the first face is stored below, so the check has to come before
  // that.
  if (faces_.empty()) WarnWithoutKorean(face, path_);
  int ttfStyle = TTF_STYLE_NORMAL;
  if (style & kBold) ttfStyle |= TTF_STYLE_BOLD;
  if (style & kItalic) ttfStyle |= TTF_STYLE_ITALIC;
  TTF_SetFontStyle(face, ttfStyle);
  if (outline > 0) TTF_SetFontOutline(face, outline);
  TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
  faces_[key] = face;
  return face;
}

// Without a font every character but line breaks and tabs is reported, and a repeated one is
// listed each time it occurs.
std::u32string FontLibrary::MissingGlyphs(std::string_view utf8) {
  std::u32string missing;
  TTF_Font* face = Get(16);
  for (char32_t c : engine::DecodeUtf8(utf8)) {
    if (c == U'\n' || c == U'\r' || c == U'\t') continue;
    if (!face || !TTF_GlyphIsProvided32(face, c)) missing.push_back(c);
  }
  return missing;
}

}  // namespace app
