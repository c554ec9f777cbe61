// What a label may show that does not come from the text table, and the labels of the loaded scene.
// A word (a run of text with a Latin or Hangul letter) comes from the table; the marks that are not words
// are a level ("Lv.3", "[Lv.3]", "LV 3", "LV.3"), a count or a speed ("x2", "x1.5", "x2,000") and the glyphs that stand for an icon:
// "X" (close), "i" (information), "V" (a check mark) and "II" (pause); a row number ("No.3") and the
// version mark of the start-up screen ("Ver 1.1.10").
#pragma once

#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Utf8.h"
#include "engine/ui/Text.h"

namespace hgtest {

inline bool IsHangul(char32_t c) {
  return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}
inline bool IsLatin(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

inline bool IsMark(const std::string& word) {
  static const std::regex mark(R"(\[?Lv\.\d+\]?|LV(\.\d+)?|No\.\d+|Ver|x[\d,]+(\.\d+)?|X|i|V|II)");
  return std::regex_match(word, mark);
}

/// The space-separated words of a text that hold a letter of the kind asked for and are no mark.
inline std::vector<std::string> Words(std::string_view text, bool (*letter)(char32_t)) {
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    bool lettered = false;
    for (char32_t c : engine::DecodeUtf8(word)) lettered = lettered || letter(c);
    if (lettered && !IsMark(word)) words.push_back(word);
    word.clear();
  };
  for (char c : text) {
    if (c == ' ' || c == '\n' || c == '\t') flush();
    else word += c;
  }
  flush();
  return words;
}

/// A label's words that need the text table: any with a letter.
inline std::vector<std::string> Wording(std::string_view text) {
  return Words(text, [](char32_t c) { return IsLatin(c) || IsHangul(c); });
}
/// The English words of a label, which a Korean player should never meet. A word with a Hangul letter
/// is Korean, units inside it included ("리소스(0.02MB)를").
inline std::vector<std::string> LatinWords(std::string_view text) {
  std::vector<std::string> words;
  for (std::string& word : Words(text, IsLatin)) {
    bool korean = false;
    for (char32_t c : engine::DecodeUtf8(word)) korean = korean || IsHangul(c);
    if (!korean) words.push_back(std::move(word));
  }
  return words;
}

inline std::string PathOf(const engine::Object* o) {
  std::string path = o->name();
  for (const engine::Object* p = o->parent(); p && p->parent(); p = p->parent()) path = p->name() + "/" + path;
  return path;
}

/// Every label of the scene and of the objects kept across loads, shown or hidden: path and plain text.
inline std::vector<std::pair<std::string, std::string>> AllLabels() {
  std::vector<std::pair<std::string, std::string>> labels;
  for (engine::Object* root : {&engine::Engine::SceneRoot(), &engine::Engine::PersistentRoot()}) {
    std::vector<engine::Text*> texts;
    root->GetComponentsInChildren(texts, true);
    for (engine::Text* t : texts) labels.emplace_back(PathOf(t->gameObject()), t->PlainText());
  }
  return labels;
}

}  // namespace hgtest
