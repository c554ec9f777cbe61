// The gacha tab that sits in a gear window's tab pages: the window starts it with the lobby and has it
// redraw its storage text whenever the window opens or its tab is chosen. The shop's gacha strips serve as it.
#pragma once

#include "engine/Behaviour.h"

class GearGachaTab : public engine::Behaviour {
 public:
  /// Builds the tab's offers, once when the lobby starts.
  virtual void Init() = 0;
  /// "{0} : {1} / {2}": the storage caption, the family's held items and the capacity.
  virtual void Refresh_StorageText() = 0;
};
