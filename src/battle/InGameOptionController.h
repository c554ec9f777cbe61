// The battle options panel, as far as the hub needs it. The options layer fills this class in.
#pragma once

#include "engine/Behaviour.h"

class InGameOptionController : public engine::Behaviour {
 public:
  virtual void OnClick_Open_Option() {}
};
