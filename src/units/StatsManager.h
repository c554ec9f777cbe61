// The battle's stat calculator, as far as the hub needs it. The stat layer fills this class in.
#pragma once

#include "engine/Behaviour.h"

class StatsManager : public engine::Behaviour {
 public:
  virtual void Init() {}
};
