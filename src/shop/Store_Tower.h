// The store's tab 3: one tile per castle skin of chart "Castle_Info" but the starting castle (row 0),
// each bought once for cash or rainbow jelly, granted through the reward popup; and the links to and
// from the account window's tower tab, where skins are equipped.
#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Behaviour.h"
#include "engine/ObjectTemplate.h"
#include "shop/StoreController.h"

namespace engine {
class Object;
}
class Store_TowerObject;

class Store_Tower : public engine::Behaviour {
 public:
  static constexpr const char* kChart = "Castle_Info";
  static constexpr const char* kSaveColumns = "Money/Castle";

  /// The tiles go under the page's "Content"; its "Equip" button opens the account's tower tab. False
  /// when a part or the tile template is missing.
  bool Bind(engine::Object* page, std::shared_ptr<const engine::ObjectTemplate> tileTemplate);
  /// Reads the chart the first time and makes the tiles once, rows 1 to the last in order.
  void Init();

  /// A buy button: remembers the tile and opens the confirmation of its price kind.
  void Open_Check_Terms(StoreController::ePriceType ePriceType, Store_TowerObject& tile);
  /// The castle grant step: popup entry, the castle added, the tile locked, then the save behind the wait
  /// panel, whose completion opens the popup.
  void Success_Purchase();
  void Open_GetItemPanel();
  /// The account's link: every lobby window closed, then the store on this tab (no tile chosen).
  void Open_TermsOfTowerCode(int nCode);
  /// Every lobby window closed, then the account window on its tower tab.
  void OnClick_EquipTower();
  int Get_Price() const { return m_nPrice; }

  const std::vector<Store_TowerObject*>& Get_Tiles() const { return m_listTowerObj; }
  /// The tile of the castle, nullptr when none.
  Store_TowerObject* Find_Tile(int nCode) const;

  nlohmann::json m_jd_Tower;
  engine::Object* m_contentTr = nullptr;
  Store_TowerObject* m_selectObj = nullptr;
  int m_nPrice = 11000;
  int m_nPrice_RBJ = 5000;

 private:
  std::shared_ptr<const engine::ObjectTemplate> m_tileTemplate;
  std::vector<Store_TowerObject*> m_listTowerObj;
  /// Expires with the tab, so that a late save completion opens nothing.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
