// The rune detail beside the storage list: the selected rune with its name, level and options at its
// level (the main value as outside any rune page), or the empty state when nothing is selected.
#pragma once

#include <vector>

#include "lobby/gear/GearDetailPanel.h"
#include "lobby/gear/GearFamily.h"

class RuneChangeSecondaryStat;
class RuneDecompose;
class RuneDetailObject;
class RuneObject;
class RuneReinforce;

// A rune's lock saves without the wait panel: further taps may start further saves, which queue.
class RuneDetailPanel : public GearDetailPanel {
 public:
  enum class eSelectContent { E_REINFORCE = 0, E_CHANGE_SECONDARY_STAT = 1, E_DECOMPOSE = 2, E_NONE = 3 };
  static constexpr int kMaxLevelText = 1020;
  static constexpr int kAllEquippedText = 1024;

  RuneDetailPanel() : GearDetailPanel("Rune", false) {}
  /// Shows the rune, or the empty state for none.
  void Init(Rune* item, RuneObject* tile);
  RuneObject* Get_RuneObject() const;

  /// Refused at the top level; otherwise the detail objects now serve the reinforcement.
  void OnClick_Open_ReinforcePanel();
  /// The detail objects now serve the re-roll of the selected rune's sub options.
  void OnClick_Open_ChangeSecondaryStat();
  /// Refused when every held item of the family is in use; otherwise the detail objects serve it.
  void OnClick_Open_Decompose();
  eSelectContent Get_SelectContent() const { return m_eSelectContent; }
  /// The sub-panel that hears detail-object taps in that mode (the secondary-option re-roll hands itself in).
  void Set_PickTarget(eSelectContent mode, GearPickTarget* target) {
    GearDetailPanel::Set_PickTarget(static_cast<int>(mode), target);
  }
  bool Get_IsPickMode() const override { return m_eSelectContent != eSelectContent::E_NONE; }
  GearPickTarget* Get_PickTarget() const override { return Pick_Target(static_cast<int>(m_eSelectContent)); }
  /// The pool of detail objects the sub-panels list, and their template, loaded on first use.
  std::vector<RuneDetailObject*>* Get_DetailObjects() { return &m_listRuneDetailObject; }
  std::shared_ptr<const engine::ObjectTemplate> Get_DetailObjectPrefab() {
    return Load_DetailObjectPrefab(m_sRuneDetailObjectPrefab);
  }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Text* m_mainOptiontext = nullptr;
  std::vector<engine::Text*> m_arrSubOptionText;
  engine::Button* m_reinforceButton = nullptr;
  engine::Button* m_decomposeButton = nullptr;
  engine::Button* m_changeSecondaryStatButton = nullptr;
  std::vector<RuneDetailObject*> m_listRuneDetailObject;
  std::string m_sRuneDetailObjectPrefab;
  /// The sub-panels' templates, made beside this panel when it wakes.
  std::string m_sReinforcePrefab;
  std::string m_sDecomposePrefab;
  std::string m_sChangeSecondaryStatPrefab;
  RuneReinforce* m_runeReinforce = nullptr;
  RuneChangeSecondaryStat* m_runeChangeSecondaryStat = nullptr;
  RuneDecompose* m_runeDecompose = nullptr;

 protected:
  void Awake() override;
  bool Flip_SelectLock() override { return Flip_Lock<RuneFamily>(m_nSelectUUID); }

  eSelectContent m_eSelectContent = eSelectContent::E_REINFORCE;
};
