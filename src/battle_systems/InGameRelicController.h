// The effects of the equipped relics in battle, as far as the hub needs them. The relic layer fills this in.
#pragma once

#include <string>

#include "engine/Behaviour.h"

class InGameRelicController : public engine::Behaviour {
 public:
  virtual void Init() {}
  /// Runs the first equipped relic answering to the trigger; false when none does.
  virtual bool Check_UseRelic(int /*triggerCode*/, const std::string& /*context*/) { return false; }
  /// Hands a relic the context it reads when its trigger fires.
  virtual void Set_Etc(int /*relicCode*/, const std::string& /*context*/) {}
};
