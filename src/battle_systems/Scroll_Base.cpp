#include "battle_systems/Scroll_Base.h"

#include "battle/GameManager.h"
#include "battle_systems/InGameMissionController.h"
#include "battle_systems/ScrollController.h"
#include "battle_systems/ScrollInfoContent.h"
#include "core/data/ItemCodeManager.h"

namespace {

constexpr int kUseMissions[] = {1, 12, 18, 31};

}  // namespace

void Scroll_Base::Init(int code, ScrollInfoContent* row) {
  m_nCode = code;
  m_nGrade = ItemCodeManager::Get_Scroll_Grade(code);
  m_scrollInfoContent = row;
  GameManager* hub = GameManager::Instance();
  ScrollController* scrolls = hub ? hub->m_scrollController : nullptr;
  if (!scrolls) return;
  m_eScrollOption = scrolls->Get_ScrollOption(code);
  m_isDuplicate = true;
  if (m_eScrollOption == eScrollOption::E_WAVE) {
    m_eWaveOption = scrolls->Get_WaveOption(code);
    m_nCurrWave = 0;
    m_nCheckWave = scrolls->Get_WaveNum(code);
    m_isDuplicate = scrolls->Get_IsDuplicate(code);
  }
  m_isOneShot = scrolls->Get_IsOneShot(code);
  if (m_isOneShot) scrolls->Add_OneShotScroll(code);
  m_ePossibleUse = scrolls->Get_PossibleUse(code);
  m_dicAbility = scrolls->Get_ScrollAbility(code);
}

void Scroll_Base::Release() {
  ScrollInfoContent* row = m_scrollInfoContent;
  NullOfScrollContentInfo();
  if (row) row->Release(this);
}

void Scroll_Base::Scroll_Use_InGameMission() {
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  if (hub->m_missionController)
    for (int mission : kUseMissions) hub->m_missionController->Check_Mission(mission, 0);
  hub->Add_Accumulate_UseScroll(m_nCode);
}
