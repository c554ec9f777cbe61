// The unit card of the commander detail panel: one start card's ant with its stats as they would be
// with the shown commander's characteristic bonuses, which the stat calculator holds while it is open.
#pragma once

#include "lobby/card/UnitCardView.h"

class CommanderDetailPanel;

class CommanderUnitDetail : public UnitCardView {
 public:
  void Init(int _nAntCode, int _nCommanderCode);
  void OnClick_Close();

  CommanderDetailPanel* m_detailPanel = nullptr;

 private:
  static stStats Get_Stats(int antCode);
};
