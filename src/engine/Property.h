// Readers for template property values: total functions that leave the target untouched and answer
// false when the JSON value has the wrong shape, and references to objects and behaviours in the tree
// being instantiated ({"$ref": "Child/Grandchild"}; "" is the template's root).
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "engine/Vector.h"

namespace engine::prop {

bool Read(const nlohmann::json& v, bool& out);
bool Read(const nlohmann::json& v, int& out);
bool Read(const nlohmann::json& v, float& out);
bool Read(const nlohmann::json& v, double& out);
bool Read(const nlohmann::json& v, std::string& out);
/// [x, y] or {"x":…, "y":…}.
bool Read(const nlohmann::json& v, Vec2& out);
/// [x, y(, z)] or {"x":…, "y":…, "z":…}.
bool Read(const nlohmann::json& v, Vec3& out);
/// [r, g, b(, a)] in 0..1 or "#RRGGBB" / "#RRGGBBAA".
bool Read(const nlohmann::json& v, Color& out);
bool Read(const nlohmann::json& v, std::vector<std::string>& out);
bool Read(const nlohmann::json& v, std::vector<float>& out);
bool Read(const nlohmann::json& v, std::vector<int>& out);

/// Enumerations are written as their number.
template <class E>
  requires std::is_enum_v<E>
bool Read(const nlohmann::json& v, E& out) {
  int n = 0;
  if (!Read(v, n)) return false;
  out = static_cast<E>(n);
  return true;
}

/// "#RRGGBB" or "#RRGGBBAA" (the "#" may be left out).
bool ParseHexColor(std::string_view text, Color& out);

/// The object a reference value names inside the tree being instantiated, or nullptr.
Object* ResolveObject(const nlohmann::json& v);
bool ReadRef(const nlohmann::json& v, Object*& out);
/// The first behaviour of type T on the referenced object.
template <class T>
bool ReadRef(const nlohmann::json& v, T*& out) {
  Object* o = ResolveObject(v);
  T* t = o ? o->GetComponent<T>() : nullptr;
  if (!t) return false;
  out = t;
  return true;
}
/// A list of references.
template <class T>
bool ReadRefs(const nlohmann::json& v, std::vector<T*>& out) {
  if (!v.is_array()) return false;
  std::vector<T*> list;
  for (const auto& item : v) {
    T* t = nullptr;
    if (!ReadRef(item, t)) return false;
    list.push_back(t);
  }
  out = std::move(list);
  return true;
}

/// Sets the roots that references resolve against while a template applies its properties.
class RefScope {
 public:
  explicit RefScope(std::vector<Object*> roots);
  ~RefScope();
  RefScope(const RefScope&) = delete;
  RefScope& operator=(const RefScope&) = delete;

 private:
  std::vector<Object*> roots_;
  const RefScope* saved_;
  friend Object* ResolveObject(const nlohmann::json& v);
};

}  // namespace engine::prop
