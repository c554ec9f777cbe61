// Lays out the runs of a rich text in a box: words wrap at the box's width (a word wider than the box
// breaks between characters), lines share a baseline, and the block aligns as the label asks.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/Painter.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace app {

struct TextPiece {
  std::string text;
  engine::Color color;
  int size = 0;   // pixels
  int style = 0;  // FontLibrary styles
  float x = 0, y = 0;  // top left, logical space
  float w = 0;
};

struct TextBlock {
  std::vector<TextPiece> pieces;
  float width = 0, height = 0;
  int lines = 0;
};

/// `scale` turns the runs' sizes (canvas units) into pixels.
TextBlock LayoutText(Painter& painter, const std::vector<engine::TextRun>& runs, const PaintRect& box,
                     engine::TextAnchor alignment, bool wrap, float scale = 1);

/// The runs broken into lines and measured, before the block is placed in its box: what a layout costs.
struct ShapedText {
  std::vector<TextPiece> pieces;  // x from the start of its line, y unset
  std::vector<float> ascents;     // of each piece's font
  struct Line {
    float width = 0, ascent = 0, height = 0;
    size_t end = 0;  // past its last piece
  };
  std::vector<Line> lines;
};
/// Breaks the runs into lines `width` wide (with `wrap`); the box's height, place and alignment play no part.
ShapedText ShapeText(Painter& painter, const std::vector<engine::TextRun>& runs, float width, bool wrap, float scale = 1);
/// Places shaped text in its box as LayoutText does; `block` keeps its pieces when they came from `shaped`
/// before (`reuse`), and only their places change.
void PlaceText(const ShapedText& shaped, const PaintRect& box, engine::TextAnchor alignment,
               TextBlock& block, bool reuse = false);

/// Layouts kept from frame to frame. A text is shaped again only when its runs (its text, colour, size and
/// styles), the box's width, wrapping, the scale or the font change; it is placed again when the box or
/// the alignment change; otherwise the layout of an earlier frame is used as it is.
class TextLayoutCache {
 public:
  /// The layout of `runs` drawn for `owner` (any address that stays with what shows the text, and `part`
  /// within it).
  const TextBlock& Layout(Painter& painter, const void* owner, size_t part, const std::vector<engine::TextRun>& runs,
                          const PaintRect& box, engine::TextAnchor alignment, bool wrap, float scale = 1);
  /// The layout of a label in its box: the label's tags are parsed again only when its text, rich-text
  /// setting, colour, font size, boldness or slant change.
  const TextBlock& Layout(Painter& painter, const engine::Text& label, const PaintRect& box, float scale = 1);
  /// Forgets layouts not asked for in a while; call once a frame.
  void Sweep(int64_t frame);
  size_t size() const { return entries_.size(); }
  /// Texts shaped and blocks placed so far (what was not taken as it was).
  uint64_t shaped() const { return shaped_; }
  uint64_t placed() const { return placed_; }

 private:
  struct Key {
    const void* owner;
    size_t part;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    // What the label's runs came from.
    bool fromLabel = false;
    std::string text;
    bool richText = false, bold = false, italic = false;
    engine::Color color;
    int fontSize = 0;
    // What the layout came from.
    std::vector<engine::TextRun> runs;
    float width = 0;
    bool wrap = false;
    float scale = 0;
    uint64_t font = 0;
    PaintRect box;
    engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
    bool shapedOnce = false, placedOnce = false;
    ShapedText shaped;
    TextBlock block;
    int64_t lastUsed = 0;
  };
  const TextBlock& Update(Painter& painter, Entry& e, bool runsChanged, const PaintRect& box,
                          engine::TextAnchor alignment, bool wrap, float scale);
  std::unordered_map<Key, Entry, KeyHash> entries_;
  int64_t lastSweep_ = 0;
  uint64_t shaped_ = 0, placed_ = 0;
};

}  // namespace app
