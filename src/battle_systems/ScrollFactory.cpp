/*
 * Turns a class name into a scroll object: a known name yields its code, and the code selects a
 * spell, a deck-editing scroll or the plain base class. The object has no code or row until
 * Scroll_Base::Init.
 */
#include "battle_systems/ScrollFactory.h"

#include <set>

#include "battle_systems/Scroll_DeckEditing.h"
#include "battle_systems/Scroll_Spell.h"

namespace {

const std::string kPrefix = "Scroll_";

// The codes of every grade's block: grade × 100 + index.
constexpr int kCodesPerGrade[] = {18, 16, 20, 25};

const std::set<std::string>& ClassNames() {
  static const std::set<std::string> names = [] {
    std::set<std::string> all;
    for (int grade = 0; grade < 4; ++grade)
      for (int index = 0; index < kCodesPerGrade[grade]; ++index) all.insert(ScrollFactory::ClassNameOf(grade * 100 + index));
    return all;
  }();
  return names;
}

}  // namespace

std::shared_ptr<Scroll_Base> ScrollFactory::Create(const std::string& className) {
  // Checked before the number is parsed: "Scroll_18" gives nullptr, as grade 0 ends at 17, and
  // std::stoi never meets a name without digits.
  if (!ClassNames().count(className)) return nullptr;
  const int code = std::stoi(className.substr(kPrefix.size()));
  const Scroll_Spell::SpellBook& book = Scroll_Spell::Get_SpellBook();
  if (auto spell = book.find(code); spell != book.end()) return std::make_shared<Scroll_Spell>(spell->second);
  if (auto editing = Scroll_DeckEditing::Create(code)) return editing;
  return std::make_shared<Scroll_Base>();
}
