// A rune tile: the rune's picture by main option (its colour) and shape.
#pragma once

#include "lobby/gear/GearFamily.h"
#include "lobby/gear/GearTile.h"

class RuneObject : public GearTile<RuneFamily> {
 public:
  Rune* Get_Rune() const { return Get_Item(); }
  int Get_FormToInt() const { return Read([](const Rune& r) { return r.Get_RuneFormToInt(); }, -1); }
  int Get_MainOptinoToInt() const { return Read([](const Rune& r) { return r.Get_MainOptionToInt(); }, -1); }
  void OnClick_Select() override;
};
