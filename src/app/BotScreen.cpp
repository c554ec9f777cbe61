/*
 * Gives the bot its view of the screen: it finds active objects, tells where to tap them and
 * whether a tap would land, and reads the text and numbers they show. Lookups give null or an
 * empty list when nothing is shown, and the helpers taking a widget accept null, so calls can be
 * nested without checks between them. The returned pointers do not own their objects.
 */
#include "app/BotScreen.h"

#include <cctype>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace app::bot {

engine::Object* Shown(std::string_view path) {
  engine::Object* o = engine::UI::FindObject(path);
  return o && o->activeInHierarchy() ? o : nullptr;
}

// Looks at direct children only and keeps their order. An empty prefix matches every name.
std::vector<engine::Object*> ShownChildren(const engine::Object* parent, std::string_view prefix) {
  std::vector<engine::Object*> out;
  if (!parent) return out;
  for (const auto& child : parent->children())
    if (!child->destroyed() && child->activeInHierarchy() && child->name().starts_with(prefix)) out.push_back(child.get());
  return out;
}

engine::Object* ShownBelow(const engine::Object* parent, std::string_view name) {
  if (!parent) return nullptr;
  engine::Object* o = parent->FindDeep(name);
  return o && o->activeInHierarchy() ? o : nullptr;
}

// Without a widget or a RectTransform the result is a default Vec2, which can't be told from a
// real point; check Tappable first where that matters.
engine::Vec2 Centre(const engine::Object* widget) {
  auto* rect = widget ? widget->GetComponent<engine::RectTransform>() : nullptr;
  return rect ? rect->ScreenRect().center() : engine::Vec2{};
}

bool Tappable(const engine::Object* widget) {
  if (!widget || !widget->activeInHierarchy()) return false;
  auto* button = widget->GetComponent<engine::Selectable>();
  if (!button || !button->IsInteractable()) return false;
  // Casting at the centre shows whether something else would take the touch: a button covered
  // there by another control is not tappable, even though it is interactable.
  return engine::UI::Raycast(Centre(widget)).selectable == button;
}

// The widget's own Text wins, even when it is empty; otherwise the first direct child with a Text
// is read, whether or not that child is active.
std::string TextOf(const engine::Object* widget) {
  if (!widget) return {};
  if (auto* text = widget->GetComponent<engine::Text>()) return text->text;
  for (const auto& child : widget->children())
    if (auto* text = child->GetComponent<engine::Text>()) return text->text;
  return {};
}

namespace {
// Reads the number that starts at i (commas between digits skipped); i moves past it.
int ReadNumber(std::string_view text, size_t& i) {
  long long value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      value = value * 10 + (c - '0');
      // Capping at each digit keeps the next multiplication within long long and the final cast
      // within int, however long the digits run.
      if (value > 2000000000) value = 2000000000;
    } else if (c != ',') {
      break;
    }
  }
  return static_cast<int>(value);
}

bool SeekDigit(std::string_view text, size_t& i) {
  while (i < text.size() && !std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  return i < text.size();
}
}  // namespace

int NumberIn(std::string_view text, int fallback) {
  size_t i = 0;
  return SeekDigit(text, i) ? ReadNumber(text, i) : fallback;
}

// Reading "12/30" takes 12, stops at the slash, seeks the next digit and takes 30. With "7" alone,
// the second number stays at the fallback.
std::pair<int, int> TwoNumbersIn(std::string_view text, int fallback) {
  size_t i = 0;
  std::pair<int, int> out{fallback, fallback};
  if (!SeekDigit(text, i)) return out;
  out.first = ReadNumber(text, i);
  if (SeekDigit(text, i)) out.second = ReadNumber(text, i);
  return out;
}

}  // namespace app::bot
