// The lobby's side of what the box panel, the inventory and the gacha offers open elsewhere: its wait
// panels, the energy drink card and the pass purchase. Lives on the lobby's manager object while the
// lobby scene lives.
#pragma once

#include "engine/Behaviour.h"
#include "server/AdsManager.h"
#include "shop/ShopLinks.h"

class LobbyShopLinks : public engine::Behaviour, public ShopLinks, public IAdsWaitPanel {
 public:
  void Open_WaitPanel() override;
  void Close_WaitPanel() override;
  void Open_EnergyDrinkMoreInformation(int nType, UtilManager::void_void escapeMethod) override;
  void Open_PassPurchase(int nUUID) override;
  void Open_WaitPanel_BlackAlpha() override;
  void Close_WaitPanel_BlackAlpha() override;
};
