/*
 * Handles one gear tile: it shows a piece by id, holds the selection mark and passes taps to the
 * panel that is picking. The detail panel decides whether taps count and which pick target
 * receives them. A released tile is hidden and can be shown again for another piece.
 */
#include "lobby/gear/GearDetailObject.h"

#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/gear/GearDetailPanel.h"
#include "lobby/gear/GearOptionText.h"
#include "lobby/gear/GearPickTarget.h"

void GearDetailObjectBase::Awake() {
  if (m_selectButton) m_selectButton->onClick.AddListener([this] { OnClick_Select(); });
  if (m_moreInformationButton) m_moreInformationButton->onClick.AddListener([this] { OnClick_MoreInformation(); });
}

// A reused tile starts unselected, whatever its last use left. It changes parent only when the
// parent differs, and is activated last, once its contents are set.
void GearDetailObjectBase::Show(int uuid, int level, engine::Object* parent) {
  m_nUUID = uuid;
  if (m_levelText) m_levelText->text = gear_text::LevelText(level);
  Set_IsSelect(false);
  if (parent && gameObject()->parent() != parent) gameObject()->SetParent(parent);
  gameObject()->SetActive(true);
}

void GearDetailObjectBase::Set_Picture(engine::Image* bg, int grade, engine::Image* picture,
                                       const std::string& sprite) {
  // The frame is chosen by grade: grade 3 uses the sprite "GradePanel_3".
  if (bg) bg->sprite = engine::Format("GradePanel_{0}", grade);
  if (picture) picture->sprite = sprite;
}

void GearDetailObjectBase::Release() {
  Set_IsSelect(false);
  // -1 marks a tile without a piece.
  m_nUUID = -1;
  gameObject()->SetActive(false);
}

// Flips the mark without telling the pick target, so a panel can unselect a tile without causing
// another pick.
void GearDetailObjectBase::Select() { Set_IsSelect(!m_isSelect); }

void GearDetailObjectBase::Set_IsSelect(bool isSelect) {
  m_isSelect = isSelect;
  if (m_selectImgObj) m_selectImgObj->SetActive(isSelect);
}

bool GearDetailObjectBase::Get_IsActive() const { return gameObject()->activeSelf(); }

void GearDetailObjectBase::Set_SiblingIndex(int nIndex) { gameObject()->SetSiblingIndex(nIndex); }

void GearDetailObjectBase::OnClick_Select() {
  const GearDetailPanel* panel = Get_DetailPanel();
  if (!panel || !panel->Get_IsPickMode()) return;
  // Flipped before On_Pick, because the target reads Get_IsSelect to tell a pick from an unpick.
  // If the target refuses, the second flip restores the mark.
  Select();
  GearPickTarget* target = panel->Get_PickTarget();
  if (target && !target->On_Pick(*this)) Select();
}

void GearDetailObjectBase::OnClick_MoreInformation() {
  const GearDetailPanel* panel = Get_DetailPanel();
  // Outside pick mode, or without a target, the tap does nothing. Otherwise the target's own close
  // action goes along with the request.
  GearPickTarget* target = panel && panel->Get_IsPickMode() ? panel->Get_PickTarget() : nullptr;
  if (target) Open_MoreInformation(UtilManager::void_void(target, &GearPickTarget::OnClick_Close));
}

bool GearDetailObjectBase::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_selectImgObj") return ReadRef(value, m_selectImgObj);
  if (name == "m_levelText") return ReadRef(value, m_levelText);
  if (name == "m_selectButton") return ReadRef(value, m_selectButton);
  if (name == "m_moreInformationButton") return ReadRef(value, m_moreInformationButton);
  return Behaviour::SetProperty(name, value);
}
