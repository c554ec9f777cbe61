/*
 * Gives sprite-drawn units their combat behaviour: stats are copied in at full HP, and a hit then
 * passes through evasion, defence and HP loss before it leads either to death or to the red tint,
 * a reflection and an extra hit. Sprite and references have to be cached first, because tint, fade
 * and sort order all go through the cached sprite. The dead flag closes the way in for further
 * hits and conditions, while a coroutine fades the picture out and then switches the object off.
 */
#include "units/Tower_AI.h"

#include <algorithm>

#include "battle_systems/CommanderController.h"
#include "core/services/EffectManager.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "physics/BoxCollider2D.h"
#include "units/AttackInfo.h"
#include "units/ConditionManager.h"

namespace {

// The defence at which damage is halved: the part taken off is defence / (defence + 150), so 50
// defence turns 100 damage into 75.
constexpr float kDefenceBase = 150.0f;
constexpr float kCommanderHpTimes = 1.5f;
constexpr float kCommanderDefence = 50.0f;
constexpr int kCommanderTowers = 1;

// Without a game manager or a commander the answer is false, so the stats stay unboosted.
bool Commander_Has(int level) {
  const GameManager* hub = GameManager::Instance();
  const CommanderController* commander = hub ? hub->m_commanderController : nullptr;
  return commander && commander->Check_Commander_Unique_Characteristic(kCommanderTowers, level);
}

}  // namespace

void Tower_AI::Cache_Tower() {
  // The sprite pointer doubles as the "already cached" mark; if no sprite was found, the next call
  // searches again.
  if (m_spriteRenderer) return;
  Cache_References();
  // The picture stands on the ground line in its own child "Body", scaled to the tower's size.
  engine::Object* body = gameObject()->FindChild("Body");
  m_spriteRenderer = (body ? body : gameObject())->GetComponent<engine::SpriteRenderer>();
}

int Tower_AI::Get_SortOrder() const { return m_spriteRenderer ? m_spriteRenderer->sortingOrder : 0; }

void Tower_AI::Apply_TowerStats(const stTowerStats& s) {
  // The floor of 1 comes after the multiplier, so even empty stats give a living unit. 1000 HP
  // becomes 1500 with the characteristic.
  m_fInit_Hp = std::max(s.hp * (Commander_Has(5) ? kCommanderHpTimes : 1.0f), 1.0f);
  m_fCurr_Hp = m_fInit_Hp;
  m_fInit_Atk[0] = m_fCurr_Atk[0] = s.atk;
  const float addDef = Commander_Has(30) ? kCommanderDefence : 0.0f;
  m_fInit_Defence[0] = m_fCurr_Defence[0] = s.physicalDef + addDef;
  m_fInit_Defence[1] = m_fCurr_Defence[1] = s.magicalDef + addDef;
  m_fInit_AtkSpeed = m_fCurr_AtkSpeed = s.atkSpeed;
  m_fInit_Evasion = m_fCurr_Evasion = s.evasion;
  m_fInit_AtkRange = m_fCurr_AtkRange = s.atkRange;
  m_fInit_CriProb = m_fCurr_CriProb = s.criProb;
  m_fInit_CriDmg = m_fCurr_CriDmg = s.criDmg;
}

bool Tower_AI::Damage(AI_Base* attacker, AttackInfo& hit, AttackInfo* addAttackInfo) {
  if (m_isDie) return false;
  // An evaded hit ends here, and its extra hit is dropped with it.
  if (Get_Calc_Evastion()) {
    Add_Hp(0, false, hit.m_eAttackType);
    return false;
  }
  if (!hit.Has(AttackInfo::E_IGNORE_DEFENSE)) {
    // Anything that is not E_AP, E_TOTAL included, is measured against physical defence.
    const auto type = hit.m_eAttackType == eAttackType::E_AP ? eDefenseType::E_MAGICAL : eDefenseType::E_PHYSICAL;
    const float defence = std::max(Get_Curr_Defense(type), kMinDefence);
    // The reduced damage is written back into the caller's hit, so Reflect works from what was
    // really dealt.
    hit.m_fDmg = hit.m_fDmg * (1 - defence / (defence + kDefenceBase));
  }
  Add_Hp(-hit.m_fDmg, hit.Has(AttackInfo::E_CRITICAL), hit.m_eAttackType);
  // A killing blow returns from this branch, so it causes no tint, no reflection and no extra hit.
  if (m_fCurr_Hp <= 0) {
    Clamp_FallenHp();
    Release(attacker);
    return true;
  }
  Start_Blink();
  if (m_spriteRenderer && m_isBlinkRenderer) m_spriteRenderer->color = {1, 0, 0, m_spriteRenderer->color.a};
  // A hit that is itself a reflection is never answered (nor shown as one): two reflecting units would
  // otherwise trade hits forever.
  if (m_isReflection && attacker && !hit.Has(AttackInfo::E_REFLECTION)) Reflect(attacker, hit);
  // The extra hit goes through evasion and defence on its own, and the null argument stops the
  // recursion after one level. Its result does not change the return value.
  if (addAttackInfo) Damage(attacker, *addAttackInfo, nullptr);
  return true;
}

void Tower_AI::Play_Reflect_Effect(float scale) {
  EffectManager* effects = EffectManager::Instance();
  if (!effects) return;
  const engine::Vec3 at = Get_Center_Pos();
  effects->Spawn_Effect(EffectManager::eEffectType::REFLECT, at.x, at.y, Get_SortOrder(), true, gameObject(), scale,
                        false, false, 0);
}

bool Tower_AI::Check_Possible_BuffDebuff(int buffDebuff) {
  using eBuff = ConditionManager::eBuffDebuff;
  const auto type = static_cast<eBuff>(buffDebuff);
  if (m_isDie) return false;
  return type != eBuff::Knock_Back && type != eBuff::Faint && type != eBuff::Poison && type != eBuff::Burn;
}

void Tower_AI::Blink_Unit() {
  if (!m_isBlinkRenderer) return;
  m_fDamageTime -= engine::Time::deltaTime();
  if (m_fDamageTime > 0) return;
  m_isBlinkRenderer = false;
  if (m_spriteRenderer) m_spriteRenderer->color = {1, 1, 1, m_spriteRenderer->color.a};
}

void Tower_AI::Set_Skeleton_Alpha(float alpha) {
  // The colour goes back to white as well, so a tower that dies while tinted fades without the
  // red. The clamp catches the last fade step, which may fall below 0.
  if (m_spriteRenderer) m_spriteRenderer->color = {1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)};
}

void Tower_AI::Dies() {
  m_isDie = true;
  if (m_boxCollider) m_boxCollider->setEnabled(false);
  // Stopping has to come before starting, or the fade itself would be stopped and the object would
  // never be switched off.
  StopAllCoroutines();
  StartCoroutine(Co_Die());
}

engine::Routine Tower_AI::Co_Die() {
  float alpha = 1;
  for (;;) {
    // The fade advances per frame, not per second. With a step of 0.25 alpha would run 0.75, 0.5,
    // 0.25, 0, and the loop ends at 0 without waiting another frame.
    alpha -= kFadeStep;
    Set_Skeleton_Alpha(alpha);
    if (alpha <= 0) break;
    co_await engine::NextFrame();
  }
  gameObject()->SetActive(false);
}
