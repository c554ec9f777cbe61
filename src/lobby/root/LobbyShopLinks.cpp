/*
 * Looks up the lobby object that serves each request at the moment of the call and keeps no
 * pointer between calls. While the manager or the card is absent the request does nothing; a pass
 * purchase that can't reach the store window leaves a warning in the log.
 */
#include "lobby/root/LobbyShopLinks.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Object.h"
#include "lobby/LobbyManager.h"
#include "lobby/root/EnergyDrinkMoreInformation.h"
#include "lobby/root/LobbyScene.h"
#include "shop/StoreController.h"
#include "shop/Store_Subscribe.h"

void LobbyShopLinks::Open_WaitPanel() {
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Open_WaitPanel();
}

void LobbyShopLinks::Close_WaitPanel() {
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Close_WaitPanel();
}

void LobbyShopLinks::Open_WaitPanel_BlackAlpha() {
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Open_WaitPanel_BlackAlpha();
}

void LobbyShopLinks::Close_WaitPanel_BlackAlpha() {
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Close_WaitPanel_BlackAlpha();
}

// The card is found by its path under the lobby canvas. If the object or its component is missing,
// escapeMethod is dropped without being run.
void LobbyShopLinks::Open_EnergyDrinkMoreInformation(int nType, UtilManager::void_void escapeMethod) {
  engine::Object* card = engine::Object::Find(std::string(LobbyScene::kCanvasName) + "/EnergyDrinkInformation");
  if (auto* info = card ? card->GetComponent<EnergyDrinkMoreInformation>() : nullptr)
    info->Open(nType, std::move(escapeMethod));
}

void LobbyShopLinks::Open_PassPurchase(int nUUID) {
  StoreController* store = StoreController::Instance();
  if (store && store->m_store_Subscribe) store->m_store_Subscribe->Open_TermsOfItemUUID(nUUID);
  else engine::Log::Warning("the pass purchase {0} is not reachable: the store window is not built", nUUID);
}
