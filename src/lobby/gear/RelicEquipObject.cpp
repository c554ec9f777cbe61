/*
 * Draws one relic slot and decides what a tap on it does. Refresh copies the slot's UUID from
 * Player, and drawing and taps work from that copy, so it has to run again after the slots change.
 * In the relic window a tap goes through the detail panel to the fill panel. In the stage panel a
 * filled slot shows its relic's card, while an empty one opens the relic window and passes the tap
 * to the slot of the same index there.
 */
#include "lobby/gear/RelicEquipObject.h"

#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/UtilManager.h"
#include "core/ui/NoticeController.h"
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
#include "lobby/stage/DefensePanel.h"

namespace {

void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

void Toast(const std::string& text) {
  if (NoticeController* notices = NoticeController::Instance()) notices->Set_Notice(text);
}

}  // namespace

void RelicEquipObject::Awake() {
  // The flag is read at the tap, not when the listener is added, so a value set after Awake still
  // counts.
  if (m_selectButton)
    m_selectButton->onClick.AddListener(
        [this] { m_isDefensePanel ? OnClick_Select_Onley_DefensePanel() : OnClick_Select(); });
}

// The stage panel's row redraws whenever it is shown; the relic window's after every relic change.
void RelicEquipObject::OnEnable() {
  if (m_isDefensePanel) Refresh();
}

void RelicEquipObject::Refresh() {
  const std::vector<int>& slots = Player::Instance().Get_Array_EquippedRelic();
  // An index outside the player's slot array, below 0 or equal to its size, is treated as an empty
  // slot.
  const bool inside = m_nIndex >= 0 && m_nIndex < static_cast<int>(slots.size());
  m_nEquipRelicUUID = inside ? slots[static_cast<size_t>(m_nIndex)] : -1;
  Relic* relic = Get_EquippedRelic();
  if (m_gradeImage) m_gradeImage->sprite = engine::Format("GradePanel_{0}", relic ? relic->Get_Grade() : 0);
  // For an empty slot the picture, level and name keep their last values; m_equipObj is switched
  // off below instead.
  if (relic) {
    if (m_relicImage) m_relicImage->sprite = engine::Format("Relic_{0}", relic->Get_Code());
    if (m_levelText) m_levelText->text = gear_text::LevelText(relic->Get_Level());
    if (m_nameText) m_nameText->text = ItemCodeManager::Get_Relic_Name(relic->Get_Code());
  }
  // With unlock level 20 and account level 19 an empty slot shows only the lock; at level 20 it
  // shows the empty look. The lock does not hide a relic: a locked slot that holds one shows both
  // m_equipObj and m_lockObj.
  const bool locked = !Get_IsPossibleEquip();
  Show(m_equipObj, relic != nullptr);
  Show(m_emptyObj, relic == nullptr && !locked);
  Show(m_lockObj, locked);
}

bool RelicEquipObject::Get_IsPossibleEquip() const { return Player::Instance().Get_AccountLevel() >= m_nUnlockLevel; }

Relic* RelicEquipObject::Get_EquippedRelic() const {
  return m_nEquipRelicUUID >= 0 ? Player::Instance().Get_RelicOfUUID(m_nEquipRelicUUID) : nullptr;
}

// An empty slot passes nullptr on, which the fill panel takes as nothing to replace. If the
// window, its storage panel or the detail panel is absent, the tap does nothing.
void RelicEquipObject::OnClick_Select() {
  if (!Get_IsPossibleEquip()) return Toast(engine::Format(LanguageManager::Get_Text(kLockedText), m_nUnlockLevel));
  RelicController* window = RelicController::Instance();
  PossessionRelicPanel* storage = window ? window->m_possessionRelicPanel : nullptr;
  if (RelicDetailPanel* detail = storage ? storage->Get_DetailPanel() : nullptr)
    detail->Open_EquipPanel(Get_EquippedRelic(), m_nIndex);
}

void RelicEquipObject::OnClick_Select_Onley_DefensePanel() {
  if (!Get_IsPossibleEquip()) return Toast(engine::Format(LanguageManager::Get_Text(kLockedText), m_nUnlockLevel));
  RelicController* window = RelicController::Instance();
  if (!window) return;
  if (Relic* relic = Get_EquippedRelic()) return OnClick_MoreInformation_Only_DefensePanel(*relic);
  // The fill panel is refused while no relic is held, so the player is told here, before the stage
  // panel is left for the relic window.
  if (Player::Instance().Get_PossessionRelic_Num() == 0) return Toast(LanguageManager::Get_Text(kNoRelicText));
  UtilManager::Instance().Jump_FinalEscape();
  window->OnClick_Tab(0);
  window->OnClick_Open_RelicPanel();
  // The window's own slot takes over the tap, so it repeats the level check and uses the relic it
  // read at its own last refresh.
  if (window->m_possessionRelicPanel)
    if (RelicEquipObject* slot = window->m_possessionRelicPanel->Get_RelicEquipObject(m_nIndex)) slot->OnClick_Select();
}

void RelicEquipObject::OnClick_MoreInformation_Only_DefensePanel(const Relic& relic) {
  if (DefensePanel* stage = DefensePanel::Instance()) stage->Open_Relic_MoreInformation(relic);
}

bool RelicEquipObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::Read;
  using engine::prop::ReadRef;
  if (name == "m_nIndex") return Read(value, m_nIndex);
  if (name == "m_nUnlockLevel") return Read(value, m_nUnlockLevel);
  if (name == "m_isDefensePanel") return Read(value, m_isDefensePanel);
  if (name == "m_equipObj") return ReadRef(value, m_equipObj);
  if (name == "m_emptyObj") return ReadRef(value, m_emptyObj);
  if (name == "m_gradeImage") return ReadRef(value, m_gradeImage);
  if (name == "m_relicImage") return ReadRef(value, m_relicImage);
  if (name == "m_levelText") return ReadRef(value, m_levelText);
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_lockObj") return ReadRef(value, m_lockObj);
  if (name == "m_selectButton") return ReadRef(value, m_selectButton);
  return Behaviour::SetProperty(name, value);
}
