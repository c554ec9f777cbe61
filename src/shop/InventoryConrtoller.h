// The inventory window: the consumables given but not yet used (energy drinks, boxes opened at once,
// gacha tickets) listed from the player's inventory map, their information cards, and the use of one
// unit: its reward is credited through the reward popup, the unit is removed, the touched sections are
// saved and the popup opens when the save ends. Its alarm dot on the lobby's inventory button shows
// while any inventory item is held. One window lives per lobby scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"
#include "engine/Service.h"

class CanvasGroupController;
class InventoryObject;
class TicketMoreInformation;
namespace engine {
class Button;
class Object;
class ObjectTemplate;
}  // namespace engine

class InventoryConrtoller : public engine::Behaviour, public engine::SceneSingleton<InventoryConrtoller> {
 public:
  /// Shows the alarm dot while the player holds any inventory item.
  virtual void Check_Alarm();

  /// The lobby's inventory button: fills the list and fades the window in.
  void OnClick_Open();
  void OnClick_Close();
  /// Lists one row per key in the map's order, or the empty panel.
  void Init();
  void Open_Check_Use(InventoryObject* row);
  void OnClick_Cancel();
  void OnClick_Use();
  /// Uses one unit of the key; false when it was refused (no storage room, an unknown box type).
  bool Use(const std::string& sMetaData);
  /// The completion of a use's save: closes the wait panel and opens the reward popup.
  void Open_GetItem();
  void Open_MoreInformation(const std::string& key);

  // Row look by key.
  static std::string Get_ItemSprite(const std::string& key);
  static bool Enable_LeftTopImage(const std::string& key);
  static bool Enable_LeftBottomText(const std::string& key);
  static std::string Get_LeftTopSprite(const std::string& key);
  static std::string Get_LeftBottomText(const std::string& key);

  const std::vector<InventoryObject*>& Get_Rows() const { return m_listObj; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  // --- Scene references ---
  CanvasGroupController* m_cgc = nullptr;
  engine::Object* m_emptyObj = nullptr;
  engine::Object* m_scrollViewObj = nullptr;
  std::shared_ptr<const engine::ObjectTemplate> m_inventoryItemObjPrefab;
  engine::Object* m_contentTr = nullptr;
  engine::Object* m_newObject = nullptr;
  engine::Object* m_checkUsePanel = nullptr;
  TicketMoreInformation* m_ticketMoreInformation = nullptr;
  engine::Button* m_openButton = nullptr;
  engine::Button* m_closeButton = nullptr;
  engine::Button* m_useButton = nullptr;
  engine::Button* m_cancelButton = nullptr;

 protected:
  void Awake() override;
  void Start() override;

 private:
  /// The row at that index, made from the template when the pool is short; nullptr without one.
  InventoryObject* Row(size_t index);

  std::vector<InventoryObject*> m_listObj;
  InventoryObject* m_selectObj = nullptr;
};
