// Between-wave replacement of ants, as far as the hub needs it. The replacement layer fills this in.
#pragma once

#include "engine/Behaviour.h"

class ReplaceController : public engine::Behaviour {
 public:
  virtual void Enable_Replacement(bool /*isEnable*/) {}
};
