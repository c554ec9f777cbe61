/*
 * Supplies the rune's share of the common secondary stat panel: rolling a value, showing the
 * target and the comparison, writing the new values into the rune, and refreshing the totals and
 * the storage list that depend on them. Each step fetches the target or the rune window again and
 * does nothing when it is missing.
 */
#include "lobby/gear/RuneChangeSecondaryStat.h"

#include "core/player/SceneMoveDataManager.h"
#include "lobby/gear/GearOptionLines.h"
#include "lobby/gear/GearReinforceLines.h"
#include "lobby/gear/PossessionRunePanel.h"
#include "shop/GearOptionRolls.h"

namespace {

/// No rune page slot has this colour, so the main value is not doubled.
constexpr int kNoSlotColor = -1;

const GearChangeSecondaryStatBase::stFamily kFamily{"Rune_SecondaryStat", RuneChangeSecondaryStat::kExplanationText,
                                                    platform::ItemCategory::Infrastructure, "Rune", false};

}  // namespace

RuneChangeSecondaryStat::RuneChangeSecondaryStat() : GearChangeSecondaryStat(kFamily) {}

// The option comes as a plain number and is cast unchecked, so it must be a value of
// RuneController::eSubOption.
float RuneChangeSecondaryStat::Roll(int subOption, int grade) const {
  return GearOptionRolls::Get_Random_RuneSubOptionAbility(static_cast<RuneController::eSubOption>(subOption), grade);
}

void RuneChangeSecondaryStat::Show_Target() {
  const Rune* target = Get_Target();
  const RuneController* runes = RuneController::Instance();
  if (!target || !runes) return;
  gear_reinforce_lines::Set_Pictures(m_selectBGImage, target->Get_Grade(), m_selectImage, RuneFamily::Picture(*target));
  if (m_levelText) m_levelText->text = gear_text::LevelText(target->Get_Level());
  if (m_nameText) m_nameText->text = runes->Get_RuneName(target->Get_MainOption());
  // Asking for the main value with no slot colour keeps the line the same whether or not the rune
  // sits in a slot of its own colour.
  gear_lines::Write(*target, *runes, target->Get_MainAbility(kNoSlotColor), m_mainOptionText, m_arrSubOptionText);
}

void RuneChangeSecondaryStat::Show_Compare() {
  if (const RuneController* runes = RuneController::Instance()) Write_Compare(*runes);
}

// Overwrites the rune's secondary values. The totals have to be rebuilt after this step, or they
// would still contain the old ones.
void RuneChangeSecondaryStat::Copy_AfterToTarget() {
  if (Rune* target = Get_Target()) target->Set_RuneSubOptionAbility(m_fArrAfterSubAb);
}

// The page totals are built from the equipped page, whichever page holds the rune.
void RuneChangeSecondaryStat::Rebuild_Bonus() {
  const Rune* target = Get_Target();
  // A rune that is not equipped adds nothing to the totals, so the rebuild is skipped for it.
  if (target && target->Get_IsEquipped()) SceneMoveDataManager::Instance().Refresh_Rune_Stats();
}

void RuneChangeSecondaryStat::Refresh_Storage() {
  RuneController* window = RuneController::Instance();
  // Selecting by UUID keeps the re-rolled rune as the shown one after the refresh.
  if (window && window->m_possessionRunePanel) window->m_possessionRunePanel->Refresh_AndSelect(m_nTargetUUID);
}

UtilManager::void_void RuneChangeSecondaryStat::Close_Window() const {
  RuneController* window = RuneController::Instance();
  return window ? UtilManager::void_void(window, &RuneController::Close) : UtilManager::void_void();
}
