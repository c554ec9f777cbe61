#include "battle/BattleBehaviours.h"

#include "battle/BG_Parent.h"
#include "engine/BehaviourRegistry.h"
#include "units/AI_Info.h"

void RegisterBattleBehaviours() {
  engine::BehaviourRegistry::Register<AI_Info>("AI_Info");
  engine::BehaviourRegistry::Register<BG_Parent>("BG_Parent");
  engine::BehaviourRegistry::Register<BG_Child>("BG_Child");
}
