// The rune detail beside the storage list: the selected rune with its name, level and options at its
// level (the main value as outside any rune page), or the empty state when nothing is selected.
#pragma once

#include <vector>

#include "lobby/gear/GearDetailPanel.h"
#include "lobby/gear/GearFamily.h"

class RuneObject;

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
  void OnClick_Open_ChangeSecondaryStat() { m_eSelectContent = eSelectContent::E_CHANGE_SECONDARY_STAT; }
  /// Refused when every held item of the family is in use; otherwise the detail objects serve it.
  void OnClick_Open_Decompose();
  eSelectContent Get_SelectContent() const { return m_eSelectContent; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Text* m_mainOptiontext = nullptr;
  std::vector<engine::Text*> m_arrSubOptionText;

 protected:
  bool Flip_SelectLock() override { return Flip_Lock<RuneFamily>(m_nSelectUUID); }

  eSelectContent m_eSelectContent = eSelectContent::E_REINFORCE;
};
