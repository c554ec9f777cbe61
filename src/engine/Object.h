// Objects of a scene: a name, a transform, an active flag, a parent with ordered children, and behaviours.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Vector.h"

namespace engine {

class Behaviour;
class Object;
template <class T>
T* BehaviourCast(Behaviour* behaviour);

/// A reference to an object that reads nullptr once the object is gone; tweens, pools and other holders
/// that may outlive their target keep these instead of raw pointers.
class ObjectRef {
 public:
  ObjectRef() = default;
  Object* get() const { return cell_ ? *cell_ : nullptr; }
  /// The object while it lives and is not marked for destruction.
  Object* live() const;
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectRef& o) const { return get() == o.get(); }

 private:
  friend class Object;
  explicit ObjectRef(std::shared_ptr<Object*> cell) : cell_(std::move(cell)) {}
  std::shared_ptr<Object*> cell_;
};

class Object {
 public:
  explicit Object(std::string name = "Object");
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// Creates an object under a parent; with no parent it becomes a root of the current scene.
  static Object* Create(std::string name, Object* parent = nullptr);
  /// Finds an active object by name, or by a path "Root/Child/Leaf", among all loaded roots.
  static Object* Find(std::string_view nameOrPath);

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  /// The names from the root down to this object, joined by "/".
  std::string path() const;
  std::string tag;
  int layer = 0;

  // Hierarchy.
  Object* parent() const { return parent_; }
  Object* root();
  size_t childCount() const { return children_.size(); }
  Object* child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  /// Moves this object under another parent (nullptr: a root of the current scene), keeping its world position
  /// when asked.
  void SetParent(Object* parent, bool worldPositionStays = false);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  /// A direct child by name, or a descendant by a relative path "a/b/c"; inactive ones too.
  Object* FindChild(std::string_view path) const;
  /// The first descendant (depth first) with this name; inactive ones too.
  Object* FindDeep(std::string_view name) const;

  // Activity.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Transform. Rotation is in degrees about each axis; 2D games turn about z.
  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};
  Vec3 localEulerAngles;
  Vec3 position() const;
  void setPosition(Vec3 world);
  Vec3 lossyScale() const;
  float worldRotationZ() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Behaviours.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  /// Adds a behaviour made elsewhere (by a template or a factory).
  Behaviour* AddBehaviour(std::unique_ptr<Behaviour> behaviour);
  template <class T>
  T* GetComponent() const {
    if constexpr (requires { T::kKind; })
      if (!(kinds_ & T::kKind)) return nullptr;
    for (const auto& b : behaviours_)
      if (auto* t = BehaviourCast<T>(b.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& c : children_)
      if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& b : behaviours_)
      if (auto* t = BehaviourCast<T>(b.get())) out.push_back(t);
    for (const auto& c : children_) c->GetComponentsInChildren(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
  /// The BehaviourKind bits of all its behaviours together.
  uint32_t kinds() const { return kinds_; }

  /// Destroys the object and its children at the end of the frame.
  static void Destroy(Object* object);
  /// Destroys the object now; never call it on an object whose behaviour is running.
  static void DestroyImmediate(Object* object);
  bool destroyed() const { return destroyed_; }

  /// Keeps this root object alive across scene loads.
  static void DontDestroyOnLoad(Object* object);
  bool persistent() const;

  /// Free-form flags the game hangs on objects; the pools use "IsPool".
  bool IsPool = false;

  /// A reference that turns null when this object is destroyed.
  ObjectRef ref();

 private:
  friend class Behaviour;
  friend class BehaviourLists;
  friend class Engine;
  friend class SceneManager;
  void Attach(std::unique_ptr<Behaviour> behaviour);
  void RefreshActive(bool parentActive);
  void MarkDestroyed();
  std::unique_ptr<Object> Detach();

  std::string name_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  uint32_t kinds_ = 0;  // behaviours leave only with their object, so this only grows
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyed_ = false;
  uint8_t flushMark_ = 0;  // Engine::FlushDestroyed's marks while it frees a batch
  std::shared_ptr<Object*> refCell_;
};

}  // namespace engine
