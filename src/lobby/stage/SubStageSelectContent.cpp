/*
 * Init fills the tile for a sub-stage and keeps its lock, which later decides what a click does: a
 * notice, or a selection passed on to the DefensePanel. Release hides the tile, and the next Init
 * shows it again, so one tile can serve different sub-stages.
 */
#include "lobby/stage/SubStageSelectContent.h"

#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/root/LobbyNotice.h"
#include "lobby/stage/DefensePanel.h"
#include "lobby/stage/StageProgress.h"

namespace {

void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void SubStageSelectContent::Awake() {
  if (m_btn) m_btn->onClick.AddListener([this] { OnClick_Select(); });
}

// The check mark is left alone here; only Select and UnSelect change it.
SubStageSelectContent* SubStageSelectContent::Init(int nMainStage, int nSubStage) {
  m_nMainStage = nMainStage;
  m_nSubStage = nSubStage;
  gameObject()->SetActive(true);
  // Both numbers are stored from 0 and shown from 1: (0, 2) reads "1 - 3".
  if (m_stageNumText) m_stageNumText->text = engine::Format("{0} - {1}", nMainStage + 1, nSubStage + 1);
  Show(m_clearImgObj, StageProgress::Get_IsCleared(nMainStage, nSubStage));
  m_isLocked = StageProgress::Get_IsSubStageLocked(nMainStage, nSubStage);
  Show(m_lockPanel, m_isLocked);
  return StageProgress::Get_IsFrontier(nMainStage, nSubStage) ? this : nullptr;
}

void SubStageSelectContent::Release() { gameObject()->SetActive(false); }
void SubStageSelectContent::Select() { Show(m_checkImgObj, true); }
void SubStageSelectContent::UnSelect() { Show(m_checkImgObj, false); }

void SubStageSelectContent::OnClick_Select() {
  if (m_isLocked) {
    Lobby_Notice(kLockedText);
    return;
  }
  // The tile marks itself before the panel hears of it, and clears no other tile's mark.
  Select();
  if (m_defensePanel) m_defensePanel->Select_SubStage(this);
}

bool SubStageSelectContent::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_stageNumText") return ReadRef(value, m_stageNumText);
  if (name == "m_clearImgObj") return ReadRef(value, m_clearImgObj);
  if (name == "m_lockPanel") return ReadRef(value, m_lockPanel);
  if (name == "m_checkImgObj") return ReadRef(value, m_checkImgObj);
  if (name == "m_btn") return ReadRef(value, m_btn);
  return Behaviour::SetProperty(name, value);
}
