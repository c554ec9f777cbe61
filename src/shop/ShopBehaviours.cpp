/*
 * Ties each shop component class to the name by which templates ask for it, in one function that
 * has to run before a template using these names is instantiated.
 */
#include "shop/ShopBehaviours.h"

#include "engine/BehaviourRegistry.h"
#include "shop/BoxController.h"
#include "shop/BoxKey_Object.h"
#include "shop/BoxMoreInformation.h"
#include "shop/Box_Object.h"
#include "shop/Box_Object_Opening.h"
#include "shop/InventoryConrtoller.h"
#include "shop/InventoryObject.h"
#include "shop/TicketMoreInformation.h"

void RegisterShopBehaviours() {
  using engine::BehaviourRegistry;
  BehaviourRegistry::Register<BoxController>("BoxController");
  BehaviourRegistry::Register<Box_Object>("Box_Object");
  BehaviourRegistry::Register<Box_Object_Opening>("Box_Object_Opening");
  BehaviourRegistry::Register<BoxKey_Object>("BoxKey_Object");
  BehaviourRegistry::Register<BoxMoreInformation>("BoxMoreInformation");
  // The string is the lookup key and must match the spelling in the templates, so renaming the
  // class alone must leave it unchanged.
  BehaviourRegistry::Register<InventoryConrtoller>("InventoryConrtoller");
  BehaviourRegistry::Register<InventoryObject>("InventoryObject");
  BehaviourRegistry::Register<TicketMoreInformation>("TicketMoreInformation");
}
