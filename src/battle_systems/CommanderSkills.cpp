/*
 * Implements the skills of commanders 0, 1 and 2. Each Init calls the base first, since Has_Unique
 * needs the stored commander code, and then adjusts uses, times or amounts by the characteristics
 * held. Skills with stored uses refuse in Use before touching anything when none is left, while
 * the heal and the red jelly gift keep no such limit. Two skills also work per frame through
 * Update_Skill: the heal, and the reflection that has to be taken back when its time is up.
 */
#include "battle_systems/CommanderSkills.h"

#include <cmath>
#include <string>

#include "battle/GameManager.h"
#include "battle/GetItemController.h"
#include "battle/MoneyController.h"
#include "battle_systems/CardController.h"
#include "battle_systems/ScrollController.h"
#include "core/player/TimeManager.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "units/Barrier_AI.h"
#include "units/CastleController.h"
#include "units/Castle_AI.h"

namespace {

using eDirection = GameManager::eDirection;

constexpr float kHalf = 0.5f;
constexpr float kHealInterval = 1;  // seconds of frame time
constexpr float kReflection = 10;
constexpr float kReflectionBonus = 10;  // percent of the reflection added with the characteristic
constexpr float kReflectionTime = 10;
constexpr float kLongReflectionTime = 20;
constexpr int kRedJellyStep = 5;

// Null when there is no battle hub or it has no money controller, so callers check the result.
MoneyController* Money() {
  GameManager* hub = GameManager::Instance();
  return hub ? hub->m_moneyController : nullptr;
}

CastleController* Castle() {
  GameManager* hub = GameManager::Instance();
  return hub ? hub->m_castleController : nullptr;
}

void Notice(GetItemController::eItemType kind, int amount) {
  if (GetItemController* feed = GetItemController::Instance()) feed->Add_GetItemNotice(kind, std::to_string(amount));
}

}  // namespace

// ---------------- Commander 0 ----------------

void CommanderSkill_0_0::Init(int _nCommanderCode, int _nIndex, const nlohmann::json* _jd) {
  // One stored use and no reload time read from the chart.
  CommanderSkill::Init(_nCommanderCode, _nIndex, _jd);
  m_nSkillCount = m_nRemain_SkillCount = 1;
}

bool CommanderSkill_0_0::Use(bool& _isUpdate_Continue) {
  _isUpdate_Continue = false;
  if (m_nRemain_SkillCount <= 0) return false;
  GameManager* hub = Hub();
  // Adds half of the stage's starting red jelly, rounded down: 75 gives 37.
  if (MoneyController* money = Money(); money && hub)
    money->Add_RedJelly(static_cast<int>(std::floor(kHalf * static_cast<float>(hub->Get_Stage_StartRedJelly()))));
  return Spend_Use();
}

void CommanderSkill_0_1::Init(int _nCommanderCode, int _nIndex, const nlohmann::json* _jd) {
  CommanderSkill::Init(_nCommanderCode, _nIndex, _jd);
  m_nSkillCount = m_nRemain_SkillCount = Has_Unique(15) ? 2 : 1;
  // The level 20 characteristic halves the reload, so 60 seconds become 30.
  m_fReloadTime = Read_ReloadTime(_jd) * (Has_Unique(20) ? kHalf : 1);
}

bool CommanderSkill_0_1::Use(bool& _isUpdate_Continue) {
  _isUpdate_Continue = false;
  GameManager* hub = Hub();
  CardController* hand = hub ? hub->m_cardController : nullptr;
  // Refuses while a reroll is already running, so that the stored use is not spent on it.
  if (m_nRemain_SkillCount <= 0 || !hand || hand->Get_IsCardReroll()) return false;
  hand->OnClick_Reroll(true);
  return Spend_Use();
}

// ---------------- Commander 1 ----------------

void CommanderSkill_1_0::Init(int _nCommanderCode, int _nIndex, const nlohmann::json* _jd) {
  CommanderSkill::Init(_nCommanderCode, _nIndex, _jd);
  m_nSkillCount = m_nRemain_SkillCount = 1;
}

void CommanderSkill_1_0::Update_Skill() {
  // Frame time, not battle time: the heal comes once a second at any battle speed.
  m_fElapsedTime += engine::Time::deltaTime();
  if (m_fElapsedTime < kHealInterval) return;
  // Reset to zero instead of reduced by the interval, so a long frame brings one heal and no
  // catch-up.
  m_fElapsedTime = 0;
  // The heal starts no timed effect, so the flag it reports goes into a throwaway member.
  Use(m_isDummy);
}

// Heals both barriers and the castle by a share of their initial health. It takes no stored use,
// as Update_Skill calls it again and again.
bool CommanderSkill_1_0::Use(bool& _isUpdate_Continue) {
  _isUpdate_Continue = false;
  CastleController* castle = Castle();
  if (!castle) return true;
  const bool boostLow = Has_Unique(25);
  auto heal = [&](AI_Base* unit) {
    // A fallen barrier is not healed back to its feet.
    if (!unit || unit->Get_IsDie() || unit->Get_IsFullHp()) return;
    float amount = m_fCureHp_Per * unit->Get_Init_Hp();
    // The level 25 characteristic doubles the heal for a unit at or below kLowHp; each unit is
    // judged on its own health.
    if (boostLow && unit->Get_Curr_Hp_ForPersent() <= kLowHp) amount *= 2;
    unit->Add_Hp(amount, false, AI_Base::eAttackType::E_AD);
  };
  heal(castle->Get_Barrier_AI(eDirection::E_LEFT));
  heal(castle->Get_Barrier_AI(eDirection::E_RIGHT));
  heal(castle->Get_Castle_AI());
  return true;
}

void CommanderSkill_1_1::Init(int _nCommanderCode, int _nIndex, const nlohmann::json* _jd) {
  CommanderSkill::Init(_nCommanderCode, _nIndex, _jd);
  m_nSkillCount = m_nRemain_SkillCount = Has_Unique(15) ? 2 : 1;
  m_fReloadTime = Read_ReloadTime(_jd);
  m_fInit_ContinueTime = Has_Unique(20) ? kLongReflectionTime : kReflectionTime;
  m_fAddReflection_Percent = Has_Unique(10) ? kReflectionBonus : 0;
}

// The bonus is a percentage of the base, not added points: 10 + 10 * 0.01 * 10 = 11 with the level
// 10 characteristic, and 10 without it.
float CommanderSkill_1_1::Get_Reflection() const {
  return kReflection + kReflection * 0.01f * m_fAddReflection_Percent;
}

// Applies the share to the castle and both barriers. A negative value takes it back, so start and
// end must pass the same amount.
void CommanderSkill_1_1::Add_Reflection(float percent) const {
  CastleController* castle = Castle();
  if (!castle) return;
  castle->Set_Castle_IsReflection(percent);
  castle->Set_Barrier_IsReflection(eDirection::E_LEFT, percent);
  castle->Set_Barrier_IsReflection(eDirection::E_RIGHT, percent);
}

bool CommanderSkill_1_1::Use(bool& _isUpdate_Continue) {
  _isUpdate_Continue = false;
  CastleController* castle = Castle();
  // A second use during the effect is refused even if one is stored; otherwise the share would be
  // added twice and taken back once.
  if (m_nRemain_SkillCount <= 0 || m_isUpdate_ContinueTime || (castle && castle->Get_IsCastle_AttackOfTwoWay()))
    return false;
  m_isUpdate_ContinueTime = true;
  m_fContinueTime = m_fInit_ContinueTime;
  Add_Reflection(Get_Reflection());
  Spend_Use();
  _isUpdate_Continue = true;
  return true;
}

void CommanderSkill_1_1::Update_Skill() {
  if (!m_isUpdate_ContinueTime) return;
  // Counts battle time, so at a time scale of 2 the 10 second effect lasts 5.
  m_fContinueTime -= engine::Time::deltaTime() * TimeManager::Get_TimeScale();
  if (m_fContinueTime > 0) return;
  // Cleared so that the share is taken back a single time; the next call returns at the top.
  m_isUpdate_ContinueTime = false;
  // Only this skill's share is taken back, so other reflection sources stay.
  Add_Reflection(-Get_Reflection());
}

// ---------------- Commander 2 ----------------

void CommanderSkill_2_0::Init(int _nCommanderCode, int _nIndex, const nlohmann::json* _jd) {
  // Leaves the stored uses at 0, as Use does not look at them.
  CommanderSkill::Init(_nCommanderCode, _nIndex, _jd);
  for (int level : {5, 10})
    if (Has_Unique(level)) {
      // Both ends of the range move up by 5 for each characteristic held, 10 with both. The steps
      // add to the current values, so Init should run once per object.
      m_nMin_RedJelly += kRedJellyStep;
      m_nMax_RedJelly += kRedJellyStep;
    }
}

bool CommanderSkill_2_0::Use(bool& _isUpdate_Continue) {
  _isUpdate_Continue = false;
  // The + 1 lets the maximum itself be drawn, as the upper bound is exclusive.
  const int n = engine::Random::Range(m_nMin_RedJelly, m_nMax_RedJelly + 1);
  MoneyController* money = Money();
  if (money) money->Add_RedJelly(n);
  Notice(GetItemController::eItemType::E_RED_JELLY, n);
  if (Has_Unique(30)) {
    if (money) money->Add_JellyPiece(1);
    Notice(GetItemController::eItemType::E_JELLY_PIECE, 1);
  }
  return true;
}

void CommanderSkill_2_1::Init(int _nCommanderCode, int _nIndex, const nlohmann::json* _jd) {
  CommanderSkill::Init(_nCommanderCode, _nIndex, _jd);
  m_nSkillCount = m_nRemain_SkillCount = 1;
  m_fReloadTime = Read_ReloadTime(_jd) * (Has_Unique(25) ? kHalf : 1);
  // Has to follow the base Init, which reads the price. Integer division rounds down, so 25
  // becomes 12.
  if (Has_Unique(20)) m_nCost_RJ /= 2;
}

bool CommanderSkill_2_1::Use(bool& _isUpdate_Continue) {
  _isUpdate_Continue = false;
  if (m_nRemain_SkillCount <= 0) return false;
  // The level 15 characteristic draws grade 0 or 1; without it the grade is 0.
  const int grade = Has_Unique(15) ? engine::Random::Range(0, 2) : 0;
  if (GameManager* hub = Hub(); hub && hub->m_scrollController) hub->m_scrollController->Get_FixedGrade_Scroll(grade, 1);
  return Spend_Use();
}
