// The commander detail of the account window's commander tab, as far as the list needs it today: its
// opening for a commander and its close. The commander detail fills this class in; until then a tile's
// tap opens nothing.
#pragma once

#include "engine/Behaviour.h"

class Account_CommanderDetail : public engine::Behaviour {
 public:
  virtual void Init(int /*nCommanderCode*/) {}
  virtual void OnClick_Close() {}
};
