/*
 * Mirrors one of the player's relic equip slots on screen and passes taps on to a callback.
 * Refresh copies the relic id at m_nIndex into m_nEquipRelicUUID, and the lookup and the tap
 * handler then work from that id. Refresh must therefore run again after the player's equipment
 * changes, or the slot keeps the old id. The lock depends on the account level alone, so it can
 * show over a filled slot as well as an empty one.
 */
#include "battle_systems/InGameRelic_EquipObject.h"

#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/gear/GearOptionText.h"

namespace {

// Switches the whole object that carries the part, not just the component, and accepts null.
void Enable(engine::Behaviour* part, bool on) {
  if (part) part->gameObject()->SetActive(on);
}

}  // namespace

void InGameRelic_EquipObject::Refresh() {
  Player& player = Player::Instance();
  const std::vector<int>& slots = player.Get_Array_EquippedRelic();
  const bool inside = m_nIndex >= 0 && m_nIndex < static_cast<int>(slots.size());
  m_nEquipRelicUUID = inside ? slots[static_cast<size_t>(m_nIndex)] : -1;
  // A stale id is reset to -1, so that later calls see the same empty slot as the display.
  if (m_nEquipRelicUUID >= 0 && !player.Get_RelicOfUUID(m_nEquipRelicUUID)) {
    engine::Log::Warning("relic slot {0} names relic {1}, which the player does not hold: it shows as empty", m_nIndex,
                         m_nEquipRelicUUID);
    m_nEquipRelicUUID = -1;
  }
  const Relic* relic = Get_EquippedRelic();
  // An empty slot uses the frame of grade 0.
  if (m_bgImage) m_bgImage->sprite = engine::Format("GradePanel_{0}", relic ? relic->Get_Grade() : 0);
  if (relic) {
    if (m_relicImage) m_relicImage->sprite = engine::Format("Relic_{0}", relic->Get_Code());
    if (m_levelText) m_levelText->text = gear_text::LevelText(relic->Get_Level());
    if (m_nameText) m_nameText->text = ItemCodeManager::Get_Relic_Name(relic->Get_Code());
  } else if (m_nameText) {
    m_nameText->text = LanguageManager::Get_Text(kEmptyText);
  }
  Enable(m_moreInfoButton, relic != nullptr);
  Enable(m_relicImage, relic != nullptr);
  Enable(m_levelText, relic != nullptr);
  if (m_lockPanel) m_lockPanel->SetActive(!Get_IsPossibleEquip());
}

Relic* InGameRelic_EquipObject::Get_EquippedRelic() const {
  // Looks the relic up by id on each call, so no pointer is kept that could outlive the relic.
  return m_nEquipRelicUUID >= 0 ? Player::Instance().Get_RelicOfUUID(m_nEquipRelicUUID) : nullptr;
}

bool InGameRelic_EquipObject::Get_IsPossibleEquip() const {
  // Reaching the level is enough: with m_nUnlockLevel 10 the slot opens at level 10 and is locked
  // at 9.
  return Player::Instance().Get_AccountLevel() >= m_nUnlockLevel;
}

void InGameRelic_EquipObject::OnClick_MoreInformation() {
  if (Get_EquippedRelic() && m_onMoreInformation) m_onMoreInformation(m_nEquipRelicUUID);
}
