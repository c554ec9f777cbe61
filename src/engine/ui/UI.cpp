/*
 * Finds the widget under a screen point and delivers clicks to it. A hit test first lays out the
 * active root canvases, because it reads the rectangles that layout sets, then walks their trees
 * for the topmost object that takes touches and climbs from there to the nearest enabled widget.
 * The click moves the input focus before it calls that widget. Focus and drag threshold live in
 * one shared state that an engine reset returns to its defaults.
 */
#include "engine/ui/UI.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

constexpr int kDefaultDragThreshold = 10;

struct UIState {
  InputField* focused = nullptr;
  int dragThreshold = kDefaultDragThreshold;
};

UIState& S() {
  // Built on first use, which also registers the reset hook once; the state is not deleted, so the
  // pointer the hook holds stays valid.
  static UIState* s = [] {
    auto* state = new UIState;
    Engine::OnReset([state] {
      state->focused = nullptr;
      state->dragThreshold = kDefaultDragThreshold;
    });
    return state;
  }();
  return *s;
}

// What an object's ancestors impose on it. It is passed by value, so a change made at one object
// reaches its subtree but not its siblings.
struct Walk {
  bool blocks = true;
  int sortingOrder = 0;
  bool clipped = false;
  Rect clip;
};

// The best hit so far, shared by reference across all canvases of one test.
struct Candidate {
  Object* object = nullptr;
  int sortingOrder = 0;
  int index = -1;
};

// An object with graphics is judged by them alone: a button whose graphics all have raycastTarget
// off takes no touches itself, though its Selectable is enabled.
bool TakesTouches(const Object& o) {
  if (o.kinds() & kGraphicKind) {
    for (const auto& b : o.behaviours())
      if (auto* g = BehaviourCast<Graphic>(b.get()); g && g->enabled() && g->raycastTarget) return true;
    return false;
  }
  // A pressable widget without any graphic still takes touches on its own rectangle.
  auto* s = o.GetComponent<Selectable>();
  return s && s->enabled();
}

// Rectangles that don't overlap give a zero size, not a negative one: spans 0 to 10 and 20 to 30
// give a width of 10 - 20 = -10, raised to 0.
Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Visit(Object& o, Walk walk, Vec2 point, int& index, Candidate& best) {
  if (!o.activeInHierarchy() || o.destroyed()) return;
  if (o.kinds() & (kCanvasGroupKind | kCanvasKind)) {
    for (const auto& b : o.behaviours()) {
      // Applied before the object's own test, so a group also governs the object it sits on.
      // Ignoring parents discards their answer, yet the group's own blocksRaycasts still counts.
      if (auto* g = BehaviourCast<CanvasGroup>(b.get()); g && g->enabled())
        walk.blocks = (g->ignoreParentGroups ? true : walk.blocks) && g->blocksRaycasts;
      if (auto* c = BehaviourCast<Canvas>(b.get()); c && c->enabled() && (c->overrideSorting || c->isRootCanvas()))
        walk.sortingOrder = c->sortingOrder;
    }
  }
  auto* rect = o.GetComponent<RectTransform>();
  // Numbers objects parent first across all canvases, matching draw order. At equal sorting order
  // a panel numbered 3 loses to its child numbered 4; a higher sorting order wins whatever the
  // numbers.
  int mine = index++;
  if (rect && walk.blocks && TakesTouches(o)) {
    Rect r = rect->ScreenRect();
    if (r.Contains(point) && (!walk.clipped || walk.clip.Contains(point))) {
      bool above = !best.object || walk.sortingOrder > best.sortingOrder ||
                   (walk.sortingOrder == best.sortingOrder && mine > best.index);
      if (above) best = {&o, walk.sortingOrder, mine};
    }
  }
  // Comes after the object's own test, so a mask clips its descendants and not itself. Nested
  // masks narrow the clip to their overlap.
  if (rect && o.GetComponent<RectMask2D>()) {
    Rect r = rect->ScreenRect();
    walk.clip = walk.clipped ? Intersect(walk.clip, r) : r;
    walk.clipped = true;
  }
  for (size_t i = 0; i < o.childCount(); ++i) Visit(*o.child(i), walk, point, index, best);
}

// Accepts a widget that is enabled but not interactable, so it absorbs the press instead of
// passing it to a widget further up.
Selectable* HandlerOf(Object* o) {
  for (; o; o = o->parent())
    for (const auto& b : o->behaviours())
      if (auto* s = BehaviourCast<Selectable>(b.get()); s && s->enabled()) return s;
  return nullptr;
}

// Stops at a root canvas, since the walks that start there cover everything below it.
void CollectCanvases(Object& o, std::vector<Canvas*>& out) {
  if (!o.activeInHierarchy() || o.destroyed()) return;
  if (auto* c = o.GetComponent<Canvas>(); c && c->enabled() && c->isRootCanvas()) {
    out.push_back(c);
    return;
  }
  for (size_t i = 0; i < o.childCount(); ++i) CollectCanvases(*o.child(i), out);
}

// Children go first, so a parent is fitted around sizes that are already final.
void FitSizes(Object& o) {
  if (!o.activeInHierarchy()) return;
  for (size_t i = 0; i < o.childCount(); ++i) FitSizes(*o.child(i));
  if (!(o.kinds() & kContentSizeFitterKind)) return;
  for (const auto& b : o.behaviours())
    if (auto* f = BehaviourCast<ContentSizeFitter>(b.get()); f && f->enabled()) f->SetLayout();
}

// Parents go first, so an inner group arranges its children within the rectangle its outer group
// has just given it.
void PlaceChildren(Object& o) {
  if (!o.activeInHierarchy()) return;
  if (o.kinds() & kLayoutGroupKind)
    for (const auto& b : o.behaviours())
      if (auto* g = BehaviourCast<LayoutGroup>(b.get()); g && g->enabled()) g->SetLayout();
  for (size_t i = 0; i < o.childCount(); ++i) PlaceChildren(*o.child(i));
}

void KeepScrollsInRange(Object& o) {
  if (!o.activeInHierarchy()) return;
  if (o.kinds() & kScrollRectKind)
    for (const auto& b : o.behaviours())
      if (auto* s = BehaviourCast<ScrollRect>(b.get()); s && s->enabled()) s->KeepInRange();
  for (size_t i = 0; i < o.childCount(); ++i) KeepScrollsInRange(*o.child(i));
}

// The order matters: placing uses the fitted sizes, and a scroll's range depends on the final size
// and place of its content.
void Lay_Out(const std::vector<Canvas*>& canvases) {
  for (Canvas* c : canvases) {
    FitSizes(*c->gameObject());
    PlaceChildren(*c->gameObject());
    KeepScrollsInRange(*c->gameObject());
  }
}

}  // namespace

std::vector<Canvas*> UI::RootCanvases() {
  std::vector<Canvas*> out;
  CollectCanvases(Engine::PersistentRoot(), out);
  CollectCanvases(Engine::SceneRoot(), out);
  // A stable sort keeps collection order among equals, so at the same sorting order a scene canvas
  // lies above a persistent one.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

UI::Hit UI::Raycast(Vec2 point) {
  const std::vector<Canvas*> canvases = RootCanvases();
  Lay_Out(canvases);
  Candidate best;
  int index = 0;
  for (Canvas* c : canvases) {
    Walk walk;
    walk.sortingOrder = c->sortingOrder;
    // Canvases of the same order keep their tree order: later ones lie on top.
    Visit(*c->gameObject(), walk, point, index, best);
  }
  Hit hit;
  hit.object = best.object;
  hit.selectable = HandlerOf(best.object);
  return hit;
}

bool UI::IsPointerOverUI(Vec2 point) { return Raycast(point).object != nullptr; }

Selectable* UI::ClickAt(Vec2 point) { return Click(Raycast(point)); }

Selectable* UI::Click(const Hit& hit) {
  // A widget that is not interactable counts as no target, so pressing it still takes the focus
  // from an input field.
  Selectable* target = hit.selectable && hit.selectable->IsInteractable() ? hit.selectable : nullptr;
  InputField* focus = S().focused;
  // Runs before the click, so the old field's end-edit listeners finish before the new widget
  // acts. Pressing the focused field itself keeps its focus.
  if (focus && static_cast<Selectable*>(focus) != target) SetFocus(nullptr);
  if (target) target->OnPointerClick();
  return target;
}

bool UI::Click(std::string_view path) {
  Object* o = FindObject(path);
  // The path may name a part of a widget, such as a label inside a button; the nearest enabled
  // widget above it is the one expected.
  Selectable* wanted = HandlerOf(o);
  auto* rect = o ? o->GetComponent<RectTransform>() : nullptr;
  if (!o || !wanted || !rect) {
    Log::Warning("UI click: no active widget at '{0}'", std::string(path));
    return false;
  }
  // The centre is read before Raycast does its own layout, so the rectangle must be brought up to
  // date here.
  RefreshLayout();
  Vec2 centre = rect->ScreenRect().center();
  Hit hit = Raycast(centre);
  // These checks log the reason but don't stop the click: whatever covers the widget receives it,
  // and the result is then false.
  if (hit.selectable != wanted) {
    Log::Warning("UI click: '{0}' is covered by '{1}'", std::string(path), hit.object ? hit.object->path() : "nothing");
  } else if (!wanted->IsInteractable()) {
    Log::Warning("UI click: '{0}' is not interactable", std::string(path));
  }
  return ClickAt(centre) == wanted;
}

Object* UI::FindObject(std::string_view path, bool includeInactive) {
  if (!includeInactive) return Object::Find(path);
  // Inactive objects need a search of their own, persistent objects first. A bare name matches at
  // any depth, while in "Canvas/Panel" the first part must name a top-level object; if the rest
  // isn't found there, the next one of that name is tried.
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (Object* root : {&Engine::PersistentRoot(), &Engine::SceneRoot()}) {
    for (const auto& c : root->children()) {
      if (c->destroyed()) continue;
      if (slash == std::string_view::npos) {
        if (c->name() == first) return c.get();
        if (Object* deep = c->FindDeep(first)) return deep;
        continue;
      }
      if (c->name() != first) continue;
      if (Object* found = c->FindChild(path.substr(slash + 1))) return found;
    }
  }
  return nullptr;
}

Object* UI::CreateObject(std::string name, Object* parent) {
  Object* o = Object::Create(std::move(name), parent);
  RectTransform::Of(o);
  return o;
}

Object* UI::CreateCanvas(std::string name, int sortingOrder) {
  Object* o = CreateObject(std::move(name), nullptr);
  o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  return o;
}

void UI::RefreshLayout() { Lay_Out(RootCanvases()); }

InputField* UI::focused() { return S().focused; }

int UI::pixelDragThreshold() { return S().dragThreshold; }

// A negative threshold becomes 0.
void UI::setPixelDragThreshold(int pixels) { S().dragThreshold = pixels < 0 ? 0 : pixels; }

void UI::SetFocus(InputField* field) {
  auto& s = S();
  if (s.focused == field) return;
  InputField* old = s.focused;
  // Stored before the event, so a listener sees the new focus and may move it again without ending
  // the old field's edit twice.
  s.focused = field;
  if (old) old->onEndEdit.Invoke(old->text());
}

void UI::ForgetFocus(const InputField* field) {
  // Compares first, so a field that goes away without the focus leaves another's focus alone.
  if (S().focused == field) S().focused = nullptr;
}

}  // namespace engine
