/*
 * Keeps the chosen index, the caption and the open state in step. Index changes by value go
 * through Set, which clamps, refreshes the caption and then tells the listeners if asked. Clicks
 * only toggle the list; Select closes it and sets the value.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/Property.h"
#include "engine/ui/Text.h"

namespace engine {

void Dropdown::Set(int v, bool notify) {
  // With three options, 7 becomes 2 and -1 becomes 0; an empty list gives 0.
  int clamped = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
  bool changed = clamped != value_;
  value_ = clamped;
  // Runs even for an unchanged index, since the option's text may differ, and before the
  // listeners, so they find the caption up to date.
  RefreshShownValue();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::setValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options.push_back({t, ""});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  if (!captionText) return;
  captionText->text = value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[static_cast<size_t>(value_)].text : "";
}

void Dropdown::Show() {
  if (IsInteractable()) expanded_ = true;
}

void Dropdown::Hide() { expanded_ = false; }

void Dropdown::Select(int index) {
  if (!IsInteractable() || index < 0 || index >= static_cast<int>(options.size())) return;
  // Closed before the value is set, so listeners already see a closed list.
  expanded_ = false;
  setValue(index);
}

void Dropdown::OnPointerClick() {
  if (!IsInteractable()) return;
  expanded_ = !expanded_;
}

bool Dropdown::SetProperty(const std::string& name, const nlohmann::json& v) {
  if (name == "options") {
    std::vector<std::string> texts;
    if (!prop::Read(v, texts)) return false;
    options.clear();
    AddOptions(texts);
    return true;
  }
  // Clamped against the options present now, so options must be set first: 2 on an empty list is
  // stored as 0.
  if (name == "value") {
    int n = 0;
    if (!prop::Read(v, n)) return false;
    SetValueWithoutNotify(n);
    return true;
  }
  if (name == "captionText") {
    if (!prop::ReadRef(v, captionText)) return false;
    RefreshShownValue();
    return true;
  }
  return Selectable::SetProperty(name, v);
}

}  // namespace engine
