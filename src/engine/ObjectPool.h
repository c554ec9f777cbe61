// Pools of reusable objects by kind. A free object carries Object::IsPool; a request takes the first
// free object of its kind, in creation order, before it makes another. Objects are never destroyed by
// the pool; one destroyed from outside (its scene ended) simply drops out.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class ObjectTemplate;

class ObjectPool {
 public:
  /// Makes a new object for a kind when none is free; it may return nullptr (a missing template).
  using Factory = std::function<Object*()>;

  /// The first free object of the kind (IsPool cleared, still inactive), else a new one from the factory.
  Object* Get(const std::string& kind, const Factory& make);
  /// The same with a template instantiated under a parent.
  Object* Get(const std::string& kind, const ObjectTemplate& tpl, Object* parent);
  /// The first free object's behaviour of type T, made with the factory when none is free.
  template <class T>
  T* GetComponent(const std::string& kind, const Factory& make) {
    Object* o = Get(kind, make);
    return o ? o->GetComponent<T>() : nullptr;
  }

  /// Marks an object free and hides it.
  static void Release(Object* object);

  /// Every live object of a kind, free or not, in creation order.
  std::vector<Object*> Objects(const std::string& kind) const;
  size_t CountFree(const std::string& kind) const;
  size_t Count(const std::string& kind) const { return Objects(kind).size(); }
  /// Forgets every object (they stay where they are).
  void Clear() { kinds_.clear(); }

 private:
  std::map<std::string, std::vector<ObjectRef>> kinds_;
};

}  // namespace engine
