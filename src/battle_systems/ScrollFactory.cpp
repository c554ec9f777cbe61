#include "battle_systems/ScrollFactory.h"

#include <set>

namespace {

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
  if (!ClassNames().count(className)) return nullptr;
  return std::make_shared<Scroll_Base>();
}
