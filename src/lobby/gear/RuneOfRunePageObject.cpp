/*
 * Runs one candidate tile of the rune chooser through its pooled life. Init binds it to a rune and
 * shows it, Release unbinds and hides it, and being inactive is what marks it as free. Only the
 * rune's id is stored, so grade and level are read from the player's current rune at each call.
 */
#include "lobby/gear/RuneOfRunePageObject.h"

#include "core/player/Player.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/gear/GearFamily.h"
#include "lobby/gear/GearOptionText.h"
#include "lobby/gear/SelectRunePagePanel.h"

void RuneOfRunePageObject::Awake() {
  if (m_selectButton) m_selectButton->onClick.AddListener([this] { OnClick_Select(); });
}

void RuneOfRunePageObject::Init(const Rune& rune, engine::Object* parent) {
  m_nUUID = rune.Get_UUID();
  if (m_gradeImage) m_gradeImage->sprite = engine::Format("GradePanel_{0}", rune.Get_Grade());
  if (m_runeImage) m_runeImage->sprite = RuneFamily::Picture(rune);
  if (m_levelText) m_levelText->text = gear_text::LevelText(rune.Get_Level());
  // A reused tile may still carry the mark of its last choice, so it is cleared before the tile is
  // shown.
  Set_Check(false);
  if (parent && gameObject()->parent() != parent) gameObject()->SetParent(parent);
  gameObject()->SetActive(true);
}

void RuneOfRunePageObject::Release() {
  Set_Check(false);
  m_nUUID = -1;
  gameObject()->SetActive(false);
}

// There is no separate flag: whatever deactivates the tile also makes it count as free.
bool RuneOfRunePageObject::Get_IsPool() const { return !gameObject()->activeSelf(); }

void RuneOfRunePageObject::Set_Check(bool isOn) {
  if (m_checkObj) m_checkObj->SetActive(isOn);
}

bool RuneOfRunePageObject::Get_IsCheck() const { return m_checkObj && m_checkObj->activeSelf(); }

// A released tile holds -1 and answers nullptr without asking the player; ids from 0 up are valid.
Rune* RuneOfRunePageObject::Get_Rune() const { return m_nUUID >= 0 ? Player::Instance().Get_RuneOfUUID(m_nUUID) : nullptr; }

int RuneOfRunePageObject::Get_Grade() const {
  const Rune* rune = Get_Rune();
  return rune ? rune->Get_Grade() : -1;
}

int RuneOfRunePageObject::Get_Level() const {
  const Rune* rune = Get_Rune();
  return rune ? rune->Get_Level() : -1;
}

void RuneOfRunePageObject::OnClick_Select() {
  // The mark goes on first, so Get_IsCheck is already true for this tile when the editor handles
  // the tap.
  Set_Check(true);
  if (m_selectRunePagePanel) m_selectRunePagePanel->Select_Rune(this);
}

bool RuneOfRunePageObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_gradeImage") return ReadRef(value, m_gradeImage);
  if (name == "m_runeImage") return ReadRef(value, m_runeImage);
  if (name == "m_levelText") return ReadRef(value, m_levelText);
  if (name == "m_checkObj") return ReadRef(value, m_checkObj);
  if (name == "m_selectButton") return ReadRef(value, m_selectButton);
  return Behaviour::SetProperty(name, value);
}
