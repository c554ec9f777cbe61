// A label that shows "Ver {0}" with the client version when it is first shown.
#pragma once

#include "engine/Behaviour.h"

class VersionText : public engine::Behaviour {
 protected:
  void Start() override;
};
