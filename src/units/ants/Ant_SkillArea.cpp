/*
 * Turns a trigger collider into an attack that lasts for a limited time. Init of a concrete area
 * stores its damage values and calls Start_Area, which enables the collider and starts the timer;
 * units that enter then reach Hit through OnTriggerEnter2D. The timer or the owner ends it through
 * Release. The enabled state of the collider is the area's on/off state, so there is no separate
 * flag to keep in step.
 */
#include "units/ants/Ant_SkillArea.h"

#include "battle/GameManager.h"
#include "battle/MoveCamera.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "physics/Collider2D.h"
#include "units/AI_Info.h"
#include "units/HitCondition.h"

// ---------------- The area ----------------

void Ant_SkillArea::Awake() {
  Find_Collider();
  if (m_collider2D) m_collider2D->setEnabled(false);
}

void Ant_SkillArea::Find_Collider() {
  if (!m_collider2D) m_collider2D = gameObject()->GetComponent<physics::Collider2D>();
}

void Ant_SkillArea::Start_Area(AI_Base* owner, int targetLayer) {
  Find_Collider();
  m_myAI = owner;
  m_nTargetLayer = targetLayer;
  if (m_collider2D) m_collider2D->setEnabled(true);
  // A restart drops the earlier timer, which would otherwise close the new run before its full
  // five seconds.
  StopAllCoroutines();
  StartCoroutine(Co_LiveTime());
}

engine::Routine Ant_SkillArea::Co_LiveTime() {
  co_await engine::WaitSeconds(kLiveTime);
  Release();
}

void Ant_SkillArea::Release() {
  StopAllCoroutines();
  if (m_collider2D) m_collider2D->setEnabled(false);
}

bool Ant_SkillArea::Get_IsOn() const { return m_collider2D && m_collider2D->enabled(); }

void Ant_SkillArea::OnTriggerEnter2D(physics::Collider2D& other) {
  // Trigger colliders are passed over, so a unit's body counts as entering but its sensing circle
  // does not.
  if (!Get_IsOn() || other.layer() != m_nTargetLayer || other.isTrigger()) return;
  auto* info = other.gameObject()->GetComponent<AI_Info>();
  AI_Base* unit = info ? info->Get_AI() : other.gameObject()->GetComponent<AI_Base>();
  if (unit) Hit(*unit);
}

void Ant_SkillArea::Roll_Critical(AttackInfo& record) const {
  if (!m_myAI || m_myAI->Get_Curr_CriProb() < static_cast<float>(engine::Random::Range(1, 100))) return;
  // The critical flag is added to the options already set, so E_IGNORE_DEFENSE survives a
  // critical.
  record.m_eOption = record.m_eOption | AttackInfo::E_CRITICAL;
  record.m_fDmg += record.m_fDmg * m_myAI->Get_Curr_CriDmg() * 0.01f;
}

// ---------------- Ant_300_Skill ----------------

void Ant_300_Skill::Init(AI_Base* myAI, int nTargetLayer, AttackInfo& attackInfo, float fBuff_1_Ability,
                         float fBuff_2_Duration) {
  m_attackInfo = &attackInfo;
  m_fBuff_1_Ability = fBuff_1_Ability;
  m_fBuff_2_Duration = fBuff_2_Duration;
  // Damage and options are copied now because the record itself stays shared with the owner.
  m_fOriginAtk = attackInfo.m_fDmg;
  m_eOriginOption = attackInfo.m_eOption;
  Start_Area(myAI, nTargetLayer);
  GameManager* hub = GameManager::Instance();
  if (MoveCamera* camera = hub ? hub->Get_MoveCamera() : nullptr) camera->Camera_Shake(true);
}

// The owner's record is refilled by its ordinary attacks meanwhile: each hit starts from the origins.
void Ant_300_Skill::Hit(AI_Base& unit) {
  if (!m_attackInfo) return;
  // Without this reset criticals would pile up: 100 with critical damage 50 becomes 150, and a
  // second critical would make it 225.
  m_attackInfo->m_fDmg = m_fOriginAtk;
  m_attackInfo->m_eOption = m_eOriginOption;
  Roll_Critical(*m_attackInfo);
  // The conditions follow only a hit that landed, and BuffDeubuff skips a unit that the hit
  // killed.
  if (unit.Damage(m_myAI, *m_attackInfo, nullptr)) BuffDeubuff(&unit);
}

void Ant_300_Skill::BuffDeubuff(AI_Base* unit) const {
  if (!unit || unit->Get_IsDie()) return;
  HitCondition::Apply(unit, ConditionManager::eBuffDebuff::Destroy, kDestroyTime, m_fBuff_1_Ability, 0, 0);
  HitCondition::Apply(unit, ConditionManager::eBuffDebuff::Faint, m_fBuff_2_Duration, 0, 0, 0);
}

// ---------------- Ant_1202_Skill ----------------

void Ant_1202_Skill::Init(AI_Base* myAI, int nTargetLayer, float fSkillAbility_0, float fSkillAbility_1) {
  if (!m_attackInfo) m_attackInfo = std::make_unique<AttackInfo>();
  m_fSkillAbility_0 = fSkillAbility_0;
  m_fSkillAbility_1 = fSkillAbility_1;
  // The defence share is fixed when the area starts, so later changes to the owner's defence do
  // not alter this run. Defence 200 at 50 % gives 100.
  m_fOriginAtk = myAI ? myAI->Get_Curr_Defense(AI_Base::eDefenseType::E_PHYSICAL) * fSkillAbility_0 * 0.01f : 0;
  m_eOriginOption = AttackInfo::E_IGNORE_DEFENSE;
  Start_Area(myAI, nTargetLayer);
}

void Ant_1202_Skill::Hit(AI_Base& unit) {
  if (!m_attackInfo) return;
  const float missing = unit.Get_Init_Hp() - unit.Get_Curr_Hp();
  // The record is rebuilt for each unit, so no critical carries over. With a base of 100, a unit
  // missing 400 HP at 10 % takes 100 + 40 = 140 before the critical roll and its own damage
  // handling.
  m_attackInfo->Init(m_myAI ? m_myAI->Get_AttackType() : AI_Base::eAttackType::E_AD,
                     m_fOriginAtk + missing * m_fSkillAbility_1 * 0.01f, m_eOriginOption);
  Roll_Critical(*m_attackInfo);
  unit.Damage(m_myAI, *m_attackInfo, nullptr);
}
