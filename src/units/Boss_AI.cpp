/*
 * Drives a boss as a small state machine. While it is in E_MOVE, each Update either walks it on
 * or, once a blocker is found, switches to E_ATTACK and starts one unlooped animation. From then
 * on the animation's events carry control: the end events close the attack or skill and hand over
 * to the shared rest-then-walk step. Release pays the prizes, fires the relics and counts the
 * achievement.
 */
#include "units/Boss_AI.h"

#include "battle/MoneyController.h"
#include "core/player/Player.h"
#include "core/services/SoundManager.h"
#include "engine/Property.h"
#include "engine/SkeletonData.h"
#include "units/Enemy_AI_Shared.h"

namespace {

constexpr int kBossAchievement = 106;
constexpr int kCastleKillRelic = 105;
constexpr int kKillRelic = 116;

}  // namespace

void Boss_AI::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                   engine::Vec3 spawnPos, int orderInLayer) {
  AI_Base::Init(star, weaponCode, population, cost, direction, spawnPos, orderInLayer);
  Set_Stats();
  Set_Skin();
  Set_Animation(0, "Walk", true);
  m_eStatus = eStatus::E_MOVE;
}

// The prizes are stored here with the other stats, so Release pays what the last call of Set_Stats
// worked out.
void Boss_AI::Set_Stats() {
  const enemy_shared::stStats stats = enemy_shared::Get_BossStats(enemy_shared::Battle_Stats(), m_nCode);
  enemy_shared::Apply_Stats(*this, stats);
  m_nPriz_RJ = stats.prizeRedJelly;
  m_nPriz_JP = stats.prizeJellyPiece;
}

void Boss_AI::Set_Skin() { enemy_shared::Set_LevelSkin(m_skeletonAnimation, m_nSkinNum); }

void Boss_AI::Stop() {
  AI_Base::Stop();
  RemoveAll_BuffDebuff();
  StopAllCoroutines();
  Set_Animation(0, "Idle", true);
}

// ---------------- Per frame ----------------

void Boss_AI::Update() {
  if (m_eStatus == eStatus::E_END_GAME) return;
  // The base update comes before the test below, so a faint or death it brings about already stops
  // this frame's walk or attack.
  AI_Base::Update();
  // A unit fading out after its death neither walks nor starts an attack.
  if (m_isFaint || m_isDie) return;
  if (m_eStatus == eStatus::E_MOVE) Move();
  else if (m_eStatus == eStatus::E_STAND) Stand();
}

// Leaving E_MOVE is what keeps the animation from being restarted each frame, because Update calls
// Move in that state alone. The end event named "Attack_End" or "Skill_End" must therefore be in
// the animation, or the boss stays in E_ATTACK.
void Boss_AI::Move() {
  if (Search_Enemy()) {
    m_eStatus = eStatus::E_ATTACK;
    Set_Animation(0, m_isActive_Skill ? "Skill" : "Attack", false);
  } else {
    Move_Translate();
  }
}

bool Boss_AI::Search_Enemy() {
  AI_Base* blocker = enemy_shared::Find_Blocker(*this);
  if (!blocker) return false;
  // The target is replaced only when a blocker is found; a search that finds none leaves the
  // earlier one in place.
  m_TargetAI = blocker;
  Check_Enable_Collider();
  return true;
}

// ---------------- Animation events ----------------

void Boss_AI::AttackEndEvent(engine::TrackEntry& /*entry*/, const engine::SkeletonEventData& e) {
  if (e.name != "Attack_End") return;
  Attack_End();
  enemy_shared::Rest_Then_Walk(*this);
}

void Boss_AI::SkillEvent(engine::TrackEntry& /*entry*/, const engine::SkeletonEventData& e) {
  if (e.name == "Skill") Skill();
}

void Boss_AI::SkillEndEvent(engine::TrackEntry& /*entry*/, const engine::SkeletonEventData& e) {
  if (e.name != "Skill_End") return;
  Skill_End();
  // The skill is used up here, so the next attack is an ordinary one unless the flag is set again.
  m_isActive_Skill = false;
  enemy_shared::Rest_Then_Walk(*this);
}

void Boss_AI::SoundEvent(engine::TrackEntry& /*entry*/, const engine::SkeletonEventData& e) {
  if (e.name == "Sound" || e.name == "Sound_1")
    SoundManager::Instance().Play_EffectSound(Get_SoundName(e.name), true, false);
}

std::string Boss_AI::Get_SoundName(const std::string& eventName) const {
  // Integer division drops the odd unit: codes 6 and 7 both give 7 / 2 * 2 = 6 and so the stem
  // "Boss_6_Sound".
  const std::string stem = "Boss_" + std::to_string(m_nCode / 2 * 2) + "_Sound";
  return eventName == "Sound_1" ? stem + "_1" : stem;
}

// ---------------- Death ----------------

void Boss_AI::Release(AI_Base* killer) {
  // Prizes, relics and achievement follow this test, so a call for a boss that is already dying
  // must not get past it and pay twice.
  if (m_isDie) return;
  AI_Base::Release(killer);
  GameManager* hub = Hub();
  if (hub) hub->Enemy_Die_Counting(m_eDirection, GameManager::eEnemyType::E_BOSS);
  if (MoneyController* money = hub ? hub->m_moneyController : nullptr) {
    money->Add_RedJelly(m_nPriz_RJ);
    money->Add_JellyPiece(m_nPriz_JP);
  }
  // A death without a killer still pays the prizes and counts for the achievement, but fires no
  // relics. A kill by the castle fires its own relic first and then the general list as well.
  if (killer) {
    if (killer->Get_Class() == eClassType::E_CASTLE)
      enemy_shared::Fire_Relics({kCastleKillRelic}, kCastleKillRelic, m_nPriz_RJ);
    enemy_shared::Fire_Relics({0, 1, 2, 3, 103, 109, kKillRelic, 117, 203, 206, 308, 310}, kKillRelic, m_nPriz_RJ);
  }
  if (Player::HasInstance()) Player::Instance().Add_Achievement_Progress(kBossAchievement, 1);
}

bool Boss_AI::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_nSkinNum") return engine::prop::Read(value, m_nSkinNum);
  return AI_Base::SetProperty(name, value);
}
