// The texts a backend refuses.
#include "backend/TextRules.h"

namespace backend {

// Looks for a NUL character in texts and JSON values, walking lists and maps recursively up to the
// first hit, and builds the refusal for it.
bool HoldsNul(std::initializer_list<std::string_view> texts) {
  for (std::string_view text : texts)
    if (text.find('\0') != std::string_view::npos) return true;
  return false;
}

bool HoldsNul(const nlohmann::json& value) {
  // The braces choose the overload for a list of texts.
  if (value.is_string()) return HoldsNul({value.get_ref<const std::string&>()});
  if (value.is_array()) {
    for (const auto& item : value)
      if (HoldsNul(item)) return true;
  } else if (value.is_object()) {
    for (const auto& [key, item] : value.items())
      if (HoldsNul({key}) || HoldsNul(item)) return true;
  }
  return false;
}

BackendResult NulRefused() {
  return BackendResult::Fail("400", "BadParameter", "a text holds a NUL character");
}

}  // namespace backend
