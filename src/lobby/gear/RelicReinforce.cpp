/*
 * Supplies the relic's share of the common reinforce panel: its family constants, the target's
 * look and explanation, the refresh of the relic window after a commit, and the callback that
 * closes that window.
 */
#include "lobby/gear/RelicReinforce.h"

#include "core/data/ItemCodeManager.h"
#include "engine/Property.h"
#include "lobby/RelicController.h"
#include "lobby/gear/GearReinforceLines.h"
#include "lobby/gear/PossessionRelicPanel.h"

namespace {

const GearReinforceBase::stFamily kFamily{
    "Relic_Reinforce", Player::eReinforceStone::E_RELIC,       RelicReinforce::kAchievementCode,
    "Relic",           platform::ItemCategory::Infrastructure, "Infrastructure"};

}  // namespace

RelicReinforce::RelicReinforce() : GearReinforce(kFamily) {}

// The previewed levels change only the explanation; the level line keeps the target's present
// level.
void RelicReinforce::Show_Lines(int addLevels) {
  Relic* target = Get_Target();
  if (!target) return;
  gear_reinforce_lines::Set_Pictures(m_selectBGImage, target->Get_Grade(), m_selectImage,
                                     RelicFamily::Picture(*target));
  if (m_levelText) m_levelText->text = gear_text::LevelText(target->Get_Level());
  if (m_nameText) m_nameText->text = ItemCodeManager::Get_Relic_Name(target->Get_Code());
  Set_ExplanationText(addLevels);
}

void RelicReinforce::Set_ExplanationText(int addLevels) {
  Relic* target = Get_Target();
  // Checked again because this method is public and can be called without Show_Lines.
  if (!target || !m_explanationText) return;
  const int code = target->Get_Code();
  m_explanationText->text =
      addLevels > 0 ? ItemCodeManager::Get_Relic_Explanation(code, target->Get_Add_Ability_Array(addLevels), true)
                    : ItemCodeManager::Get_Relic_Explanation(code, target->Get_Ability_Array(), false);
}

void RelicReinforce::After_Commit() {
  RelicController* window = RelicController::Instance();
  PossessionRelicPanel* storage = window ? window->m_possessionRelicPanel : nullptr;
  if (!storage) return;
  // The list is refreshed with the target selected again by UUID. The slot row follows because the
  // target may sit in a slot, which shows its level too.
  storage->Refresh_AndSelect(m_nTargetUUID);
  storage->Refresh_EquipRelicObject();
}

// Without a relic window the result is an empty callback.
UtilManager::void_void RelicReinforce::Close_Window() const {
  RelicController* window = RelicController::Instance();
  return window ? UtilManager::void_void(window, &RelicController::OnClick_Close_RelicPanel) : UtilManager::void_void();
}

bool RelicReinforce::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_explanationText") return engine::prop::ReadRef(value, m_explanationText);
  return GearReinforceBase::SetProperty(name, value);
}
