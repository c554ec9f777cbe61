/*
 * Hands the behaviour registry one pair of C++ type and name string for each component class of
 * the card window. The string is a plain literal that nothing ties to the type, so renaming a
 * class does not change the name it is registered under.
 */
#include "lobby/card/CardBehaviours.h"

#include "engine/BehaviourRegistry.h"
#include "lobby/LobbyCardController.h"
#include "lobby/card/LevelEffectObject.h"
#include "lobby/card/LobbyCardDetail_Left.h"
#include "lobby/card/LobbyCardDetail_Right.h"
#include "lobby/card/LobbyCardObject.h"
#include "lobby/card/LobbyCardPurchase.h"
#include "lobby/card/LobbyCardStatsPanel.h"
#include "lobby/card/LobbyCardUpgrade.h"
#include "lobby/card/LobbyCard_Purchase_AnimObject.h"
#include "lobby/card/LobbyCard_Purchase_AnimPanel.h"
#include "lobby/card/PossessionCard.h"

// The registry is filled only when this function is called, so the call has to come before
// anything looks up one of these names. A new behaviour of the card window needs both its include
// above and its own line here.
void RegisterCardBehaviours() {
  using engine::BehaviourRegistry;
  BehaviourRegistry::Register<LobbyCardController>("LobbyCardController");
  BehaviourRegistry::Register<PossessionCard>("PossessionCard");
  BehaviourRegistry::Register<LobbyCardObject>("LobbyCardObject");
  BehaviourRegistry::Register<LobbyCardDetail_Left>("LobbyCardDetail_Left");
  BehaviourRegistry::Register<LobbyCardDetail_Right>("LobbyCardDetail_Right");
  BehaviourRegistry::Register<LobbyCardStatsPanel>("LobbyCardStatsPanel");
  BehaviourRegistry::Register<LevelEffectObject>("LevelEffectObject");
  BehaviourRegistry::Register<LobbyCardPurchase>("LobbyCardPurchase");
  BehaviourRegistry::Register<LobbyCardUpgrade>("LobbyCardUpgrade");
  BehaviourRegistry::Register<LobbyCard_Purchase_AnimPanel>("LobbyCard_Purchase_AnimPanel");
  BehaviourRegistry::Register<LobbyCard_Purchase_AnimObject>("LobbyCard_Purchase_AnimObject");
}
