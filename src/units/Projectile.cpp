// What every kind of projectile shares: the launch, the life time, the hit on one unit and the release.
#include "units/Projectile.h"

#include <cmath>

#include "core/services/AssetBundleManager.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "physics/Collider2D.h"
#include "units/AI_Info.h"
#include "units/HitCondition.h"
#include "units/SkillManager.h"

// The object and its renderer are looked up on the first launch only. The flight's own values are
// written again at each launch, because a pooled shot still carries those of its last flight.
void Projectile::Init(AI_Base* firer, const ProjectileManager::stProjectleInfo& info, engine::Vec3 /*targetPos*/,
                      AttackInfo* attackInfo, AttackInfo* addAttackInfo) {
  if (!m_tr) {
    m_tr = gameObject();
    m_spriteRenderer = m_tr->GetComponentInChildren<engine::SpriteRenderer>(true);
  }
  m_myAI = firer;
  // Without a firer the shot starts from where its object already is.
  engine::Vec3 at = firer ? firer->Get_FirePos() : m_tr->position();
  at.z = 0;
  m_tr->setPosition(at);
  // This overwrites the sign that Face_Firer gives the x scale, so a kind that turns its shot has
  // to do it after this call.
  m_tr->localScale = {info.fScale, info.fScale, m_tr->localScale.z};
  m_tr->localEulerAngles = {};
  m_attackInfo = attackInfo;
  m_addAttackInfo = addAttackInfo;
  m_nTargetLayer = info.nTargetLayer;
  m_nFiredManLayer = info.nFiredManLayer;
  m_eSpecificTarget = info.m_eSpecificTarget;
  m_nSplashNum = info.nSplashNum;
  m_isDirect = info.m_eProjectileOption == ProjectileManager::eProjectileOption::E_DIRECT;
  m_eBuffDebuff = info.eBuffDebuff;
  m_fBuffDebuff_Duration = info.fBuffDebuffDuration;
  m_fBuffDebuff_Ability = info.fBuffDebuffAbility;
  m_fLifeTime = kLifeTime;
  // Get_IsCritical and Prepare_Main write to the record during the flight, so the launch values
  // are kept on the shot for each hit to start from.
  if (attackInfo) {
    m_fOriginAtk = attackInfo->m_fDmg;
    m_eOriginOption = attackInfo->m_eOption;
    m_eOriginType = attackInfo->m_eAttackType;
  }
  m_eSkill = info.m_eSkill;
  m_fSkillDuration = info.m_fSkillDuration;
  m_fSkillAbility = info.m_fSkillAbility;
  m_isPool = false;
  m_tr->SetActive(true);
}

void Projectile::Relase() {
  m_isPool = true;
  gameObject()->SetActive(false);
}

void Projectile::Add_BuffDebuff(bool landed, AI_Base* unit) {
  if (landed && m_eBuffDebuff != ConditionManager::eBuffDebuff::None)
    HitCondition::Apply(unit, m_eBuffDebuff, m_fBuffDebuff_Duration, m_fBuffDebuff_Ability, 0, 0);
}

bool Projectile::Get_IsCritical() {
  if (!m_attackInfo) return false;
  // Restored ahead of the checks below, so a critical flag from the previous hit does not carry
  // over, even when no roll is made.
  m_attackInfo->m_eOption = m_eOriginOption;
  if (!m_myAI || !m_attackInfo->Has(AttackInfo::E_IGNORE_DEFENSE)) return false;
  // A probability equal to the roll is enough: 30 gives a critical on a roll of 30 but not on 31.
  // As the roll starts at 1, a probability of 0 never gives one.
  if (m_myAI->Get_Curr_CriProb() < static_cast<float>(engine::Random::Range(1, 100))) return false;
  m_attackInfo->m_eOption = m_attackInfo->m_eOption | AttackInfo::E_CRITICAL;
  return true;
}

void Projectile::FixedUpdate() {
  if (m_isPool) return;
  const float step = engine::Time::fixedDeltaTime();
  // The life runs down before the flight, so a shot whose time is up is freed without a last step.
  m_fLifeTime -= step;
  if (m_fLifeTime <= 0) {
    Relase();
    return;
  }
  Fly(step);
}

AI_Base* Projectile::Hittable(physics::Collider2D& other) const {
  // A unit's sensing trigger is not its body: only the body counts, so each unit is met once.
  if (other.layer() != m_nTargetLayer || other.isTrigger()) return nullptr;
  auto* info = other.gameObject()->GetComponent<AI_Info>();
  AI_Base* unit = info ? info->Get_AI() : nullptr;
  if (!unit) return nullptr;
  // E_NONE as the specific target lets units of every class through.
  if (m_eSpecificTarget != AI_Base::eClassType::E_NONE && unit->Get_Class() != m_eSpecificTarget) return nullptr;
  if (unit->Get_IsDamageInvalidate_Projectile()) return nullptr;
  return unit;
}

AttackInfo& Projectile::Prepare_Main() {
  // Starting from the saved damage keeps criticals from adding up over several hits. With damage
  // 100 and critical damage 50 a critical hit deals 150, and the next hit starts from 100 again.
  m_attackInfo->m_fDmg = m_fOriginAtk;
  m_attackInfo->m_eAttackType = m_eOriginType;
  // The firer can be used here without a test, because Get_IsCritical returns false when there is
  // none.
  if (Get_IsCritical()) m_attackInfo->m_fDmg += m_attackInfo->m_fDmg * m_myAI->Get_Curr_CriDmg() * 0.01f;
  return *m_attackInfo;
}

void Projectile::Hit(AI_Base* unit, bool skillInstead) {
  if (!m_attackInfo) return;
  AttackInfo& hit = Prepare_Main();
  // A skill takes the place of the direct hit: it is handed the prepared record and the shot's
  // condition, and Damage is not called from here.
  if (skillInstead && m_eSkill != Skill_Base::eSkill::NONE) {
    if (SkillManager* skills = SkillManager::Instance())
      skills->Add_Skill(m_eSkill, m_fSkillDuration, m_fSkillAbility, m_nTargetLayer, m_myAI, unit, &hit,
                        m_addAttackInfo, m_eBuffDebuff, m_fBuffDebuff_Duration, m_fBuffDebuff_Ability);
    return;
  }
  // Damage runs first, as its result decides whether the condition is put on the unit.
  Add_BuffDebuff(unit->Damage(m_myAI, hit, m_addAttackInfo), unit);
}

void Projectile::Count_Hit() {
  // A count of 3 frees the shot at its third hit; a count of 1, 0 or less frees it at the first.
  if (--m_nSplashNum <= 0) Relase();
}

float Projectile::Firer_Way() const {
  return m_myAI ? static_cast<float>(static_cast<int>(m_myAI->Get_Direction())) : 0.0f;
}

void Projectile::Face_Firer() {
  if (!m_myAI) return;
  const auto way = m_myAI->Get_Direction();
  float& sx = m_tr->localScale.x;
  // The sign is flipped only when it disagrees with the facing, so the size is kept and a second
  // call changes nothing.
  if ((way == GameManager::eDirection::E_RIGHT && sx < 0) || (way == GameManager::eDirection::E_LEFT && sx > 0))
    sx = -sx;
}

void Projectile::Load_Sprite(const char* prefix, int resource) {
  // A pooled shot keeps its sprite between flights, so the name is built only for a new number.
  // The prefix is not compared, so one object has to keep to one prefix.
  if (resource == m_nResourceCode) return;
  m_nResourceCode = resource;
  if (m_spriteRenderer) m_spriteRenderer->sprite = std::string(prefix) + std::to_string(resource);
}
