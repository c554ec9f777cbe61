/*
 * Supplies the steps of an enemy's life as free functions that work on a unit passed in.
 * Get_EnemyStats or Get_BossStats gathers the values into an stStats, which the caller may still
 * change, as Enemy_AI does for a giant, before Apply_Stats writes them to the unit. Find_Blocker
 * and Rest_Then_Walk stand at the two ends of an attack: one finds its target, the other leads
 * back to the walk. Apart from a layer mask built once, nothing is kept here between calls.
 */
#include "units/Enemy_AI_Shared.h"

#include <cmath>
#include <string>

#include "battle/GameManager.h"
#include "battle_systems/InGameRelicController.h"
#include "engine/Object.h"
#include "engine/SkeletonAnimation.h"
#include "physics/LayerMask.h"
#include "physics/PhysicsWorld.h"
#include "units/LiveTargetRay.h"
#include "units/StatsManager.h"

namespace enemy_shared {

namespace {

using eDefense = AI_Base::eDefenseType;

int Floor(float value) { return static_cast<int>(std::floor(value)); }

}  // namespace

const StatsManager* Battle_Stats() {
  const GameManager* hub = GameManager::Instance();
  return hub ? hub->m_statsManager : nullptr;
}

stStats Get_EnemyStats(const StatsManager* stats, int code) {
  stStats out;
  if (!stats) return out;
  const StatsManager& s = *stats;
  out.attackType = s.Get_Enemy_AttackType(code);
  out.hp = s.Get_Enemy_Hp(code);
  out.attack = s.Get_Enemy_AttackPoint(code);
  out.physicalDefence = s.Get_Enemy_Def(eDefense::E_PHYSICAL, code);
  out.magicalDefence = s.Get_Enemy_Def(eDefense::E_MAGICAL, code);
  out.attackSpeed = s.Get_Enemy_AttackSpeed(code);
  out.evasion = s.Get_Enemy_Evasion(code);
  out.moveSpeed = s.Get_Enemy_MoveSpeed(code);
  out.attackRange = s.Get_Enemy_AttackRange(code);
  // The prize is floored here, before a giant's doubling in Enemy_AI::Set_Stats: 7.9 becomes 7 and
  // then 14, not 15.
  out.prizeRedJelly = Floor(s.Get_Enemy_Priz_RJ(code));
  out.prizeJellyPiece = Floor(s.Get_Enemy_Priz_JP(code));
  return out;
}

// Fills the same fields as Get_EnemyStats from the boss getters, so a field added to stStats has
// to be filled in both functions.
stStats Get_BossStats(const StatsManager* stats, int code) {
  stStats out;
  if (!stats) return out;
  const StatsManager& s = *stats;
  out.attackType = s.Get_Boss_AttackType(code);
  out.hp = s.Get_Boss_Hp(code);
  out.attack = s.Get_Boss_AttackPoint(code);
  out.physicalDefence = s.Get_Boss_Def(eDefense::E_PHYSICAL, code);
  out.magicalDefence = s.Get_Boss_Def(eDefense::E_MAGICAL, code);
  out.attackSpeed = s.Get_Boss_AttackSpeed(code);
  out.evasion = s.Get_Boss_Evasion(code);
  out.moveSpeed = s.Get_Boss_MoveSpeed(code);
  out.attackRange = s.Get_Boss_AttackRange(code);
  out.prizeRedJelly = Floor(s.Get_Boss_Priz_RJ(code));
  out.prizeJellyPiece = Floor(s.Get_Boss_Priz_JP(code));
  return out;
}

void Apply_Stats(AI_Base& unit, const stStats& s) {
  unit.Set_AttackType(s.attackType);
  unit.Set_Init_Hp(s.hp);
  // Read back from the unit instead of taken from s.hp, so the current health starts at whatever
  // maximum the unit holds after the line above.
  unit.Set_Curr_Hp(unit.Get_Init_Hp());
  unit.Set_Init_Atk(s.attack);
  unit.Set_Curr_Atk(s.attack);
  unit.Set_Init_Defense(eDefense::E_PHYSICAL, s.physicalDefence);
  unit.Set_Curr_Defense(eDefense::E_PHYSICAL, s.physicalDefence);
  unit.Set_Init_Defense(eDefense::E_MAGICAL, s.magicalDefence);
  unit.Set_Curr_Defense(eDefense::E_MAGICAL, s.magicalDefence);
  unit.Set_Init_AtkSpd(s.attackSpeed);
  unit.Set_Curr_AtkSpd(s.attackSpeed);
  unit.Set_Init_Evasion(s.evasion);
  unit.Set_Curr_Evasion(s.evasion);
  unit.Set_Init_MoveSpd(s.moveSpeed);
  unit.Set_Curr_MoveSpd(s.moveSpeed);
  unit.Set_Init_AtkRange(s.attackRange);
  unit.Set_Curr_AtkRange(s.attackRange);
  unit.Set_Init_Recovery(0);  // nothing moves an enemy's recovery, so its current value follows to 0
  unit.Set_Curr_DmgIncrease(0);
}

void Set_LevelSkin(engine::SkeletonAnimation* skeleton, int skinNum) {
  // Without a usable skeleton the unit is left as it is.
  if (!skeleton || !skeleton->valid()) return;
  engine::Skin skin("Custom Skin");
  skin.AddSkin(skeleton->skeleton().data()->FindSkin("Level_" + std::to_string(skinNum)));
  skeleton->skeleton().SetSkin(std::move(skin));
  // Setting a skin does not by itself refresh every slot; the return to the setup pose brings in
  // the attachments of the new skin.
  skeleton->skeleton().SetSlotsToSetupPose();
}

AI_Base* Find_Blocker(const AI_Base& unit) {
  // Built on the first call and then reused, so the layer name is looked up only once.
  static const uint32_t kAntMask = physics::LayerMask::GetMask({"ANT"});
  // The ray starts at the unit's bottom position and runs level. The number behind the facing
  // serves as its x direction, so its sign decides the side that is searched.
  const engine::Vec3 at = unit.Get_Bottom_Pos();
  return First_LiveTarget({at.x, at.y}, {static_cast<float>(unit.Get_Direction()), 0}, unit.Get_Curr_AtkRange(),
                          kAntMask)
      .unit;
}

void Rest_Then_Walk(AI_Base& unit) {
  // E_NONE matches neither Move nor Stand in Enemy_AI::Update, so the unit holds its place and
  // looks for no target while it rests. The delay is given E_MOVE and "Walk" to take it back to
  // walking.
  unit.Set_Status(AI_Base::eStatus::E_NONE);
  unit.Set_Animation(0, "Idle", true);
  unit.Set_Animation_Delay(unit.Get_Curr_AtkSpd_To_Seconds(), AI_Base::eStatus::E_MOVE, "Walk");
}

// With triggers {105}, withPrize 105 and a prize of 12, the trigger gets the text "12". Without a
// GameManager or a relic controller nothing runs.
void Fire_Relics(std::initializer_list<int> triggers, int withPrize, int prizeRedJelly) {
  GameManager* hub = GameManager::Instance();
  InGameRelicController* relics = hub ? hub->m_relicController : nullptr;
  if (!relics) return;
  for (int trigger : triggers)
    relics->Check_UseRelic(trigger, trigger == withPrize ? std::to_string(prizeRedJelly) : std::string());
}

}  // namespace enemy_shared
