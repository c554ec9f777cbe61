// Counted vibration requests.
#include "platform/Vibration.h"

#include "engine/Log.h"

namespace platform {

namespace {
// The count lives in a function-local static that starts at zero; Vibrate, Count and ResetCount
// share it by reference.
int& Requests() {
  static int count = 0;
  return count;
}
}  // namespace

void Vibration::Vibrate() {
  ++Requests();
  engine::Log::Debug("vibration requested");
}
int Vibration::Count() { return Requests(); }
void Vibration::ResetCount() { Requests() = 0; }

}  // namespace platform
