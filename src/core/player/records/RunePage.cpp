// Rune page construction and its filled-slot count.
#include "core/player/records/RunePage.h"

// Fills the colours up to the shorter of kSlotNum and the given list, and counts a slot as filled
// from id 0 up.
RunePage::RunePage(std::string name, int uuid, const std::vector<int>& slotColors)
    : m_sName(std::move(name)), m_nUUID(uuid) {
  for (int i = 0; i < kSlotNum && i < static_cast<int>(slotColors.size()); ++i) m_nArrSlotColor[i] = slotColors[i];
}

int RunePage::Get_EquippedRuneNum() const {
  int count = 0;
  for (int uuid : m_nArrEquipRuneUUID)
    if (uuid >= 0) ++count;
  return count;
}
