// Gives a toggle the click sound: when first shown it adds a handler that plays it when the toggle
// turns on (not when it turns off).
#pragma once

#include "engine/Behaviour.h"

class ToggleSoundAddListener : public engine::Behaviour {
 protected:
  void Start() override;
};
