// The lobby's relic window controller, as far as others need it today: the lobby start and the relic
// information card. The gear windows fill this class in.
#pragma once

#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"
#include "engine/Service.h"

class RelicController : public engine::Behaviour, public engine::SceneSingleton<RelicController> {
 public:
  /// At lobby start: the relic chart, the gacha tab and window tab 0.
  virtual void Init() {}
  /// The information card of the held relic with that id; its close makes the action current.
  virtual void Open_RelicMoreInformation(int /*uuid*/, UtilManager::void_void /*escapeMethod*/) {}
};
