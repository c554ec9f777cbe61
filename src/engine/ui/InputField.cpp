/*
 * Holds the entered text and mirrors it into the label and placeholder. Typing, deleting and
 * assignment all meet in Set, which applies the limit, stores, refreshes and then notifies. Focus
 * itself lives in UI, which is why the field asks there before accepting typed input.
 */
#include "engine/ui/InputField.h"

#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace engine {


InputField::~InputField() {
  UI::ForgetFocus(this);  // no end-of-edit call from a half-destroyed field
}

void InputField::Set(std::string_view value, bool notify) {
  std::string_view cut = characterLimit > 0 ? Utf8Prefix(value, static_cast<size_t>(characterLimit)) : value;
  // Compared after the cut, so typing into a full field changes nothing and calls no listener.
  if (cut == text_) return;
  // A new string is built before the assignment because the view may point into text_ itself, as
  // it does from Backspace.
  text_ = std::string(cut);
  Refresh();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::setText(std::string_view value) { Set(value, true); }
void InputField::SetTextWithoutNotify(std::string_view value) { Set(value, false); }

void InputField::Refresh() {
  if (textComponent) textComponent->text = text_;
  if (placeholder && placeholder->gameObject()) placeholder->gameObject()->SetActive(text_.empty());
}

bool InputField::isFocused() const { return UI::focused() == this; }

void InputField::ActivateInputField() {
  if (!IsInteractable() || isFocused()) return;
  UI::SetFocus(this);
}

void InputField::DeactivateInputField() {
  if (!isFocused()) return;
  UI::SetFocus(nullptr);
}

void InputField::AppendText(std::string_view typed) {
  if (!isFocused()) return;
  setText(text_ + std::string(typed));
}

void InputField::Backspace() {
  if (!isFocused() || text_.empty()) return;
  // Removes a whole character, not a byte: "né" is three bytes but two characters, so one is kept
  // and "n" remains.
  setText(Utf8Prefix(text_, Utf8Length(text_) - 1));
}

void InputField::OnPointerClick() { ActivateInputField(); }

// A disabled field must not keep the focus, so the edit ends here.
void InputField::OnDisable() { DeactivateInputField(); }

bool InputField::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "text") {
    std::string t;
    if (!prop::Read(value, t)) return false;
    SetTextWithoutNotify(t);
    return true;
  }
  if (name == "characterLimit") return prop::Read(value, characterLimit);
  if (name == "textComponent") return prop::ReadRef(value, textComponent) ? (Refresh(), true) : false;
  if (name == "placeholder") return prop::ReadRef(value, placeholder);
  return Selectable::SetProperty(name, value);
}

}  // namespace engine
