#include "engine/BehaviourLists.h"

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {

namespace {

// How many objects and behaviours a join may look at to show it comes after everything listed; past
// that the lists are rebuilt.
constexpr int kJoinBudget = 64;
// A list is closed up once freed or departed behaviours leave more holes than this and than half of it.
constexpr size_t kMinHoles = 64;

struct ListsState {
  std::vector<Behaviour*> lists[BehaviourLists::kCount];
  size_t holes[BehaviourLists::kCount] = {};
  std::vector<Behaviour*> touched;  // since the last Refresh, each once; freed ones leave nulls
  const Object* sceneRoot = nullptr;
  bool stale = true;  // rebuild from the tree at the next Refresh
};

ListsState& L() {
  static ListsState* s = new ListsState;
  return *s;
}

}  // namespace

bool BehaviourLists::Wants(const Behaviour* b, int which) {
  switch (which) {
    case kStarts: return !b->started_;
    case kFixed: return (b->callbacks_ & Behaviour::kCallsFixedUpdate) != 0;
    case kUpdates: return (b->callbacks_ & Behaviour::kCallsUpdate) != 0;
    case kLates: return (b->callbacks_ & Behaviour::kCallsLateUpdate) != 0;
  }
  return false;
}

bool BehaviourLists::InList(const Behaviour* b, int which) {
  const auto& list = L().lists[which];
  uint32_t slot = b->slots_[which];
  return slot < list.size() && list[slot] == b;
}

void BehaviourLists::Touched(Behaviour* b) {
  changed_ = true;
  auto& s = L();
  if (s.stale) return;
  if (b->touchedSlot_ < s.touched.size() && s.touched[b->touchedSlot_] == b) return;
  b->touchedSlot_ = static_cast<uint32_t>(s.touched.size());
  s.touched.push_back(b);
}

void BehaviourLists::Reordered() {
  changed_ = true;
  L().stale = true;
}

void BehaviourLists::Forget(Behaviour* b) {
  changed_ = true;
  auto& s = L();
  Remove(b);
  if (b->touchedSlot_ < s.touched.size() && s.touched[b->touchedSlot_] == b) s.touched[b->touchedSlot_] = nullptr;
}

void BehaviourLists::Leave(Behaviour* b, Which which) {
  if (!InList(b, which)) return;
  L().lists[which][b->slots_[which]] = nullptr;
  ++L().holes[which];
}

void BehaviourLists::Remove(Behaviour* b) {
  auto& s = L();
  for (int k = 0; k < kCount; ++k) {
    if (!InList(b, k)) continue;
    s.lists[k][b->slots_[k]] = nullptr;
    ++s.holes[k];
  }
}

// Whether any behaviour of the subtree is listed; true too when the budget runs out.
bool BehaviourLists::SubtreeListed(const Object& o, int& budget) {
  if (--budget < 0) return true;
  for (const auto& b : o.behaviours_)
    for (int k = 0; k < kCount; ++k)
      if (InList(b.get(), k)) return true;
  for (const auto& c : o.children_)
    if (SubtreeListed(*c, budget)) return true;
  return false;
}

// Whether the behaviour comes after every listed one in tree order, so that appending keeps the order:
// nothing listed after it on its object, under it, or in a later sibling of it or of an ancestor, and
// its root is the scene's (whose objects come after the persistent ones).
bool BehaviourLists::AfterEverythingListed(const Behaviour* b) {
  int budget = kJoinBudget;
  const Object* o = b->object_;
  for (auto it = o->behaviours_.rbegin(); it != o->behaviours_.rend() && it->get() != b; ++it) {
    if (--budget < 0) return false;
    for (int k = 0; k < kCount; ++k)
      if (InList(it->get(), k)) return false;
  }
  for (const auto& c : o->children_)
    if (SubtreeListed(*c, budget)) return false;
  const Object* x = o;
  for (; x->parent_; x = x->parent_) {
    const auto& siblings = x->parent_->children_;
    for (auto it = siblings.rbegin(); it != siblings.rend() && it->get() != x; ++it)
      if (SubtreeListed(**it, budget)) return false;
  }
  return x == L().sceneRoot;
}

// Lists a behaviour that now belongs where it is missing; false when that cannot be done by appending.
bool BehaviourLists::Join(Behaviour* b) {
  bool missing[kCount] = {};
  bool any = false;
  for (int k = 0; k < kCount; ++k) {
    missing[k] = Wants(b, k) && !InList(b, k);
    any = any || missing[k];
  }
  if (!any) return true;
  if (!AfterEverythingListed(b)) return false;
  auto& s = L();
  for (int k = 0; k < kCount; ++k) {
    if (!missing[k]) continue;
    b->slots_[k] = static_cast<uint32_t>(s.lists[k].size());
    s.lists[k].push_back(b);
  }
  return true;
}

void BehaviourLists::Refresh(Object& persistentRoot, Object& sceneRoot) {
  auto& s = L();
  s.sceneRoot = &sceneRoot;
  if (!s.stale) {
    // Departures first, so that joins find fewer behaviours after them.
    for (Behaviour* b : s.touched)
      if (b && !Belongs(b)) Remove(b);
    for (Behaviour* b : s.touched)
      if (b && Belongs(b) && !Join(b)) {
        s.stale = true;
        break;
      }
  }
  s.touched.clear();
  if (s.stale) {
    Rebuild(persistentRoot, sceneRoot);
  } else {
    for (int k = 0; k < kCount; ++k)
      if (s.holes[k] > kMinHoles && 2 * s.holes[k] > s.lists[k].size()) Compact(k);
  }
  changed_ = false;
}

std::vector<Behaviour*>* BehaviourLists::Lists() { return L().lists; }

void BehaviourLists::Compact(int which) {
  auto& s = L();
  auto& list = s.lists[which];
  size_t kept = 0;
  for (Behaviour* b : list) {
    if (!b || !Wants(b, which)) continue;
    b->slots_[which] = static_cast<uint32_t>(kept);
    list[kept++] = b;
  }
  list.resize(kept);
  s.holes[which] = 0;
}

void BehaviourLists::DropStarted() {
  if (!L().lists[kStarts].empty()) Compact(kStarts);
}

void BehaviourLists::Rebuild(Object& persistentRoot, Object& sceneRoot) {
  auto& s = L();
  for (int k = 0; k < kCount; ++k) {
    s.lists[k].clear();
    s.holes[k] = 0;
  }
  Collect(persistentRoot);
  Collect(sceneRoot);
  s.stale = false;
}

void BehaviourLists::Collect(Object& o) {
  auto& lists = L().lists;
  for (auto& owned : o.behaviours_) {
    Behaviour* b = owned.get();
    if (!b->enabled_) continue;
    for (int k = 0; k < kCount; ++k) {
      if (!Wants(b, k)) continue;
      b->slots_[k] = static_cast<uint32_t>(lists[k].size());
      lists[k].push_back(b);
    }
  }
  auto& kids = o.children_;
  for (size_t i = 0; i < kids.size(); ++i) {
    // The walk chases pointers (object, its behaviours' array, a behaviour): ask for each a few ahead.
    if (i + 3 * kPrefetchAhead < kids.size()) Prefetch(kids[i + 3 * kPrefetchAhead].get());
    if (i + 2 * kPrefetchAhead < kids.size()) Prefetch(kids[i + 2 * kPrefetchAhead]->behaviours_.data());
    if (i + kPrefetchAhead < kids.size()) {
      const auto& ahead = kids[i + kPrefetchAhead]->behaviours_;
      if (!ahead.empty()) Prefetch(ahead.front().get());
    }
    Object* c = kids[i].get();
    if (c->activeInHierarchy_ && !c->destroyed_) Collect(*c);
  }
}

void BehaviourLists::Clear() {
  auto& s = L();
  for (int k = 0; k < kCount; ++k) {
    s.lists[k].clear();
    s.holes[k] = 0;
  }
  s.touched.clear();
  s.stale = true;
  changed_ = true;
}

}  // namespace engine
