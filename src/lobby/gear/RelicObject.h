// A relic tile: the relic's picture by code.
#pragma once

#include "lobby/gear/GearFamily.h"
#include "lobby/gear/GearTile.h"

class RelicObject : public GearTile<RelicFamily> {
 public:
  Relic* Get_Relic() const { return Get_Item(); }
  int Get_Code() const { return Read([](const Relic& r) { return r.Get_Code(); }, -1); }
  void OnClick_Select() override;
};
