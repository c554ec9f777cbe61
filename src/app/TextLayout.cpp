/*
 * Turns styled runs into positioned pieces of text in two steps: shaping breaks the runs into
 * measured lines, and placing adds the box's position and the alignment. Because the steps are
 * separate, the cache can merely place a text again when its box moves without changing width. The
 * layouter appends each run to its last open line, so neighbouring runs share lines, and it must
 * be finished after the last run to give the lines their final heights. Both cache lookups first
 * settle whether the runs changed and then share one update step.
 */
#include "app/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "app/FontLibrary.h"
#include "engine/Utf8.h"

namespace app {

namespace {

struct Line {
  std::vector<TextPiece> pieces;
  float width = 0, ascent = 0, height = 0;
};

// Bytes of the character at i; a byte that cannot start one stands alone.
size_t CharBytes(const std::string& s, size_t i) {
  // At least one byte, so that loops over broken UTF-8 still advance, and never past the end when
  // the last character is cut short.
  size_t n = std::max<size_t>(engine::Utf8SequenceLength(static_cast<unsigned char>(s[i])), 1);
  return std::min(n, s.size() - i);
}

class Layouter {
 public:
  Layouter(Painter& painter, float maxWidth, bool wrap) : painter_(painter), maxWidth_(maxWidth), wrap_(wrap) {
    lines_.emplace_back();
  }

  void Run(const engine::TextRun& run, float scale) {
    // Whole pixels, at least 1: size 18 at scale 1.5 gives 27, and a tiny scale still gives a font
    // that can be measured.
    size_ = std::max(1, static_cast<int>(std::lround(run.size * scale)));
    style_ = (run.bold ? FontLibrary::kBold : 0) | (run.italic ? FontLibrary::kItalic : 0);
    color_ = run.color;
    const std::string& t = run.text;
    size_t i = 0;
    while (i < t.size()) {
      if (t[i] == '\n') {
        NewLine(false);
        ++i;
        continue;
      }
      bool space = t[i] == ' ';
      // Tokens are unbroken stretches of spaces or of anything else: "ab  cd" gives "ab", two
      // spaces and "cd".
      size_t j = i;
      while (j < t.size() && t[j] != '\n' && (t[j] == ' ') == space) ++j;
      std::string token = t.substr(i, j - i);
      if (space) Spaces(token);
      else Word(token);
      i = j;
    }
  }

  std::vector<Line>& Finish() {
    for (Line& l : lines_) FitLine(l);
    return lines_;
  }

 private:
  void Spaces(const std::string& token) {
    // wrapped_ is false on the first line and after an explicit newline, so an indent typed there
    // is kept.
    if (wrapped_ && lines_.back().pieces.empty()) return;  // a wrapped line starts with its next word
    Append(token, Width(token));
  }

  void Word(const std::string& word) {
    float w = Width(word);
    // With a maximum of 100, a line of 80 and a word of 30 make 110, so the word moves down. A
    // line holding only spaces is not left behind, as the next one would offer the word no better
    // start.
    if (wrap_ && maxWidth_ > 0 && lines_.back().width + w > maxWidth_ && HasInk(lines_.back())) NewLine(true);
    if (!wrap_ || maxWidth_ <= 0 || w <= maxWidth_) {
      Append(word, w);
      return;
    }
    // Wider than the box: break between characters.
    size_t i = 0;
    while (i < word.size()) {
      size_t n = CharBytes(word, i);
      std::string ch = word.substr(i, n);
      float cw = Width(ch);
      // The ink test lets a fresh line take one character even when the box is narrower than that
      // character; otherwise empty lines would pile up.
      if (lines_.back().width + cw > maxWidth_ && HasInk(lines_.back())) NewLine(true);
      Append(ch, cw);
      i += n;
    }
  }

  static bool HasInk(const Line& l) {
    for (const TextPiece& p : l.pieces)
      if (p.text.find_first_not_of(' ') != std::string::npos) return true;
    return false;
  }

  float Width(const std::string& s) { return painter_.MeasureText(s, size_, style_).x; }

  void Append(const std::string& text, float w) {
    Line& l = lines_.back();
    if (!l.pieces.empty()) {
      TextPiece& last = l.pieces.back();
      // Text in the same font and colour joins the piece before it, so a line of one style stays
      // one piece. The width is the sum of the tokens' widths, not a new measurement of the joined
      // text.
      if (last.size == size_ && last.style == style_ && last.color == color_) {
        last.text += text;
        last.w += w;
        l.width += w;
        return;
      }
    }
    TextPiece p;
    p.text = text;
    p.color = color_;
    p.size = size_;
    p.style = style_;
    p.x = l.width;
    p.w = w;
    l.pieces.push_back(std::move(p));
    l.width += w;
  }

  void NewLine(bool wrapped) {
    Line& l = lines_.back();
    if (l.pieces.empty()) l.height = painter_.Metrics(size_, style_).lineSkip;  // an empty line keeps its height
    if (wrapped) TrimTrailingSpaces(l);
    lines_.emplace_back();
    wrapped_ = wrapped;
  }

  // Trailing spaces may span several pieces of different styles, so whole pieces go until one with
  // ink is found. Left in, they would push centred and right-aligned lines off their place.
  void TrimTrailingSpaces(Line& l) {
    while (!l.pieces.empty()) {
      TextPiece& p = l.pieces.back();
      size_t end = p.text.find_last_not_of(' ');
      if (end == std::string::npos) {
        l.width -= p.w;
        l.pieces.pop_back();
        continue;
      }
      if (end + 1 < p.text.size()) {
        p.text.resize(end + 1);
        // Measured with the piece's own size and style, since the run being added may already use
        // others.
        float w = painter_.MeasureText(p.text, p.size, p.style).x;
        l.width -= p.w - w;
        p.w = w;
      }
      break;
    }
  }

  // The tallest font on the line decides its ascent and height. An empty line closed earlier has
  // no pieces to look at and keeps the height it got then.
  void FitLine(Line& l) {
    for (const TextPiece& p : l.pieces) {
      Painter::FontMetrics m = painter_.Metrics(p.size, p.style);
      l.ascent = std::max(l.ascent, m.ascent);
      l.height = std::max(l.height, m.lineSkip);
    }
    if (l.height == 0) l.height = painter_.Metrics(size_, style_).lineSkip;
  }

  Painter& painter_;
  float maxWidth_;
  bool wrap_;
  bool wrapped_ = false;
  int size_ = 24, style_ = 0;
  engine::Color color_;
  std::vector<Line> lines_;
};

}  // namespace

ShapedText ShapeText(Painter& painter, const std::vector<engine::TextRun>& runs, float width, bool wrap, float scale) {
  Layouter layouter(painter, width, wrap);
  for (const engine::TextRun& run : runs) layouter.Run(run, scale);
  std::vector<Line>& lines = layouter.Finish();
  // A last line left empty by a trailing newline adds nothing to the block.
  if (lines.size() > 1 && lines.back().pieces.empty()) lines.pop_back();

  ShapedText shaped;
  shaped.lines.reserve(lines.size());
  for (Line& l : lines) {
    for (TextPiece& p : l.pieces) {
      shaped.ascents.push_back(painter.Metrics(p.size, p.style).ascent);
      shaped.pieces.push_back(std::move(p));
    }
    // The end index counts through the flat list of pieces: lines of 2 and 3 pieces end at 2 and
    // 5, and an empty line repeats the end before it.
    shaped.lines.push_back({l.width, l.ascent, l.height, shaped.pieces.size()});
  }
  return shaped;
}

void PlaceText(const ShapedText& shaped, const PaintRect& box, engine::TextAnchor alignment, TextBlock& block,
               bool reuse) {
  // With reuse the block must already hold this text's pieces, because the loop below writes
  // positions by index. It reads the offsets from shaped, so placing again does not add up earlier
  // moves.
  if (!reuse) block.pieces = shaped.pieces;
  block.width = block.height = 0;
  for (const ShapedText::Line& l : shaped.lines) {
    block.height += l.height;
    block.width = std::max(block.width, l.width);
  }
  block.lines = static_cast<int>(shaped.lines.size());
  int a = static_cast<int>(alignment);
  // Value 5, for example, gives column 2 and row 1: middle right.
  int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
  float y = box.y + (row == 0 ? 0 : row == 1 ? (box.h - block.height) / 2 : box.h - block.height);
  size_t i = 0;
  for (const ShapedText::Line& l : shaped.lines) {
    float x = box.x + (column == 0 ? 0 : column == 1 ? (box.w - l.width) / 2 : box.w - l.width);
    for (; i < l.end; ++i) {
      TextPiece& p = block.pieces[i];
      p.x = std::round(x + shaped.pieces[i].x);
      // y + l.ascent is the shared baseline. On a line with ascent 20, a piece with ascent 14
      // starts 6 lower and so rests on the same baseline.
      p.y = std::round(y + l.ascent - shaped.ascents[i]);
    }
    y += l.height;
  }
}

TextBlock LayoutText(Painter& painter, const std::vector<engine::TextRun>& runs, const PaintRect& box,
                     engine::TextAnchor alignment, bool wrap, float scale) {
  TextBlock block;
  PlaceText(ShapeText(painter, runs, box.w, wrap, scale), box, alignment, block);
  return block;
}

size_t TextLayoutCache::KeyHash::operator()(const Key& k) const {
  return std::hash<const void*>{}(k.owner) * 31 + k.part;
}

const TextBlock& TextLayoutCache::Layout(Painter& painter, const void* owner, size_t part,
                                         const std::vector<engine::TextRun>& runs, const PaintRect& box,
                                         engine::TextAnchor alignment, bool wrap, float scale) {
  // References into the map survive later insertions, so a returned block stays valid until its
  // entry is swept or laid out anew.
  Entry& e = entries_[Key{owner, part}];
  // An entry last filled from a label counts as changed, which also makes a later label lookup
  // compare against fresh fields.
  bool changed = e.fromLabel || e.runs != runs;
  if (changed) {
    e.fromLabel = false;
    e.runs = runs;
  }
  return Update(painter, e, changed, box, alignment, wrap, scale);
}

const TextBlock& TextLayoutCache::Layout(Painter& painter, const engine::Text& label, const PaintRect& box, float scale) {
  Entry& e = entries_[Key{&label, 0}];
  bool changed = !e.fromLabel || e.text != label.text || e.richText != label.richText || e.bold != label.bold ||
                 e.italic != label.italic || e.color != label.color || e.fontSize != label.fontSize;
  if (changed) {
    e.fromLabel = true;
    e.text = label.text;
    e.richText = label.richText;
    e.bold = label.bold;
    e.italic = label.italic;
    e.color = label.color;
    e.fontSize = label.fontSize;
    e.runs = label.Runs();
  }
  return Update(painter, e, changed, box, label.alignment, label.wrap, scale);
}

const TextBlock& TextLayoutCache::Update(Painter& painter, Entry& e, bool runsChanged, const PaintRect& box,
                                         engine::TextAnchor alignment, bool wrap, float scale) {
  e.lastUsed = painter.frame();
  uint64_t font = painter.fonts().id();
  // The font id is part of the test because every width and ascent kept here was measured with
  // that font.
  bool reshape = runsChanged || !e.shapedOnce || e.width != box.w || e.wrap != wrap || e.scale != scale || e.font != font;
  if (reshape) {
    e.shaped = ShapeText(painter, e.runs, box.w, wrap, scale);
    e.width = box.w;
    e.wrap = wrap;
    e.scale = scale;
    e.font = font;
    e.shapedOnce = true;
    ++shaped_;
  }
  bool sameBox = e.box.x == box.x && e.box.y == box.y && e.box.w == box.w && e.box.h == box.h;
  if (reshape || !e.placedOnce || !sameBox || e.alignment != alignment) {
    // New shaping brings new pieces, which have to be copied; a mere move keeps the block's own.
    PlaceText(e.shaped, box, alignment, e.block, !reshape && e.placedOnce);
    e.box = box;
    e.alignment = alignment;
    e.placedOnce = true;
    ++placed_;
  }
  return e.block;
}

void TextLayoutCache::Sweep(int64_t frame) {
  constexpr int64_t kKeepFrames = 120;
  // Runs at most once in 60 frames. With sweeps at 60, 120 and 180, an entry last used at 10 is
  // 110 old at the second and goes at the third.
  if (frame - lastSweep_ < 60) return;
  lastSweep_ = frame;
  std::erase_if(entries_, [&](const auto& entry) { return frame - entry.second.lastUsed > kKeepFrames; });
}

}  // namespace app
