// A list of listeners that a widget or service calls: onClick, onValueChanged and the like.
// Listeners are kept by id, so one may remove itself (or add others) while the event runs.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  /// Adds a listener; the returned id removes it again.
  uint64_t AddListener(Listener listener) {
    uint64_t id = nextId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
  }
  void RemoveListener(uint64_t id) {
    for (auto& l : listeners_)
      if (l.id == id) l.fn = nullptr;
    if (depth_ == 0) Compact();
  }
  void RemoveAllListeners() {
    for (auto& l : listeners_) l.fn = nullptr;
    if (depth_ == 0) Compact();
  }
  size_t Count() const {
    size_t n = 0;
    for (auto& l : listeners_)
      if (l.fn) ++n;
    return n;
  }
  /// Calls the listeners present when the call began, in the order they were added.
  void Invoke(Args... args) {
    ++depth_;
    size_t count = listeners_.size();
    for (size_t i = 0; i < count && i < listeners_.size(); ++i) {
      Listener fn = listeners_[i].fn;  // a copy: the listener may remove itself
      if (fn) fn(args...);
    }
    if (--depth_ == 0) Compact();
  }

 private:
  struct Entry {
    uint64_t id;
    Listener fn;
  };
  void Compact() {
    std::erase_if(listeners_, [](const Entry& e) { return !e.fn; });
  }
  std::vector<Entry> listeners_;
  uint64_t nextId_ = 1;
  int depth_ = 0;
};

}  // namespace engine
