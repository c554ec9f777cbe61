// Bound handlers that compare by identity: the same object and the same member function, or copies of one
// wrapped function. The back-key chain asks "is this handler the current one?", so handlers must compare.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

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

  /// A member function of an object; two such callbacks are equal when both match.
  template <class T>
  Callback(T* object, void (T::*method)(A...)) : fn_([object, method](A... a) { (object->*method)(a...); }), object_(object) {
    static_assert(sizeof(method) <= sizeof(op_));
    std::memcpy(op_, &method, sizeof(method));
  }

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
  std::function<void(A...)> fn_;
  const void* object_ = nullptr;
  unsigned char op_[2 * sizeof(void*)] = {};
};
