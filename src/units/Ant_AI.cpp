/*
 * Runs one ant as a state machine that Update steps each frame. An idle ant paces before the
 * battle, walks to its assigned place when the battle starts, and stands there until an enemy is
 * sensed or its HP changes. It then moves ahead, attacks what comes into range, and lets the
 * animation's end events start the pause that leads back to moving; with no enemies left it walks
 * back and idles again. Init sets stats, place and skin for each life. m_eOriginPositinoDirect
 * holds the walking direction to that place, with E_NONE meaning none chosen.
 */
#include "units/Ant_AI.h"

#include <algorithm>
#include <string>

#include "battle_systems/CardController.h"
#include "battle_systems/InGameMissionController.h"
#include "battle_systems/InGameRelicController.h"
#include "battle_systems/SynergyController.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/TimeManager.h"
#include "core/services/SoundManager.h"
#include "engine/LogOnce.h"
#include "engine/Object.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/Time.h"
#include "physics/LayerMask.h"
#include "physics/PhysicsWorld.h"
#include "units/LiveTargetRay.h"
#include "units/StatsManager.h"

namespace {

using eDirection = GameManager::eDirection;
using eBattle = GameManager::eStatus;

constexpr int kDeathRelics[] = {8, 111, 312};
constexpr int kDeathMission = 9;

eBattle BattleStatus() {
  const GameManager* hub = GameManager::Instance();
  return hub ? hub->Get_StageStatus() : eBattle::E_SELECT_COMMANDER;
}

/// Whether x has reached or passed the place when walking that way.
bool Reached(eDirection way, float x, float placeX) {
  // Tests for passing, not equality, because one frame's step can jump over the place: walking
  // right from 4.9 to 5.1 counts as reaching 5.
  if (way == eDirection::E_RIGHT) return placeX <= x;
  if (way == eDirection::E_LEFT) return placeX >= x;
  return false;
}

}  // namespace

// ---------------- Life ----------------

void Ant_AI::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                  engine::Vec3 spawnPos, int orderInLayer) {
  AI_Base::Init(star, weaponCode, population, cost, direction, spawnPos, orderInLayer);
  GameManager* hub = Hub();
  if (hub && hub->m_statsManager)
    hub->m_statsManager->Get_Ant_SkillAbility_OfOutKeyward(m_nCode, m_nStar, m_dicSkillAbility);
  // A reused ant may still hold the direction of its last life, which Idle would take as already
  // chosen.
  m_eOriginPositinoDirect = eDirection::E_NONE;
  Set_Stats();
  Check_StageStatus();
  if (hub) m_vecAreaPos = hub->Get_My_Area_Random(m_eDirection, ClassIndex());
  Set_Skin();
}

// The base gives the population back once per life; the ant adds its card's way back to the tomb and the
// hooks that reward a kill.
void Ant_AI::Release(AI_Base* killer) {
  // Tested before the base call so that a second Release neither counts the death again nor
  // returns the card twice.
  if (m_isDie) return;
  AI_Base::Release(killer);
  GameManager* hub = Hub();
  if (!hub) return;
  hub->Ant_Die_Counting(m_eDirection);
  if (hub->m_cardController)
    hub->m_cardController->Return_Tomb(m_nCode, m_nStar, m_nWeaponCode, m_nPopulation, m_nCost);
  if (!killer) return;
  if (hub->m_relicController)
    for (int trigger : kDeathRelics) hub->m_relicController->Check_UseRelic(trigger, "");
  if (hub->m_synergyController)
    hub->m_synergyController->Check_Synergy(m_nCode, SynergyController::eActivateType::E_DEATH);
  if (hub->m_missionController) hub->m_missionController->Check_Mission(kDeathMission, 0);
}

// A sale is a release without a killer: the death is counted and the card returns to the tomb, but
// no relic, synergy or mission check runs.
void Ant_AI::Sale() { Release(nullptr); }

float Ant_AI::Get_SkillAbility(int index) const {
  auto it = m_dicSkillAbility.find(index);
  if (it != m_dicSkillAbility.end()) return it->second;
  engine::LogOnce::Warning("ant {0} has no skill ability {1}; using 0", m_nCode, index);
  return 0.0f;
}

void Ant_AI::Set_Stats() {
  GameManager* hub = Hub();
  if (!hub || !hub->m_statsManager) return;
  const StatsManager& s = *hub->m_statsManager;
  const eClassType c = m_eClassType;
  const int k = m_nCode;
  // The attack type comes first because it picks the slot that attack is stored in; the other slot
  // is not written here.
  m_eAttackType = ItemCodeManager::Get_Ant_AttackType(k);
  const size_t own = Own(m_eAttackType);
  m_fInit_Hp = m_fCurr_Hp = std::max(s.Get_Ant_Hp(c, k), 1.0f);
  m_fInit_Atk[own] = m_fCurr_Atk[own] = s.Get_Ant_AttackPoint(c, k);
  for (auto type : {eDefenseType::E_PHYSICAL, eDefenseType::E_MAGICAL}) {
    const auto i = static_cast<size_t>(type);
    m_fInit_Defence[i] = m_fCurr_Defence[i] = s.Get_Ant_Def(type, c, k);
  }
  m_fInit_AtkSpeed = m_fCurr_AtkSpeed = s.Get_Ant_AttackSpeed(c, k);
  m_fInit_Evasion = m_fCurr_Evasion = s.Get_Ant_Evasion(c, k);
  m_fInit_AtkRange = m_fCurr_AtkRange = s.Get_Ant_AttackRange(c, k);
  m_fInit_CriProb = m_fCurr_CriProb = s.Get_Ant_CriProb(c, k);
  m_fInit_CriDmg = m_fCurr_CriDmg = s.Get_Ant_CriDmg(c, k);
  m_fInit_MoveSpeed = m_fCurr_MoveSpeed = s.Get_Ant_MoveSpeed(c, k);
  m_fInit_Recovery = m_fCurr_Recovery = s.Get_Ant_Recovery(c, k);
  m_fSensingRange = s.Get_Ant_SensingRange(k);
  m_fCurr_DmgIncrease = 0;
  // Each star up to the ant's own multiplies HP and attack once more, in order.
  for (int n = 0; n <= m_nStar; ++n) {
    // Star 0 has a coefficient too, so a star 2 ant is multiplied three times: with coefficients
    // of 1, 1.5 and 2, 100 HP would become 300.
    const float coefficient = ItemCodeManager::Get_CardStar_Coefficient(n);
    m_fInit_Hp *= coefficient;
    m_fCurr_Hp = m_fInit_Hp;
    m_fInit_Atk[own] *= coefficient;
    m_fCurr_Atk[own] = m_fInit_Atk[own];
  }
}

void Ant_AI::Set_Skin() {
  if (!m_skeletonAnimation || !m_skeletonAnimation->skeleton().data()) return;
  engine::Skeleton& skeleton = m_skeletonAnimation->skeleton();
  const engine::SkeletonData& data = *skeleton.data();
  engine::Skin skin("Custom Skin");
  skin.AddSkin(data.FindSkin("Level/Level_" + std::to_string(ItemCodeManager::Get_Ant_CalcStar(m_nStar))));
  skin.AddSkin(data.FindSkin("Weapon/Weapon_" + std::to_string(m_nWeaponCode)));
  skeleton.SetSkin(std::move(skin));
  // Resets the slots so that they take their attachments from the new skin instead of keeping
  // those of the previous one.
  skeleton.SetSlotsToSetupPose();
}

void Ant_AI::Stop() {
  AI_Base::Stop();
  RemoveAll_BuffDebuff();
  StopAllCoroutines();
  Set_Animation(0, "Idle", true);
}

// ---------------- Phases ----------------

void Ant_AI::Check_StageStatus() {
  m_eOnlyIdleDirect = m_eDirection;
  const eBattle battle = BattleStatus();
  // An ant that enters during the battle skips Idle and Stand and heads straight for the enemy. In
  // phases other than these two, status and animation stay unchanged.
  if (battle == eBattle::E_BATTLE) m_eStatus = eStatus::E_MOVE;
  else if (battle == eBattle::E_READY) m_eStatus = eStatus::E_IDLE;
  else return;
  Walk();
}

void Ant_AI::Update() {
  AI_Base::Update();
  if (m_isDie || m_isFaint) return;
  switch (m_eStatus) {
    case eStatus::E_IDLE: Idle(); break;
    case eStatus::E_STAND: Stand(); break;
    case eStatus::E_MOVE: {
      GameManager* hub = Hub();
      if (hub && hub->Get_Enemy_Num(m_eDirection) <= 0) Return_Idle_Area();
      else Move();
      break;
    }
    case eStatus::E_MOVE_RETURN_AREA: Move_Return_Area(); break;
    // E_ATTACK waits for the animation's end event and E_NONE for the delayed change in
    // Pause_Then_Move, so neither needs work here.
    default: break;
  }
}

void Ant_AI::Idle() {
  GameManager* hub = Hub();
  if (!hub) return;
  const eBattle battle = hub->Get_StageStatus();
  engine::Object* self = gameObject();
  if (battle == eBattle::E_READY) {
    engine::Vec3 at = self->position();
    // The direction's numeric value gives the step its sign. At speed 2, time scale 1.5 and a 0.02
    // second frame, the ant moves 0.06.
    at.x += static_cast<float>(m_eOnlyIdleDirect) * m_fCurr_MoveSpeed * TimeManager::Get_TimeScale() *
            engine::Time::deltaTime();
    self->setPosition(at);
    if (hub->Get_Is_OverIdleBoundary(at, m_eDirection, m_eOnlyIdleDirect)) {
      m_eOnlyIdleDirect = m_eOnlyIdleDirect == eDirection::E_LEFT ? eDirection::E_RIGHT : eDirection::E_LEFT;
      Flip();
    }
  } else if (battle == eBattle::E_BATTLE) {
    // The direction is chosen once, in the first battle frame, and held until the place is
    // reached. The body still faces the pacing direction, so it is flipped only when the two
    // differ.
    if (m_eOriginPositinoDirect == eDirection::E_NONE) {
      m_eOriginPositinoDirect = hub->Get_OriginalPosition_Direction(m_eDirection, ClassIndex(), self->position());
      if (m_eOriginPositinoDirect != m_eOnlyIdleDirect) Flip();
    }
    if (Step_Towards_Area()) Success_Move_Battle_Pos();
  }
}

// Moves along x only and returns true in the frame that reaches or passes the place. The ant is
// not snapped to it, so it may stop up to one step beyond.
bool Ant_AI::Step_Towards_Area() {
  engine::Object* self = gameObject();
  engine::Vec3 at = self->position();
  at.x += static_cast<float>(m_eOriginPositinoDirect) * m_fCurr_MoveSpeed * TimeManager::Get_TimeScale() *
          engine::Time::deltaTime();
  self->setPosition(at);
  return Reached(m_eOriginPositinoDirect, at.x, m_vecAreaPos.x);
}

void Ant_AI::Success_Move_Battle_Pos() {
  Face_Side();
  m_eStatus = eStatus::E_STAND;
  m_eOriginPositinoDirect = eDirection::E_NONE;
  Set_Animation(0, "Idle", true);
}

void Ant_AI::Stand() {
  if (!Search_Enemy_SensingRange()) return;
  m_eStatus = eStatus::E_MOVE;
  Walk();
}

void Ant_AI::Move() {
  if (!Search_Enemy()) {
    Move_Translate();
    return;
  }
  const bool skill = Choose_Skill();
  // Leaving E_MOVE stops Update from starting the animation again each frame; the blow itself
  // waits for the animation's event.
  m_eStatus = eStatus::E_ATTACK;
  Set_Animation(0, skill ? "Skill" : "Attack", false);
}

void Ant_AI::Return_Idle_Area() {
  m_eStatus = eStatus::E_MOVE_RETURN_AREA;
  GameManager* hub = Hub();
  if (hub)
    m_eOriginPositinoDirect =
        hub->Get_OriginalPosition_Direction(m_eDirection, ClassIndex(), gameObject()->position());
  if (m_eOriginPositinoDirect != Facing()) Flip();
  Wave_Wrap_Up();
}

void Ant_AI::Move_Return_Area() {
  if (!Step_Towards_Area()) return;
  m_eStatus = eStatus::E_IDLE;
  m_eOriginPositinoDirect = eDirection::E_NONE;
  Set_Animation(0, "Idle", true);
}

// Called by Add_Hp and Add_Hp_TrueDamage. A standing ant whose HP changes, by damage or healing,
// sets off even when no enemy is within its sensing range.
void Ant_AI::Add_Hp_Event_Func() {
  if (m_eStatus != eStatus::E_STAND) return;
  m_eStatus = eStatus::E_MOVE;
  Walk();
}

void Ant_AI::Stand_Ignore() {
  RemoveAll_BuffDebuff();
  StopAllCoroutines();
  m_eOriginPositinoDirect = eDirection::E_NONE;
  m_eStatus = eStatus::E_IDLE;
  // Kept equal to the direction Face_Side turns the body to, or the ant would pace backwards.
  m_eOnlyIdleDirect = m_eDirection;
  gameObject()->setPosition(m_vecAreaPos);
  Face_Side();
  Walk();
  Wave_Wrap_Up();
}

void Ant_AI::Swap() {
  // Changed first because Check_StageStatus and the area lookup below both read the new side.
  m_eDirection = m_eDirection == eDirection::E_LEFT ? eDirection::E_RIGHT : eDirection::E_LEFT;
  Face_Direction();
  m_eOriginPositinoDirect = eDirection::E_NONE;
  Check_StageStatus();
  if (GameManager* hub = Hub()) {
    m_vecAreaPos = hub->Get_My_Area_Random(m_eDirection, ClassIndex());
    gameObject()->setPosition(hub->Get_AntSpawnPos());
  }
}

// ---------------- Target searches ----------------

LiveTargetHit Ant_AI::Ray_Ahead(float length) const {
  const engine::Vec3 at = gameObject()->position();
  static const uint32_t mask = physics::LayerMask::GetMask({"ENEMY"});
  return First_LiveTarget({at.x, at.y}, {static_cast<float>(m_eDirection), 0}, length, mask);
}

// Only reports a sighting; unlike Search_Enemy it leaves m_TargetAI as it was.
bool Ant_AI::Search_Enemy_SensingRange() { return static_cast<bool>(Ray_Ahead(m_fSensingRange)); }

bool Ant_AI::Search_Enemy() {
  AI_Base* target = Ray_Ahead(m_fCurr_AtkRange).unit;
  if (!target) return false;
  m_TargetAI = target;
  Check_Enable_Collider();
  return true;
}

// ---------------- Animation events ----------------

void Ant_AI::AttackEndEvent(engine::TrackEntry& /*entry*/, const engine::SkeletonEventData& e) {
  if (e.name != "Attack_End") return;
  Attack_End();
  Pause_Then_Move();
}

void Ant_AI::SkillEvent(engine::TrackEntry& /*entry*/, const engine::SkeletonEventData& e) {
  if (e.name == "Skill") Skill();
}

void Ant_AI::SkillEndEvent(engine::TrackEntry& /*entry*/, const engine::SkeletonEventData& e) {
  if (e.name != "Skill_End") return;
  Skill_End();
  m_isActive_Skill = false;
  Pause_Then_Move();
}

void Ant_AI::Pause_Then_Move() {
  // With E_NONE, Update neither moves nor searches during the pause. After the attack interval in
  // seconds the ant goes back to E_MOVE and walks.
  m_eStatus = eStatus::E_NONE;
  Set_Animation(0, "Idle", true);
  Set_Animation_Delay(Get_Curr_AtkSpd_To_Seconds(), eStatus::E_MOVE, "Walk");
}

void Ant_AI::SoundEvent(engine::TrackEntry& /*entry*/, const engine::SkeletonEventData& e) {
  // For ant 12, the event Sound_1 plays Ant_12_Sound_1; other event names are ignored.
  const char* suffix = e.name == "Sound" ? "_Sound" : e.name == "Sound_1" ? "_Sound_1" : nullptr;
  if (!suffix || !SoundManager::HasInstance()) return;
  SoundManager::Instance().Play_EffectSound("Ant_" + std::to_string(m_nCode) + suffix, true, false);
}

// ---------------- Facing ----------------

GameManager::eDirection Ant_AI::Facing() const { return GameManager::Get_CurrDirection(gameObject()->localScale.x); }

// Mirrors the body by negating the horizontal scale, so its size is kept and two calls cancel out.
void Ant_AI::Flip() { gameObject()->localScale.x = -gameObject()->localScale.x; }

// Turns the body to its side's direction; the HP canvas stays as the spawn turned it.
void Ant_AI::Face_Side() {
  if (Facing() != m_eDirection) Flip();
}

void Ant_AI::Walk() { Set_Animation(0, "Walk", true); }
