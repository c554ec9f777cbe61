/*
 * Remembers seen texts in one mutex-guarded set, whose insert both checks and records.
 */
#include "engine/LogOnce.h"

#include <mutex>
#include <unordered_set>

namespace engine {

namespace {
struct Seen {
  std::mutex mutex;
  std::unordered_set<std::string> texts;
};

Seen& S() {
  // Never freed, so logging still works during static destruction.
  static Seen* s = new Seen;
  return *s;
}
}  // namespace

bool LogOnce::First(const std::string& text) {
  Seen& s = S();
  std::lock_guard lock(s.mutex);
  return s.texts.insert(text).second;
}

void LogOnce::Clear() {
  Seen& s = S();
  std::lock_guard lock(s.mutex);
  s.texts.clear();
}

}  // namespace engine
