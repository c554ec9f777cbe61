/*
 * Ties class names, as strings, to the C++ types that implement them, so that the engine's
 * behaviour registry can find a unit's class from a name. The includes bring in the full type
 * definitions that the registrations refer to. One function does all the work and keeps no state
 * of its own.
 */
#include "units/ants/AntBehaviours.h"

#include "engine/BehaviourRegistry.h"
#include "units/ants/Ant_0_7.h"
#include "units/ants/Ant_1000_1003.h"
#include "units/ants/Ant_100_105.h"
#include "units/ants/Ant_1100_1102.h"
#include "units/ants/Ant_1200_1202.h"
#include "units/ants/Ant_1300_1301.h"
#include "units/ants/Ant_2000_2104.h"
#include "units/ants/Ant_200_202.h"
#include "units/ants/Ant_2200_2301.h"
#include "units/ants/Ant_300_301.h"

// Has to run before anything asks the registry for one of these names. A new ant needs two changes
// here: the include of its header and a line that registers it.
void RegisterAntBehaviours() {
  using engine::BehaviourRegistry;
  // The compiler does not compare the string with the type, so a misspelt name still builds and
  // shows up when the name is looked up. The number in the string is the one that fills the
  // "Ant_{0}" template.
  BehaviourRegistry::Register<Ant_0>("Ant_0");
  BehaviourRegistry::Register<Ant_1>("Ant_1");
  BehaviourRegistry::Register<Ant_2>("Ant_2");
  BehaviourRegistry::Register<Ant_3>("Ant_3");
  BehaviourRegistry::Register<Ant_4>("Ant_4");
  BehaviourRegistry::Register<Ant_5>("Ant_5");
  BehaviourRegistry::Register<Ant_6>("Ant_6");
  BehaviourRegistry::Register<Ant_7>("Ant_7");
  BehaviourRegistry::Register<Ant_100>("Ant_100");
  BehaviourRegistry::Register<Ant_101>("Ant_101");
  BehaviourRegistry::Register<Ant_102>("Ant_102");
  BehaviourRegistry::Register<Ant_103>("Ant_103");
  BehaviourRegistry::Register<Ant_104>("Ant_104");
  BehaviourRegistry::Register<Ant_105>("Ant_105");
  BehaviourRegistry::Register<Ant_200>("Ant_200");
  BehaviourRegistry::Register<Ant_201>("Ant_201");
  BehaviourRegistry::Register<Ant_202>("Ant_202");
  BehaviourRegistry::Register<Ant_300>("Ant_300");
  BehaviourRegistry::Register<Ant_301>("Ant_301");
  // A separate behaviour beside Ant_300 with its own name, so the number alone does not lead to
  // it; the same holds for Ant_1202_Skill further down.
  BehaviourRegistry::Register<Ant_300_Skill>("Ant_300_Skill");
  BehaviourRegistry::Register<Ant_1000>("Ant_1000");
  BehaviourRegistry::Register<Ant_1001>("Ant_1001");
  BehaviourRegistry::Register<Ant_1002>("Ant_1002");
  BehaviourRegistry::Register<Ant_1003>("Ant_1003");
  BehaviourRegistry::Register<Ant_1100>("Ant_1100");
  BehaviourRegistry::Register<Ant_1101>("Ant_1101");
  BehaviourRegistry::Register<Ant_1102>("Ant_1102");
  BehaviourRegistry::Register<Ant_1200>("Ant_1200");
  BehaviourRegistry::Register<Ant_1201>("Ant_1201");
  BehaviourRegistry::Register<Ant_1202>("Ant_1202");
  BehaviourRegistry::Register<Ant_1202_Skill>("Ant_1202_Skill");
  BehaviourRegistry::Register<Ant_1300>("Ant_1300");
  BehaviourRegistry::Register<Ant_1301>("Ant_1301");
  // This name also falls outside the plain number pattern, so whatever carries the projectile has
  // to use the full string.
  BehaviourRegistry::Register<Ant_1301_Skill_Projectile>("Ant_1301_Skill_Projectile");
  BehaviourRegistry::Register<Ant_2000>("Ant_2000");
  BehaviourRegistry::Register<Ant_2001>("Ant_2001");
  BehaviourRegistry::Register<Ant_2002>("Ant_2002");
  BehaviourRegistry::Register<Ant_2003>("Ant_2003");
  BehaviourRegistry::Register<Ant_2100>("Ant_2100");
  BehaviourRegistry::Register<Ant_2101>("Ant_2101");
  BehaviourRegistry::Register<Ant_2102>("Ant_2102");
  BehaviourRegistry::Register<Ant_2103>("Ant_2103");
  BehaviourRegistry::Register<Ant_2104>("Ant_2104");
  BehaviourRegistry::Register<Ant_2200>("Ant_2200");
  BehaviourRegistry::Register<Ant_2201>("Ant_2201");
  BehaviourRegistry::Register<Ant_2202>("Ant_2202");
  BehaviourRegistry::Register<Ant_2300>("Ant_2300");
  BehaviourRegistry::Register<Ant_2301>("Ant_2301");
}
