/*
 * Runs an enemy's life from spawn to death. Init rolls the size before it sets the stats, because
 * health, attack and prize depend on that roll, and then starts the walk. Update calls Move or
 * Stand by the status; Move turns to the attack once a blocker is found, and the "Attack_End"
 * event sends the unit to rest and then to walk again. Release counts the death, pays the prizes
 * and, when a unit made the kill, fires the kill hooks.
 */
#include "units/Enemy_AI.h"

#include <cmath>

#include "battle/MoneyController.h"
#include "battle_systems/CommanderController.h"
#include "battle_systems/InGameMissionController.h"
#include "core/player/Player.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/Random.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "units/Enemy_AI_Shared.h"

namespace {

constexpr int kGiantAchievement = 107;
constexpr int kCastleKillRelic = 105;
constexpr int kKillRelic = 116;
constexpr float kCommanderKillBonus = 0.25f;
constexpr int kGiantMissions[] = {8, 19, 20};

// Gives nullptr without a GameManager, so callers test the result before they pay anything.
MoneyController* Money() {
  GameManager* hub = GameManager::Instance();
  return hub ? hub->m_moneyController : nullptr;
}

void Add_Achievement(int code) {
  if (Player::HasInstance()) Player::Instance().Add_Achievement_Progress(code, 1);
}

}  // namespace

void Enemy_AI::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                    engine::Vec3 spawnPos, int orderInLayer) {
  AI_Base::Init(star, weaponCode, population, cost, direction, spawnPos, orderInLayer);
  Roll_Giant();
  // The flag outlasts this call, so a later Init on the same object does not add a second listener
  // that would handle each event twice.
  if (m_isUseEventMove && !m_isAddEventMove && m_skeletonAnimation) {
    m_skeletonAnimation->state().onEvent.AddListener(
        [this](engine::TrackEntry& entry, const engine::SkeletonEventData& e) { Move_Event(entry, e); });
    m_isAddEventMove = true;
  }
  Set_Stats();
  Set_Skin();
  // Cleared so that an event-driven walker waits for "Move_Start" of the new walk, even if its
  // previous life ended in the middle of a step.
  m_isMove = false;
  Set_Animation(0, "Walk", true);
  m_eStatus = eStatus::E_MOVE;
}

// The previous life's size is undone first, so sizes never compound.
void Enemy_AI::Roll_Giant() {
  engine::Vec3& scale = gameObject()->localScale;
  // A scale of 1 becomes 1.5 for a giant, and the next Init divides it back to 1 before it rolls
  // again. This relies on m_isGiant still telling how the previous life was scaled.
  if (m_isGiant) {
    scale.x /= kGiantScale;
    scale.y /= kGiantScale;
  }
  m_isGiant = false;
  const float roll = engine::Random::Range(0.0f, 100.0f);
  // A roll of exactly 0 gives a normal unit and a roll of exactly 5 a giant.
  if (roll > 0 && roll <= kGiantChance) {
    m_isGiant = true;
    scale.x *= kGiantScale;
    scale.y *= kGiantScale;
  }
}

void Enemy_AI::Set_Stats() {
  // The giant's changes go into this local copy before Apply_Stats, so the initial and the current
  // values both carry them. Health of 200 becomes 300 and a red-jelly prize of 7 becomes 14, while
  // the jelly pieces stay as the table gives them.
  enemy_shared::stStats stats = enemy_shared::Get_EnemyStats(enemy_shared::Battle_Stats(), m_nCode);
  if (m_isGiant) {
    stats.hp *= kGiantScale;
    stats.attack *= kGiantScale;
    stats.prizeRedJelly *= 2;
  }
  enemy_shared::Apply_Stats(*this, stats);
  m_nPriz_RJ = stats.prizeRedJelly;
  m_nPriz_JP = stats.prizeJellyPiece;
}

void Enemy_AI::Set_Skin() { enemy_shared::Set_LevelSkin(m_skeletonAnimation, m_nSkinNum); }

void Enemy_AI::Stop() {
  AI_Base::Stop();
  RemoveAll_BuffDebuff();
  StopAllCoroutines();
  Set_Animation(0, "Idle", true);
}

// ---------------- Per frame ----------------

void Enemy_AI::Update() {
  AI_Base::Update();
  // A unit fading out after its death neither walks nor starts an attack.
  if (m_isFaint || m_isDie) return;
  if (m_eStatus == eStatus::E_MOVE) Move();
  else if (m_eStatus == eStatus::E_STAND) Stand();
}

void Enemy_AI::Move() {
  if (Search_Enemy()) {
    // The attack replaces the walk animation and may cut it off before its "Move_End", so the flag
    // is cleared by hand.
    if (m_isUseEventMove) m_isMove = false;
    m_eStatus = eStatus::E_ATTACK;
    Set_Animation(0, "Attack", false);
  } else if (!m_isUseEventMove || m_isMove) {
    Move_Translate();
  }
}

bool Enemy_AI::Search_Enemy() {
  AI_Base* blocker = enemy_shared::Find_Blocker(*this);
  // With no blocker m_TargetAI keeps its earlier value, so a caller has to go by the result and
  // not by the target.
  if (!blocker) return false;
  m_TargetAI = blocker;
  Check_Enable_Collider();
  return true;
}

void Enemy_AI::Move_Event(engine::TrackEntry& /*entry*/, const engine::SkeletonEventData& e) {
  if (e.name == "Move_Start") m_isMove = true;
  else if (e.name == "Move_End") m_isMove = false;
}

void Enemy_AI::AttackEndEvent(engine::TrackEntry& /*entry*/, const engine::SkeletonEventData& e) {
  if (e.name == "Attack_End") enemy_shared::Rest_Then_Walk(*this);
}

// ---------------- Death ----------------

void Enemy_AI::Release(AI_Base* killer) {
  // A unit that is already dead is not released again, which would pay its prizes and count its
  // death a second time.
  if (m_isDie) return;
  AI_Base::Release(killer);
  if (GameManager* hub = Hub())
    hub->Enemy_Die_Counting(m_eDirection,
                            m_isGiant ? GameManager::eEnemyType::E_GIANT : GameManager::eEnemyType::E_NORMAL);
  // Jelly pieces are paid for giants only, red jelly for every enemy. Without a money controller
  // the payments are skipped but the achievements still count.
  MoneyController* money = Money();
  if (m_isGiant) {
    if (money) money->Add_JellyPiece(m_nPriz_JP);
    Add_Achievement(kGiantAchievement);
  }
  if (money) money->Add_RedJelly(m_nPriz_RJ);
  if (killer) Pay_Kill_Hooks(*killer);
  Count_Class_Achievement();
}

// Only a kill by a unit fires these; condition damage credits nobody.
void Enemy_AI::Pay_Kill_Hooks(AI_Base& killer) {
  // A kill by the castle fires trigger 105 and then 116 as well; another killer fires only 116 of
  // these two.
  if (killer.Get_Class() == eClassType::E_CASTLE)
    enemy_shared::Fire_Relics({kCastleKillRelic}, kCastleKillRelic, m_nPriz_RJ);
  enemy_shared::Fire_Relics({kKillRelic}, kKillRelic, m_nPriz_RJ);
  GameManager* hub = Hub();
  // The bonus comes on top of the prize Release has already paid and is rounded down: a prize of
  // 10 adds 2, and one of 3 adds 0.
  if (hub && hub->m_commanderController && hub->m_commanderController->Check_Commander_Unique_Characteristic(0, 10))
    if (MoneyController* money = Money())
      money->Add_RedJelly(static_cast<int>(std::floor(static_cast<float>(m_nPriz_RJ) * kCommanderKillBonus)));
  if (!m_isGiant) return;
  // The -1 matches none of these triggers, so none of them is given the prize as its text.
  enemy_shared::Fire_Relics({0, 1, 2, 3, 103, 109, 117, 203, 206, 308, 310}, -1, m_nPriz_RJ);
  if (hub && hub->m_missionController)
    for (int mission : kGiantMissions) hub->m_missionController->Check_Mission(mission, 0);
}

void Enemy_AI::Count_Class_Achievement() const {
  // A giant counts here too, besides its own achievement in Release. Classes other than these
  // three add nothing.
  switch (m_eClassType) {
    case eClassType::E_DEFENDER: Add_Achievement(103); break;
    case eClassType::E_ATTACKER: Add_Achievement(104); break;
    case eClassType::E_SUPPORT: Add_Achievement(105); break;
    default: break;
  }
}

bool Enemy_AI::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_nSkinNum") return engine::prop::Read(value, m_nSkinNum);
  return AI_Base::SetProperty(name, value);
}
