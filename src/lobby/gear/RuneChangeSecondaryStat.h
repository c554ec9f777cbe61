// The rune re-roll panel: materials are free runes of the target's grade in the collection's order; the
// target's main value is shown as outside any page, and a rune in a page brings its new values to the
// page totals at once.
#pragma once

#include "lobby/gear/GearChangeSecondaryStat.h"
#include "lobby/gear/RuneDetailObject.h"

class RuneChangeSecondaryStat : public GearChangeSecondaryStat<RuneFamily, RuneDetailObject> {
 public:
  static constexpr int kExplanationText = 1019;

  RuneChangeSecondaryStat();

 protected:
  float Roll(int subOption, int grade) const override;
  void Show_Target() override;
  void Show_Compare() override;
  void Copy_AfterToTarget() override;
  void Rebuild_Bonus() override;
  void Refresh_Storage() override;
  UtilManager::void_void Close_Window() const override;
};
