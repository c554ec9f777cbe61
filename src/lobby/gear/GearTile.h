// One tile of a gear storage list: the item's grade background, picture, level and the equipped and lock
// marks. A tile keeps the item's id, never a pointer into the player's records; a hidden tile is free in
// its list's pool and its item is not used until the tile is filled again.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "lobby/gear/GearOptionText.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class GearTileBase : public engine::Behaviour {
 public:
  /// Hides the tile, which frees it in the pool.
  void Release();
  bool Get_IsPool() const;
  void Set_SiblingIndex(int nIndex);
  int Get_UUID() const { return m_nUUID; }
  /// The tap: the family's storage list selects this tile's item.
  virtual void OnClick_Select() = 0;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Image* m_bgImage = nullptr;
  engine::Image* m_itemImage = nullptr;
  engine::Text* m_levelText = nullptr;
  engine::Object* m_equipPanel = nullptr;
  engine::Object* m_lockObj = nullptr;
  engine::Button* m_selectButton = nullptr;

 protected:
  void Awake() override;
  void Show(int uuid, int grade, const std::string& picture, int level, bool isEquipped, bool isLock);

  int m_nUUID = -1;
};

template <class Family>
class GearTile : public GearTileBase {
 public:
  using Item = typename Family::Item;

  void Init(const Item& item) {
    Show(item.Get_UUID(), item.Get_Grade(), Family::Picture(item), item.Get_Level(), item.Get_IsEquipped(),
         item.Get_IsLock());
  }
  /// The held record the tile shows, or nullptr once it is no longer held.
  Item* Get_Item() const { return Family::Find(m_nUUID); }
  /// The item's fields; -1 (false) when the item is no longer held.
  int Get_Grade() const { return Read([](const Item& i) { return i.Get_Grade(); }, -1); }
  int Get_Level() const { return Read([](const Item& i) { return i.Get_Level(); }, -1); }
  bool Get_IsLock() const { return Read([](const Item& i) { return i.Get_IsLock(); }, false); }
  bool Get_IsEquipped() const { return Read([](const Item& i) { return i.Get_IsEquipped(); }, false); }

 protected:
  template <class F, class T>
  T Read(F field, T fallback) const {
    const Item* item = Get_Item();
    return item ? field(*item) : fallback;
  }
};
