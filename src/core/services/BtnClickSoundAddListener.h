// Gives a button the click sound: when first shown it adds a click handler that plays it.
#pragma once

#include "engine/Behaviour.h"

class BtnClickSoundAddListener : public engine::Behaviour {
 protected:
  void Start() override;
};
