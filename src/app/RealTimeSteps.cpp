#include "app/RealTimeSteps.h"

#include <algorithm>
#include <cmath>

#include "app/FrameLoop.h"

namespace app {

namespace {
// A frame that ends a hair before its step is due still runs it.
constexpr double kSlack = 1e-6;
}  // namespace

RealTimeSteps::RealTimeSteps(std::function<double()> now) : now_(std::move(now)), last_(now_()) {}

int RealTimeSteps::Take() {
  const double now = now_();
  owed_ = std::min(owed_ + (now - last_), kMaxOwedSeconds);
  last_ = now;
  const double due = std::floor((owed_ + kSlack) / kFrameDelta);
  const int steps = static_cast<int>(std::clamp(due, 1.0, static_cast<double>(kMaxStepsPerFrame)));
  owed_ -= steps * static_cast<double>(kFrameDelta);
  return steps;
}

double RealTimeSteps::UntilNextStep() const {
  const double owed = owed_ + (now_() - last_);
  return std::max(0.0, kFrameDelta - owed);
}

}  // namespace app
