// An area hit carried by some unit templates, as far as the unit base needs it. The skill layer fills
// this class in.
#pragma once

#include "engine/Behaviour.h"

class Splash : public engine::Behaviour {
 public:
  /// Ends the area hit and frees it.
  virtual void Release() {}
};
