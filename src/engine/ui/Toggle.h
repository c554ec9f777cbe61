// A toggle (check box or tab) and the group in which at most one toggle is on.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Toggle;

class ToggleGroup : public Behaviour {
 public:
  /// When off, a click on the toggle that is on leaves it on.
  bool allowSwitchOff = false;

  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);
  /// Turns the others off when one comes on.
  void NotifyToggleOn(Toggle* toggle);
  bool AnyTogglesOn() const;
  Toggle* ActiveToggle() const;
  void SetAllTogglesOff();

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 ~ToggleGroup() override;

 private:
  std::vector<Toggle*> toggles_;
};

class Toggle : public Selectable {
 public:
  ~Toggle() override;
  Event<bool> onValueChanged;
  /// The check mark: drawn while the toggle is on, hidden while it is off (none: the toggle shows no state).
  Graphic* graphic() const { return graphic_; }
  void setGraphic(Graphic* graphic);

  bool isOn() const { return isOn_; }
  void setIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  ToggleGroup* group() const { return group_; }
  void setGroup(ToggleGroup* group);

  void OnPointerClick() override;
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowState();
  bool isOn_ = false;
  Graphic* graphic_ = nullptr;
  ToggleGroup* group_ = nullptr;
};

}  // namespace engine
