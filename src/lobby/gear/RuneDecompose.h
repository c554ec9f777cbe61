// The rune decompose panel: every free rune, by grade or level.
#pragma once

#include "lobby/gear/GearDecompose.h"
#include "lobby/gear/RuneDetailObject.h"

class RuneDecompose : public GearDecompose<RuneFamily, RuneDetailObject> {
 public:
  enum class eSortOrder { E_RANK = 0, E_LEVEL = 1 };

  RuneDecompose();
  void Refresh_RuneDetailObject() { Rebuild_List(); }

 protected:
  void Refresh_Storage() override;
  UtilManager::void_void Close_Window() const override;
};
