/*
 * Supplies the equipment side of the secondary stat re-roll, on top of the shared
 * GearChangeSecondaryStat base. The constructor hands the base its equipment constants, and the
 * overrides roll a value, draw the target and the comparison, copy the new values into the item,
 * and refresh the stats and the storage list. Steps that touch the item ask Get_Target for it each
 * time and do nothing when it is gone.
 */
#include "lobby/gear/EquipmentChangeSecondaryStat.h"

#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/SceneMoveDataManager.h"
#include "engine/Format.h"
#include "engine/Property.h"
#include "lobby/EquipmentController.h"
#include "lobby/gear/GearOptionLines.h"
#include "lobby/gear/GearReinforceLines.h"
#include "lobby/gear/PossessionEquipment.h"
#include "shop/GearOptionRolls.h"

namespace {

constexpr int kWeaponText = 186;

const GearChangeSecondaryStatBase::stFamily kFamily{"Equip_SecondaryStat",
                                                    EquipmentChangeSecondaryStat::kExplanationText,
                                                    platform::ItemCategory::Equipment, "Equipment", true};

}  // namespace

EquipmentChangeSecondaryStat::EquipmentChangeSecondaryStat() : GearChangeSecondaryStat(kFamily) {}

float EquipmentChangeSecondaryStat::Roll(int subOption, int grade) const {
  // The base works with plain integers, so the option is cast to the controller's enum here. No
  // range is checked on the way, so the caller must pass a valid option number.
  return GearOptionRolls::Get_Random_EquipmentSubOptionAbility(static_cast<EquipmentController::eSubOption>(subOption),
                                                               grade);
}

void EquipmentChangeSecondaryStat::Show_Target() {
  const Equipment* target = Get_Target();
  const EquipmentController* names = EquipmentController::Instance();
  // The option lines need the controller for their names. When it or the target is missing, the
  // panel keeps what it showed before.
  if (!target || !names) return;
  const int ant = target->Get_AntCode();
  // Two different grades are drawn: the first pair uses the item's own grade, the second the grade
  // of the ant it is made for. An item for ant 7 shows "Icon_Ant_7".
  gear_reinforce_lines::Set_Pictures(m_selectBGImage, target->Get_Grade(), m_selectImage,
                                     EquipmentFamily::Picture(*target));
  gear_reinforce_lines::Set_Pictures(m_antGradePanelImage, EquipmentFamily::AntGrade(ant), m_antIconImage,
                                     engine::Format("Icon_Ant_{0}", ant));
  if (m_levelText) m_levelText->text = gear_text::LevelText(target->Get_Level());
  // The name depends on the ant alone: the equipment name for its code, a space, then one word
  // shared by all equipment.
  if (m_nameText)
    m_nameText->text =
        engine::Format("{0} {1}", ItemCodeManager::Get_EquipmentName(ant), LanguageManager::Get_Text(kWeaponText));
  gear_lines::Write(*target, *names, target->Get_MainAbility(), m_mainOptionText, m_arrSubOptionText);
}

void EquipmentChangeSecondaryStat::Show_Compare() {
  if (const EquipmentController* names = EquipmentController::Instance()) Write_Compare(*names);
}

void EquipmentChangeSecondaryStat::Copy_AfterToTarget() {
  // Writes the new values into the item itself, so Rebuild_Bonus has to run after this step to
  // work from them.
  if (Equipment* target = Get_Target()) target->Set_EquipmentSubOptionAbility(m_fArrAfterSubAb);
}

void EquipmentChangeSecondaryStat::Rebuild_Bonus() {
  const Equipment* target = Get_Target();
  // Only a worn item adds to its ant's stats, so a free one needs no rebuild.
  if (target && target->Get_IsEquipped())
    SceneMoveDataManager::Instance().Refresh_Equipment_Stats(target->Get_AntCode());
}

void EquipmentChangeSecondaryStat::Refresh_Storage() {
  EquipmentController* window = EquipmentController::Instance();
  // Passing the UUID keeps the re-rolled item selected after the list is redrawn.
  if (window && window->m_possessionEquipment) window->m_possessionEquipment->Refresh_AndSelect(m_nTargetUUID);
}

UtilManager::void_void EquipmentChangeSecondaryStat::Close_Window() const {
  EquipmentController* window = EquipmentController::Instance();
  // Without a window the result is an empty callback, so whoever receives it must be ready for one
  // that holds no target.
  return window ? UtilManager::void_void(window, &EquipmentController::Close) : UtilManager::void_void();
}

bool EquipmentChangeSecondaryStat::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_antGradePanelImage") return ReadRef(value, m_antGradePanelImage);
  if (name == "m_antIconImage") return ReadRef(value, m_antIconImage);
  return GearChangeSecondaryStatBase::SetProperty(name, value);
}
