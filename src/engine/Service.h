// Long-lived services reached through `T::Instance()`: made on first use as an object named after the
// class, kept across scene loads, and dropped by Engine::Reset.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/Object.h"

namespace engine {

/// The unqualified class name of T ("ChartManager" for ChartManager).
template <class T>
std::string TypeName() {
  int status = 0;
  char* raw = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && raw) ? raw : typeid(T).name();
  std::free(raw);
  size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

template <class T>
class Service {
 public:
  static T& Instance() {
    if (!s_instance) {
      static bool hooked = false;
      if (!hooked) {
        hooked = true;
        Engine::OnReset([] { s_instance = nullptr, s_base = nullptr; });
      }
      Object* object = Object::Create(TypeName<T>(), &Engine::PersistentRoot());
      s_instance = object->AddComponent<T>();
      s_base = s_instance;
    }
    return *s_instance;
  }
  static bool HasInstance() { return s_instance != nullptr; }

 protected:
  Service() = default;
  ~Service() {
    if (s_base == this) s_instance = nullptr, s_base = nullptr;
  }

 private:
  static inline T* s_instance = nullptr;
  static inline Service* s_base = nullptr;  // compared without casting while T is half destroyed
};

/// Scene controllers keep a static Instance while their scene lives.
template <class T>
class SceneSingleton {
 public:
  static T* Instance() { return static_cast<T*>(s_base); }

 protected:
  SceneSingleton() { s_base = this; }
  ~SceneSingleton() {
    if (s_base == this) s_base = nullptr;
  }

 private:
  static inline SceneSingleton* s_base = nullptr;
};

}  // namespace engine
