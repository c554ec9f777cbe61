/*
 * Runs the weapon swap for one ant. Open fixes the ant and the worn item, lists that ant's unworn
 * weapons and has the detail panel route list taps here. A tap comes in through On_Pick and
 * Select_Equipment, which record the choice and redraw both sides. Equip and unequip change the
 * ant's record and the player's equipment together, then meet in After_Wear. The worn and chosen
 * items are held as UUIDs, -1 for none, and looked up again at each use.
 */
#include "lobby/gear/EquipmentEquip.h"

#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/player/SceneMoveDataManager.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/ServerLink.h"
#include "core/services/UtilManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/EquipmentController.h"
#include "lobby/card/LobbyCardDetail_Left.h"
#include "lobby/card/LobbyCardDetail_Right.h"
#include "lobby/card/PossessionCard.h"
#include "lobby/gear/EquipmentDetailPanel.h"
#include "lobby/gear/GearOptionLines.h"
#include "lobby/gear/PossessionEquipment.h"
#include "platform/Analytics.h"

namespace {

void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

// A negative UUID means no item and gives nullptr without asking the player's store.
Equipment* Find(int uuid) { return uuid >= 0 ? Player::Instance().Get_EquipmentOfUUID(uuid) : nullptr; }

// Null while the equipment window or its storage list does not exist, so callers must check the
// result.
EquipmentDetailPanel* DetailPanel() {
  EquipmentController* window = EquipmentController::Instance();
  return window && window->m_possessionEquipment ? window->m_possessionEquipment->Get_DetailPanel() : nullptr;
}

// A failed load is logged and returned as null; Open loads while its pointer is empty, so the next
// opening tries again.
std::shared_ptr<const engine::ObjectTemplate> Load_Prefab(const std::string& name) {
  auto prefab = AssetBundleManager::Instance().LoadGameObject(name);
  if (!prefab) engine::Log::Error("the weapon tile template {0} is not in the asset package", name);
  return prefab;
}

}  // namespace

// Option texts are cleared first because the writer at the end runs just for an item with the
// window present; otherwise the last weapon's lines would stay on an empty side. No item gives the
// frame GradePanel_0.
void EquipmentEquipSide::Show(const Equipment* item) const {
  if (mainText) mainText->text.clear();
  for (engine::Text* sub : subTexts)
    if (sub) sub->text.clear();
  if (gradeImage) gradeImage->sprite = engine::Format("GradePanel_{0}", item ? item->Get_Grade() : 0);
  if (weaponImage) {
    // An empty side keeps its old sprite and hides the object instead. The leading :: below
    // reaches the free helper, whose name this member function hides.
    if (item) weaponImage->sprite = EquipmentFamily::Picture(*item);
    ::Show(weaponImage->gameObject(), item != nullptr);
  }
  // The name comes from the ant code plus a shared word, so two weapons of one ant read alike here
  // and differ by frame and option lines.
  if (nameText)
    nameText->text = item ? engine::Format("{0} {1}", ItemCodeManager::Get_EquipmentName(item->Get_AntCode()),
                                           LanguageManager::Get_Text(EquipmentEquip::kWeaponText))
                          : LanguageManager::Get_Text(EquipmentEquip::kNoneText);
  const EquipmentController* names = EquipmentController::Instance();
  if (item && names) gear_lines::Write(*item, *names, item->Get_MainAbility(), mainText, subTexts);
}

void EquipmentEquip::Awake() {
  if (m_equipButton) m_equipButton->onClick.AddListener([this] { OnClick_Equip(); });
  if (m_unequipButton) m_unequipButton->onClick.AddListener([this] { OnClick_Unequip(); });
  if (m_closeButton) m_closeButton->onClick.AddListener([this] { OnClick_Close(); });
  if (m_dropDown_Sort) {
    // The dropdown's starting value is taken over before the first list is built, so the order
    // matches what the dropdown shows. The index is cast unchecked: entry 0 must be rank and entry
    // 1 level.
    m_eSortOrder = static_cast<eSortOrder>(m_dropDown_Sort->value());
    m_dropDown_Sort->onValueChanged.AddListener([this](int) { OnValueChanged_Sort(*m_dropDown_Sort); });
  }
}

void EquipmentEquip::Open(Equipment* equipment, int nAntCode) {
  // The old choice goes before the list is rebuilt, so the chosen side opens empty and no tile
  // from an earlier opening is touched.
  Clear_Choice();
  m_nEquipUUID = equipment ? equipment->Get_UUID() : -1;
  m_nAntCode = nAntCode;
  if (!m_equipmentDetailObjPrefab) m_equipmentDetailObjPrefab = Load_Prefab(m_sEquipmentDetailObjPrefab);
  // The list needs its tile pool, template and parent before Rebuild_List uses them.
  m_list.Set(&m_listEquipmentDetailObj, m_equipmentDetailObjPrefab, m_contentTr);
  Rebuild_List();
  Refresh_Sides();
  if (EquipmentDetailPanel* detail = DetailPanel()) {
    // Both calls are needed: the first files this panel under E_EQUIP, the second makes that mode
    // the one Get_PickTarget looks up.
    detail->Set_PickTarget(EquipmentDetailPanel::eSelectContent::E_EQUIP, this);
    detail->Set_SelectContent(EquipmentDetailPanel::eSelectContent::E_EQUIP);
  }
  Show(m_panel, true);
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &EquipmentEquip::OnClick_Close));
}

// UUID and tile are dropped together. The tile's mark is not flipped back here; both callers
// rebuild the list right after.
void EquipmentEquip::Clear_Choice() {
  m_nSelectUUID = -1;
  m_selectEquipmentDetailObj = nullptr;
}

// Locked items are listed: only being worn keeps an item out.
void EquipmentEquip::Rebuild_List() {
  m_list.Rebuild([this](const Equipment& item) { return !item.Get_IsEquipped() && item.Get_AntCode() == m_nAntCode; },
                 static_cast<int>(m_eSortOrder), {});
}

// With nothing worn and a weapon chosen, the equip button shows with the equip text and the
// unequip button is hidden; with one worn as well, both show and the text becomes the change text.
void EquipmentEquip::Refresh_Sides() {
  const Equipment* worn = Find(m_nEquipUUID);
  const Equipment* chosen = Find(m_nSelectUUID);
  m_equipSide.Show(worn);
  m_selectSide.Show(chosen);
  if (m_unequipButton) Show(m_unequipButton->gameObject(), worn != nullptr);
  if (m_equipButton) Show(m_equipButton->gameObject(), chosen != nullptr);
  if (m_equipButtonText) m_equipButtonText->text = LanguageManager::Get_Text(worn ? kChangeText : kEquipText);
}

// Reads the tile's mark as the tap left it: marked means picked, unmarked means the choice is
// withdrawn. The cast relies on the list's tiles being EquipmentDetailObject.
bool EquipmentEquip::On_Pick(GearDetailObjectBase& tile) {
  Select_Equipment(tile.Get_IsSelect() ? static_cast<EquipmentDetailObject*>(&tile) : nullptr);
  return true;
}

void EquipmentEquip::Select_Equipment(EquipmentDetailObject* tile) {
  // Select toggles, so it is called just on another tile that is still marked. With A picked, a
  // tap on B unmarks A and stores B; a second tap on B arrives as nullptr and stores -1.
  if (tile && m_selectEquipmentDetailObj && m_selectEquipmentDetailObj != tile && m_selectEquipmentDetailObj->Get_IsSelect())
    m_selectEquipmentDetailObj->Select();
  m_selectEquipmentDetailObj = tile;
  m_nSelectUUID = tile ? tile->Get_UUID() : -1;
  Refresh_Sides();
}

void EquipmentEquip::OnClick_Equip() {
  Player& player = Player::Instance();
  Ant_Info* ant = player.Get_AntInfo(m_nAntCode);
  Equipment* chosen = Find(m_nSelectUUID);
  // The choice is checked again at the click: it must still exist, be unworn and be made for this
  // ant.
  if (!ant || !chosen || chosen->Get_IsEquipped() || chosen->Get_AntCode() != m_nAntCode) return;
  // The worn weapon is read from the ant's own record, not from m_nEquipUUID, and comes off before
  // the new one goes on, so the two are not both marked as worn.
  if (Equipment* worn = Find(ant->Get_WeaponUUID())) {
    ant->Set_WeaponUUID(-1);
    player.Unequip_Equipment(worn->Get_UUID());
    Report(*worn, false);
  }
  ant->Set_WeaponUUID(chosen->Get_UUID());
  player.Equip_Equipment(chosen->Get_UUID());
  // Set before After_Wear, whose Refresh_Sides draws the worn side from this UUID. The local
  // pointer still serves the report after the choice is cleared.
  m_nEquipUUID = chosen->Get_UUID();
  After_Wear();
  Report(*chosen, true);
}

void EquipmentEquip::OnClick_Unequip() {
  Player& player = Player::Instance();
  Ant_Info* ant = player.Get_AntInfo(m_nAntCode);
  Equipment* worn = Find(m_nEquipUUID);
  if (!ant || !worn) return;
  ant->Set_WeaponUUID(-1);
  player.Unequip_Equipment(worn->Get_UUID());
  // Cleared before After_Wear so that the worn side is drawn empty and the item, now free, returns
  // to the list.
  m_nEquipUUID = -1;
  After_Wear();
}

// The battle bonus table and the card's stats show the new weapon before the save is written.
void EquipmentEquip::After_Wear() {
  if (m_cardDetail_Left) {
    m_cardDetail_Left->Init_EquippedWeapon();
    m_cardDetail_Left->Init_Figure();
  }
  // The choice must go before the rebuild: a weapon just put on no longer passes the list's
  // filter, so its tile would stand for nothing listed.
  Clear_Choice();
  Rebuild_List();
  Refresh_Sides();
  SceneMoveDataManager::Instance().Refresh_Equipment_Stats(m_nAntCode);
  if (m_cardDetail_Left && m_cardDetail_Left->m_cardDetail_Right) m_cardDetail_Left->m_cardDetail_Right->Init_AntStats();
  ServerLink::Get().Start_DataSave("Ant/Equipment", nullptr);
}

// For ant 12 and a grade 3 weapon the names sent are Ant_12 and Equipment_12_3. The ant's level is
// left out when the ant has no record.
void EquipmentEquip::Report(const Equipment& item, bool isEquip) const {
  const Ant_Info* ant = Player::Instance().Get_AntInfo(m_nAntCode);
  ServerLink& link = ServerLink::Get();
  link.Get_AnalyticsEvent().CharacterItemEquip(
      link.Get_UserIndate(), engine::Format("Ant_{0}", m_nAntCode),
      engine::Format("Equipment_{0}_{1}", m_nAntCode, item.Get_Grade()), platform::ItemCategory::Equipment,
      isEquip ? platform::EquipStatus::Equip : platform::EquipStatus::Unequip,
      ant ? std::optional<int>(ant->Get_Level()) : std::nullopt, item.Get_Level());
}

void EquipmentEquip::OnClick_Close() {
  Show(m_panel, false);
  if (!m_cardDetail_Left) return;
  // The back key passes to the card list when there is one; paging by drag comes back either way.
  if (PossessionCard* list = m_cardDetail_Left->m_possessionCard)
    UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(list, &PossessionCard::OnClick_Close_DetailPanel));
  m_cardDetail_Left->Set_IsDragPaging(true);
}

// Just the order changes, so the list is sorted in place and the current choice stays.
void EquipmentEquip::OnValueChanged_Sort(const engine::Dropdown& dropdown) {
  m_eSortOrder = static_cast<eSortOrder>(dropdown.value());
  m_list.Sort(static_cast<int>(m_eSortOrder), {});
}

// The panel object's own active flag is the open state; an unbound panel counts as closed.
bool EquipmentEquip::Get_IsOpen() const { return m_panel && m_panel->activeSelf(); }

bool EquipmentEquip::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_sEquipmentDetailObjPrefab") return engine::prop::Read(value, m_sEquipmentDetailObjPrefab);
  if (name == "m_panel") return ReadRef(value, m_panel);
  if (name == "m_contentTr") return ReadRef(value, m_contentTr);
  if (name == "m_equipButton") return ReadRef(value, m_equipButton);
  if (name == "m_equipButtonText") return ReadRef(value, m_equipButtonText);
  if (name == "m_unequipButton") return ReadRef(value, m_unequipButton);
  if (name == "m_closeButton") return ReadRef(value, m_closeButton);
  if (name == "m_dropDown_Sort") return ReadRef(value, m_dropDown_Sort);
  // Both sides share the same suffixes, so m_equipNameText binds the worn side's name and
  // m_selectNameText the chosen side's. A new field in the side struct needs one line here for
  // both.
  for (auto [prefix, side] : {std::pair{"m_equip", &m_equipSide}, std::pair{"m_select", &m_selectSide}}) {
    const std::string p = prefix;
    if (name == p + "GradeImage") return ReadRef(value, side->gradeImage);
    if (name == p + "WeaponImage") return ReadRef(value, side->weaponImage);
    if (name == p + "NameText") return ReadRef(value, side->nameText);
    if (name == p + "MainText") return ReadRef(value, side->mainText);
    if (name == p + "SubTexts") return engine::prop::ReadRefs(value, side->subTexts);
  }
  return Behaviour::SetProperty(name, value);
}
