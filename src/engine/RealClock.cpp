#include "engine/RealClock.h"

#include <chrono>

#include "engine/Engine.h"

namespace engine {

namespace {

std::function<double()>& Source() {
  static std::function<double()> source;
  return source;
}

}  // namespace

double RealClock::Seconds() {
  if (const auto& source = Source()) return source();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void RealClock::SetSource(std::function<double()> source) {
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    Engine::OnReset([] { Source() = nullptr; });
  }
  Source() = std::move(source);
}

}  // namespace engine
