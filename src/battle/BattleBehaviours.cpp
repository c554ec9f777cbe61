#include "battle/BattleBehaviours.h"

#include "engine/BehaviourRegistry.h"
#include "units/AI_Info.h"

void RegisterBattleBehaviours() { engine::BehaviourRegistry::Register<AI_Info>("AI_Info"); }
