// Bound handlers that compare by identity: the same object and the same member function, or copies of one
// wrapped function. The back-key chain asks "is this handler the current one?", so handlers must compare.
//
// A handler bound to a behaviour is often run long after it was made (a save's completion runs from the
// persistent save driver, possibly after the scene that asked for it was unloaded), so a handler made from
// a behaviour holds a reference to its object and does nothing once that object is gone.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace callback_detail {
inline uint64_t NextId() {
  static uint64_t next = 1;
  return next++;
}
}  // namespace callback_detail

template <class... A>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  /// A member function of an object; two such callbacks are equal when both match. On a behaviour, the
  /// call is skipped once the behaviour's object is gone.
  template <class T>
  Callback(T* object, void (T::*method)(A...)) : object_(object) {
    static_assert(sizeof(method) <= sizeof(op_));
    std::memcpy(op_, &method, sizeof(method));
    auto call = [object, method](A... a) { (object->*method)(a...); };
    if constexpr (std::is_base_of_v<engine::Behaviour, T>) fn_ = Owned(object, std::move(call));
    else fn_ = std::move(call);
  }

  /// A function that works on a behaviour (a lambda capturing it): skipped once the behaviour's object is
  /// gone. Copies of the result are equal to one another and to nothing else.
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&, A...>>>
  Callback(const engine::Behaviour* owner, F&& f) : Callback(Owned(owner, std::forward<F>(f))) {}

  /// Any function; copies of the result are equal to one another and to nothing else.
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&, A...> &&
                                              !std::is_same_v<std::decay_t<F>, Callback> &&
                                              !std::is_same_v<std::decay_t<F>, std::nullptr_t>>>
  Callback(F&& f) : fn_(std::forward<F>(f)), object_(nullptr) {
    uint64_t id = callback_detail::NextId();
    std::memcpy(op_, &id, sizeof(id));
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }
  void operator()(A... a) const {
    if (fn_) fn_(a...);
  }
  bool operator==(const Callback& o) const {
    if (!fn_ || !o.fn_) return !fn_ && !o.fn_;
    return object_ == o.object_ && std::memcmp(op_, o.op_, sizeof(op_)) == 0;
  }
  bool operator==(std::nullptr_t) const { return !fn_; }

 private:
  template <class F>
  static std::function<void(A...)> Owned(const engine::Behaviour* owner, F&& f) {
    engine::Object* object = owner ? owner->gameObject() : nullptr;
    if (!object) return std::function<void(A...)>(std::forward<F>(f));  // not on an object: nothing to outlive
    return [ref = object->ref(), f = std::forward<F>(f)](A... a) mutable {
      if (ref.live()) f(a...);
    };
  }

  std::function<void(A...)> fn_;
  const void* object_ = nullptr;
  unsigned char op_[2 * sizeof(void*)] = {};
};
