/*
 * Reuses objects by kind: Get hands out a listed object whose IsPool is set or makes and lists a
 * new one, and Release sets the flag again.
 */
#include "engine/ObjectPool.h"

#include "engine/ObjectTemplate.h"

namespace engine {

Object* ObjectPool::Get(const std::string& kind, const Factory& make) {
  auto& list = kinds_[kind];
  // Drops dead references first, so get() below can't be null.
  std::erase_if(list, [](const ObjectRef& r) { return r.live() == nullptr; });
  for (const ObjectRef& r : list) {
    Object* o = r.get();
    if (o->IsPool) {
      o->IsPool = false;
      return o;
    }
  }
  Object* made = make ? make() : nullptr;
  // A failed factory leaves nothing in the list.
  if (!made) return nullptr;
  made->IsPool = false;
  list.push_back(made->ref());
  return made;
}

Object* ObjectPool::Get(const std::string& kind, const ObjectTemplate& tpl, Object* parent) {
  return Get(kind, [&] { return tpl.Instantiate(parent); });
}

// Only flags the object; one that Get never listed is hidden but not handed out later.
void ObjectPool::Release(Object* object) {
  if (!object) return;
  object->IsPool = true;
  object->SetActive(false);
}

std::vector<Object*> ObjectPool::Objects(const std::string& kind) const {
  std::vector<Object*> out;
  auto it = kinds_.find(kind);
  if (it == kinds_.end()) return out;
  for (const ObjectRef& r : it->second)
    if (Object* o = r.live()) out.push_back(o);
  return out;
}

size_t ObjectPool::CountFree(const std::string& kind) const {
  size_t n = 0;
  for (Object* o : Objects(kind))
    if (o->IsPool) ++n;
  return n;
}

}  // namespace engine
