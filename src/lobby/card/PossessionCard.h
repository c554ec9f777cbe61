// The collection page of the card window: a grid of one tile per card record in the ant chart's order,
// and the detail of one card over it. Screens keep ant codes, never pointers into the player's records.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"

class LobbyCardDetail_Left;
class LobbyCardDetail_Right;
class LobbyCardObject;

class PossessionCard : public engine::Behaviour {
 public:
  /// Makes the tiles on the first call, fills every tile, shows the list and hides the detail.
  void Init();
  /// Opens the detail of a card over the list.
  void Select(int nAntCode);
  void OnClick_Close_DetailPanel();
  void Refresh_LobbyCardObject(int nIndex);
  const std::vector<LobbyCardObject*>& Get_Tiles() const { return m_listLobbyCardObejct; }
  bool Get_IsDetailOpen() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  std::string m_lobbyCardObjectPrefab;
  engine::Object* m_contentTr = nullptr;
  engine::Object* m_possessionScrollViewObj = nullptr;
  engine::Object* m_detailPanelObj = nullptr;
  LobbyCardDetail_Left* m_cardDetail_Left = nullptr;
  LobbyCardDetail_Right* m_cardDetail_Right = nullptr;

 private:
  void Create_Tiles(int n);
  void Show_List();
  std::vector<LobbyCardObject*> m_listLobbyCardObejct;
  bool m_isCreated = false;
};
