// The account window's controller, as far as others need it today: the start the lobby runs. The
// account window fills this class in.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Service.h"

class AccountController : public engine::Behaviour, public engine::SceneSingleton<AccountController> {
 public:
  /// At lobby start: the summary (icon, name, level), the commander list and tab 0.
  virtual void Init() {}
};
