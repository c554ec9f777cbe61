/*
 * Edits one extra slot of a commander's start deck. A tile click sets the selection; equip and
 * unequip write the player's commander record and start a save, and the save's callback redraws
 * the slot, both card views and the tile list. Open has to run first, because it sets the
 * commander, slot and base deck that the other methods work from. Tiles are pooled: m_listObj
 * keeps each one made, m_listShown those in use, in display order.
 */
#include "social/commander/Account_Commander_EquipStartCard.h"

#include <algorithm>

#include "core/data/ChartCell.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/ServerLink.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyManager.h"
#include "shop/ShopUi.h"
#include "social/AccountController.h"
#include "social/commander/Account_Commander.h"
#include "social/commander/Account_CommanderDetail.h"
#include "social/commander/Account_CommanderObject.h"
#include "social/commander/Account_CommanderStartCard.h"
#include "social/commander/Account_Commander_EquipStartCardObject.h"

namespace {

// Base slots come first in the slot numbering, so a slot's index minus this count is its place in
// the record's extra slots.
int BaseSlots() { return ItemCodeManager::Get_Commander_BaseStartCardNum(); }

// Null as soon as one link of the chain is missing, so callers have to test the result.
Account_CommanderDetail* Detail() {
  AccountController* account = AccountController::Instance();
  return account && account->m_account_Commander ? account->m_account_Commander->m_commanderDetail : nullptr;
}

}  // namespace

void Account_Commander_EquipStartCard::Awake() {
  if (m_equipButtonObj) shop_ui::Bind(m_equipButtonObj->GetComponent<engine::Button>(), [this] { OnClick_Equip(); });
  if (m_unequipButtonObj)
    shop_ui::Bind(m_unequipButtonObj->GetComponent<engine::Button>(), [this] { OnClick_Unequip(); });
  shop_ui::Bind(m_closeButton, [this] { OnClick_Close(); });
  // The value passed by the event is ignored; the handler reads the dropdown itself and clamps
  // what it finds.
  if (m_sortDropdown) m_sortDropdown->onValueChanged.AddListener([this](int) { OnValueChanged_Sort(m_sortDropdown); });
}

// Keeps the deck text because the copy count and the slot's redraw after a save need it again. The
// sort order is not reset, so the last choice holds when the picker opens for another slot.
void Account_Commander_EquipStartCard::Open(int nCommanderCode, Account_CommanderStartCard* slot,
                                            const std::string& deck, UtilManager::void_void escapeMethod) {
  m_nCommanderCode = nCommanderCode;
  m_startCardObj = slot;
  m_jd = deck;
  m_escapeMethod = std::move(escapeMethod);
  // Cleared before the refreshes, as Refresh_Select_Card reads it. The old tile's marker needs no
  // toggle here, since Init resets the marker of each tile that is shown again.
  m_selectObj = nullptr;
  Refresh_Curr_Card();
  Refresh_Select_Card();
  Refresh_ScrollView();
  gameObject()->SetActive(true);
  UtilManager::Instance().Set_CurrEscape(
      UtilManager::void_void(this, &Account_Commander_EquipStartCard::OnClick_Close));
}

void Account_Commander_EquipStartCard::Show_Card(int nAntCode, engine::Image* bg, engine::Image* icon,
                                                 engine::Text* name, engine::Text* level) {
  // Only a negative code means an empty card; code 0 is treated as an ant.
  const bool filled = nAntCode >= 0;
  if (bg)
    bg->sprite = filled ? engine::Format("GradePanel_{0}", ItemCodeManager::Get_AntGrade(nAntCode)) : "GradePanel_0";
  if (name) name->text = filled ? ItemCodeManager::Get_AntName(nAntCode) : LanguageManager::Get_Text(kEmptyText);
  if (icon) {
    icon->gameObject()->SetActive(filled);
    if (filled) icon->sprite = engine::Format("Icon_Ant_{0}", nAntCode);
  }
  if (level) {
    level->gameObject()->SetActive(filled);
    // The level comes from the player's own card, not from the chart; an ant without a card record
    // shows level 0.
    const Ant_Info* card = filled ? Player::Instance().Get_AntInfo(nAntCode) : nullptr;
    level->text = engine::Format("[Lv.{0}]", card ? card->Get_Level() : 0);
  }
}

// Reads the code from the slot object, not from the commander record, so after a change the slot
// must be initialised again before this runs.
void Account_Commander_EquipStartCard::Refresh_Curr_Card() {
  const int code = m_startCardObj ? m_startCardObj->Get_AntCode() : -1;
  Show_Card(code, m_currBgImage, m_currAntImage, m_currNameText, m_currLevelText);
  shop_ui::Show(m_unequipButtonObj, code >= 0);
}

void Account_Commander_EquipStartCard::Refresh_Select_Card() {
  Show_Card(m_selectObj ? m_selectObj->Get_Code() : -1, m_selectBgImage, m_selectAntImage, m_selectNameText,
            m_selectLevelText);
  shop_ui::Show(m_equipButtonObj, m_selectObj != nullptr);
}

// Adds the base deck and the extra slots of the record. With deck "4,4,7,7" and one extra slot
// holding 4, ant 4 has 2 + 1 = 3 copies and reaches kMaxCopies, while ant 7 has 2 and may still be
// chosen.
int Account_Commander_EquipStartCard::Copies(int nAntCode) const {
  int copies = 0;
  for (const std::string& element : ChartCell::Split(m_jd, ',')) {
    int code = 0;
    // An element that does not parse as a number is skipped and does not count as ant 0.
    if (ChartCell::ParseInt(element, code) && code == nAntCode) ++copies;
  }
  if (Commander* record = Player::Instance().Get_CommanderOfCode(m_nCommanderCode))
    for (int code : record->Get_StartCard_Array())
      if (code >= 0 && code == nAntCode) ++copies;
  return copies;
}

// Grows the pool until the index exists, and returns null when the template cannot be made into a
// tile. Refresh_ScrollView asks for indices in rising order, so a call there makes at most one new
// tile.
Account_Commander_EquipStartCardObject* Account_Commander_EquipStartCard::Tile(size_t index) {
  while (m_listObj.size() <= index) {
    auto tpl = AssetBundleManager::Instance().LoadGameObject(m_sTileTemplate);
    engine::Object* made = tpl ? tpl->Instantiate(m_contentTr ? m_contentTr : gameObject()) : nullptr;
    auto* tile = made ? made->GetComponent<Account_Commander_EquipStartCardObject>() : nullptr;
    if (!tile) {
      engine::Log::Error("the start-card tile template {0} is not in the asset package", m_sTileTemplate);
      return nullptr;
    }
    // The tile sends its clicks through this pointer; without it they would do nothing.
    tile->m_picker = this;
    tile->Release();
    m_listObj.push_back(tile);
  }
  return m_listObj[index];
}

void Account_Commander_EquipStartCard::Refresh_ScrollView() {
  // The whole pool is hidden first, since the new list may be shorter than the last one and the
  // tiles left over must not stay visible.
  for (Account_Commander_EquipStartCardObject* tile : m_listObj) tile->Release();
  m_listShown.clear();
  for (const auto& [code, card] : Player::Instance().Get_Dic_AntInfo()) {
    // The copy in the slot being edited counts too, so an ant already at the limit is not offered
    // even for its own slot.
    if (!card.Get_IsPossession() || Copies(code) >= kMaxCopies) continue;
    Account_Commander_EquipStartCardObject* tile = Tile(m_listShown.size());
    // The next ant would need the same tile index and template, so the loop stops and keeps the
    // tiles filled so far.
    if (!tile) break;
    tile->Init(code);
    m_listShown.push_back(tile);
  }
  Sort();
}

// Grade and level sort from high to low, the code from low to high. The sort is stable, so ties
// keep the order they had: switching from grade to level leaves ants of equal level in grade
// order.
void Account_Commander_EquipStartCard::Sort() {
  auto before = [order = m_eSortOrder](const Account_Commander_EquipStartCardObject* a,
                                       const Account_Commander_EquipStartCardObject* b) {
    switch (order) {
      case eSortOrder::E_RANK:
        return a->Get_Grade() > b->Get_Grade();
      case eSortOrder::E_LEVEL:
        return a->Get_Level() > b->Get_Level();
      case eSortOrder::E_TYPE:
        return a->Get_Code() < b->Get_Code();
    }
    return false;
  };
  std::stable_sort(m_listShown.begin(), m_listShown.end(), before);
  // Sorting the vector moves nothing on screen; the sibling index carries the order over to the
  // scroll content.
  for (size_t i = 0; i < m_listShown.size(); ++i) m_listShown[i]->Set_SiblingIndex(static_cast<int>(i));
}

void Account_Commander_EquipStartCard::OnValueChanged_Sort(engine::Dropdown* dropdown) {
  if (!dropdown) return;
  // The dropdown's entries must stand in the order of eSortOrder, because the index is cast
  // directly. The clamp keeps the cast inside the enum: 5 becomes 2, E_TYPE.
  m_eSortOrder = static_cast<eSortOrder>(std::clamp(dropdown->value(), 0, static_cast<int>(eSortOrder::E_TYPE)));
  Sort();
}

// Tile markers toggle, so the old tile is switched off before the new one is switched on. Clicking
// the selected tile again toggles it twice and leaves it selected; a null tile just clears the
// selection.
void Account_Commander_EquipStartCard::Select(Account_Commander_EquipStartCardObject* tile) {
  if (m_selectObj) m_selectObj->Select();
  m_selectObj = tile;
  if (m_selectObj) m_selectObj->Select();
  Refresh_Select_Card();
}

void Account_Commander_EquipStartCard::OnClick_Equip() {
  Commander* record = Player::Instance().Get_CommanderOfCode(m_nCommanderCode);
  if (!record || !m_startCardObj || !m_selectObj) return;
  // The record counts extra slots from 0: with six base slots, slot index 8 is written as extra
  // slot 2.
  record->Set_StartCard(m_startCardObj->Get_Index() - BaseSlots(), m_selectObj->Get_Code());
  Save();
}

void Account_Commander_EquipStartCard::OnClick_Unequip() {
  Commander* record = Player::Instance().Get_CommanderOfCode(m_nCommanderCode);
  if (!record || !m_startCardObj) return;
  // A code of -1 empties the slot; Copies and the card views treat negative codes as no ant.
  record->Set_StartCard(m_startCardObj->Get_Index() - BaseSlots(), -1);
  Save();
}

// The record in the player state has already changed when this runs. The wait panel opened here is
// closed in Success_DataSave.
void Account_Commander_EquipStartCard::Save() {
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Open_WaitPanel();
  ServerLink::Get().Async_Start_DataSave(
      "Commander", UtilManager::void_void(this, &Account_Commander_EquipStartCard::Success_DataSave), true);
}

void Account_Commander_EquipStartCard::Success_DataSave() {
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Close_WaitPanel();
  // The slot takes its new card first, because Refresh_Curr_Card reads the code from it. The list
  // is rebuilt as well, since the change may have brought an ant to the copy limit or below it.
  if (m_startCardObj) m_startCardObj->Init(m_startCardObj->Get_Index(), m_nCommanderCode, m_jd);
  m_selectObj = nullptr;
  Refresh_Curr_Card();
  Refresh_Select_Card();
  Refresh_ScrollView();
  AccountController* account = AccountController::Instance();
  if (account && account->m_account_Commander)
    if (Account_CommanderObject* tile = account->m_account_Commander->Get_Commander_Object(m_nCommanderCode))
      tile->Check_Alarm();
}

void Account_Commander_EquipStartCard::OnClick_Close() {
  gameObject()->SetActive(false);
  UtilManager::Instance().Set_CurrEscape(m_escapeMethod);
}

// The picker stays open underneath. Its own close is passed as the back action, so once the
// information card is gone the back key closes the picker.
void Account_Commander_EquipStartCard::Open_MoreInformation(int nAntCode) {
  if (Account_CommanderDetail* detail = Detail())
    detail->Open_StartCard_MoreInformation_2(
        nAntCode, UtilManager::void_void(this, &Account_Commander_EquipStartCard::OnClick_Close));
}

bool Account_Commander_EquipStartCard::Get_IsOpen() const { return gameObject()->activeSelf(); }

std::vector<Account_Commander_EquipStartCardObject*> Account_Commander_EquipStartCard::Get_ShownTiles() const {
  return m_listShown;
}

bool Account_Commander_EquipStartCard::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_sTileTemplate") return engine::prop::Read(value, m_sTileTemplate);
  if (name == "m_contentTr") return ReadRef(value, m_contentTr);
  if (name == "m_currBgImage") return ReadRef(value, m_currBgImage);
  if (name == "m_currAntImage") return ReadRef(value, m_currAntImage);
  if (name == "m_currNameText") return ReadRef(value, m_currNameText);
  if (name == "m_currLevelText") return ReadRef(value, m_currLevelText);
  if (name == "m_unequipButtonObj") return ReadRef(value, m_unequipButtonObj);
  if (name == "m_selectBgImage") return ReadRef(value, m_selectBgImage);
  if (name == "m_selectAntImage") return ReadRef(value, m_selectAntImage);
  if (name == "m_selectNameText") return ReadRef(value, m_selectNameText);
  if (name == "m_selectLevelText") return ReadRef(value, m_selectLevelText);
  if (name == "m_equipButtonObj") return ReadRef(value, m_equipButtonObj);
  if (name == "m_sortDropdown") return ReadRef(value, m_sortDropdown);
  if (name == "m_closeButton") return ReadRef(value, m_closeButton);
  return Behaviour::SetProperty(name, value);
}
