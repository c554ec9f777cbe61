// The storage list all three gear families share: the held items of the selected grade as pooled tiles in
// the sort order, with the equipped and locked items first, the storage text, and the selection that
// fills the family's detail panel. The pool only grows, to the most items of one grade shown so far.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "core/services/AssetBundleManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Property.h"
#include "lobby/gear/GearStorageBase.h"

template <class Family, class Tile, class Detail>
class GearStorage : public GearStorageBase {
 public:
  using Item = typename Family::Item;

  void Refresh() override {
    Family::Begin_Refresh();
    std::vector<Item*> items;
    for (auto& [uuid, item] : Family::Held())
      if (item.Get_Grade() == m_nSelectGrade) items.push_back(&item);
    if (!items.empty()) Grow(items.size());
    // Tiles that show an item again are filled in place rather than hidden and shown.
    for (size_t i = 0; i < m_listTile.size(); ++i) {
      if (i < items.size()) m_listTile[i]->Init(*items[i]);
      else m_listTile[i]->Release();
    }
    Select(nullptr, nullptr);
    if (!items.empty()) Sort();
    Set_StorageText(Family::HeldNum());
  }

  void Sort() override {
    struct Entry {
      Tile* tile;
      int key;
      bool isLock, isEquipped;
    };
    std::vector<Entry> shown;
    std::vector<Tile*> hidden;
    bool isKnownOrder = true;
    for (Tile* tile : m_listTile) {
      const Item* item = tile->Get_IsPool() ? nullptr : tile->Get_Item();
      if (!item) {
        hidden.push_back(tile);
        continue;
      }
      const auto key = Family::SortKey(m_eSortOrder, *item);
      isKnownOrder = isKnownOrder && key.has_value();
      shown.push_back({tile, key.value_or(0), item->Get_IsLock(), item->Get_IsEquipped()});
    }
    if (isKnownOrder)
      std::stable_sort(shown.begin(), shown.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    // Moving each marked tile to the front in turn leaves the marked group reversed before the rest.
    auto moveToFront = [&shown](bool Entry::*mark) {
      auto end = std::stable_partition(shown.begin(), shown.end(), [mark](const Entry& e) { return e.*mark; });
      std::reverse(shown.begin(), end);
    };
    moveToFront(&Entry::isLock);
    moveToFront(&Entry::isEquipped);
    m_listTile.clear();
    for (const Entry& e : shown) m_listTile.push_back(e.tile);
    m_listTile.insert(m_listTile.end(), hidden.begin(), hidden.end());
    for (size_t i = 0; i < m_listTile.size(); ++i)
      if (m_listTile[i]->gameObject()->parent()->child(i) != m_listTile[i]->gameObject())
        m_listTile[i]->Set_SiblingIndex(static_cast<int>(i));
  }

  void Refresh_AndSelect(int uuid) override {
    Refresh();
    Item* item = Family::Find(uuid);
    if (Tile* tile = Find(item)) Select(item, tile);
  }

  /// The first shown tile that shows this very item, or nullptr.
  Tile* Find(const Item* item) const {
    if (!item) return nullptr;
    for (Tile* tile : m_listTile)
      if (!tile->Get_IsPool() && tile->Get_UUID() == item->Get_UUID()) return tile;
    return nullptr;
  }

  /// Fills the detail panel with the item (its empty state for none) and marks the tile.
  void Select(Item* item, Tile* tile) {
    if (m_detailPanel) m_detailPanel->Init(item, tile);
    Show_Check(item && tile ? tile->gameObject() : nullptr);
  }

  /// The tile pool in display order: the shown tiles first.
  const std::vector<Tile*>& Get_Tiles() const { return m_listTile; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override {
    if (name == "m_detailPanel") return engine::prop::ReadRef(value, m_detailPanel);
    return GearStorageBase::SetProperty(name, value);
  }

  Detail* m_detailPanel = nullptr;

 protected:
  void Awake() override {
    GearStorageBase::Awake();
    if (m_detailPanel) m_detailPanel->Set_Storage(this);
  }
  void OnEnable() override {
    if constexpr (Family::kRefreshWhenShown) Refresh();
  }

 private:
  void Grow(size_t count) {
    if (m_listTile.size() >= count) return;
    if (!m_tilePrefab) m_tilePrefab = AssetBundleManager::Instance().LoadGameObject(m_sTilePrefab);
    if (!m_tilePrefab) {
      engine::Log::Error("the gear tile template {0} is not in the asset package", m_sTilePrefab);
      return;
    }
    while (m_listTile.size() < count) {
      engine::Object* made = m_tilePrefab->Instantiate(m_contentTr ? m_contentTr : gameObject());
      Tile* tile = made->GetComponent<Tile>();
      if (!tile) {
        engine::Log::Error("the gear tile template {0} holds no tile", m_sTilePrefab);
        engine::Object::Destroy(made);
        return;
      }
      tile->Release();
      m_listTile.push_back(tile);
    }
  }

  std::vector<Tile*> m_listTile;
  std::shared_ptr<const engine::ObjectTemplate> m_tilePrefab;
};
