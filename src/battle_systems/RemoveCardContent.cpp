/*
 * Fills a picker row and turns a tap on it into a request to the panel, which changes the lists.
 */
#include "battle_systems/RemoveCardContent.h"

#include "battle_systems/RemoveAndCopyPanel.h"
#include "core/services/UtilManager.h"
#include "engine/ui/Text.h"

void RemoveCardContent::Init(int code, int star, int weaponCode, bool isDeckCard, bool isEnableCost, int cost) {
  m_isDeckCard = isDeckCard;
  Show_Group(code, star, weaponCode);
  if (m_costText) m_costText->text = UtilManager::CalcMoneyToString(cost);
  if (m_costObj) m_costObj->SetActive(isEnableCost);
}

void RemoveCardContent::OnClick_Select() {
  if (!m_panel || Get_IsFree()) return;
  // Either move refreshes the panel and may release or refill this row, so nothing here may rely
  // on its fields afterwards.
  if (!m_isDeckCard) m_panel->Move_RemoveOrCopyCardToDeck(m_nCode, m_nStar);
  else if (m_panel->Check_RemoveOrCopyCount()) m_panel->Move_DeckToRemoveCard(m_nCode, m_nStar);
}
