/*
 * Draws one start-card slot and decides what a tap on it does. Slots below the base count read the
 * commander's deck text; the later ones read the player's record and can be locked by level. Init
 * picks the source and ends in Show_Card or Show_Empty, and an accepted tap passes the slot itself
 * to the detail.
 */
#include "social/commander/Account_CommanderStartCard.h"

#include <vector>

#include "core/data/ChartCell.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopUi.h"
#include "social/commander/Account_CommanderDetail.h"

void Account_CommanderStartCard::Awake() {
  shop_ui::Bind(m_button, [this] { OnClick_Open_Detail(); });
}

bool Account_CommanderStartCard::Get_IsBase() const {
  return m_nIndex < ItemCodeManager::Get_Commander_BaseStartCardNum();
}

void Account_CommanderStartCard::Init(int nIndex, int nCommander, const std::string& deck) {
  // Set before Get_IsBase is called, since that compares the stored index. The ant code is cleared
  // here because Show_Empty does not touch it, and a slot may be filled again with other data.
  m_nIndex = nIndex;
  m_nCommander = nCommander;
  m_nAntCode = -1;
  if (Get_IsBase()) {
    // The base deck holds each base ant twice, side by side.
    const std::vector<std::string> cards = ChartCell::Split(deck, ',');
    // In a deck of 5,5,7,7 slot 1 reads element 2 and gets 7. A missing, unreadable or negative
    // entry shows an empty slot without the lock.
    const size_t element = 2 * static_cast<size_t>(nIndex);
    int code = -1;
    if (element < cards.size() && ChartCell::ParseInt(cards[element], code) && code >= 0)
      Show_Card(code, "x2", true);
    else
      Show_Empty(false);
    return;
  }
  Commander* record = Player::Instance().Get_CommanderOfCode(nCommander);
  // A commander not owned has no record, so its extra slots show as locked whatever their unlock
  // level.
  if (!record) {
    Show_Empty(true);
    return;
  }
  // The record counts extra slots from 0, while the unlock level takes the full index: with 6 base
  // slots, slot 7 is extra card 1. If that slot unlocks at level 10, an empty one shows the lock
  // at level 9 and not at 10.
  const int code = record->Get_StartCard(nIndex - ItemCodeManager::Get_Commander_BaseStartCardNum());
  if (code < 0)
    Show_Empty(record->Get_Level() < ItemCodeManager::Get_Commander_StartCard_UnlockLevel(nIndex));
  else
    Show_Card(code, "x1", false);
}

void Account_CommanderStartCard::Show_Card(int nAntCode, const char* count, bool isBase) {
  m_nAntCode = nAntCode;
  if (m_bgImage) m_bgImage->sprite = engine::Format("GradePanel_{0}", ItemCodeManager::Get_AntGrade(nAntCode));
  if (m_antImage) m_antImage->sprite = engine::Format("Icon_Ant_{0}", nAntCode);
  if (m_numText) m_numText->text = count;
  shop_ui::Show(m_basicTxtObj, isBase);
  shop_ui::Show(m_equipObj, true);
  shop_ui::Show(m_unequipObj, false);
  shop_ui::Show(m_lockPanel, false);
}

void Account_CommanderStartCard::Show_Empty(bool isLocked) {
  if (m_bgImage) m_bgImage->sprite = "GradePanel_0";
  shop_ui::Show(m_basicTxtObj, false);
  shop_ui::Show(m_equipObj, false);
  shop_ui::Show(m_unequipObj, true);
  shop_ui::Show(m_lockPanel, isLocked);
}

void Account_CommanderStartCard::OnClick_Open_Detail() {
  // Base slots skip these checks, so they open even for a commander not owned. An extra slot reads
  // the level again at each tap instead of relying on the drawn lock, and the toast names the
  // level needed.
  if (!Get_IsBase()) {
    const Commander* record = Player::Instance().Get_CommanderOfCode(m_nCommander);
    if (!record) return;
    const int unlock = ItemCodeManager::Get_Commander_StartCard_UnlockLevel(m_nIndex);
    if (record->Get_Level() < unlock) {
      shop_ui::Toast(engine::Format(LanguageManager::Get_Text(kLockedSlotText), unlock));
      return;
    }
  }
  if (m_detail) m_detail->Open_StartCard_MoreInformation(this, !Get_IsBase());
}

bool Account_CommanderStartCard::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_bgImage") return ReadRef(value, m_bgImage);
  if (name == "m_antImage") return ReadRef(value, m_antImage);
  if (name == "m_numText") return ReadRef(value, m_numText);
  if (name == "m_basicTxtObj") return ReadRef(value, m_basicTxtObj);
  if (name == "m_equipObj") return ReadRef(value, m_equipObj);
  if (name == "m_unequipObj") return ReadRef(value, m_unequipObj);
  if (name == "m_lockPanel") return ReadRef(value, m_lockPanel);
  if (name == "m_button") return ReadRef(value, m_button);
  return Behaviour::SetProperty(name, value);
}
