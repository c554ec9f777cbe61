/*
 * Fills in the rune-specific steps of the shared reinforce panel: the family constants, the
 * target's option lines, the refresh after a commit and the callback that closes the window. The
 * steps that need the rune window or its texts fetch RuneController's instance on each call and
 * cope with it being absent.
 */
#include "lobby/gear/RuneReinforce.h"

#include "core/player/SceneMoveDataManager.h"
#include "engine/Property.h"
#include "lobby/gear/GearReinforceLines.h"
#include "lobby/gear/PossessionRunePanel.h"

namespace {

/// No rune page slot has this colour, so the main value is not doubled.
constexpr int kNoSlotColor = -1;

const GearReinforceBase::stFamily kFamily{
    "Rune_Reinforce", Player::eReinforceStone::E_RUNE,        RuneReinforce::kAchievementCode,
    "Rune",           platform::ItemCategory::Infrastructure, "Infrastructure"};

}  // namespace

RuneReinforce::RuneReinforce() : GearReinforce(kFamily) {}

void RuneReinforce::Show_Lines(int addLevels) {
  const Rune* target = Get_Target();
  const RuneController* runes = RuneController::Instance();
  // Returning here leaves the previous pictures and texts on screen.
  if (!target || !runes) return;
  gear_reinforce_lines::Set_Pictures(m_selectBGImage, target->Get_Grade(), m_selectImage, RuneFamily::Picture(*target));
  if (m_levelText) m_levelText->text = gear_text::LevelText(target->Get_Level());
  if (m_nameText) m_nameText->text = runes->Get_RuneName(target->Get_MainOption());
  gear_reinforce_lines::Write(*target, *runes, target->Get_MainAbility(kNoSlotColor), addLevels, m_mainOptionText,
                              m_arrSubOptionText, m_addMainOptionText, m_arrAddSubOptionText);
}

// A rune in a page counts toward the page totals that the next battle reads.
void RuneReinforce::After_Commit() {
  RuneController* window = RuneController::Instance();
  // The target is passed on by UUID, so the list can be rebuilt and still find the same rune.
  if (window && window->m_possessionRunePanel) window->m_possessionRunePanel->Refresh_AndSelect(m_nTargetUUID);
  const Rune* target = Get_Target();
  // The flag is set for a rune in any page, so the totals are also rebuilt when its page is not
  // the equipped one.
  if (target && target->Get_IsEquipped()) SceneMoveDataManager::Instance().Refresh_Rune_Stats();
}

UtilManager::void_void RuneReinforce::Close_Window() const {
  RuneController* window = RuneController::Instance();
  // Without a window the callback is left unbound.
  return window ? UtilManager::void_void(window, &RuneController::Close) : UtilManager::void_void();
}

bool RuneReinforce::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  using engine::prop::ReadRefs;
  if (name == "m_mainOptionText") return ReadRef(value, m_mainOptionText);
  if (name == "m_arrSubOptionText") return ReadRefs(value, m_arrSubOptionText);
  if (name == "m_addMainOptionText") return ReadRef(value, m_addMainOptionText);
  if (name == "m_arrAddSubOptionText") return ReadRefs(value, m_arrAddSubOptionText);
  // Names other than the four text references above belong to the base.
  return GearReinforceBase::SetProperty(name, value);
}
