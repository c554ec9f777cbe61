// The tower skins tab of the account window, as far as the window needs it today: its fill at every
// opening. The tower skins window fills this class in; until then the tab's page stays empty.
#pragma once

#include "engine/Behaviour.h"

class Account_Tower : public engine::Behaviour {
 public:
  virtual void Init() {}
};
