/*
 * Returns the reading of the replacement source when one is set, otherwise the steady clock's time
 * converted to seconds.
 */
#include "engine/RealClock.h"

#include <chrono>

#include "engine/ClockSource.h"

namespace engine {

using Source = ClockSource<RealClock, double>;

double RealClock::Seconds() {
  if (const auto& source = Source::Get()) return source();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void RealClock::SetSource(std::function<double()> source) { Source::Set(std::move(source)); }

}  // namespace engine
