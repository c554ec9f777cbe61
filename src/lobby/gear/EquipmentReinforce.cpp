/*
 * Fills in the equipment side of the shared reinforce panel. The constructor hands the base its
 * family record, and the overrides draw the target, update the list and battle bonus after a
 * commit, and supply the handler that closes the window. The target is looked up through
 * Get_Target each time, so each use checks for null.
 */
#include "lobby/gear/EquipmentReinforce.h"

#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/SceneMoveDataManager.h"
#include "engine/Property.h"
#include "lobby/EquipmentController.h"
#include "lobby/gear/GearReinforceLines.h"
#include "lobby/gear/PossessionEquipment.h"

namespace {

constexpr int kWeaponText = 186;

const GearReinforceBase::stFamily kFamily{
    "Equipment_Reinforce", Player::eReinforceStone::E_EQUIPMENTS, EquipmentReinforce::kAchievementCode,
    "Equipment",           platform::ItemCategory::Equipment,     "Level Up"};

}  // namespace

EquipmentReinforce::EquipmentReinforce() : GearReinforce(kFamily) {}

// addLevels reaches just the option-line writer, together with the separate texts for the added
// values; the level text keeps showing the target's current level.
void EquipmentReinforce::Show_Lines(int addLevels) {
  const Equipment* target = Get_Target();
  const EquipmentController* names = EquipmentController::Instance();
  // With no target or no window the panel keeps what it showed before.
  if (!target || !names) return;
  const int ant = target->Get_AntCode();
  gear_reinforce_lines::Set_Pictures(m_selectBGImage, target->Get_Grade(), m_selectImage,
                                     EquipmentFamily::Picture(*target));
  // The second pair of pictures belongs to the ant, with the ant's own grade as its frame.
  gear_reinforce_lines::Set_Pictures(m_antGradePanelImage, EquipmentFamily::AntGrade(ant), m_antIconImage,
                                     engine::Format("Icon_Ant_{0}", ant));
  if (m_levelText) m_levelText->text = gear_text::LevelText(target->Get_Level());
  if (m_nameText)
    m_nameText->text =
        engine::Format("{0} {1}", ItemCodeManager::Get_EquipmentName(ant), LanguageManager::Get_Text(kWeaponText));
  gear_reinforce_lines::Write(*target, *names, target->Get_MainAbility(), addLevels, m_mainOptionText,
                              m_arrSubOptionText, m_addMainOptionText, m_arrAddSubOptionText);
}

// The card detail and the next battle read the worn weapon's new values.
void EquipmentReinforce::After_Commit() {
  EquipmentController* window = EquipmentController::Instance();
  // The list is selected again by UUID, which still names the target after the list is refreshed.
  if (window && window->m_possessionEquipment) window->m_possessionEquipment->Refresh_AndSelect(m_nTargetUUID);
  const Equipment* target = Get_Target();
  // An unworn target adds nothing to an ant's battle bonus, so the table is rebuilt just for a
  // worn one.
  if (target && target->Get_IsEquipped())
    SceneMoveDataManager::Instance().Refresh_Equipment_Stats(target->Get_AntCode());
}

// Without the window the handler returned is empty, so a caller must allow for that.
UtilManager::void_void EquipmentReinforce::Close_Window() const {
  EquipmentController* window = EquipmentController::Instance();
  return window ? UtilManager::void_void(window, &EquipmentController::Close) : UtilManager::void_void();
}

// Names not matched here go on to GearReinforceBase.
bool EquipmentReinforce::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  using engine::prop::ReadRefs;
  if (name == "m_mainOptionText") return ReadRef(value, m_mainOptionText);
  if (name == "m_arrSubOptionText") return ReadRefs(value, m_arrSubOptionText);
  if (name == "m_addMainOptionText") return ReadRef(value, m_addMainOptionText);
  if (name == "m_arrAddSubOptionText") return ReadRefs(value, m_arrAddSubOptionText);
  if (name == "m_antGradePanelImage") return ReadRef(value, m_antGradePanelImage);
  if (name == "m_antIconImage") return ReadRef(value, m_antIconImage);
  return GearReinforceBase::SetProperty(name, value);
}
