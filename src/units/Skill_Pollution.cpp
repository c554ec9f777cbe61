// The pollution cloud: its body plays once, the cloud grows to double size and pulses, and every second
// each enemy that entered it takes a share of its own initial HP through one running record, which
// carries each hit's reduced damage over to the next unit.
#include <algorithm>

#include "core/services/AssetBundleManager.h"
#include "engine/Animator.h"
#include "engine/Layers.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "physics/BoxCollider2D.h"
#include "units/AI_Base.h"
#include "units/AI_Info.h"
#include "units/Skill_Effects.h"

namespace {
constexpr float kCloudScale = 2;
constexpr float kCloudSnap = 1.9f;
}  // namespace

// Looks the parts up once: a collider already found marks the work as done, so a later Init of the
// same object skips it.
void Skill_Pollution::Find_Parts() {
  if (m_pollutionCloud_Coll) return;
  m_pollutionCloud_Coll = gameObject()->GetComponent<physics::BoxCollider2D>();
  m_spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  m_cloud = gameObject()->FindChild("Cloud");
  if (m_cloud) {
    m_pollutionCloudSpriteRenderer = m_cloud->GetComponent<engine::SpriteRenderer>();
    if (m_pollutionCloudSpriteRenderer) m_pollutionCloudSpriteRenderer->sprite = "Pollution_Cloud";
  }
}

void Skill_Pollution::Init(AI_Base* userAI, int nTargetLayer, AI_Base* enemyAI, AttackInfo* attackInfo,
                           AttackInfo* addAttackInfo, float fSkillDuration, float fSkillAbility,
                           ConditionManager::eBuffDebuff eBuffDebuff, float fBuffDebuffDuration,
                           float fBuffDebuffAbility) {
  Skill_Base::Init(userAI, nTargetLayer, enemyAI, attackInfo, addAttackInfo, fSkillDuration, fSkillAbility,
                   eBuffDebuff, fBuffDebuffDuration, fBuffDebuffAbility);
  Find_Parts();
  if (attackInfo) m_totalAtkInfo.Init(attackInfo->m_eAttackType, attackInfo->m_fDmg, attackInfo->m_eOption);
  // Emptied before the collider is enabled below, so units of an earlier use take no ticks and new
  // arrivals are not wiped.
  m_listAI.clear();
  if (m_cloud) {
    m_cloud->SetActive(true);
    m_cloud->localScale = {0, 0, 1};
  }
  if (m_pollutionCloud_Coll) m_pollutionCloud_Coll->setEnabled(true);
  if (m_spriteRenderer) m_spriteRenderer->setEnabled(true);
  if (engine::Animator* animator = Find_Animator()) {
    animator->setEnabled(true);
    animator->Play("Pollution");
  }
  // Starting at a full second makes the first counted Tick_Time deal a tick at once. With an
  // m_fDuration of 3, ticks fall at about 0, 1 and 2 seconds and the third one releases the cloud.
  m_fElapsedTime = 1;
  m_fTickDamageCount = 0;
  StartCoroutine(Co_Body());
  StartCoroutine(Co_Pulse());
  StartCoroutine(Co_Grow());
}

// Turns off only the body's renderer and animator; the object itself must stay active, since the
// cloud is its child and its collider goes on collecting units.
engine::Routine Skill_Pollution::Co_Body() {
  co_await Co_AnimationEnd();
  if (m_spriteRenderer) m_spriteRenderer->setEnabled(false);
  if (m_animator) m_animator->setEnabled(false);
}

// Alpha moves by one per frame, 80 frames down from 150 to 70 and 80 back up, so the pace follows
// the frame rate. The loop never ends by itself; Release stops it.
engine::Routine Skill_Pollution::Co_Pulse() {
  int alpha = kAlphaHigh;
  int step = -1;
  while (true) {
    if (m_pollutionCloudSpriteRenderer)
      m_pollutionCloudSpriteRenderer->color = engine::Color{1, 1, 1, static_cast<float>(alpha) / 255.0f};
    alpha += step;
    if (step < 0 && alpha <= kAlphaLow) {
      alpha = kAlphaLow;
      step = 1;
    } else if (step > 0 && alpha >= kAlphaHigh) {
      alpha = kAlphaHigh;
      step = -1;
    }
    co_await engine::NextFrame();
  }
}

// Each step halves the distance to full size: 1, 1.5, 1.75, 1.875, then 1.9375, which passes
// kCloudSnap and becomes 2. The collider belongs to the parent object, so the hit area does not
// grow with the cloud.
engine::Routine Skill_Pollution::Co_Grow() {
  if (!m_cloud) co_return;
  while (true) {
    engine::Vec3& scale = m_cloud->localScale;
    scale.x = (scale.x + kCloudScale) * 0.5f;
    scale.y = (scale.y + kCloudScale) * 0.5f;
    if (scale.x >= kCloudSnap) {
      scale.x = scale.y = kCloudScale;
      co_return;
    }
    co_await engine::NextFrame();
  }
}

void Skill_Pollution::Tick_Time() {
  if (m_isPool) return;
  m_fElapsedTime += engine::Time::deltaTime();
  if (m_fElapsedTime >= 1) {
    m_fElapsedTime = 0;
    m_fTickDamageCount += 1;
    Tick();
  }
  if (m_fDuration <= m_fTickDamageCount) Release();
}

void Skill_Pollution::Tick() {
  for (size_t i = 0; i < m_listAI.size(); ++i) {
    AI_Base* unit = m_listAI[i];
    if (unit->Get_IsDie()) continue;
    // An initial HP of 1000 with an ability of 5 adds 50 to what the record still holds. This loop
    // does not reset it between units or ticks, so the order of the list affects the damage.
    m_totalAtkInfo.m_fDmg += unit->Get_Init_Hp() * m_fAbility * 0.01f;
    unit->Damage(nullptr, m_totalAtkInfo, nullptr);
  }
}

// A unit is listed once however often it enters, so it takes at most one hit per tick, and leaving
// the cloud does not remove it.
void Skill_Pollution::OnTriggerEnter2D(physics::Collider2D& other) {
  if (m_isPool || other.isTrigger() || engine::Layers::LayerToName(other.layer()) != "ENEMY") return;
  auto* info = other.gameObject()->GetComponent<AI_Info>();
  AI_Base* unit = info ? info->Get_AI() : nullptr;
  if (unit && std::find(m_listAI.begin(), m_listAI.end(), unit) == m_listAI.end()) m_listAI.push_back(unit);
}

void Skill_Pollution::Release() {
  StopAllCoroutines();
  if (m_cloud) m_cloud->SetActive(false);
  if (m_pollutionCloud_Coll) m_pollutionCloud_Coll->setEnabled(false);
  Skill_Base::Release();
}
