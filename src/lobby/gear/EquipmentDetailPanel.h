// The equipment detail beside the storage list: the selected weapon with its ant, its name, level and
// options at its level, or the empty state when nothing is selected; its lock, and wearing it on its ant.
#pragma once

#include <vector>

#include "lobby/gear/GearDetailPanel.h"
#include "lobby/gear/GearFamily.h"

class EquipmentChangeSecondaryStat;
class EquipmentDecompose;
class EquipmentDetailObject;
class EquipmentObject;
class EquipmentReinforce;

class EquipmentDetailPanel : public GearDetailPanel {
 public:
  enum class eSelectContent { E_REINFORCE = 0, E_CHANGE_SECONDARY_STAT = 1, E_DECOMPOSE = 2, E_EQUIP = 3, E_NONE = 4 };
  static constexpr int kMaxLevelText = 1020;
  static constexpr int kAllEquippedText = 1209;
  static constexpr int kMinLevelText = 518;
  static constexpr int kNotOwnedText = 1216;

  EquipmentDetailPanel() : GearDetailPanel("Equipment", true) {}
  /// Shows the item, or the empty state for none.
  void Init(Equipment* item, EquipmentObject* tile);
  EquipmentObject* Get_EquipmentObject() const;
  /// Puts the weapon on its ant in place of the one it wears; refused below the account level or for an
  /// ant not owned.
  void OnClick_Equip() override;
  void OnClick_Unequip() override;

  /// Refused at the top level; otherwise the detail objects now serve the reinforcement.
  void OnClick_Open_ReinforcePanel();
  /// The detail objects now serve the re-roll of the selected item's sub options.
  void OnClick_Open_ChangeSecondaryStat();
  /// Refused when every held item of the family is in use; otherwise the detail objects serve it.
  void OnClick_Open_Decompose();
  eSelectContent Get_SelectContent() const { return m_eSelectContent; }
  void Set_SelectContent(eSelectContent mode) { m_eSelectContent = mode; }
  /// The sub-panel that hears detail-object taps in that mode (the secondary-option re-roll and the card
  /// detail's weapon choice hand themselves in).
  void Set_PickTarget(eSelectContent mode, GearPickTarget* target) {
    GearDetailPanel::Set_PickTarget(static_cast<int>(mode), target);
  }
  bool Get_IsPickMode() const override { return m_eSelectContent != eSelectContent::E_NONE; }
  GearPickTarget* Get_PickTarget() const override { return Pick_Target(static_cast<int>(m_eSelectContent)); }
  /// The pool of detail objects the sub-panels list, and their template, loaded on first use.
  std::vector<EquipmentDetailObject*>* Get_DetailObjects() { return &m_listEqupmentDetailObject; }
  std::shared_ptr<const engine::ObjectTemplate> Get_DetailObjectPrefab() {
    return Load_DetailObjectPrefab(m_sEquipmentDetailObjectPrefab);
  }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Image* m_antGradePanelImage = nullptr;
  engine::Image* m_antIconImage = nullptr;
  engine::Text* m_mainOptiontext = nullptr;
  std::vector<engine::Text*> m_arrSubOptionText;
  engine::Button* m_reinforceButton = nullptr;
  engine::Button* m_decomposeButton = nullptr;
  engine::Button* m_changeSecondaryStatButton = nullptr;
  std::vector<EquipmentDetailObject*> m_listEqupmentDetailObject;
  std::string m_sEquipmentDetailObjectPrefab;
  /// The sub-panels' templates, made beside this panel when it wakes.
  std::string m_sReinforcePrefab;
  std::string m_sDecomposePrefab;
  std::string m_sChangeSecondaryStatPrefab;
  EquipmentReinforce* m_equipmentReinforce = nullptr;
  EquipmentChangeSecondaryStat* m_equipmentChangeSecondaryStat = nullptr;
  EquipmentDecompose* m_equipmentDecompose = nullptr;

 protected:
  void Awake() override;
  bool Flip_SelectLock() override { return Flip_Lock<EquipmentFamily>(m_nSelectUUID); }

  eSelectContent m_eSelectContent = eSelectContent::E_REINFORCE;

 private:
  /// The selected weapon is now on or off its ant: list, battle bonus, save and the analytics event.
  void After_Wear(const Equipment& item, bool isEquip);
};
