// Quit request.
#include "platform/Quit.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace platform {

// Returns to its caller, so code after the request still runs.
void Quit::Request() {
  engine::Log::Info("quit requested");
  engine::Engine::RequestQuit();
}

}  // namespace platform
