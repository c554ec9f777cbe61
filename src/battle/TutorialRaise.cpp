#include "battle/TutorialRaise.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

namespace {

bool Is_RootCanvas(const engine::Object* o) {
  auto* canvas = o->GetComponent<engine::Canvas>();
  return canvas && canvas->isRootCanvas();
}

}  // namespace

engine::Object* TutorialRaise::Make_Holder(engine::Object* layer, engine::Object* parent) {
  engine::Object* holder = engine::UI::CreateObject("Raised_" + parent->name(), layer);
  auto* frame = engine::RectTransform::Of(holder);
  auto* from = parent->GetComponent<engine::RectTransform>();
  auto* into = layer->GetComponent<engine::RectTransform>();
  engine::Canvas* canvas = into ? into->rootCanvas() : nullptr;
  if (!from || !canvas) return holder;
  frame->pivot = from->pivot;
  frame->sizeDelta = from->size();
  // The parent's scale and turn on its canvas; the layer itself is neither scaled nor turned.
  engine::Vec3 scale{1, 1, 1};
  float turn = 0;
  for (const engine::Object* o = parent; o && !Is_RootCanvas(o); o = o->parent()) {
    scale = scale.Scale(o->localScale);
    turn += o->localEulerAngles.z;
  }
  holder->localScale = scale;
  holder->localEulerAngles.z = turn;
  // Both pivots on one screen point, measured in canvas units from the layer's pivot.
  const engine::Vec2 at = from->LocalToScreen({0, 0}) - into->LocalToScreen({0, 0});
  const float k = canvas->scaleFactor();
  holder->localPosition = {at.x / k, at.y / k, 0};
  return holder;
}

void TutorialRaise::Raise(engine::Object* layer, const std::vector<engine::Object*>& controls) {
  if (!layer) return;
  std::vector<Entry> lifted;
  // Every sibling position is read before any control leaves, so controls of one parent keep theirs.
  for (engine::Object* control : controls) {
    if (!control || !control->parent()) continue;
    const auto same = [control](const Entry& e) { return e.control.get() == control; };
    if (std::any_of(m_entries.begin(), m_entries.end(), same) || std::any_of(lifted.begin(), lifted.end(), same))
      continue;
    lifted.push_back({control->ref(), control->parent()->ref(), {}, control->GetSiblingIndex()});
  }
  for (Entry& entry : lifted) {
    engine::Object* holder = Make_Holder(layer, entry.parent.get());
    entry.holder = holder->ref();
    entry.control.get()->SetParent(holder, false);
    m_entries.push_back(entry);
  }
}

void TutorialRaise::Lower(const std::vector<int>& siblings) {
  std::vector<Entry> entries = std::move(m_entries);
  m_entries.clear();
  for (size_t i = 0; i < entries.size() && i < siblings.size(); ++i) entries[i].sibling = siblings[i];
  // Put back from the lowest position up, so each lands where it is asked to.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.sibling < b.sibling; });
  for (const Entry& entry : entries) {
    engine::Object* control = entry.control.live();
    engine::Object* parent = entry.parent.live();
    if (control && parent) {
      control->SetParent(parent, false);
      control->SetSiblingIndex(entry.sibling);
    }
    if (engine::Object* holder = entry.holder.get()) engine::Object::Destroy(holder);
  }
}

std::vector<engine::Object*> TutorialRaise::Controls() const {
  std::vector<engine::Object*> out;
  for (const Entry& entry : m_entries)
    if (engine::Object* control = entry.control.live()) out.push_back(control);
  return out;
}
