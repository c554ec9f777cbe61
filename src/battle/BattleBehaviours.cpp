#include "battle/BattleBehaviours.h"

#include "engine/BehaviourRegistry.h"
#include "units/AI_Info.h"
#include "units/Ant_AI.h"
#include "units/Barrier_AI.h"
#include "units/Castle_AI.h"

void RegisterBattleBehaviours() {
  engine::BehaviourRegistry::Register<AI_Info>("AI_Info");
  engine::BehaviourRegistry::Register<Ant_AI>("Ant_AI");
  engine::BehaviourRegistry::Register<Castle_AI>("Castle_AI");
  engine::BehaviourRegistry::Register<Barrier_AI>("Barrier_AI");
}
