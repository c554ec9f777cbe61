/*
 * Links the type names written in templates to the C++ classes they stand for, so the engine can
 * create a behaviour from its name. The units, projectiles, splash and skills shared by the battle
 * are listed here, and the particular ants and bosses are added by their own two functions at the
 * end.
 */
#include "battle/BattleBehaviours.h"

#include "battle/BG_Parent.h"
#include "engine/BehaviourRegistry.h"
#include "units/AI_Info.h"
#include "units/Ant_AI.h"
#include "units/Barrier_AI.h"
#include "units/Boss_AI.h"
#include "units/Castle_AI.h"
#include "units/Enemy_Direct.h"
#include "units/Enemy_Howitzer.h"
#include "units/Enemy_Melee.h"
#include "units/ProjectileKinds.h"
#include "units/SkillManager.h"
#include "units/Skill_Effects.h"
#include "units/Splash.h"
#include "units/ants/AntBehaviours.h"
#include "units/bosses/BossBehaviours.h"

// Each string is a key that templates spell out, so renaming a class must either leave its string
// alone or change the templates with it. A new behaviour that a template names needs a line here
// or in one of the two functions called last; including its header is not enough.
void RegisterBattleBehaviours() {
  engine::BehaviourRegistry::Register<AI_Info>("AI_Info");
  engine::BehaviourRegistry::Register<BG_Parent>("BG_Parent");
  engine::BehaviourRegistry::Register<BG_Child>("BG_Child");
  engine::BehaviourRegistry::Register<Ant_AI>("Ant_AI");
  engine::BehaviourRegistry::Register<Castle_AI>("Castle_AI");
  engine::BehaviourRegistry::Register<Barrier_AI>("Barrier_AI");
  engine::BehaviourRegistry::Register<Enemy_Melee>("Enemy_Melee");
  engine::BehaviourRegistry::Register<Enemy_Direct>("Enemy_Direct");
  engine::BehaviourRegistry::Register<Enemy_Howitzer>("Enemy_Howitzer");
  engine::BehaviourRegistry::Register<Boss_AI>("Boss_AI");
  engine::BehaviourRegistry::Register<Arrow>("Arrow");
  engine::BehaviourRegistry::Register<Ball>("Ball");
  engine::BehaviourRegistry::Register<EnergyBall>("EnergyBall");
  engine::BehaviourRegistry::Register<Boomerang>("Boomerang");
  engine::BehaviourRegistry::Register<Splash>("Splash");
  engine::BehaviourRegistry::Register<SkillAccessor>("SkillAccessor");
  engine::BehaviourRegistry::Register<Skill_IceDrill>("Skill_IceDrill");
  engine::BehaviourRegistry::Register<Skill_IceBerg>("Skill_IceBerg");
  engine::BehaviourRegistry::Register<Skill_Explosion>("Skill_Explosion");
  engine::BehaviourRegistry::Register<Skill_Explosion_2>("Skill_Explosion_2");
  engine::BehaviourRegistry::Register<Skill_HolyLight>("Skill_HolyLight");
  engine::BehaviourRegistry::Register<Skill_Pollution>("Skill_Pollution");
  RegisterAntBehaviours();
  RegisterBossBehaviours();
}
