// The lobby's one reward popup: a grant clears it, adds one entry per reward (each credited at once),
// saves, and opens it from the save's completion. The rows then appear one by one until a press shows
// the rest; the confirm button and the back key come back at the end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"
#include "engine/ObjectTemplate.h"
#include "engine/Service.h"
#include "lobby/root/LobbyGetItem.h"

class CanvasGroupController;
class LobbyGetItemObject;
namespace engine {
class Button;
class ScrollRect;
}  // namespace engine

class LobbyGetItemController : public engine::Behaviour,
                               public engine::SceneSingleton<LobbyGetItemController>,
                               public RewardPopup {
 public:
  using eItem = LobbyGetItem::eItem;
  /// Seconds between two rows of the sequence.
  static constexpr float kRowInterval = 0.1f;

  void Clear() override;
  /// Fills the next row of the pool (made when the pool is short) and credits the entry.
  void Add_Item(eItem eItem, const std::string& sData) override;
  /// Shows the popup with the caller's close as the back action to restore; the confetti plays when isStart.
  void Open(UtilManager::void_void escapeMethod, bool isStart = true) override;
  void OnClick_Confirm();
  const UtilManager::void_void& Get_EscapeMethod() const { return m_escapeMethod; }

  int Get_Num() const { return m_nNum; }
  const std::vector<LobbyGetItemObject*>& Get_Rows() const { return m_listGetItem; }
  bool Get_IsAnykeyDown() const { return m_isAnykeyDown; }
  bool Get_IsOpen() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Object* m_getItemPanel = nullptr;
  engine::Object* m_confirmBtnObj = nullptr;
  CanvasGroupController* m_getItemCGC = nullptr;
  std::shared_ptr<const engine::ObjectTemplate> m_getItemObjPrefab;
  engine::Object* m_contentTr = nullptr;
  engine::ScrollRect* m_scrollRect = nullptr;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine Co_Sequence();
  void Scroll_To(int row);
  LobbyGetItemObject* Row(int index);

  UtilManager::void_void m_escapeMethod;
  std::vector<LobbyGetItemObject*> m_listGetItem;
  int m_nNum = 0;
  bool m_isAnykeyDown = false;
};
