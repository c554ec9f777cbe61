/*
 * Lets the player fill, swap or empty one relic slot. Open takes the tile pool and records the
 * slot and its relic by UUID; the redraws look relics up again in Player, with -1 standing for
 * none. A picked tile comes in through On_Pick and Select_Relic and changes only the choice. The
 * player's slots change in OnClick_Equip and OnClick_Unequip, which both end in After_Change,
 * where the storage list, the slot row, this panel and the save follow in that order.
 */
#include "lobby/gear/RelicEquip.h"

#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/ServerLink.h"
#include "core/services/UtilManager.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyManager.h"
#include "lobby/RelicController.h"
#include "lobby/gear/GearOptionText.h"
#include "lobby/gear/PossessionRelicPanel.h"
#include "lobby/gear/RelicDetailObject.h"

namespace {

// A reference that was never set is skipped.
void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

// Null while there is no relic window, so the caller has to test the result.
PossessionRelicPanel* Storage() {
  RelicController* window = RelicController::Instance();
  return window ? window->m_possessionRelicPanel : nullptr;
}

}  // namespace

// Without a relic the frame takes grade 0, level and picture are hidden, and name and description
// both read as the none text. Each widget is tested by itself, so a side may lack some of them.
void RelicEquipSide::Show(Relic* relic) const {
  const std::string none = LanguageManager::Get_Text(RelicEquip::kNoneText);
  if (gradeImage) gradeImage->sprite = engine::Format("GradePanel_{0}", relic ? relic->Get_Grade() : 0);
  // The leading :: is needed below: inside this method a plain Show would find the member that
  // takes a relic, not the helper that switches an object on or off.
  if (levelText) {
    if (relic) levelText->text = gear_text::LevelText(relic->Get_Level());
    ::Show(levelText->gameObject(), relic != nullptr);
  }
  if (relicImage) {
    if (relic) relicImage->sprite = engine::Format("Relic_{0}", relic->Get_Code());
    ::Show(relicImage->gameObject(), relic != nullptr);
  }
  if (nameText) nameText->text = relic ? ItemCodeManager::Get_Relic_Name(relic->Get_Code()) : none;
  if (descriptionText)
    descriptionText->text =
        relic ? ItemCodeManager::Get_Relic_Explanation(relic->Get_Code(), relic->Get_Ability_Array(), false) : none;
}

void RelicEquip::Awake() {
  if (m_equipButton) m_equipButton->onClick.AddListener([this] { OnClick_Equip(); });
  if (m_unequipButton) m_unequipButton->onClick.AddListener([this] { OnClick_Unequip(); });
  if (m_closeButton) m_closeButton->onClick.AddListener([this] { OnClick_Close_SelectEquipRelicPanel(); });
  // The first list must match what the dropdown already displays, so its starting value is read
  // here and not only on a change. Its entries have to stand in the order of eSortOrder, as the
  // index is cast directly.
  if (m_dropDown_Sort) {
    m_eSortOrder = static_cast<eSortOrder>(m_dropDown_Sort->value());
    m_dropDown_Sort->onValueChanged.AddListener([this](int) { OnValueChanged_Sort(*m_dropDown_Sort); });
  }
}

// The pool is kept as a pointer, so the caller's vector must outlive its use here, while the
// template is held through shared ownership. Both are set before the panel opens, because opening
// rebuilds the list from them.
void RelicEquip::Open(std::vector<RelicDetailObject*>* pool, std::shared_ptr<const engine::ObjectTemplate> prefab,
                      Relic* relic, int nSlot) {
  m_listRelicDetailObj = pool;
  m_relicDetailObjPrefab = std::move(prefab);
  Open_SelectEquipRelicPanel(relic, nSlot);
}

void RelicEquip::Open_SelectEquipRelicPanel(Relic* relic, int nSlot) {
  // The old choice is dropped before the list is rebuilt: its tile belongs to a pool that other
  // sub-panels fill too and may by now stand for another relic.
  m_nSelectRelicUUID = -1;
  m_selectRelicDetailObj = nullptr;
  m_nEquipRelicUUID = relic ? relic->Get_UUID() : -1;
  m_nSelectSlotIndex = nSlot;
  Rebuild_List();
  Refresh_Sides();
  Show(m_panel, true);
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &RelicEquip::OnClick_Close_SelectEquipRelicPanel));
}

// A relic already in a slot is not offered, nor one whose code a slot holds, unless that slot is the one
// being filled: a relic may replace one of its own code.
void RelicEquip::Rebuild_List() {
  m_list.Set(m_listRelicDetailObj, m_relicDetailObjPrefab, m_contentTr);
  Player& player = Player::Instance();
  // With a relic of code 5 in this slot, a free relic of code 5 stays on offer although a slot
  // holds that code. Were the slot empty and code 5 in another slot, the same relic would be left
  // out.
  const Relic* slotRelic = m_nEquipRelicUUID >= 0 ? player.Get_RelicOfUUID(m_nEquipRelicUUID) : nullptr;
  m_list.Rebuild(
      [&player, slotRelic](const Relic& relic) {
        if (relic.Get_IsEquipped()) return false;
        const bool isOwnCode = slotRelic && slotRelic->Get_Code() == relic.Get_Code();
        return isOwnCode || !player.Exist_EquipRelic_Code(relic.Get_Code());
      },
      static_cast<int>(m_eSortOrder), CodeKey());
}

// Rebuild_List and Sort share this key, so a fresh list and a re-sorted one group relics by code
// in the same way.
GearMaterialList<RelicFamily, RelicDetailObject>::TypeKey RelicEquip::CodeKey() {
  return [](const RelicDetailObject& tile) { return tile.Get_Code(); };
}

// Reorders the present list without rebuilding it, and leaves the chosen relic and its tile as
// they are.
void RelicEquip::Sort() { m_list.Sort(static_cast<int>(m_eSortOrder), CodeKey()); }

// The order is read from the content object's children, not from the pool. Inactive children and
// those without the tile component are left out, and a missing content object gives an empty list.
std::vector<RelicDetailObject*> RelicEquip::Get_ShownTiles() const {
  std::vector<RelicDetailObject*> shown;
  if (!m_contentTr) return shown;
  for (const auto& child : m_contentTr->children())
    if (auto* tile = child->GetComponent<RelicDetailObject>(); tile && tile->Get_IsActive()) shown.push_back(tile);
  return shown;
}

// Both relics are looked up afresh, so one that is no longer held falls back to the empty look and
// its button goes away. The unequip button needs a relic in the slot, the equip button a chosen
// one.
void RelicEquip::Refresh_Sides() {
  Player& player = Player::Instance();
  Relic* slotRelic = m_nEquipRelicUUID >= 0 ? player.Get_RelicOfUUID(m_nEquipRelicUUID) : nullptr;
  Relic* chosen = m_nSelectRelicUUID >= 0 ? player.Get_RelicOfUUID(m_nSelectRelicUUID) : nullptr;
  m_equipSide.Show(slotRelic);
  m_selectSide.Show(chosen);
  if (m_unequipButton) Show(m_unequipButton->gameObject(), slotRelic != nullptr);
  if (m_equipButton) Show(m_equipButton->gameObject(), chosen != nullptr);
}

void RelicEquip::Select_Relic(RelicDetailObject* tile) {
  // With tile A chosen and B picked, A is flipped back before B becomes the choice. A tile that no
  // longer shows as selected is left alone, and so is the same tile picked again.
  if (tile && m_selectRelicDetailObj && m_selectRelicDetailObj != tile && m_selectRelicDetailObj->Get_IsSelect())
    m_selectRelicDetailObj->Select();
  m_selectRelicDetailObj = tile;
  m_nSelectRelicUUID = tile ? tile->Get_UUID() : -1;
  Refresh_Sides();
}

bool RelicEquip::On_Pick(GearDetailObjectBase& tile) {
  // A tile that is not selected when it arrives counts as unpicked and clears the choice. The cast
  // relies on this panel's list holding RelicDetailObject tiles only.
  Select_Relic(tile.Get_IsSelect() ? static_cast<RelicDetailObject*>(&tile) : nullptr);
  return true;
}

void RelicEquip::OnClick_Equip() {
  Player& player = Player::Instance();
  if (m_nSelectRelicUUID < 0 || !player.Get_RelicOfUUID(m_nSelectRelicUUID)) return;
  // The old relic leaves the slot before the new one enters the same index; an empty slot skips
  // this step.
  if (m_nEquipRelicUUID >= 0) player.UnEquip_Relic(m_nEquipRelicUUID, m_nSelectSlotIndex);
  player.Equip_Relic(m_nSelectRelicUUID, m_nSelectSlotIndex);
  // The UUID goes over by value, which matters because After_Change resets m_nSelectRelicUUID to
  // -1 and still needs the relic now in the slot.
  After_Change(m_nSelectRelicUUID);
}

void RelicEquip::OnClick_Unequip() {
  if (m_nEquipRelicUUID < 0) return;
  Player::Instance().UnEquip_Relic(m_nEquipRelicUUID, m_nSelectSlotIndex);
  After_Change(-1);
}

void RelicEquip::After_Change(int nSlotRelicUUID) {
  if (PossessionRelicPanel* storage = Storage()) {
    storage->Refresh();
    storage->Refresh_EquipRelicObject();
  }
  // These fields are set before the rebuild, since the list's filter and both sides read them. If
  // relic 12 replaced relic 7, the slot side now shows 12, the choice is empty, and 7 can be
  // offered again.
  m_nEquipRelicUUID = nSlotRelicUUID;
  m_nSelectRelicUUID = -1;
  m_selectRelicDetailObj = nullptr;
  Rebuild_List();
  Refresh_Sides();
  // The wait panel opens before the save starts, so that Success_DataSave finds it open however
  // soon it is called.
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Open_WaitPanel();
  ServerLink::Get().Async_Start_DataSave("Relic", UtilManager::void_void(this, &RelicEquip::Success_DataSave), true);
}

void RelicEquip::Success_DataSave() {
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Close_WaitPanel();
}

void RelicEquip::OnClick_Close_SelectEquipRelicPanel() {
  Show(m_panel, false);
  if (RelicController* window = RelicController::Instance())
    UtilManager::Instance().Set_CurrEscape(
        UtilManager::void_void(window, &RelicController::OnClick_Close_RelicPanel));
}

void RelicEquip::OnValueChanged_Sort(const engine::Dropdown& dropdown) {
  m_eSortOrder = static_cast<eSortOrder>(dropdown.value());
  Sort();
}

bool RelicEquip::Get_IsOpen() const { return m_panel && m_panel->activeSelf(); }

bool RelicEquip::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_panel") return ReadRef(value, m_panel);
  if (name == "m_contentTr") return ReadRef(value, m_contentTr);
  if (name == "m_equipButton") return ReadRef(value, m_equipButton);
  if (name == "m_unequipButton") return ReadRef(value, m_unequipButton);
  if (name == "m_closeButton") return ReadRef(value, m_closeButton);
  if (name == "m_dropDown_Sort") return ReadRef(value, m_dropDown_Sort);
  // The two sides share one set of names behind different prefixes: m_equipLevelText sets the
  // level text of m_equipSide, m_selectLevelText that of m_selectSide. ExpText is the name for the
  // description.
  for (auto [prefix, side] : {std::pair{"m_equip", &m_equipSide}, std::pair{"m_select", &m_selectSide}}) {
    const std::string p = prefix;
    if (name == p + "GradeImage") return ReadRef(value, side->gradeImage);
    if (name == p + "RelicImage") return ReadRef(value, side->relicImage);
    if (name == p + "LevelText") return ReadRef(value, side->levelText);
    if (name == p + "NameText") return ReadRef(value, side->nameText);
    if (name == p + "ExpText") return ReadRef(value, side->descriptionText);
  }
  return Behaviour::SetProperty(name, value);
}
