/*
 * Keeps the object tree: each parent owns its children and each object its behaviours. Create,
 * SetParent and SetActive end in RefreshActive, which carries a change of the active state down
 * the tree and runs the awake, enable and disable hooks. Destruction has two steps: MarkDestroyed
 * runs the destroy hooks while the objects still exist, then Detach hands over ownership and the
 * destructor frees them. Two hidden roots, for the scene and for persistent objects, top the tree;
 * paths and transforms stop below them.
 */
#include "engine/Object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Behaviour.h"
#include "engine/BehaviourLists.h"
#include "engine/Engine.h"

namespace engine {

namespace {

bool IsHiddenRoot(const Object* o) { return o == &Engine::SceneRoot() || o == &Engine::PersistentRoot(); }

// Turns counterclockwise about z: (1, 0) by 90 degrees becomes (0, 1).
Vec3 Rotate(Vec3 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * std::numbers::pi_v<float> / 180.0f;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// An inactive object hides its whole subtree from this search, unlike FindDeep.
Object* FindDeepActive(Object& root, std::string_view name) {
  for (auto& c : root.children()) {
    if (!c->activeInHierarchy() || c->destroyed()) continue;
    if (c->name() == name) return c.get();
    if (Object* found = FindDeepActive(*c, name)) return found;
  }
  return nullptr;
}

}  // namespace

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() {
  // Children go first, then this object's behaviours, newest first.
  while (!children_.empty()) {
    // Marked while still in the tree, so its destroy hooks can reach their parent.
    children_.back()->MarkDestroyed();
    children_.pop_back();
  }
  MarkDestroyed();
  while (!behaviours_.empty()) behaviours_.pop_back();
  // Every ObjectRef shares this cell, so one write turns them all null.
  if (refCell_) *refCell_ = nullptr;
}

ObjectRef Object::ref() {
  if (!refCell_) refCell_ = std::make_shared<Object*>(this);
  return ObjectRef(refCell_);
}

Object* ObjectRef::live() const {
  Object* o = get();
  return o && !o->destroyed() ? o : nullptr;
}

Object* Object::Create(std::string name, Object* parent) {
  Object* p = parent ? parent : &Engine::SceneRoot();
  auto owned = std::make_unique<Object>(std::move(name));
  Object* raw = owned.get();
  raw->parent_ = p;
  p->children_.push_back(std::move(owned));
  raw->RefreshActive(p->activeInHierarchy_);
  return raw;
}

Object* Object::Find(std::string_view nameOrPath) {
  if (nameOrPath.find('/') != std::string_view::npos) {
    // "A/B/C" splits into root "A" and rest "B/C". If the rest isn't found under one root named
    // "A", the next root of that name is tried. FindChild ignores activity, hence the check on its
    // result.
    size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash), rest = nameOrPath.substr(slash + 1);
    for (Object* root : {&Engine::PersistentRoot(), &Engine::SceneRoot()}) {
      for (auto& c : root->children_) {
        if (c->name_ != first || c->destroyed_) continue;
        Object* found = c->FindChild(rest);
        if (found && found->activeInHierarchy_) return found;
      }
    }
    return nullptr;
  }
  for (Object* root : {&Engine::PersistentRoot(), &Engine::SceneRoot()})
    if (Object* found = FindDeepActive(*root, nameOrPath)) return found;
  return nullptr;
}

std::string Object::path() const {
  std::string out = name_;
  for (const Object* p = parent_; p && !IsHiddenRoot(p); p = p->parent_) out = p->name_ + "/" + out;
  return out;
}

Object* Object::root() {
  Object* o = this;
  while (o->parent_ && !IsHiddenRoot(o->parent_)) o = o->parent_;
  return o;
}

std::unique_ptr<Object> Object::Detach() {
  if (!parent_) return nullptr;
  auto& siblings = parent_->children_;
  // From the end: the newest child, and each child in turn when a parent empties, come out at once.
  auto it = std::find_if(siblings.rbegin(), siblings.rend(), [this](auto& c) { return c.get() == this; });
  if (it == siblings.rend()) return nullptr;
  std::unique_ptr<Object> owned = std::move(*it);
  // Stepping on before base() gives the forward iterator to the same element; it.base() alone
  // would point one past it.
  siblings.erase(std::next(it).base());
  parent_ = nullptr;
  return owned;
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
  Object* target = parent ? parent : &Engine::SceneRoot();
  // Same parent: nothing moves, so the sibling index is kept.
  if (target == parent_) return;
  for (Object* p = target; p; p = p->parent_)
    if (p == this) return;  // never under one's own descendant
  // Read before Detach, which clears parent_ and with it the old world position.
  Vec3 world = position();
  auto owned = Detach();
  if (!owned) return;
  parent_ = target;
  target->children_.push_back(std::move(owned));
  BehaviourLists::Reordered();
  // Set before RefreshActive so that awake and enable hooks see the final position. Only position
  // is kept; world rotation and scale follow the new parent.
  if (worldPositionStays) setPosition(world);
  RefreshActive(target->activeInHierarchy_);
}

int Object::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Object::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  int from = GetSiblingIndex();
  // The index counts after removal: in A B C D, moving A to 2 gives B C A D. Larger values clamp
  // to the last place, which SetAsLastSibling relies on.
  int to = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
  if (from == to) return;
  auto owned = std::move(s[from]);
  s.erase(s.begin() + from);
  s.insert(s.begin() + to, std::move(owned));
  BehaviourLists::Reordered();
}

// An empty path gives this object itself. Each step takes the first live child of that name and
// doesn't go back to try a later one with the same name.
Object* Object::FindChild(std::string_view path) const {
  const Object* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (auto& c : cur->children_)
      if (c->name_ == part && !c->destroyed_) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path = path.substr(slash + 1);
  }
  return const_cast<Object*>(cur);
}

Object* Object::FindDeep(std::string_view name) const {
  for (auto& c : children_) {
    if (c->destroyed_) continue;
    if (c->name_ == name) return c.get();
    if (Object* found = c->FindDeep(name)) return found;
  }
  return nullptr;
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : false);
}

void Object::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_ && !destroyed_;
  // Children depend on this flag alone, so if it is unchanged nothing below needs a visit.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  for (auto& b : behaviours_) BehaviourLists::Touched(b.get());
  if (now) {
    // Awake every behaviour first, then enable, then go down.
    for (size_t i = 0; i < behaviours_.size(); ++i)
      if (behaviours_[i]->enabled_) behaviours_[i]->RunAwake();
    // Hooks may add behaviours or children, so the loops go by index, and may deactivate this
    // object, so the flag is read again before each enable and passed on to the children.
    for (size_t i = 0; i < behaviours_.size() && activeInHierarchy_; ++i)
      if (behaviours_[i]->enabled_) behaviours_[i]->RunEnable();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
  } else {
    // Turning off runs in reverse: children first, then this object's behaviours, whose routines
    // stop too.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(false);
    for (size_t i = 0; i < behaviours_.size(); ++i) {
      behaviours_[i]->RunDisable();
      RoutineScheduler::StopAll(behaviours_[i].get());
    }
  }
}

void Object::Attach(std::unique_ptr<Behaviour> behaviour) {
  Behaviour* b = behaviour.get();
  b->object_ = this;
  kinds_ |= b->kinds_;
  BehaviourLists::Touched(b);
  behaviours_.push_back(std::move(behaviour));
  // The hooks run last, when the behaviour is already in the list and its kind bits are set, so
  // GetComponent finds it from inside them.
  if (activeInHierarchy_ && b->enabled_) {
    b->RunAwake();
    if (activeInHierarchy_) b->RunEnable();
  }
}

Behaviour* Object::AddBehaviour(std::unique_ptr<Behaviour> behaviour) {
  Behaviour* raw = behaviour.get();
  if (raw) Attach(std::move(behaviour));
  return raw;
}

void Object::MarkDestroyed() {
  // Makes a second call harmless: the destructor calls this again after DestroyImmediate without
  // repeating the hooks.
  if (destroyed_) return;
  for (auto& c : children_) c->MarkDestroyed();
  for (auto& b : behaviours_) {
    BehaviourLists::Touched(b.get());
    b->RunDestroy();
  }
  // Set after the hooks, which therefore still see this object as not destroyed. The active flag
  // is cleared directly, without going through RefreshActive.
  destroyed_ = true;
  activeInHierarchy_ = false;
}

void Object::Destroy(Object* object) { Engine::MarkForDestroy(object); }

void Object::DestroyImmediate(Object* object) {
  if (!object) return;
  object->MarkDestroyed();
  // The object is freed when this pointer leaves scope; one without a parent is only marked.
  auto owned = object->Detach();
}

void Object::DontDestroyOnLoad(Object* object) {
  if (!object) return;
  // Given a child, this moves its whole tree.
  object->root()->SetParent(&Engine::PersistentRoot(), true);
}

bool Object::persistent() const {
  const Object* o = this;
  while (o->parent_ && !IsHiddenRoot(o->parent_)) o = o->parent_;
  return o->parent_ == &Engine::PersistentRoot();
}

Vec3 Object::position() const {
  if (!parent_ || IsHiddenRoot(parent_)) return localPosition;
  return parent_->TransformPoint(localPosition);
}

void Object::setPosition(Vec3 world) {
  if (!parent_ || IsHiddenRoot(parent_)) localPosition = world;
  else localPosition = parent_->InverseTransformPoint(world);
}

// Multiplies scales per axis without regard to rotation: 2 under a parent of 3 gives 6.
Vec3 Object::lossyScale() const {
  if (!parent_ || IsHiddenRoot(parent_)) return localScale;
  return parent_->lossyScale().Scale(localScale);
}

float Object::worldRotationZ() const {
  if (!parent_ || IsHiddenRoot(parent_)) return localEulerAngles.z;
  return parent_->worldRotationZ() + localEulerAngles.z;
}

// Scales, rotates, then moves, and repeats this in each parent. With scale 2, rotation 90 and
// position (5, 0), the point (1, 0) goes to (2, 0), (0, 2) and then (5, 2).
Vec3 Object::TransformPoint(Vec3 local) const {
  Vec3 p = Rotate(local.Scale(localScale), localEulerAngles.z) + localPosition;
  if (!parent_ || IsHiddenRoot(parent_)) return p;
  return parent_->TransformPoint(p);
}

// Undoes TransformPoint from the outermost parent inwards, with the steps reversed: (5, 2) there
// returns to (1, 0). An axis with scale 0 can't be inverted and gives 0.
Vec3 Object::InverseTransformPoint(Vec3 world) const {
  Vec3 p = (!parent_ || IsHiddenRoot(parent_)) ? world : parent_->InverseTransformPoint(world);
  p = Rotate(p - localPosition, -localEulerAngles.z);
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {div(p.x, localScale.x), div(p.y, localScale.y), div(p.z, localScale.z)};
}

}  // namespace engine
