#include "engine/WallClock.h"

#include "engine/Engine.h"

namespace engine {

namespace {

std::function<WallClock::TimePoint()>& Source() {
  static std::function<WallClock::TimePoint()> source;
  return source;
}

}  // namespace

WallClock::TimePoint WallClock::Now() {
  const auto& source = Source();
  return source ? source() : std::chrono::system_clock::now();
}

void WallClock::SetSource(std::function<TimePoint()> source) {
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    Engine::OnReset([] { Source() = nullptr; });
  }
  Source() = std::move(source);
}

}  // namespace engine
