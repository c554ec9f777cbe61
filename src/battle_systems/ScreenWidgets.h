// Small builders for the battle panels made in code (scrolls, missions): a placed node, a picture, a
// label, a button with its caption and a fading panel. The layouts themselves stay with each screen.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/ui/CanvasGroupController.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace widgets {

using engine::Vec2;

inline const engine::Color kPanel{0.08f, 0.1f, 0.14f, 0.92f};
inline const engine::Color kButton{0.85f, 0.35f, 0.25f, 1};
inline const engine::Color kGold{1, 0.85f, 0.3f, 1};

/// A node placed at a point of its parent: the anchor and the pivot are the same point.
inline engine::Object* Node(engine::Object* parent, const std::string& name, Vec2 at, Vec2 size,
                            Vec2 anchor = {0.5f, 0.5f}) {
  engine::Object* o = engine::UI::CreateObject(name, parent);
  engine::RectTransform::Of(o)->Place(anchor, anchor, at, size);
  return o;
}

inline engine::Image* Picture(engine::Object* parent, const std::string& name, Vec2 at, Vec2 size,
                              engine::Color color, const std::string& sprite = "", Vec2 anchor = {0.5f, 0.5f}) {
  auto* image = Node(parent, name, at, size, anchor)->AddComponent<engine::Image>();
  image->color = color;
  image->sprite = sprite;
  image->raycastTarget = false;
  return image;
}

inline engine::Text* Label(engine::Object* parent, const std::string& name, Vec2 at, Vec2 size, int fontSize,
                           const std::string& text = "",
                           engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
  auto* label = Node(parent, name, at, size)->AddComponent<engine::Text>();
  label->fontSize = fontSize;
  label->alignment = align;
  label->outline = true;
  label->text = text;
  return label;
}

inline engine::Object* Press(engine::Object* parent, const std::string& name, Vec2 at, Vec2 size,
                             const std::string& caption, std::function<void()> onClick,
                             Vec2 anchor = {0.5f, 0.5f}) {
  engine::Object* o = Node(parent, name, at, size, anchor);
  o->AddComponent<engine::Image>()->color = kButton;
  Label(o, "Text", {0, 0}, size, 22, caption);
  o->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
  return o;
}

/// Makes the object a panel that fades and blocks touches while shown.
inline CanvasGroupController* Fader(engine::Object* o) {
  o->AddComponent<engine::CanvasGroup>();
  return o->AddComponent<CanvasGroupController>();
}

}  // namespace widgets
