// The commander choice, as far as the hub needs it. The commander layer fills this class in.
#pragma once

#include "engine/Behaviour.h"

class CommanderController : public engine::Behaviour {
 public:
  /// Opens the commander choice; called once at battle set-up.
  virtual void Init() {}
  virtual bool Check_Commander_Unique_Characteristic(int /*commanderCode*/, int /*level*/) const { return false; }
  /// The code of the commander chosen for this battle.
  int m_nSelectCommander = 0;
};
