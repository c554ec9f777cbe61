/*
 * Runs the castle's battle loop, from finding its child objects to shooting, taking damage and
 * serving its two barriers. Init must come first: it fills the cached pointers and the stats that
 * the other methods read. On a battle frame Update either counts the reload down or casts a ray to
 * both sides, and Fire_Ready turns the stored distances into shots through MissileAttack, which
 * picks up the targets the rays left behind. Add_Hp is the path for damage and healing and
 * refreshes the burn marks after each change. The barrier methods look the barrier up by side and
 * skip the call, or answer 0, when there is none.
 */
#include "units/Castle_AI.h"

#include <string>

#include "battle_systems/InGameMissionController.h"
#include "core/services/EffectManager.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "physics/BoxCollider2D.h"
#include "physics/LayerMask.h"
#include "physics/PhysicsWorld.h"
#include "units/AttackInfo.h"
#include "units/Barrier_AI.h"
#include "units/CastleController.h"
#include "units/ProjectileManager.h"
#include "units/LiveTargetRay.h"
#include "units/StatsManager.h"

namespace {

using eDirection = GameManager::eDirection;

constexpr float kEffectScale = 4.0f;
constexpr float kProjectileScale = 1.5f;
constexpr int kCastleHitMission = 0;
// HP shares at or below which each burn mark shows.
constexpr float kBurnAt[3] = {0.6f, 0.3f, 0.1f};
// The order is the one BarrierIndex returns, left at 0 and right at 1; changing one without the
// other swaps the barriers.
constexpr const char* kBarrierNames[2] = {"Barrier_Left", "Barrier_Right"};
// Runs parallel to kBurnAt, so "Burn_1" is the mark that shows at 0.3.
constexpr const char* kBurnNames[3] = {"Burn_0", "Burn_1", "Burn_2"};

// Any other direction gives -1, which callers must test before indexing an array with it.
int BarrierIndex(eDirection direction) {
  if (direction == eDirection::E_LEFT) return 0;
  if (direction == eDirection::E_RIGHT) return 1;
  return -1;
}

CastleController* Owner() {
  GameManager* hub = GameManager::Instance();
  return hub ? hub->m_castleController : nullptr;
}

}  // namespace

// ---------------- Life ----------------

void Castle_AI::Init(int /*star*/, int /*weaponCode*/, int /*population*/, int /*cost*/,
                     GameManager::eDirection /*direction*/, engine::Vec3 spawnPos, int /*orderInLayer*/) {
  m_eClassType = eClassType::E_CASTLE;
  // Has to run before the barrier loop below, which reads the array filled here, and before
  // Set_Stats, which switches the burn marks.
  Cache_Castle();
  gameObject()->setPosition(spawnPos);
  // Add_Hp and Release return at once while m_isDie is set, so a new life has to clear it.
  m_isDie = m_isPool = false;
  if (!m_attackInfo) m_attackInfo = std::make_unique<AttackInfo>();
  if (m_boxCollider) m_boxCollider->setEnabled(true);
  // Each barrier starts from the castle's own spawn position and takes its side as its direction.
  for (eDirection side : {eDirection::E_LEFT, eDirection::E_RIGHT})
    if (Barrier_AI* barrier = Get_Barrier_AI(side)) barrier->Init(0, 0, 0, 0, side, spawnPos, 0);
  Set_Stats();
}

// Looks the children up by name once. A child missing from the template leaves its pointer null,
// and the code that uses it checks for that.
void Castle_AI::Cache_Castle() {
  if (m_isCached) return;
  m_isCached = true;
  Cache_Tower();
  engine::Object* self = gameObject();
  m_fireTr = self->FindChild("FirePos");
  m_rayTr = self->FindChild("RayPos");
  m_centerTr = self->FindChild("CenterPos");
  for (size_t i = 0; i < 2; ++i)
    if (engine::Object* o = self->FindChild(kBarrierNames[i])) m_arrBarrierAI[i] = o->GetComponent<Barrier_AI>();
  for (size_t i = 0; i < 3; ++i) m_arrBurnObj[i] = self->FindChild(kBurnNames[i]);
}

// Without a stats manager the earlier stats stay, but the splash count still returns to 1 and the
// burn marks are still refreshed.
void Castle_AI::Set_Stats() {
  const GameManager* hub = Hub();
  if (hub && hub->m_statsManager) {
    const StatsManager& s = *hub->m_statsManager;
    // The values are matched by position, so their order must follow the type that
    // Apply_TowerStats takes.
    Apply_TowerStats({s.Get_Castle_Hp(), s.Get_Castle_AttackPoint(), s.Get_Castle_Defense(eDefenseType::E_PHYSICAL),
                      s.Get_Castle_Defense(eDefenseType::E_MAGICAL), s.Get_Castle_AtkSpeed(), s.Get_Castle_Evasion(),
                      s.Get_Castle_AtkRange(), s.Get_Castle_CriProb(), s.Get_Castle_CriDmg()});
  }
  m_nInit_SplashNum = m_nCurr_SplashNum = 1;
  Check_Burning(Check_HpProgress());
}

// A castle already marked dead returns here, so the battle isn't ended a second time for it.
void Castle_AI::Release(AI_Base* /*killer*/) {
  if (m_isDie) return;
  Dies();
  if (GameManager* hub = Hub()) hub->GameOver(false, false);
}

bool Castle_AI::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "_nProjectileCode") return engine::prop::Read(value, _nProjectileCode);
  if (name == "_nProjectileResource") return engine::prop::Read(value, _nProjectileResource);
  return AI_Base::SetProperty(name, value);
}

// ---------------- The timed shot ----------------

void Castle_AI::Update() {
  AI_Base::Update();
  const GameManager* hub = Hub();
  // This return comes before the countdown, so the reload also stands still outside the battle and
  // while m_isFoolish is set.
  if (!hub || hub->Get_StageStatus() != GameManager::eStatus::E_BATTLE || m_isFoolish) return;
  if (m_isAttack) {
    // Frame time, not battle time: the reload already shortens with the battle speed.
    m_fAtkSpeedElapsed -= engine::Time::deltaTime();
    // The frame that ends the reload doesn't shoot. With 0.02 s left and a frame of 0.03 s the
    // timer falls to -0.01 and the flag clears; the search follows on the next frame.
    if (m_fAtkSpeedElapsed <= 0) m_isAttack = false;
    return;
  }
  // Both sides are searched before firing, since Fire_Ready compares the distances and
  // MissileAttack reads the targets set here.
  m_fLeftDistance = Search_Side(eDirection::E_LEFT);
  m_fRightDistance = Search_Side(eDirection::E_RIGHT);
  Fire_Ready();
}

// Fires at both sides or only at the nearer one. When neither side has a target no reload starts,
// so the search repeats on the next frame.
void Castle_AI::Fire_Ready() {
  const int option = E_ENABLE_IGNORE_DEFENSE;
  const float atk = Get_Curr_Atk();
  if (m_isAttackOfTwoWay) {
    for (auto [side, distance] : {std::pair{eDirection::E_LEFT, m_fLeftDistance},
                                  std::pair{eDirection::E_RIGHT, m_fRightDistance}}) {
      if (distance < 0) continue;
      // Sets the timer rather than adding to it, so two shots in one frame don't double the wait.
      Reload();
      MissileAttack(side, option, atk, 0);
    }
    return;
  }
  const bool hasLeft = m_fLeftDistance >= 0, hasRight = m_fRightDistance >= 0;
  if (!hasLeft && !hasRight) return;
  Reload();
  // A missing side is -1 and so compares as nearer, which the next line corrects. Left 3 and right
  // 5 fires left; left -1 and right 5 has leftFirst true but hasLeft false, so it fires right;
  // left 4 and right -1 fires left because hasRight is false. Equal distances go left.
  const bool leftFirst = m_fLeftDistance <= m_fRightDistance;
  const bool fireLeft = leftFirst ? hasLeft : !hasRight;
  MissileAttack(fireLeft ? eDirection::E_LEFT : eDirection::E_RIGHT, option, atk, 0);
}

void Castle_AI::Reload() {
  m_fAtkSpeedElapsed = Get_Curr_AtkSpd_To_Seconds();
  m_isAttack = true;
}

float Castle_AI::Search_Side(eDirection direction) {
  // A reference to the side's own field, so the assignments below update the member that
  // Get_Target returns.
  AI_Base*& target = direction == eDirection::E_LEFT ? m_TargetAI : m_TargetAI_Right;
  target = nullptr;
  const engine::Vec3 at = m_rayTr ? m_rayTr->position() : gameObject()->position();
  static const uint32_t mask = physics::LayerMask::GetMask({"ENEMY"});
  // The direction's number serves as the ray's x: -1 points left and 1 points right.
  const LiveTargetHit hit = First_LiveTarget({at.x, at.y}, {static_cast<float>(direction), 0}, m_fCurr_AtkRange, mask);
  target = hit.unit;
  return hit.distance;
}

void Castle_AI::MissileAttack(eDirection direction, int attackOption, float fixedDmg, float addDmg) {
  // Leaves before any damage is worked out when the last search found nobody on this side.
  AI_Base* target = Get_Target(direction);
  if (!target) return;
  ProjectileManager::stProjectleInfo info;
  // The target's layer goes first and the castle's own second.
  info.Init(ProjectileManager::eProjectileOption::E_HOWITZER, target->gameObject()->layer, gameObject()->layer,
            eClassType::E_NONE, _nProjectileCode, _nProjectileResource, kProjectileScale,
            ConditionManager::eBuffDebuff::None, 0, 0, m_nCurr_SplashNum, Skill_Base::eSkill::NONE, 0, 0);
  AttackInfo& hit = Calc_AttackPoint(attackOption, fixedDmg, addDmg, 100, eAttackType::E_TOTAL);
  GameManager* hub = Hub();
  if (hub && hub->m_projectileManager)
    hub->m_projectileManager->Spawn_Projectile(this, info, target->gameObject()->position(), &hit, nullptr);
}

// Returns what Search_Side stored for the side; a direction that is neither left nor right has no
// target.
AI_Base* Castle_AI::Get_Target(eDirection direction) const {
  if (direction == eDirection::E_LEFT) return m_TargetAI;
  return direction == eDirection::E_RIGHT ? m_TargetAI_Right : nullptr;
}

// ---------------- Hits and HP ----------------

void Castle_AI::Add_Hp(float amount, bool /*isCritical*/, eAttackType /*attackType*/) {
  if (m_isDie) return;
  // Only damage is stopped by invincibility, healing still goes through. The blocked hit shows its
  // effect but reaches neither the wave's damage count nor the mission check.
  if (amount < 0 && m_isInvincibility) {
    if (EffectManager* effects = EffectManager::Instance()) {
      const engine::Vec3 at = Get_Center_Pos();
      effects->Spawn_Effect(EffectManager::eEffectType::INVINCIBILITY, at.x, at.y, Get_SortOrder(), true, gameObject(),
                            kEffectScale, false, false, 0);
    }
    return;
  }
  if (amount == 0) return;
  if (amount > 0) {
    // Recovery is a percent on top: with 20, a heal of 50 becomes 60.
    amount *= 1 + 0.01f * m_fCurr_Recovery;
  } else {
    // The amount stays negative. An increase of 30 turns -100 into -130, and a value of -30 turns
    // it into -70.
    amount *= 1 + 0.01f * m_fCurr_DmgIncrease;
    // Counted before the clamp below, so the wave's figure includes damage beyond the HP that was
    // left.
    if (CastleController* owner = Owner()) owner->Add_CastleDamage_Wave(amount);
    GameManager* hub = Hub();
    if (hub && hub->m_missionController) hub->m_missionController->Check_Mission(kCastleHitMission, 0);
  }
  // Healing can't pass the initial HP and damage can't go below 0. The clamp needs an initial HP
  // that isn't negative.
  m_fCurr_Hp = std::clamp(m_fCurr_Hp + amount, 0.0f, m_fInit_Hp);
  Check_Burning(Check_HpProgress());
}

// The castle shows the effect first, then answers.
void Castle_AI::Reflect(AI_Base* attacker, const AttackInfo& hit) {
  Play_Reflect_Effect(kEffectScale);
  Reflect_Damage(attacker, hit, m_fReflection_Ab);
}

// The controller works out the share when there is one; otherwise the unit's own share is used.
float Castle_AI::Check_HpProgress() {
  if (CastleController* owner = Owner()) return owner->Check_CastleHpProgress(m_fInit_Hp, m_fCurr_Hp);
  return Get_Curr_Hp_ForPersent();
}

// The marks add up as HP falls: at 0.25 the first two show and the third doesn't. Healing back to
// 0.7 hides them all.
void Castle_AI::Check_Burning(float progress) {
  for (size_t i = 0; i < m_arrBurnObj.size(); ++i)
    if (m_arrBurnObj[i]) m_arrBurnObj[i]->SetActive(progress <= kBurnAt[i]);
}

void Castle_AI::Set_Init_Hp(float value) {
  // The base goes first, so the controller is asked after the new value is set.
  AI_Base::Set_Init_Hp(value);
  Check_HpProgress();
}

// The canvas is switched on whatever the HP, and the bar is filled from the unit's own share, not
// the controller's.
void Castle_AI::Check_IsActive_HpProgress() {
  if (m_canvasObj) m_canvasObj->SetActive(true);
  if (m_hpProgress) m_hpProgress->setFillAmount(Get_Curr_Hp_ForPersent());
}

engine::Vec3 Castle_AI::Get_Center_Pos() const {
  return m_centerTr ? m_centerTr->position() : AI_Base::Get_Center_Pos();
}

// ---------------- Barriers ----------------

Barrier_AI* Castle_AI::Get_Barrier_AI(eDirection direction) const {
  const int i = BarrierIndex(direction);
  // The test comes before the cast, because -1 as size_t would be a huge index.
  return i < 0 ? nullptr : m_arrBarrierAI[static_cast<size_t>(i)];
}

// A missing barrier answers 0, the same as a barrier whose value is 0.
float Castle_AI::Get_Barrier_Init_Hp(eDirection direction) const {
  const Barrier_AI* barrier = Get_Barrier_AI(direction);
  return barrier ? barrier->Get_Init_Hp() : 0;
}

float Castle_AI::Get_Barrier_Init_Defense(eDirection direction, eDefenseType type) const {
  const Barrier_AI* barrier = Get_Barrier_AI(direction);
  return barrier ? barrier->Get_Init_Defence(type) : 0;
}

void Castle_AI::Set_Barrier_Init_Hp(eDirection direction, float value) {
  if (Barrier_AI* barrier = Get_Barrier_AI(direction)) barrier->Set_Init_Hp(value);
}

void Castle_AI::Set_Barrier_Init_Defense(eDirection direction, eDefenseType type, float value) {
  if (Barrier_AI* barrier = Get_Barrier_AI(direction)) barrier->Set_Init_Defense(type, value);
}

void Castle_AI::Set_Barrier_Resurrection(eDirection direction, float hp) {
  if (Barrier_AI* barrier = Get_Barrier_AI(direction)) barrier->Resurrection(hp);
}

void Castle_AI::Set_Barrier_IsReflection(eDirection direction, float percent) {
  if (Barrier_AI* barrier = Get_Barrier_AI(direction)) barrier->Set_IsReflection(percent);
}
