// The relic decompose panel: every free relic, also listed by code.
#pragma once

#include "lobby/gear/GearDecompose.h"
#include "lobby/gear/RelicDetailObject.h"

class RelicDecompose : public GearDecompose<RelicFamily, RelicDetailObject> {
 public:
  enum class eSortOrder { E_RANK = 0, E_LEVEL = 1, E_TYPE = 2 };

  RelicDecompose();
  /// The list rebuild, named as the rune panel's.
  void Refresh_RuneDetailObject() { Rebuild_List(); }

 protected:
  GearMaterialList<RelicFamily, RelicDetailObject>::TypeKey Type_Key() const override {
    return [](const RelicDetailObject& tile) { return tile.Get_Code(); };
  }
  void Refresh_Storage() override;
  UtilManager::void_void Close_Window() const override;
};
