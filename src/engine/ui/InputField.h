// A text entry: a click focuses it, typed text is appended up to the character limit (counted in
// characters, not bytes), and losing the focus or submitting ends the edit.
#pragma once

#include "engine/Utf8.h"

#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;
class Graphic;

class InputField : public Selectable {
 public:
  ~InputField() override;

  /// 0 means no limit.
  int characterLimit = 0;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  /// The label that shows the text, and the one shown while it is empty.
  Text* textComponent = nullptr;
  Graphic* placeholder = nullptr;

  const std::string& text() const { return text_; }
  /// Cut to the character limit; listeners run when the text changes.
  void setText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  bool isFocused() const;
  void ActivateInputField();
  /// Ends the edit: onEndEdit runs once with the text.
  void DeactivateInputField();
  /// Typing from the presenter or a test; ignored unless focused.
  void AppendText(std::string_view typed);
  void Backspace();
  void Submit() { DeactivateInputField(); }

  void OnPointerClick() override;
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  void OnDisable() override;

 private:
  void Set(std::string_view text, bool notify);
  void Refresh();
  std::string text_;
};

}  // namespace engine
