/*
 * Reads the moment through the ClockSource slot for WallClock and falls back to the system clock
 * while that slot holds no function.
 */
#include "engine/WallClock.h"

#include "engine/ClockSource.h"

namespace engine {

using Source = ClockSource<WallClock, WallClock::TimePoint>;

WallClock::TimePoint WallClock::Now() {
  const auto& source = Source::Get();
  return source ? source() : std::chrono::system_clock::now();
}

void WallClock::SetSource(std::function<TimePoint()> source) { Source::Set(std::move(source)); }

}  // namespace engine
