#include "engine/AppLifecycle.h"

#include "engine/Engine.h"

namespace engine {

namespace {

struct Events {
  Event<bool> pause;
  Event<> quit;
};

// Listeners belong to objects, which a reset destroys: their registrations go with them.
Events& TheEvents() {
  static Events* events = [] {
    auto* e = new Events;
    Engine::OnReset([e] {
      e->pause.RemoveAllListeners();
      e->quit.RemoveAllListeners();
    });
    return e;
  }();
  return *events;
}

}  // namespace

Event<bool>& AppLifecycle::OnPause() { return TheEvents().pause; }
Event<>& AppLifecycle::OnQuit() { return TheEvents().quit; }

}  // namespace engine
