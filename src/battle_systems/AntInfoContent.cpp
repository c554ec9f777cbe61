/*
 * Fills one list entry from a card group and, on a tap, passes that group to the detail panel
 * unless Get_IsFree holds.
 */
#include "battle_systems/AntInfoContent.h"

#include "battle_systems/CardInfoPanel.h"

void AntInfoContent::Init(int _nCode, int _nStar, int _nWeaponCode, int _nCost, bool _isEnableNumText) {
  m_nCost = _nCost;
  Show_Group(_nCode, _nStar, _nWeaponCode);
  if (m_numPanel) m_numPanel->SetActive(_isEnableNumText);
}

void AntInfoContent::OnClick_Detail() {
  if (m_cardInfoPanel && !Get_IsFree()) m_cardInfoPanel->Open_CardDetailInfo(m_nCode, m_nStar, m_nWeaponCode, m_nCost);
}
