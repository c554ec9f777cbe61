/*
 * Ties component classes of the account window, the commander panels among them, to the strings by
 * which templates refer to them. One function makes all the calls and keeps no state of its own.
 * It has to run before a template naming one of these types is instantiated, since the code that
 * makes tiles then asks the new object for its component by type.
 */
#include "social/account/AccountBehaviours.h"

#include "engine/BehaviourRegistry.h"
#include "social/AccountController.h"
#include "social/account/Account_Profile.h"
#include "social/account/Account_ProfileIcon.h"
#include "social/account/Account_ProfileIconObject.h"
#include "social/account/Account_Tower.h"
#include "social/account/Account_TowerObject.h"
#include "social/account/LevelUpRewardObject.h"
#include "social/commander/Account_Commander.h"
#include "social/commander/Account_CommanderCharacteristic.h"
#include "social/commander/Account_CommanderCharacteristicBtn.h"
#include "social/commander/Account_CommanderDetail.h"
#include "social/commander/Account_CommanderGetPanel.h"
#include "social/commander/Account_CommanderObject.h"
#include "social/commander/Account_CommanderStartCard.h"
#include "social/commander/Account_CommanderUnitDetail.h"
#include "social/commander/Account_Commander_EquipStartCard.h"
#include "social/commander/Account_Commander_EquipStartCardObject.h"

void RegisterAccountBehaviours() {
  using engine::BehaviourRegistry;
  // Each string spells its class name exactly. The compiler does not compare the two, so renaming
  // a class leaves the string as it is, and templates using the old name keep matching.
  BehaviourRegistry::Register<AccountController>("AccountController");
  BehaviourRegistry::Register<Account_Profile>("Account_Profile");
  BehaviourRegistry::Register<Account_ProfileIcon>("Account_ProfileIcon");
  // Account_ProfileIcon::Build_Tiles asks every instantiated template for this type and skips
  // those without it, so an unmatched name would leave the picker without tiles.
  BehaviourRegistry::Register<Account_ProfileIconObject>("Account_ProfileIconObject");
  BehaviourRegistry::Register<LevelUpRewardObject>("LevelUpRewardObject");
  BehaviourRegistry::Register<Account_Tower>("Account_Tower");
  BehaviourRegistry::Register<Account_TowerObject>("Account_TowerObject");
  BehaviourRegistry::Register<Account_Commander>("Account_Commander");
  BehaviourRegistry::Register<Account_CommanderObject>("Account_CommanderObject");
  BehaviourRegistry::Register<Account_CommanderGetPanel>("Account_CommanderGetPanel");
  BehaviourRegistry::Register<Account_CommanderDetail>("Account_CommanderDetail");
  BehaviourRegistry::Register<Account_CommanderCharacteristic>("Account_CommanderCharacteristic");
  BehaviourRegistry::Register<Account_CommanderCharacteristicBtn>("Account_CommanderCharacteristicBtn");
  BehaviourRegistry::Register<Account_CommanderStartCard>("Account_CommanderStartCard");
  BehaviourRegistry::Register<Account_Commander_EquipStartCard>("Account_Commander_EquipStartCard");
  BehaviourRegistry::Register<Account_Commander_EquipStartCardObject>("Account_Commander_EquipStartCardObject");
  BehaviourRegistry::Register<Account_CommanderUnitDetail>("Account_CommanderUnitDetail");
}
