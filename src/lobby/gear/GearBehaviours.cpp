/*
 * Enters the gear screens' classes for equipment, runes and relics in the engine's behaviour
 * registry, each under a text name equal to its class name. It keeps no state of its own.
 */
#include "lobby/gear/GearBehaviours.h"

#include "engine/BehaviourRegistry.h"
#include "lobby/EquipmentController.h"
#include "lobby/RelicController.h"
#include "lobby/RuneController.h"
#include "lobby/gear/EquipmentChangeSecondaryStat.h"
#include "lobby/gear/EquipmentDecompose.h"
#include "lobby/gear/EquipmentEquip.h"
#include "lobby/gear/EquipmentReinforce.h"
#include "lobby/gear/GearMoreInformations.h"
#include "lobby/gear/PossessionEquipment.h"
#include "lobby/gear/PossessionRelicPanel.h"
#include "lobby/gear/PossessionRunePanel.h"
#include "lobby/gear/RelicDecompose.h"
#include "lobby/gear/RelicDetailObject.h"
#include "lobby/gear/RelicEquip.h"
#include "lobby/gear/RelicEquipObject.h"
#include "lobby/gear/RelicReinforce.h"
#include "lobby/gear/RuneChangeSecondaryStat.h"
#include "lobby/gear/RuneDecompose.h"
#include "lobby/gear/RuneOfRunePageObject.h"
#include "lobby/gear/RunePageObject.h"
#include "lobby/gear/RunePagePanel.h"
#include "lobby/gear/RuneReinforce.h"
#include "lobby/gear/SelectRunePagePanel.h"

// Must run before anything looks one of these names up. A new gear behaviour needs its header
// above and a line here. The string is separate from the template argument and the compiler does
// not compare them, so renaming a class leaves its registered name as it was, and data that uses
// the name depends on the string.
void RegisterGearBehaviours() {
  using engine::BehaviourRegistry;
  BehaviourRegistry::Register<EquipmentController>("EquipmentController");
  BehaviourRegistry::Register<RuneController>("RuneController");
  BehaviourRegistry::Register<RelicController>("RelicController");
  BehaviourRegistry::Register<PossessionEquipment>("PossessionEquipment");
  BehaviourRegistry::Register<PossessionRunePanel>("PossessionRunePanel");
  BehaviourRegistry::Register<PossessionRelicPanel>("PossessionRelicPanel");
  // The three storage tiles and the three detail panels have no include of their own above; their
  // definitions arrive through the other headers. Removing an include that looks unused can
  // therefore break these lines.
  BehaviourRegistry::Register<EquipmentObject>("EquipmentObject");
  BehaviourRegistry::Register<RuneObject>("RuneObject");
  BehaviourRegistry::Register<RelicObject>("RelicObject");
  BehaviourRegistry::Register<EquipmentDetailPanel>("EquipmentDetailPanel");
  BehaviourRegistry::Register<RuneDetailPanel>("RuneDetailPanel");
  BehaviourRegistry::Register<RelicDetailPanel>("RelicDetailPanel");
  BehaviourRegistry::Register<RelicDetailObject>("RelicDetailObject");
  BehaviourRegistry::Register<RelicEquipObject>("RelicEquipObject");
  BehaviourRegistry::Register<RelicEquip>("RelicEquip");
  BehaviourRegistry::Register<EquipmentMoreInformation>("EquipmentMoreInformation");
  BehaviourRegistry::Register<RuneMoreInformation>("RuneMoreInformation");
  BehaviourRegistry::Register<RelicMoreInformation>("RelicMoreInformation");
  // EquipmentDetailObject serves as the list tile of both the reinforce panel and the weapon-equip
  // panel, so a change to this entry touches both. Its definition comes in through their headers.
  BehaviourRegistry::Register<EquipmentDetailObject>("EquipmentDetailObject");
  BehaviourRegistry::Register<RuneDetailObject>("RuneDetailObject");
  BehaviourRegistry::Register<EquipmentReinforce>("EquipmentReinforce");
  BehaviourRegistry::Register<RuneReinforce>("RuneReinforce");
  BehaviourRegistry::Register<RelicReinforce>("RelicReinforce");
  BehaviourRegistry::Register<EquipmentDecompose>("EquipmentDecompose");
  BehaviourRegistry::Register<RuneDecompose>("RuneDecompose");
  BehaviourRegistry::Register<RelicDecompose>("RelicDecompose");
  // Changing secondary stats is registered for equipment and runes; relics have no such entry
  // here.
  BehaviourRegistry::Register<EquipmentChangeSecondaryStat>("EquipmentChangeSecondaryStat");
  BehaviourRegistry::Register<RuneChangeSecondaryStat>("RuneChangeSecondaryStat");
  BehaviourRegistry::Register<EquipmentEquip>("EquipmentEquip");
  BehaviourRegistry::Register<RunePagePanel>("RunePagePanel");
  BehaviourRegistry::Register<RunePageObject>("RunePageObject");
  BehaviourRegistry::Register<SelectRunePagePanel>("SelectRunePagePanel");
  BehaviourRegistry::Register<RuneOfRunePageObject>("RuneOfRunePageObject");
}
