/*
 * Turns tagged text into runs of one style each, and escapes text so that it comes through
 * literally. Parse scans for complete tags and feeds a Parser: the text before a tag is appended
 * in the current style, then Tag changes that style for what follows. Colours and sizes are
 * stacks, so an end tag brings back the enclosing value, while bold and italic are nesting counts.
 * Plain joins the text of Parse's runs, and Decode reverses Escape within Parse.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <utility>

#include "engine/Property.h"

namespace engine {

namespace {

bool NamedColor(std::string_view name, Color& out) {
  static const std::pair<std::string_view, Color> kNames[] = {
      {"black", {0, 0, 0, 1}},       {"white", {1, 1, 1, 1}},        {"red", {1, 0, 0, 1}},
      {"green", {0, 0.5f, 0, 1}},    {"lime", {0, 1, 0, 1}},         {"blue", {0, 0, 1, 1}},
      {"yellow", {1, 0.92f, 0.016f, 1}}, {"cyan", {0, 1, 1, 1}},     {"magenta", {1, 0, 1, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}},
      {"purple", {0.5f, 0, 0.5f, 1}}, {"brown", {0.65f, 0.16f, 0.16f, 1}}, {"navy", {0, 0, 0.5f, 1}},
  };
  for (const auto& [n, c] : kNames)
    if (n == name) {
      out = c;
      return true;
    }
  return false;
}

// The length check keeps a lone quote from counting as both the opening and the closing one.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

bool ParseSize(std::string_view v, float& out) {
  float f = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
  // The number must fill the whole value, so "12px" is refused, as are zero and negative sizes.
  if (ec != std::errc() || end != v.data() + v.size() || f <= 0) return false;
  out = f;
  return true;
}

struct Parser {
  Color baseColor;
  float baseSize;
  std::vector<Color> colors;
  std::vector<float> sizes;
  // Counts rather than flags: in "<b><b>x</b>y</b>" the y is still bold.
  int bold = 0, italic = 0;
  std::vector<TextRun> runs;

  TextRun Style() const {
    TextRun r;
    r.color = colors.empty() ? baseColor : colors.back();
    r.size = sizes.empty() ? baseSize : sizes.back();
    r.bold = bold > 0;
    r.italic = italic > 0;
    return r;
  }
  void Append(std::string_view text) {
    if (text.empty()) return;
    TextRun style = Style();
    if (!runs.empty()) {
      TextRun& last = runs.back();
      // A tag pair with nothing inside, or one that repeats the current style, therefore does not
      // split a run.
      if (last.color == style.color && last.size == style.size && last.bold == style.bold && last.italic == style.italic) {
        last.text += text;
        return;
      }
    }
    style.text = std::string(text);
    runs.push_back(std::move(style));
  }
  // Applies a tag's content (between < and >); false when it is not a tag we know.
  bool Tag(std::string_view tag) {
    if (tag == "b") return ++bold, true;
    if (tag == "i") return ++italic, true;
    // An end tag with nothing open is refused and so stays visible as text. Kinds are tracked
    // apart, so "<b><i>x</b></i>" is accepted although the tags cross.
    if (tag == "/b") return bold > 0 ? (--bold, true) : false;
    if (tag == "/i") return italic > 0 ? (--italic, true) : false;
    if (tag == "/color") return colors.empty() ? false : (colors.pop_back(), true);
    if (tag == "/size") return sizes.empty() ? false : (sizes.pop_back(), true);
    if (tag.starts_with("color=")) {
      std::string_view v = Unquote(tag.substr(6));
      Color c;
      if (!(v.starts_with("#") ? prop::ParseHexColor(v, c) : NamedColor(v, c))) return false;
      colors.push_back(c);
      return true;
    }
    if (tag.starts_with("size=")) {
      float s = 0;
      if (!ParseSize(Unquote(tag.substr(5)), s)) return false;
      sizes.push_back(s);
      return true;
    }
    return false;
  }
};

// Decodes the entities Escape writes; any other "&" stays.
std::string Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      std::string_view rest = text.substr(i);
      // Skips 3 here and 1 in the loop header. Output is not scanned again, so "&amp;lt;" becomes
      // "&lt;" and not "<".
      if (rest.starts_with("&lt;")) { out += '<'; i += 3; continue; }
      if (rest.starts_with("&gt;")) { out += '>'; i += 3; continue; }
      if (rest.starts_with("&amp;")) { out += '&'; i += 4; continue; }
    }
    out += text[i];
  }
  return out;
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, Color baseColor, float baseSize) {
  // Filled by position, so this list must follow the order of Parser's fields.
  Parser p{baseColor, baseSize, {}, {}, 0, 0, {}};
  // The text from start up to i is scanned but not yet appended.
  size_t start = 0, i = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    size_t close = text.find('>', i + 1);
    size_t nextOpen = text.find('<', i + 1);
    if (close == std::string_view::npos) break;
    // Another "<" before the ">" means this one is plain text: in "1 < 2 <b>" only the second
    // opens a tag.
    if (nextOpen != std::string_view::npos && nextOpen < close) {
      i = nextOpen;
      continue;
    }
    std::string_view tag = text.substr(i + 1, close - i - 1);
    // Must come before Tag, or the text in front of the tag would take the new style.
    p.Append(Decode(text.substr(start, i - start)));
    // Tag leaves the style alone when it does not know the tag, which then stays part of the text.
    if (!p.Tag(tag)) p.Append(text.substr(i, close - i + 1));
    start = i = close + 1;
  }
  p.Append(Decode(text.substr(start)));
  return p.runs;
}

std::string RichText::Plain(std::string_view text) {
  std::string out;
  // The base colour and size affect only where runs split, not the joined text, so any values
  // serve.
  for (const TextRun& r : Parse(text, Color::White(), 1)) out += r.text;
  return out;
}

// Works on single characters, so the "&" it writes is not escaped again. A ">" can stay, since
// Parse starts a tag only at "<"; Plain(Escape(text)) gives the text back.
std::string RichText::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '<') out += "&lt;";
    else if (c == '&') out += "&amp;";
    else out += c;
  }
  return out;
}

}  // namespace engine
