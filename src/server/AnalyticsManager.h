// The holder of the analytics event object; every feature sends its events through it with the player id
// first. It sends the join and login events of the sign-in itself.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Service.h"
#include "platform/Analytics.h"

class AnalyticsManager : public engine::Behaviour, public engine::Service<AnalyticsManager> {
 public:
  /// The event object; exists from the first Instance() on.
  static platform::AnalyticsEvent& Get_Event();
  void Join();
  void PlayerLogin();
  /// Every game mode maps to the reference kind of stages.
  template <class Mode>
  static platform::ReferenceKind Get_GameMode_To_Entity(Mode) {
    return platform::ReferenceKind::Stages;
  }

  static inline platform::AnalyticsEvent m_event;
};
