// The unit base's life: first-life caching and classification, spawn and its fade-in, death and its
// fade-out back to the pool, faint, delayed status changes, the hit tint, the HP bar, the animation
// control and the paired stats.
#include "units/AI_Base.h"

#include <algorithm>

#include "battle/DamageController.h"
#include "battle/MoneyController.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/TimeManager.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "physics/BoxCollider2D.h"
#include "units/AttackInfo.h"
#include "units/Condition.h"
#include "units/Splash.h"
#include "units/StatsManager.h"

namespace {

// Returns nullptr when there is no battle hub; Classify then works on a default StatsManager of
// its own.
StatsManager* Stats() {
  GameManager* hub = GameManager::Instance();
  return hub ? hub->m_statsManager : nullptr;
}

}  // namespace

// Both are defined here because the header only forward-declares AttackInfo, and its unique_ptr
// members need the complete type to be destroyed.
AI_Base::AI_Base() = default;
AI_Base::~AI_Base() = default;

// ---------------- Initialisation ----------------

void AI_Base::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                   engine::Vec3 spawnPos, int orderInLayer) {
  m_nStar = star;
  m_nWeaponCode = weaponCode;
  m_nPopulation = population;
  m_nCost = cost;
  // Runs in the first life only. A pooled unit comes through Init again, and a second listener
  // would make it handle each animation event twice.
  if (!m_isSubscribed) {
    Cache_References();
    Classify();
    if (m_skeletonAnimation)
      m_skeletonAnimation->state().onEvent.AddListener(
          [this](engine::TrackEntry& entry, const engine::SkeletonEventData& e) { OnSkeletonEvent(entry, e); });
    m_isSubscribed = true;
  }
  if (!m_attackInfo) m_attackInfo = std::make_unique<AttackInfo>();
  m_spawnPos = spawnPos;
  gameObject()->setPosition(spawnPos);
  m_eDirection = direction;
  Face_Direction();
  if (m_skeletonAnimation) m_skeletonAnimation->sortingOrder = orderInLayer;
  // The pooled object still carries its last life's flags. m_isDie in particular must be cleared,
  // or Release and Add_BuffDebuff would refuse to work in the new life.
  m_isDie = m_isBlinkRenderer = m_isActive_Skill = m_isFaint = false;
  m_isInvincibility = m_isBlindness = m_isDamageInvalidate_Projectile = false;
  gameObject()->SetActive(true);
  StartCoroutine(Co_Spawn());
}

void AI_Base::Cache_References() {
  engine::Object* self = gameObject();
  m_skeletonAnimation = self->GetComponent<engine::SkeletonAnimation>();
  m_boxCollider = self->GetComponent<physics::BoxCollider2D>();
  m_canvasObj = self->FindChild("Canvas");
  // The bar is searched for under the canvas, so a unit without a canvas has no bar either; the
  // code that uses them checks both for nullptr.
  engine::Object* bar = m_canvasObj ? m_canvasObj->FindChild("HpProgress") : nullptr;
  m_hpProgress = bar ? bar->GetComponent<engine::Image>() : nullptr;
  // The area hit sits on a child with its own trigger, so that the body collider stays the unit's own.
  if (!m_splash) m_splash = self->GetComponentInChildren<Splash>(true);
}

// Ants, enemies and bosses take their class and reach from the charts; the castle and barriers set
// their own.
void AI_Base::Classify() {
  const std::string& tag = gameObject()->tag;
  // Stands in for the hub's charts when there is no hub, so the lookups below have an object to
  // ask. It lives only for this call, and no reference to it may be kept.
  StatsManager fallback;
  StatsManager& stats = Stats() ? *Stats() : fallback;
  if (tag == "Ant") {
    m_eClassType = ItemCodeManager::Get_Ant_Class(m_nCode);
    m_eAttackDistance = stats.Get_Ant_AttackDistance(m_nCode);
    if (m_eAttackDistance == eAttackDistance::E_LONG_DISTANCE)
      stats.Get_Ant_ProjectileCodeAndResourceCode(m_nCode, m_nProjectileCode, m_nProjectileResourceCode);
    m_eDmgOption = DamageController::E_ANT;
  } else if (tag == "Enemy") {
    m_eClassType = ItemCodeManager::Get_Enemy_Class(m_nCode);
    m_eAttackDistance = stats.Get_Enemy_AttackDistance(m_nCode);
    if (m_eAttackDistance == eAttackDistance::E_LONG_DISTANCE)
      stats.Get_Enemy_ProjectileCodeAndResourceCode(m_nCode, m_nProjectileCode, m_nProjectileResourceCode);
    m_eDmgOption = DamageController::E_ENEMY;
  } else if (tag == "Boss") {
    m_eClassType = stats.Get_Boss_Class(m_nCode);
    m_eAttackDistance = stats.Get_Boss_AttackDistance(m_nCode);
    if (m_eAttackDistance == eAttackDistance::E_LONG_DISTANCE)
      stats.Get_Boss_ProjectileCodeAndResourceCode(m_nCode, m_nProjectileCode, m_nProjectileResourceCode);
    m_eDmgOption = DamageController::E_ENEMY;
  } else {
    return;
  }
  // Only long-range units look up a muzzle point; for the others Get_FirePos falls back to the
  // unit's own position.
  if (m_eAttackDistance == eAttackDistance::E_LONG_DISTANCE) m_fireTr = gameObject()->FindChild("FirePos");
}

// The body faces right while its horizontal scale is positive; the HP canvas turns with it so the bar
// never reads mirrored.
void AI_Base::Face_Direction() {
  engine::Object* self = gameObject();
  // Flipping the sign keeps the size: a scale of -1.2 that should face right becomes 1.2. A
  // direction that is neither left nor right leaves the body as it stands, and the canvas is
  // turned only together with a flip.
  const bool facesRight = self->localScale.x > 0;
  const bool wantsRight = m_eDirection == GameManager::eDirection::E_RIGHT;
  const bool wantsLeft = m_eDirection == GameManager::eDirection::E_LEFT;
  if ((wantsRight && !facesRight) || (wantsLeft && facesRight)) {
    self->localScale.x = -self->localScale.x;
    if (m_canvasObj) m_canvasObj->localEulerAngles.y = wantsRight ? 0.0f : 180.0f;
  }
}

bool AI_Base::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_nCode") return engine::prop::Read(value, m_nCode);
  if (name == "m_isUseEventMove") return engine::prop::Read(value, m_isUseEventMove);
  return Behaviour::SetProperty(name, value);
}

// ---------------- Spawn, death and the pool ----------------

engine::Routine AI_Base::Co_Spawn() {
  m_isPool = false;
  // The HP bar starts hidden and appears once Check_IsActive_HpProgress finds the unit below full
  // HP.
  if (m_canvasObj) m_canvasObj->SetActive(false);
  co_await engine::WaitSeconds(0.01f);
  // Die switched the body collider off, so a reused unit becomes touchable again only here, after
  // the short wait.
  if (m_boxCollider) m_boxCollider->setEnabled(true);
  if (!m_skeletonAnimation) co_return;
  // White with zero alpha also wipes a red hit tint left from the previous life.
  m_skeletonAnimation->skeleton().color = {1, 1, 1, 0};
  // The fade counts frames, not seconds: at 0.05 a frame it takes about 20 frames, whatever the
  // battle speed.
  for (;;) {
    Set_Skeleton_Alpha(Get_Skeleton_Alpha() + kFadeStep);
    if (Get_Skeleton_Alpha() >= 1) co_return;
    co_await engine::NextFrame();
  }
}

void AI_Base::Release(AI_Base* /*killer*/) {
  // The first death wins. A second call in the same life would otherwise return the population
  // twice, for example 3 places given back as 6.
  if (m_isDie) return;
  Release_Event();
  Die();
  // A placed ant holds population like a summoned one; whichever way it leaves, it gives it back.
  GameManager* hub = Hub();
  if (m_nPopulation != 0 && hub && hub->m_moneyController) hub->m_moneyController->Add_Curr_Population(-m_nPopulation);
}

void AI_Base::Die() {
  // Set before the conditions are removed, so that anything a removal triggers already sees a dead
  // unit: Add_BuffDebuff refuses and a nested Release returns at once.
  m_isDie = true;
  RemoveAll_BuffDebuff();
  // Must stand before Co_Die starts, or it would stop the death fade too. It ends a running
  // fade-in, which would work against the fade-out, and cancels pending status changes, including
  // any started while the conditions were removed.
  StopAllCoroutines();
  if (m_boxCollider) m_boxCollider->setEnabled(false);
  if (m_skeletonAnimation) m_skeletonAnimation->timeScale = 0;
  StartCoroutine(Co_Die());
}

engine::Routine AI_Base::Co_Die() {
  // The fade begins at the present alpha, so a unit killed during its fade-in at 0.4 needs about 8
  // steps instead of 20. The pool flag follows only after the loop, so the unit is not offered for
  // reuse while still visible.
  for (;;) {
    Set_Skeleton_Alpha(Get_Skeleton_Alpha() - kFadeStep);
    if (Get_Skeleton_Alpha() <= 0) break;
    co_await engine::NextFrame();
  }
  m_isPool = true;
  gameObject()->SetActive(false);
}

// Reaches the same end state as Co_Die without the remaining fade steps.
void AI_Base::Hide_And_Pool() {
  Set_Skeleton_Alpha(0);
  m_isPool = true;
  gameObject()->SetActive(false);
}

void AI_Base::Stop() { m_eStatus = eStatus::E_END_GAME; }

void AI_Base::MoveToSpawnPos() { gameObject()->setPosition(m_spawnPos); }

// Leaves a dead unit alone, so the collider that Die switched off stays off during the fade-out.
void AI_Base::Check_Enable_Collider() {
  if (!m_isDie && m_boxCollider && !m_boxCollider->enabled()) m_boxCollider->setEnabled(true);
}

// ---------------- Per frame ----------------

void AI_Base::Update() {
  // Conditions are ticked only from here, so their remaining time stands still once the battle has
  // ended.
  if (m_eStatus == eStatus::E_END_GAME) return;
  Calc_BuffDebuff();
  Blink_Unit();
}

void AI_Base::Blink_Unit() {
  if (!m_isBlinkRenderer) return;
  // With frames of 0.016 s the 0.05 s run down to 0.034, 0.018, 0.002 and then below 0, so the
  // tint ends on the fourth frame. Alpha is kept because a fade may be running.
  m_fDamageTime -= engine::Time::deltaTime();
  if (m_fDamageTime > 0) return;
  m_isBlinkRenderer = false;
  if (!m_skeletonAnimation) return;
  engine::Color& color = m_skeletonAnimation->skeleton().color;
  color = {1, 1, 1, color.a};
}

void AI_Base::Start_Blink() {
  // A hit during the tint does not extend it, so a unit under constant fire flickers instead of
  // staying red.
  if (m_isBlinkRenderer) return;
  m_isBlinkRenderer = true;
  m_fDamageTime = kDamageTime;
  if (!m_skeletonAnimation) return;
  engine::Color& color = m_skeletonAnimation->skeleton().color;
  color = {1, 0, 0, color.a};
}

void AI_Base::Move_Translate() {
  // The direction's numeric value is the sign of the step, so the values of
  // GameManager::eDirection matter here.
  const float dx =
      static_cast<float>(m_eDirection) * m_fCurr_MoveSpeed * TimeManager::Get_TimeScale() * engine::Time::deltaTime();
  engine::Object* self = gameObject();
  engine::Vec3 at = self->position();
  at.x += dx;
  self->setPosition(at);
}

// ---------------- Status changes ----------------

void AI_Base::Init_Faint() {
  if (m_isDie || m_isFaint) return;
  if (m_splash) m_splash->Release();
  m_isFaint = true;
  // Cancels a pending Set_Animation_Delay, which would otherwise set the fainted unit walking when
  // it came due.
  StopAllCoroutines();
  m_eStatus = eStatus::E_NONE;
  Set_Animation(0, "Idle", true);
}

void AI_Base::Release_Faint(eStatus prevStatus) {
  // Both flags are cleared ahead of the early returns, so even a dead unit no longer counts as
  // fainted.
  m_isActive_Skill = false;
  m_isFaint = false;
  // A unit that died or whose battle ended while fainted stays as it is.
  if (m_isDie || m_eStatus == eStatus::E_END_GAME) return;
  // While a stage is still getting ready, the unit must not set off, so its status and animation
  // are left alone.
  GameManager* hub = Hub();
  if (hub && hub->Get_GameMode() == GameManager::eGameMode::E_STAGE &&
      hub->Get_StageStatus() == GameManager::eStatus::E_READY)
    return;
  // A unit that was attacking or between attacks idles first and walks after a delay; one in any
  // other status walks on at once.
  if (prevStatus == eStatus::E_NONE || prevStatus == eStatus::E_ATTACK) {
    m_eStatus = eStatus::E_NONE;
    Set_Animation(0, "Idle", true);
    Set_Animation_Delay(Get_Curr_AtkSpd_To_Seconds(), eStatus::E_MOVE, "Walk");
  } else {
    m_eStatus = eStatus::E_MOVE;
    Set_Animation(0, "Walk", true);
  }
}

void AI_Base::Set_Animation_Delay(float delay, eStatus status, const std::string& name) {
  StartCoroutine(Co_ChangeStatus_Delay(delay, status, name, 0, true));
}

// The name is taken by value because the coroutine outlives the caller's string; a reference could
// dangle after the wait.
engine::Routine AI_Base::Co_ChangeStatus_Delay(float delay, eStatus status, std::string name, int track, bool loop) {
  // The delay is in battle time: 1 second at time scale 2 waits 0.5 s. Get_IsKeepStatusOnDelay is
  // asked after the wait, so it judges the unit as it is then. An empty name changes the status
  // alone.
  co_await engine::WaitSeconds(delay / TimeManager::Get_TimeScale());
  if (Get_IsKeepStatusOnDelay()) co_return;
  m_eStatus = status;
  if (!name.empty()) Set_Animation(track, name, loop);
}

// ---------------- HP bar ----------------

void AI_Base::Check_IsActive_HpProgress() {
  if (!m_canvasObj) return;
  // A bar that has just become full is hidden and still gets its fill updated below; one already
  // hidden needs nothing. At 80 of 100 HP the fill is 0.8.
  if (Get_IsFullHp()) {
    if (!m_canvasObj->activeSelf()) return;
    m_canvasObj->SetActive(false);
  } else {
    m_canvasObj->SetActive(true);
  }
  if (m_hpProgress) m_hpProgress->setFillAmount(Get_Curr_Hp_ForPersent());
}

// ---------------- Animation ----------------

void AI_Base::Set_Animation(int track, const std::string& name, bool loop) {
  if (!m_skeletonAnimation) return;
  float scale = TimeManager::Get_TimeScale();
  // Walking plays faster with move speed: a speed of 1.4 at time scale 1 gives 2. The scale is
  // fixed at this call, so a later speed change shows only when the scale is set again.
  if (name == "Walk" && !m_isUseEventMove) scale = (m_fCurr_MoveSpeed + 0.6f) * TimeManager::Get_TimeScale();
  m_skeletonAnimation->timeScale = scale;
  m_skeletonAnimation->state().SetAnimation(track, name, loop);
}

void AI_Base::Add_Animation(int track, const std::string& name, float delay, bool loop) {
  // The engine call takes loop before delay, the reverse of this method. Float and bool convert
  // silently, so a swap would still compile.
  if (m_skeletonAnimation) m_skeletonAnimation->state().AddAnimation(track, name, loop, delay);
}

void AI_Base::Set_SkeletonAnimation_TimeScale(float scale) {
  // A dead unit's animation stays frozen for its fade-out.
  if (m_skeletonAnimation && !m_isDie) m_skeletonAnimation->timeScale = scale;
}

std::string AI_Base::Get_AnimationName() const {
  return m_skeletonAnimation ? m_skeletonAnimation->currentAnimationName() : std::string();
}

// A dead unit does nothing on its events, but an "Attack" that reaches it during its fade-out hides it
// and returns it to its pool at once.
void AI_Base::OnSkeletonEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) {
  if (m_isDie) {
    if (e.name == "Attack" && !m_isPool) Hide_And_Pool();
    return;
  }
  AttackEvent(entry, e);
  AttackEndEvent(entry, e);
  SkillEvent(entry, e);
  SkillEndEvent(entry, e);
  SoundEvent(entry, e);
}

// ---------------- Positions and drawing ----------------

int AI_Base::Get_SortOrder() const { return m_skeletonAnimation ? m_skeletonAnimation->sortingOrder : 0; }

engine::Vec3 AI_Base::Get_FirePos() const { return m_fireTr ? m_fireTr->position() : Get_Bottom_Pos(); }

engine::Vec3 AI_Base::Get_Bottom_Pos() const { return gameObject()->position(); }

engine::Vec3 AI_Base::Get_Top_Pos() const {
  // Only the height comes from the bar or the canvas; x and z stay the body's. With neither, top,
  // centre and bottom are the same point.
  engine::Vec3 at = Get_Bottom_Pos();
  if (m_hpProgress)
    at.y = m_hpProgress->gameObject()->position().y;
  else if (m_canvasObj)
    at.y = m_canvasObj->position().y;
  return at;
}

engine::Vec3 AI_Base::Get_Center_Pos() const {
  engine::Vec3 at = Get_Bottom_Pos();
  at.y = (at.y + Get_Top_Pos().y) * 0.5f;
  return at;
}

// Without a skeleton the unit reads as fully opaque.
float AI_Base::Get_Skeleton_Alpha() const { return m_skeletonAnimation ? m_skeletonAnimation->skeleton().color.a : 1; }

void AI_Base::Set_Skeleton_Alpha(float alpha) {
  if (m_skeletonAnimation) m_skeletonAnimation->skeleton().color.a = std::clamp(alpha, 0.0f, 1.0f);
}

// ---------------- Stats ----------------

float AI_Base::Get_Curr_AtkSpd_To_Seconds() const {
  // The floor keeps the division finite: at time scale 1 a speed of 2 gives 0.5 s, and a speed of
  // 0 counts as 0.1 and gives 10 s.
  return 1.0f / std::max(m_fCurr_AtkSpeed, kMinAttackSpeed) / TimeManager::Get_TimeScale();
}

// An initial HP of 0 or less would leave the bar's fraction undefined; a unit has at least 1.
void AI_Base::Set_Init_Hp(float value) { MoveInit(m_fInit_Hp, m_fCurr_Hp, std::max(value, 1.0f)); }

void AI_Base::Set_Init_Defense(eDefenseType type, float value) {
  // E_TOTAL has the value 2 and would index past the two-element arrays.
  if (type == eDefenseType::E_TOTAL) return;
  const auto i = static_cast<size_t>(type);
  MoveInit(m_fInit_Defence[i], m_fCurr_Defence[i], value);
}

void AI_Base::Set_Curr_Defense(eDefenseType type, float value) {
  if (type != eDefenseType::E_TOTAL) m_fCurr_Defence[static_cast<size_t>(type)] = value;
}

void AI_Base::Set_Init_AtkSpd(float value) { MoveInit(m_fInit_AtkSpeed, m_fCurr_AtkSpeed, value); }

void AI_Base::Set_IsReflection(float amount) {
  // Amounts add up so that several sources can overlap: 10 and 5 give 15, and taking the 10 away
  // leaves 5 with reflection still on. Each source must later subtract exactly what it added.
  m_fReflection_Ab += amount;
  m_isReflection = m_fReflection_Ab > 0;
}

// ---------------- Conditions ----------------

void AI_Base::Calc_BuffDebuff() {
  if (!m_listBuffDebuff) return;
  // Walks by index because a tick may shrink the list, which would invalidate iterators. If A of
  // A, B, C ends at index 0, B moves there; the index wraps below 0, the increment brings it back
  // to 0, and B still gets its tick this frame.
  for (size_t i = 0; i < m_listBuffDebuff->size(); ++i) {
    std::shared_ptr<Condition> condition = (*m_listBuffDebuff)[i];
    condition->Tick_Time();
    // A condition that ended left the list; the next one now stands at this index.
    if (i < m_listBuffDebuff->size() && (*m_listBuffDebuff)[i] != condition) --i;
  }
}

bool AI_Base::Add_BuffDebuff(std::shared_ptr<Condition> condition) {
  if (m_isDie || !condition) return false;
  if (!m_listBuffDebuff) m_listBuffDebuff = std::make_unique<std::vector<std::shared_ptr<Condition>>>();
  // Must come before the push, or the search could find the new condition itself and remove it.
  Check_Duplication_Buff_Debuff(static_cast<int>(condition->Get_E_BuffDebuff()));
  m_listBuffDebuff->push_back(std::move(condition));
  return true;
}

// Only takes the entry off the list, matched by pointer; it does not call the condition's own
// Remove. An unknown pointer changes nothing.
void AI_Base::Remove_BuffDebuff(Condition* condition) {
  if (!m_listBuffDebuff) return;
  auto& list = *m_listBuffDebuff;
  auto it = std::find_if(list.begin(), list.end(), [condition](const auto& c) { return c.get() == condition; });
  if (it != list.end()) list.erase(it);
}

void AI_Base::RemoveAll_BuffDebuff() {
  if (!m_listBuffDebuff) return;
  // The count taken up front bounds the loop, so it ends even if a condition stays in the list or
  // a removal adds another. The local shared_ptr keeps each condition alive while its Remove runs.
  const size_t count = m_listBuffDebuff->size();
  for (size_t i = 0; i < count && !m_listBuffDebuff->empty(); ++i) {
    std::shared_ptr<Condition> first = m_listBuffDebuff->front();
    first->Remove();
  }
}

void AI_Base::Check_Duplication_Buff_Debuff(int buffDebuff) {
  const auto type = static_cast<ConditionManager::eBuffDebuff>(buffDebuff);
  if (!m_listBuffDebuff || ConditionManager::Get_IsDontDuplicate(type)) return;
  for (const auto& c : *m_listBuffDebuff) {
    if (c->Get_E_BuffDebuff() != type) continue;
    // The copy is needed because c refers to a list slot that Remove may erase. Returning straight
    // afterwards matters too, as the loop's iterators may then be invalid.
    std::shared_ptr<Condition> old = c;
    old->Remove();
    return;
  }
}
