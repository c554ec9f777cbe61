#include "battle/BattleBehaviours.h"

#include "battle/BG_Parent.h"
#include "engine/BehaviourRegistry.h"
#include "units/AI_Info.h"
#include "units/ProjectileKinds.h"
#include "units/SkillManager.h"
#include "units/Skill_Effects.h"
#include "units/Splash.h"

void RegisterBattleBehaviours() {
  engine::BehaviourRegistry::Register<AI_Info>("AI_Info");
  engine::BehaviourRegistry::Register<BG_Parent>("BG_Parent");
  engine::BehaviourRegistry::Register<BG_Child>("BG_Child");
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
}
