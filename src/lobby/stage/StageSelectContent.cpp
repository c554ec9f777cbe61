/*
 * Init dresses the tile for one main stage from the player's progress, and a click is handed to
 * the DefensePanel, which holds the choice. The tile keeps no selected state: it asks the panel
 * whether it is the chosen one.
 */
#include "lobby/stage/StageSelectContent.h"

#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/stage/DefensePanel.h"
#include "lobby/stage/StageProgress.h"

void StageSelectContent::Awake() {
  if (m_selectBtn) m_selectBtn->onClick.AddListener([this] { OnClick_Select(); });
}

// The lock is read only here, so a tile shows later progress only after another Init.
void StageSelectContent::Init(int nIndex) {
  m_nStageCode = nIndex;
  const bool locked = StageProgress::Get_IsMainStageLocked(nIndex);
  if (m_lockPanel) m_lockPanel->SetActive(locked);
  if (m_selectBtn) m_selectBtn->interactable = !locked;
  // The index goes in 0-based: main stage 0 shows "StagePreview__0".
  if (m_stageImage) m_stageImage->sprite = engine::Format("StagePreview__{0}", nIndex);
}

void StageSelectContent::OnClick_Select() {
  if (!m_defensePanel) return;
  if (m_defensePanel->Check_EqualSelectStage(this)) m_defensePanel->Unselect_Stage();
  else m_defensePanel->Select_Stage(this);
}

bool StageSelectContent::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_lockPanel") return ReadRef(value, m_lockPanel);
  if (name == "m_stageImage") return ReadRef(value, m_stageImage);
  if (name == "m_selectBtn") return ReadRef(value, m_selectBtn);
  return Behaviour::SetProperty(name, value);
}
