/*
 * Makes the effect object for a relic code from a table generated out of the HG_RELIC_CODES list.
 */
#include <functional>
#include <map>

#include "battle_systems/InGameRelic_Kinds.h"

namespace {

using Maker = std::function<std::unique_ptr<InGameRelic>()>;

const std::map<int, Maker>& Makers() {
// Pastes the code into the class name, so 7 becomes InGameRelic_7; a listed code without such a
// class does not compile.
#define HG_RELIC_MAKER(code) {code, [] { return std::unique_ptr<InGameRelic>(new InGameRelic_##code()); }},
  static const std::map<int, Maker> makers{HG_RELIC_CODES(HG_RELIC_MAKER)};
#undef HG_RELIC_MAKER
  return makers;
}

}  // namespace

std::unique_ptr<InGameRelic> InGameRelicFactory::Create(int code) {
  const auto it = Makers().find(code);
  return it == Makers().end() ? nullptr : it->second();
}
