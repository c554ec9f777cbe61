// The relic detail beside the storage list: the selected relic with its level and name and its
// explanation filled with its abilities at its level, or the empty state when nothing is selected; its
// lock, putting it into the first free unlocked slot or out of its slot, and the openers of the relic
// window's sub-panels, which fill their lists from this panel's pool of detail objects.
#pragma once

#include <memory>
#include <vector>

#include "engine/ObjectTemplate.h"
#include "lobby/gear/GearDetailPanel.h"
#include "lobby/gear/GearFamily.h"

class RelicDecompose;
class RelicDetailObject;
class RelicEquip;
class RelicObject;
class RelicReinforce;

class RelicDetailPanel : public GearDetailPanel {
 public:
  enum class eSelectContent { E_REINFORCE = 0, E_EQUIP = 1, E_DECOMPOSE = 2, E_NONE = 3 };
  static constexpr int kMaxLevelText = 1020;
  static constexpr int kAllEquippedText = 1103;
  static constexpr int kNoRelicText = 1105;
  static constexpr int kSameCodeText = 1109;
  static constexpr int kNoSlotText = 1111;

  RelicDetailPanel() : GearDetailPanel("Relic", true) {}

  /// Shows the relic, or the empty state for none.
  void Init(Relic* item, RelicObject* tile);
  RelicObject* Get_RelicObject() const;

  /// Into the first empty slot the account level opens; refused while a slot holds a relic of its code.
  void OnClick_Equip() override;
  void OnClick_Unequip() override;
  /// Refused at the top level; otherwise the detail objects now serve the reinforcement.
  void OnClick_Open_ReinforcePanel();
  /// Refused when every held relic is in a slot; otherwise the detail objects serve the decomposition.
  void OnClick_Open_Decompose();
  /// A tapped slot of the relic window: its fill panel, refused while no relic is held.
  void Open_EquipPanel(Relic* relic, int nSlot);
  eSelectContent Get_SelectContent() const { return m_eSelectContent; }
  bool Get_IsPickMode() const override { return m_eSelectContent != eSelectContent::E_NONE; }
  GearPickTarget* Get_PickTarget() const override { return Pick_Target(static_cast<int>(m_eSelectContent)); }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Text* m_expText = nullptr;
  RelicEquip* m_relicEquip = nullptr;
  std::vector<RelicDetailObject*> m_listRelicDetailObject;
  /// The detail object's template in the asset package.
  std::string m_sRelicDetailObjectPrefab;
  engine::Button* m_reinforceButton = nullptr;
  engine::Button* m_decomposeButton = nullptr;
  /// The sub-panels' templates, made beside this panel when it wakes.
  std::string m_sReinforcePrefab;
  std::string m_sDecomposePrefab;
  RelicReinforce* m_relicReinforce = nullptr;
  RelicDecompose* m_relicDecompose = nullptr;

 protected:
  void Awake() override;
  bool Flip_SelectLock() override { return Flip_Lock<RelicFamily>(m_nSelectUUID); }

 private:
  std::shared_ptr<const engine::ObjectTemplate> DetailObjectPrefab() {
    return Load_DetailObjectPrefab(m_sRelicDetailObjectPrefab);
  }
  void After_SlotChange(int uuid);

  eSelectContent m_eSelectContent = eSelectContent::E_REINFORCE;
};
