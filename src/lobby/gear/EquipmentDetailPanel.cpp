/*
 * Shows the selected equipment item and carries out its actions: wearing it, taking it off, and
 * opening the reinforce, re-roll and decompose panels. Init stores the selection as a UUID, and
 * the handlers that work on the item look it up again from there and stop if it is gone. Equip and
 * unequip first change the player's records, then share After_Wear, which redraws, rebuilds the
 * stats, saves and reports the change.
 */
#include "lobby/gear/EquipmentDetailPanel.h"

#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/player/SceneMoveDataManager.h"
#include "core/services/ServerLink.h"
#include "core/services/SoundManager.h"
#include "engine/Format.h"
#include "engine/Property.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "lobby/EquipmentController.h"
#include "engine/ui/Button.h"
#include "lobby/gear/EquipmentChangeSecondaryStat.h"
#include "lobby/gear/EquipmentDecompose.h"
#include "lobby/gear/EquipmentObject.h"
#include "lobby/gear/EquipmentReinforce.h"
#include "lobby/gear/GearOptionLines.h"

namespace {

constexpr int kWeaponText = 186;

}  // namespace

void EquipmentDetailPanel::Awake() {
  GearDetailPanel::Awake();
  // The prefab names come in through SetProperty, so they have to be set before Awake runs.
  m_equipmentReinforce = Build_SubPanel<EquipmentReinforce>(m_sReinforcePrefab);
  m_equipmentChangeSecondaryStat = Build_SubPanel<EquipmentChangeSecondaryStat>(m_sChangeSecondaryStatPrefab);
  m_equipmentDecompose = Build_SubPanel<EquipmentDecompose>(m_sDecomposePrefab);
  // Each mode value is tied to its sub-panel here, and the OnClick_Open methods set the same value
  // before they open that panel. The two places must stay in step.
  Set_PickTarget(eSelectContent::E_REINFORCE, m_equipmentReinforce);
  Set_PickTarget(eSelectContent::E_CHANGE_SECONDARY_STAT, m_equipmentChangeSecondaryStat);
  Set_PickTarget(eSelectContent::E_DECOMPOSE, m_equipmentDecompose);
  if (m_reinforceButton) m_reinforceButton->onClick.AddListener([this] { OnClick_Open_ReinforcePanel(); });
  if (m_changeSecondaryStatButton)
    m_changeSecondaryStatButton->onClick.AddListener([this] { OnClick_Open_ChangeSecondaryStat(); });
  if (m_decomposeButton) m_decomposeButton->onClick.AddListener([this] { OnClick_Open_Decompose(); });
}

void EquipmentDetailPanel::Init(Equipment* item, EquipmentObject* tile) {
  // A null item is passed on as UUID -1. The lines below read the item without a check, so Keep
  // must return false in that case.
  if (!Keep(item ? item->Get_UUID() : -1, tile)) return;
  Show_Common(item->Get_Grade(), EquipmentFamily::Picture(*item), item->Get_IsLock(), item->Get_IsEquipped());
  const int ant = item->Get_AntCode();
  // This is the grade of the ant, while Show_Common above was given the item's own. An ant of
  // grade 3 gives "GradePanel_3".
  if (m_antGradePanelImage)
    m_antGradePanelImage->sprite = engine::Format("GradePanel_{0}", ItemCodeManager::Get_AntGrade(ant));
  if (m_antIconImage) m_antIconImage->sprite = engine::Format("Icon_Ant_{0}", ant);
  if (m_levelText) m_levelText->text = gear_text::LevelText(item->Get_Level());
  if (m_nameText)
    m_nameText->text =
        engine::Format("{0} {1}", ItemCodeManager::Get_EquipmentName(ant), LanguageManager::Get_Text(kWeaponText));
  // The lines take their option names from the controller, so without a window the option texts
  // are left as they were.
  if (const EquipmentController* names = EquipmentController::Instance())
    gear_lines::Write(*item, *names, item->Get_MainAbility(), m_mainOptiontext, m_arrSubOptionText);
}

// Puts the selected item on the ant it is made for. The account level and the ownership of the ant
// are checked before anything is changed, so a refusal shows a toast and leaves the records
// untouched.
void EquipmentDetailPanel::OnClick_Equip() {
  Equipment* item = EquipmentFamily::Find(m_nSelectUUID);
  if (!item) return;
  Player& player = Player::Instance();
  const int minLevel = ItemCodeManager::Get_Equipment_MinEquipLevel();
  // The minimum itself is enough: with a minimum of 10, level 9 gets the toast with 10 filled in,
  // and level 10 goes on.
  if (player.Get_AccountLevel() < minLevel)
    return Toast(engine::Format(LanguageManager::Get_Text(kMinLevelText), minLevel));
  Ant_Info* ant = player.Get_AntInfo(item->Get_AntCode());
  // A card record can exist for an ant the player does not own, so finding the record is not
  // enough.
  if (!ant || !ant->Get_IsPossession()) return Toast(LanguageManager::Get_Text(kNotOwnedText));
  // The old weapon has to come off before the next line overwrites its UUID, which is the only
  // link to it here. Otherwise it would still count as equipped with no card naming it. A negative
  // UUID means the ant wears nothing.
  if (ant->Get_WeaponUUID() >= 0) player.Unequip_Equipment(ant->Get_WeaponUUID());
  // Wearing is recorded twice, as the UUID on the card and as the state of the item, and both must
  // change together.
  ant->Set_WeaponUUID(item->Get_UUID());
  player.Equip_Equipment(item->Get_UUID());
  SoundManager::Instance().Play_EffectSound("Rune_Equip", true, true);
  After_Wear(*item, true);
}

void EquipmentDetailPanel::OnClick_Unequip() {
  Equipment* item = EquipmentFamily::Find(m_nSelectUUID);
  if (!item) return;
  Player& player = Player::Instance();
  // Whatever weapon the card names comes off, even when it is not the selected one. If the card
  // names 12 and 15 is selected, both end up free and the card holds -1.
  if (Ant_Info* ant = player.Get_AntInfo(item->Get_AntCode()); ant && ant->Get_WeaponUUID() >= 0) {
    player.Unequip_Equipment(ant->Get_WeaponUUID());
    ant->Set_WeaponUUID(-1);
  }
  player.Unequip_Equipment(item->Get_UUID());  // a weapon its ant's card does not name is taken off as well
  After_Wear(*item, false);
}

// The list's redraw of the selected item shows the equip or the unequip button by its new flag.
void EquipmentDetailPanel::After_Wear(const Equipment& item, bool isEquip) {
  const int ant = item.Get_AntCode();
  // Runs after the records have changed, so the redraw and the stats rebuild below both work from
  // the new state.
  Reselect(item.Get_UUID());
  SceneMoveDataManager::Instance().Refresh_Equipment_Stats(ant);
  Save("Ant/Equipment", true);
  // Unequipping can get here without a card record for the ant, so the card is tested below and
  // its level is reported as empty when there is none.
  const Ant_Info* card = Player::Instance().Get_AntInfo(ant);
  ServerLink& link = ServerLink::Get();
  // For a grade 3 item of ant 7 the event names "Ant_7" and "Equipment_7_3".
  link.Get_AnalyticsEvent().CharacterItemEquip(
      link.Get_UserIndate(), engine::Format("Ant_{0}", ant), engine::Format("Equipment_{0}_{1}", ant, item.Get_Grade()),
      platform::ItemCategory::Equipment, isEquip ? platform::EquipStatus::Equip : platform::EquipStatus::Unequip,
      card ? std::optional<int>(card->Get_Level()) : std::nullopt, item.Get_Level());
}

// The cast holds as long as the kept tile comes from Init, which accepts nothing but an
// EquipmentObject.
EquipmentObject* EquipmentDetailPanel::Get_EquipmentObject() const { return static_cast<EquipmentObject*>(m_tile); }

void EquipmentDetailPanel::OnClick_Open_ReinforcePanel() {
  const Equipment* item = EquipmentFamily::Find(m_nSelectUUID);
  if (!item) return;
  // An item at the level cap is turned away before the mode is changed, so m_eSelectContent still
  // names the panel opened before.
  if (item->Get_Level() >= kMaxLevel) return Toast(LanguageManager::Get_Text(kMaxLevelText));
  m_eSelectContent = eSelectContent::E_REINFORCE;
  if (m_equipmentReinforce) m_equipmentReinforce->Open(Get_DetailObjects(), Get_DetailObjectPrefab(), *item);
}

// Unlike reinforcing, this has no level check: an item at the cap can still be re-rolled.
void EquipmentDetailPanel::OnClick_Open_ChangeSecondaryStat() {
  const Equipment* item = EquipmentFamily::Find(m_nSelectUUID);
  if (!item) return;
  m_eSelectContent = eSelectContent::E_CHANGE_SECONDARY_STAT;
  if (m_equipmentChangeSecondaryStat)
    m_equipmentChangeSecondaryStat->Open(Get_DetailObjects(), Get_DetailObjectPrefab(), *item);
}

void EquipmentDetailPanel::OnClick_Open_Decompose() {
  // Decomposing does not depend on the selected item. It needs at least one item that is not worn,
  // since the panel lists only free ones and would otherwise open empty.
  if (!Any_Unequipped<EquipmentFamily>()) return Toast(LanguageManager::Get_Text(kAllEquippedText));
  m_eSelectContent = eSelectContent::E_DECOMPOSE;
  if (m_equipmentDecompose) m_equipmentDecompose->Open(Get_DetailObjects(), Get_DetailObjectPrefab());
}

bool EquipmentDetailPanel::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_antGradePanelImage") return ReadRef(value, m_antGradePanelImage);
  if (name == "m_antIconImage") return ReadRef(value, m_antIconImage);
  // The lower-case t in this name is part of the key, so the stored property must be spelled the
  // same way to be linked.
  if (name == "m_mainOptiontext") return ReadRef(value, m_mainOptiontext);
  if (name == "m_arrSubOptionText") return engine::prop::ReadRefs(value, m_arrSubOptionText);
  if (name == "m_reinforceButton") return ReadRef(value, m_reinforceButton);
  if (name == "m_decomposeButton") return ReadRef(value, m_decomposeButton);
  if (name == "m_changeSecondaryStatButton") return ReadRef(value, m_changeSecondaryStatButton);
  // The prefab entries are plain strings and use Read, while the entries above them link to
  // objects.
  if (name == "m_sEquipmentDetailObjectPrefab") return engine::prop::Read(value, m_sEquipmentDetailObjectPrefab);
  if (name == "m_sReinforcePrefab") return engine::prop::Read(value, m_sReinforcePrefab);
  if (name == "m_sDecomposePrefab") return engine::prop::Read(value, m_sDecomposePrefab);
  if (name == "m_sChangeSecondaryStatPrefab") return engine::prop::Read(value, m_sChangeSecondaryStatPrefab);
  return GearDetailPanel::SetProperty(name, value);
}
