// The game's font: a Korean-capable TrueType face from the system (or the HG_FONT setting), opened once
// per pixel size, style and outline width.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace app {

class FontLibrary {
 public:
  enum Style { kPlain = 0, kBold = 1, kItalic = 2 };

  /// The font file to use: $HG_FONT when it names a readable file, else the first Nanum face found (and
  /// a warning, once, when HG_FONT names a file that cannot be read). A face without Korean glyphs is
  /// warned of, once, when first opened.
  static std::string FindFontFile();

  /// Opens nothing yet; `ok()` tells whether the file can be read.
  explicit FontLibrary(std::string path = FindFontFile());
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  bool ok();
  const std::string& path() const { return path_; }
  /// Tells this library's faces apart from any other's: unique to each library, and changed when the
  /// font turns out to be missing. Layouts kept from earlier frames are valid while it stays the same.
  uint64_t id() const { return id_; }
  /// The face at a pixel size (clamped to 4..200) with a style and an outline width; nullptr without a font.
  TTF_Font* Get(int size, int style = kPlain, int outline = 0);
  /// The code points of the UTF-8 text that the face has no glyph for.
  std::u32string MissingGlyphs(std::string_view utf8);

 private:
  std::string path_;
  std::map<std::tuple<int, int, int>, TTF_Font*> faces_;
  bool failed_ = false;
  uint64_t id_;
};

}  // namespace app
