// A dropdown: a list of options, the chosen index and a caption that shows the chosen option.
// A click opens or closes the list; Select picks an option (the presenter or a test calls it).
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class Dropdown : public Selectable {
 public:
  static constexpr BehaviourKind kKind = kDropdownKind;
  using KindOwner = Dropdown;
  Dropdown() { AddKind(kKind); }

  struct OptionData {
    std::string text;
    std::string image;
  };
  std::vector<OptionData> options;
  Event<int> onValueChanged;
  /// The label that shows the chosen option's text.
  Text* captionText = nullptr;

  int value() const { return value_; }
  /// Clamped to the options; listeners run when the value changes.
  void setValue(int value);
  void SetValueWithoutNotify(int value);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  void RefreshShownValue();

  bool expanded() const { return expanded_; }
  void Show();
  void Hide();
  /// Chooses an option from the open list and closes it.
  void Select(int index);

  void OnPointerClick() override;
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 private:
  void Set(int value, bool notify);
  int value_ = 0;
  bool expanded_ = false;
};

}  // namespace engine
