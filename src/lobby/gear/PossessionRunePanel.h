// The rune storage list, the first tab of the rune window: sorted by level (highest first), by shape or by
// colour (lowest first).
#pragma once

#include "lobby/gear/GearStorage.h"
#include "lobby/gear/RuneDetailPanel.h"
#include "lobby/gear/RuneObject.h"

class PossessionRunePanel : public GearStorage<RuneFamily, RuneObject, RuneDetailPanel> {
 public:
  using eOrder = RuneFamily::eOrder;

  void Select_Rune(Rune* item, RuneObject* tile) { Select(item, tile); }
  RuneObject* Find_RuneObject(const Rune* item) const { return Find(item); }
  /// The grade tab.
  void OnClick_Tab(int nGrade) { Select_Grade(nGrade); }
  /// Reads the order from the list's own drop-down.
  void OnValueChanged_DropDown_Order();
  RuneDetailPanel* Get_DetailPanel() const { return m_detailPanel; }
};
