/*
 * Keeps a toggle's state, its check mark and its group in step. A click, a setter or a loaded
 * property ends in Toggle::Set, which stores the state, shows it, lets the group turn the others
 * off and then tells listeners. Group and toggle point at each other without owning, so each
 * destructor detaches from the other side.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/Property.h"
#include "engine/ui/Graphic.h"

namespace engine {

void ToggleGroup::Register(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) { std::erase(toggles_, toggle); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
  // Indexed because Set runs listeners, and one that registers a toggle could invalidate an
  // iterator.
  for (size_t i = 0; i < toggles_.size(); ++i)
    if (toggles_[i] != toggle && toggles_[i]->isOn()) toggles_[i]->Set(false, true);
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* t : toggles_)
    if (t->isOn()) return t;
  return nullptr;
}

// Works even when allowSwitchOff is false, since that flag restrains clicks alone.
void ToggleGroup::SetAllTogglesOff() {
  for (size_t i = 0; i < toggles_.size(); ++i) toggles_[i]->Set(false, true);
}

bool ToggleGroup::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "allowSwitchOff") return prop::Read(value, allowSwitchOff);
  return false;
}

ToggleGroup::~ToggleGroup() {
  // Without this a toggle outliving the group would unregister from a dead one.
  for (Toggle* t : toggles_) t->group_ = nullptr;
  toggles_.clear();
}

Toggle::~Toggle() {
  if (group_) group_->Unregister(this);
}

void Toggle::setIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  // An unchanged value raises no event.
  if (isOn_ == on) return;
  isOn_ = on;
  ShowState();
  // The state is already stored here: if B comes on while A is on, A's off event fires before B's
  // on event.
  if (on && group_) group_->NotifyToggleOn(this);
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::setGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowState();
}

void Toggle::ShowState() {
  if (graphic_) graphic_->setEnabled(isOn_);
}

void Toggle::setGroup(ToggleGroup* group) {
  if (group_) group_->Unregister(this);
  group_ = group;
  if (group_) {
    group_->Register(this);
    if (isOn_) group_->NotifyToggleOn(this);
  }
}

void Toggle::OnPointerClick() {
  if (!IsInteractable()) return;
  if (isOn_ && group_ && !group_->allowSwitchOff) return;
  setIsOn(!isOn_);
}

bool Toggle::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "isOn") {
    bool on = false;
    if (!prop::Read(value, on)) return false;
    // This toggle stays silent, but others in a group it has already joined still raise their off
    // events.
    SetIsOnWithoutNotify(on);
    return true;
  }
  if (name == "graphic") {
    Graphic* g = nullptr;
    if (!prop::ReadRef(value, g)) return false;
    setGraphic(g);
    return true;
  }
  if (name == "group") {
    ToggleGroup* g = nullptr;
    if (!prop::ReadRef(value, g)) return false;
    setGroup(g);
    return true;
  }
  return Selectable::SetProperty(name, value);
}

}  // namespace engine
