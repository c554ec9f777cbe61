// Small view helpers the shop's panels share: showing an object that may be missing from a layout,
// binding a button that may be missing, toasts by text or text code, and reading template properties.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"

namespace shop_ui {

inline void Show(engine::Object* object, bool on) {
  if (object) object->SetActive(on);
}

template <class Widget>
void Show(Widget* widget, bool on) {
  if (widget) widget->gameObject()->SetActive(on);
}

inline void Bind(engine::Button* button, std::function<void()> onClick) {
  if (button) button->onClick.AddListener(std::move(onClick));
}

/// Shows the text as a toast when the scene has a toast controller; an empty text shows nothing.
void Toast(const std::string& text);
/// The text of the code in the current language as a toast.
void Toast(int textCode);

/// The package's object template of the name the property holds.
bool ReadTemplate(const nlohmann::json& value, std::shared_ptr<const engine::ObjectTemplate>& out);

}  // namespace shop_ui
