#include "lobby/gear/RelicDetailObject.h"

#include "core/player/Player.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/RelicController.h"
#include "lobby/gear/GearOptionText.h"
#include "lobby/gear/PossessionRelicPanel.h"
#include "lobby/gear/RelicDetailPanel.h"
#include "lobby/gear/RelicEquip.h"

namespace {

RelicDetailPanel* DetailPanel() {
  RelicController* window = RelicController::Instance();
  return window && window->m_possessionRelicPanel ? window->m_possessionRelicPanel->Get_DetailPanel() : nullptr;
}

}  // namespace

void RelicDetailObject::Awake() {
  if (m_selectButton) m_selectButton->onClick.AddListener([this] { OnClick_Select(); });
}

void RelicDetailObject::Init(const Relic& relic, engine::Object* parent) {
  m_nUUID = relic.Get_UUID();
  if (m_runeBGImage) m_runeBGImage->sprite = engine::Format("GradePanel_{0}", relic.Get_Grade());
  if (m_runeImage) m_runeImage->sprite = engine::Format("Relic_{0}", relic.Get_Code());
  if (m_levelText) m_levelText->text = gear_text::LevelText(relic.Get_Level());
  m_isSelect = false;
  if (m_selectImgObj) m_selectImgObj->SetActive(false);
  if (parent && gameObject()->parent() != parent) gameObject()->SetParent(parent);
  gameObject()->SetActive(true);
}

void RelicDetailObject::Release() {
  m_isSelect = false;
  if (m_selectImgObj) m_selectImgObj->SetActive(false);
  m_nUUID = -1;
  gameObject()->SetActive(false);
}

void RelicDetailObject::Select() {
  m_isSelect = !m_isSelect;
  if (m_selectImgObj) m_selectImgObj->SetActive(m_isSelect);
}

bool RelicDetailObject::Get_IsActive() const { return gameObject()->activeSelf(); }

void RelicDetailObject::Set_SiblingIndex(int nIndex) { gameObject()->SetSiblingIndex(nIndex); }

Relic* RelicDetailObject::Get_Relic() const { return m_nUUID >= 0 ? Player::Instance().Get_RelicOfUUID(m_nUUID) : nullptr; }

int RelicDetailObject::Get_Grade() const {
  const Relic* relic = Get_Relic();
  return relic ? relic->Get_Grade() : -1;
}

int RelicDetailObject::Get_Level() const {
  const Relic* relic = Get_Relic();
  return relic ? relic->Get_Level() : -1;
}

int RelicDetailObject::Get_Code() const {
  const Relic* relic = Get_Relic();
  return relic ? relic->Get_Code() : -1;
}

// The reinforcement and decomposition panels read the picked objects of the list they fill.
void RelicDetailObject::OnClick_Select() {
  RelicDetailPanel* panel = DetailPanel();
  if (!panel || panel->Get_SelectContent() == RelicDetailPanel::eSelectContent::E_NONE) return;
  Select();
  if (panel->Get_SelectContent() == RelicDetailPanel::eSelectContent::E_EQUIP && panel->m_relicEquip)
    panel->m_relicEquip->Select_Relic(m_isSelect ? this : nullptr);
}

bool RelicDetailObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_selectImgObj") return ReadRef(value, m_selectImgObj);
  if (name == "m_levelText") return ReadRef(value, m_levelText);
  if (name == "m_runeBGImage") return ReadRef(value, m_runeBGImage);
  if (name == "m_runeImage") return ReadRef(value, m_runeImage);
  if (name == "m_selectButton") return ReadRef(value, m_selectButton);
  return Behaviour::SetProperty(name, value);
}
