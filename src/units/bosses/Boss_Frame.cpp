/*
 * Shared machinery that concrete bosses build their attacks from. Each frame the common boss
 * update runs first and the class's own step follows. Attack events feed a counter that arms the
 * skill, and the strike then fills the boss's reusable hit record and hands it to its area hit.
 * Animation events reach the virtual handlers through one listener.
 */
#include "units/bosses/Boss_Frame.h"

#include "engine/Layers.h"
#include "engine/Object.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "units/HitCondition.h"
#include "units/Splash.h"

void Boss_Frame::Update() {
  Boss_AI::Update();
  // The status is read after the common update, so a battle that ends inside that update already
  // stops this frame's step.
  if (m_eStatus != eStatus::E_END_GAME) Step();
}

void Boss_Frame::Release_Event() { Release_Splash(); }

void Boss_Frame::Count_Attack(int limit) {
  if (++m_nAttackCount <= limit) return;
  m_isActive_Skill = true;
  m_nAttackCount = 0;
}

bool Boss_Frame::Is_Tower(const AI_Base* unit) {
  return unit && (unit->Get_Class() == eClassType::E_CASTLE || unit->Get_Class() == eClassType::E_CASTLE_BARRIER);
}

void Boss_Frame::Give(AI_Base* unit, eBuffDebuff type, float duration, float ability, float ignoreAbility,
                      float effectScale) {
  HitCondition::Apply(unit, type, duration, ability, ignoreAbility, effectScale);
}

AttackInfo& Boss_Frame::Own_Record(float damage) {
  // One record per boss, created at first use. The next call overwrites it, so a returned
  // reference holds its values only until then.
  if (!m_attackInfo) m_attackInfo = std::make_unique<AttackInfo>();
  m_attackInfo->Init(m_eAttackType, damage, AttackInfo::E_NONE);
  return *m_attackInfo;
}

void Boss_Frame::Arm_Splash(AttackInfo& record, AI_Base* duplicate, float duplicateDmg, eBuffDebuff type,
                            float duration, float ability) {
  if (!m_splash) return;
  const int layer = m_TargetAI ? m_TargetAI->gameObject()->layer : engine::Layers::kAnt;
  m_splash->Init(this, layer, &record, nullptr, duplicate, duplicateDmg, type, duration, ability, 0);
}

void Boss_Frame::Release_Splash() {
  if (m_splash) m_splash->Release();
}

void Boss_Frame::Start_Attack_Animation(const char* name, bool loop) {
  m_eStatus = eStatus::E_ATTACK;
  Set_Animation(0, name, loop);
}

// ---------------- Extra animation events ----------------

void Boss_Frame::Add_SkillEvents() {
  // Without a skeleton animation the flag stays false and a later call can still register. A
  // second listener would run every handler twice, doubling each summon or shot.
  if (m_isAddSkillEvent || !m_skeletonAnimation) return;
  m_skeletonAnimation->state().onEvent.AddListener(
      [this](engine::TrackEntry& /*entry*/, const engine::SkeletonEventData& e) {
        if (m_isDie) return;  // a boss fading out after its death neither summons nor shoots
        Skill_1_Event(e);
        Skill_1_EndEvent(e);
        Move_Event(e);
      });
  m_isAddSkillEvent = true;
}

void Boss_Frame::Walk_On() {
  m_eStatus = eStatus::E_MOVE;
  Set_Animation(0, "Walk", true);
}

// ---------------- Death counts ----------------

int Boss_Frame::Dead_Ants() {
  const GameManager* hub = Hub();
  return hub ? hub->Get_Accumulate_AntDieCount() : 0;
}

int Boss_Frame::Dead_Enemies() {
  const GameManager* hub = Hub();
  return hub ? hub->Get_Accumulate_EnemyDieCount_Total() : 0;
}

bool Boss_Frame::Take_Death_Change(int& remembered, int current) const {
  // With 4 remembered and 6 counted during an attack, 4 is kept; the first look after the attack
  // returns true once and stores 6.
  if (current == remembered || m_eStatus == eStatus::E_ATTACK) return false;
  remembered = current;
  return true;
}

// ---------------- Delayed status change ----------------

bool Boss_Frame::Get_IsKeepStatusOnDelay() const { return m_isKeepAttackOnDelay && m_eStatus == eStatus::E_ATTACK; }
