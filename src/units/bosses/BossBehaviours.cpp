/*
 * Enters thirty boss classes and one shield component in the engine's behaviour registry, each
 * under a string equal to its class name.
 */
#include "units/bosses/BossBehaviours.h"

#include "engine/BehaviourRegistry.h"
#include "units/bosses/Boss_16_17_Skill.h"
#include "units/bosses/Boss_Field.h"
#include "units/bosses/Boss_Strike.h"
#include "units/bosses/Boss_Timed.h"

// The class is the template argument and the name a plain string, and the compiler does not
// compare the two. A mistyped name still builds, so a new or renamed class needs both halves
// changed together.
void RegisterBossBehaviours() {
  using engine::BehaviourRegistry;
  BehaviourRegistry::Register<Boss_0>("Boss_0");
  BehaviourRegistry::Register<Boss_1>("Boss_1");
  BehaviourRegistry::Register<Boss_2>("Boss_2");
  BehaviourRegistry::Register<Boss_3>("Boss_3");
  // Boss_4 and Boss_5 are empty subclasses of one shared class, as are some later pairs. Each
  // still needs its own entry, because the registry is keyed by name and the shared base is not
  // registered.
  BehaviourRegistry::Register<Boss_4>("Boss_4");
  BehaviourRegistry::Register<Boss_5>("Boss_5");
  BehaviourRegistry::Register<Boss_6>("Boss_6");
  BehaviourRegistry::Register<Boss_7>("Boss_7");
  BehaviourRegistry::Register<Boss_8>("Boss_8");
  BehaviourRegistry::Register<Boss_9>("Boss_9");
  BehaviourRegistry::Register<Boss_10>("Boss_10");
  BehaviourRegistry::Register<Boss_11>("Boss_11");
  BehaviourRegistry::Register<Boss_12>("Boss_12");
  BehaviourRegistry::Register<Boss_13>("Boss_13");
  BehaviourRegistry::Register<Boss_14>("Boss_14");
  BehaviourRegistry::Register<Boss_15>("Boss_15");
  BehaviourRegistry::Register<Boss_16>("Boss_16");
  BehaviourRegistry::Register<Boss_17>("Boss_17");
  BehaviourRegistry::Register<Boss_18>("Boss_18");
  BehaviourRegistry::Register<Boss_19>("Boss_19");
  BehaviourRegistry::Register<Boss_20>("Boss_20");
  BehaviourRegistry::Register<Boss_21>("Boss_21");
  BehaviourRegistry::Register<Boss_22>("Boss_22");
  BehaviourRegistry::Register<Boss_23>("Boss_23");
  BehaviourRegistry::Register<Boss_24>("Boss_24");
  BehaviourRegistry::Register<Boss_25>("Boss_25");
  BehaviourRegistry::Register<Boss_26>("Boss_26");
  BehaviourRegistry::Register<Boss_27>("Boss_27");
  BehaviourRegistry::Register<Boss_28>("Boss_28");
  BehaviourRegistry::Register<Boss_29>("Boss_29");
  // The shield is a separate behaviour with its own Init and Update, not a boss class, so it is
  // registered under its own name.
  BehaviourRegistry::Register<Boss_16_17_Skill>("Boss_16_17_Skill");
}
