/*
 * Resolves which ant a card object stands for and fills in its grade panel, icon and count. Init
 * first stores index and commander, because Read_AntCode works from them, then shows the card,
 * merges it into another one or hides it. A code of -1 marks a hidden card, and
 * OnClick_Open_Detail ignores it.
 */
#include "battle_systems/CommanderStartCardObject.h"

#include <vector>

#include "battle_systems/CommanderDetailPanel.h"
#include "core/data/ChartCell.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

int CommanderStartCardObject::Read_AntCode(const std::string& cardList) const {
  const int base = ItemCodeManager::Get_Commander_BaseStartCardNum();
  if (m_nIndex < base) {
    // The chart lists each base card twice in a row: object i shows entry 2i.
    const std::vector<std::string> entries = ChartCell::Split(cardList, ',');
    // With the list "7,7,9,9", index 1 reads entry 2 and gets 9; a list too short for the index
    // gives -1.
    const size_t entry = static_cast<size_t>(kBaseCardCount * m_nIndex);
    int code = -1;
    if (entry >= entries.size() || !ChartCell::ParseInt(entries[entry], code)) return -1;
    return code;
  }
  // Extra cards count from zero after the base ones: with 4 base cards, index 5 asks the player's
  // record for start card 1.
  Commander* record = Player::Instance().Get_CommanderOfCode(m_nCommander);
  return record ? record->Get_StartCard(m_nIndex - base) : -1;
}

void CommanderStartCardObject::Init(int _nIndex, int _nCommander, const std::string& cardList) {
  m_nIndex = _nIndex;
  m_nCommander = _nCommander;
  m_nAntCode = Read_AntCode(cardList);
  if (m_nAntCode < 0) {
    Hide();
    return;
  }
  if (_nIndex < ItemCodeManager::Get_Commander_BaseStartCardNum()) {
    m_nNum = kBaseCardCount;
  } else if (m_detailPanel && m_detailPanel->Check_Containts_StartCard(m_nAntCode, this)) {
    // The count goes to the object already showing this ant, so that one has to be set up before
    // this call.
    m_detailPanel->Add_StartCard_Num(m_nAntCode, this);
    Hide();
    return;
  } else {
    m_nNum = 1;
  }
  if (m_bgImage) m_bgImage->sprite = "GradePanel_" + std::to_string(ItemCodeManager::Get_AntGrade(m_nAntCode));
  if (m_antImage) m_antImage->sprite = "Icon_Ant_" + std::to_string(m_nAntCode);
  if (m_numText) m_numText->text = "x" + std::to_string(m_nNum);
  gameObject()->SetActive(true);
}

void CommanderStartCardObject::Hide() {
  m_nAntCode = -1;
  m_nNum = 0;
  gameObject()->SetActive(false);
}

void CommanderStartCardObject::Add_Num(int _nNum) {
  m_nNum += _nNum;
  if (m_numText) m_numText->text = "x" + std::to_string(m_nNum);
}

void CommanderStartCardObject::OnClick_Open_Detail() {
  if (m_detailPanel && m_nAntCode >= 0) m_detailPanel->Open_UnitDetail(m_nAntCode);
}
