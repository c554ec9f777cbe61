/*
 * Shows the selected relic and carries out its actions: equip, unequip, reinforce and decompose.
 * The selection is kept as an id and looked up again for each action, so a relic no longer held
 * makes the action do nothing. Equipping and unequipping both end in After_SlotChange, which
 * redraws and then saves. The sub-panels share one list of pickable relics, and m_eSelectContent
 * records which of them was opened.
 */
#include "lobby/gear/RelicDetailPanel.h"

#include <algorithm>

#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/SoundManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Property.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "lobby/gear/PossessionRelicPanel.h"
#include "lobby/gear/RelicDecompose.h"
#include "lobby/gear/RelicEquip.h"
#include "lobby/gear/RelicEquipObject.h"
#include "lobby/gear/RelicObject.h"
#include "lobby/gear/RelicReinforce.h"

void RelicDetailPanel::Awake() {
  GearDetailPanel::Awake();
  m_relicReinforce = Build_SubPanel<RelicReinforce>(m_sReinforcePrefab);
  m_relicDecompose = Build_SubPanel<RelicDecompose>(m_sDecomposePrefab);
  // Each sub-panel is registered under the number of its eSelectContent value, the same value the
  // open methods store before calling Open. The equip panel is not built here; its reference comes
  // in through SetProperty.
  Set_PickTarget(static_cast<int>(eSelectContent::E_REINFORCE), m_relicReinforce);
  Set_PickTarget(static_cast<int>(eSelectContent::E_EQUIP), m_relicEquip);
  Set_PickTarget(static_cast<int>(eSelectContent::E_DECOMPOSE), m_relicDecompose);
  if (m_reinforceButton) m_reinforceButton->onClick.AddListener([this] { OnClick_Open_ReinforcePanel(); });
  if (m_decomposeButton) m_decomposeButton->onClick.AddListener([this] { OnClick_Open_Decompose(); });
}

void RelicDetailPanel::Init(Relic* item, RelicObject* tile) {
  // A null item is passed on as id -1. The lines below dereference item, so they rely on Keep
  // returning false in that case.
  if (!Keep(item ? item->Get_UUID() : -1, tile)) return;
  Show_Common(item->Get_Grade(), RelicFamily::Picture(*item), item->Get_IsLock(), item->Get_IsEquipped());
  const int code = item->Get_Code();
  if (m_nameText)
    m_nameText->text =
        engine::Format("{0} {1}", gear_text::LevelText(item->Get_Level()), ItemCodeManager::Get_Relic_Name(code));
  if (m_expText) m_expText->text = ItemCodeManager::Get_Relic_Explanation(code, item->Get_Ability_Array(), false);
}

// The cast holds because Init, which sets the tile through Keep, accepts only a RelicObject.
RelicObject* RelicDetailPanel::Get_RelicObject() const { return static_cast<RelicObject*>(m_tile); }

void RelicDetailPanel::OnClick_Equip() {
  Relic* item = RelicFamily::Find(m_nSelectUUID);
  if (!item) return;
  Player& player = Player::Instance();
  const std::vector<int>& slots = player.Get_Array_EquippedRelic();
  for (int uuid : slots) {
    const Relic* worn = uuid >= 0 ? player.Get_RelicOfUUID(uuid) : nullptr;
    // Relics are compared by code, not by id, so a second copy of a worn relic is refused even at
    // another level. A negative id marks an empty slot and is skipped.
    if (worn && worn->Get_Code() == item->Get_Code()) return Toast(LanguageManager::Get_Text(kSameCodeText));
  }
  auto* storage = static_cast<PossessionRelicPanel*>(m_storage);
  const int slotObjects = storage ? static_cast<int>(storage->m_arrEquipRelicObj.size()) : 0;
  // The smaller count bounds the loop, as both arrays are read with the same index: six slot
  // objects and four ids give slots 0 to 3. Without a storage list the count is 0, so the no-slot
  // message follows.
  for (int slot = 0; slot < std::min(slotObjects, static_cast<int>(slots.size())); ++slot) {
    const size_t i = static_cast<size_t>(slot);
    // Takes the first slot that is both empty and open for equipping. With ids 12, -1, -1 and slot
    // 1 not open, the relic goes into slot 2.
    if (slots[i] >= 0 || !storage->m_arrEquipRelicObj[i]->Get_IsPossibleEquip()) continue;
    player.Equip_Relic(item->Get_UUID(), slot);
    SoundManager::Instance().Play_EffectSound("Rune_Equip", true, true);
    return After_SlotChange(item->Get_UUID());
  }
  Toast(LanguageManager::Get_Text(kNoSlotText));
}

void RelicDetailPanel::OnClick_Unequip() {
  Player& player = Player::Instance();
  // The relic must still be held; otherwise neither the slots nor the save are touched.
  if (!RelicFamily::Find(m_nSelectUUID)) return;
  player.UnEquip_Relic(m_nSelectUUID, player.Find_EquippedRelic_Index(m_nSelectUUID));
  After_SlotChange(m_nSelectUUID);
}

// The list's redraw of the selected relic shows the equip or the unequip button by its new flag.
void RelicDetailPanel::After_SlotChange(int uuid) {
  // Runs after the player's slots have changed, so the tile, the buttons and the slot row are all
  // drawn from the new state.
  Reselect(uuid);
  if (auto* storage = static_cast<PossessionRelicPanel*>(m_storage)) storage->Refresh_EquipRelicObject();
  Save("Relic", true);
}

void RelicDetailPanel::OnClick_Open_ReinforcePanel() {
  const Relic* item = RelicFamily::Find(m_nSelectUUID);
  if (!item) return;
  // A relic at the maximum level is already refused: with a maximum of 10, level 9 passes and 10
  // does not.
  if (item->Get_Level() >= ItemCodeManager::Get_Relic_MaxLevel()) return Toast(LanguageManager::Get_Text(kMaxLevelText));
  m_eSelectContent = eSelectContent::E_REINFORCE;
  // All the sub-panels get a pointer to this same list, so what one leaves in it the next one
  // finds.
  if (m_relicReinforce) m_relicReinforce->Open(&m_listRelicDetailObject, DetailObjectPrefab(), *item);
}

void RelicDetailPanel::OnClick_Open_Decompose() {
  // Decomposing needs at least one relic that is not equipped, so the check comes before the mode
  // changes.
  if (!Any_Unequipped<RelicFamily>()) return Toast(LanguageManager::Get_Text(kAllEquippedText));
  m_eSelectContent = eSelectContent::E_DECOMPOSE;
  if (m_relicDecompose) m_relicDecompose->Open(&m_listRelicDetailObject, DetailObjectPrefab());
}

void RelicDetailPanel::Open_EquipPanel(Relic* relic, int nSlot) {
  // Only holding some relic is required here, so the panel also opens when every relic is
  // equipped.
  if (RelicFamily::HeldNum() == 0) return Toast(LanguageManager::Get_Text(kNoRelicText));
  m_eSelectContent = eSelectContent::E_EQUIP;
  if (m_relicEquip) m_relicEquip->Open(&m_listRelicDetailObject, DetailObjectPrefab(), relic, nSlot);
}

bool RelicDetailPanel::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_expText") return ReadRef(value, m_expText);
  if (name == "m_relicEquip") return ReadRef(value, m_relicEquip);
  if (name == "m_sRelicDetailObjectPrefab") return engine::prop::Read(value, m_sRelicDetailObjectPrefab);
  if (name == "m_reinforceButton") return ReadRef(value, m_reinforceButton);
  if (name == "m_decomposeButton") return ReadRef(value, m_decomposeButton);
  if (name == "m_sReinforcePrefab") return engine::prop::Read(value, m_sReinforcePrefab);
  if (name == "m_sDecomposePrefab") return engine::prop::Read(value, m_sDecomposePrefab);
  return GearDetailPanel::SetProperty(name, value);
}
