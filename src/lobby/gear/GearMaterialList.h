// The list of pickable items that the reinforcement and decomposition panels of every gear family show:
// the detail panel's pool of detail objects filled with the eligible held items in the collection's
// order, the sort orders (grade and level highest first, type lowest first) and the batch toggles that
// pick or unpick every shown item of one grade.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"

/// The orders of a material list; E_TYPE is the ant code of equipment and the code of relics.
enum class eMaterialOrder { E_RANK = 0, E_LEVEL = 1, E_TYPE = 2 };

template <class Family, class Tile>
class GearMaterialList {
 public:
  using Item = typename Family::Item;
  /// A tile's key in the type order; empty for a family without that order.
  using TypeKey = std::function<int(const Tile&)>;

  /// The pool and its template belong to the detail panel, which hands them in at every opening.
  void Set(std::vector<Tile*>* pool, std::shared_ptr<const engine::ObjectTemplate> prefab, engine::Object* content) {
    m_pool = pool;
    m_prefab = std::move(prefab);
    m_content = content;
  }

  /// Releases every tile, then gives each eligible held item, in the collection's order, the next tile
  /// (made from the template when the pool is short); then sorts.
  template <class Eligible>
  void Rebuild(Eligible eligible, int order, const TypeKey& typeKey) {
    if (!m_pool) return;
    for (Tile* tile : *m_pool) tile->Release();
    size_t next = 0;
    for (auto& [uuid, item] : Family::Held()) {
      if (!eligible(item)) continue;
      Tile* tile = Take(next);
      if (!tile) break;
      tile->Init(item, m_content);
      ++next;
    }
    Sort(order, typeKey);
  }

  /// Orders the whole pool (a tile without an item counts as -1) and places each shown tile at its list
  /// position; an order the family does not have leaves the pool as it is.
  void Sort(int order, const TypeKey& typeKey) {
    if (!m_pool || m_pool->empty()) return;
    const std::optional<std::function<int(const Tile&)>> key = Key(order, typeKey);
    if (key)
      std::stable_sort(m_pool->begin(), m_pool->end(), [&key](Tile* a, Tile* b) { return (*key)(*a) < (*key)(*b); });
    int index = 0;
    for (Tile* tile : *m_pool)
      if (tile->Get_IsActive()) tile->Set_SiblingIndex(index++);
  }

  /// The batch toggle of a grade: on taps every shown unpicked tile of that grade, off every picked one.
  void Batch(int grade, bool isOn) {
    for (Tile* tile : Shown())
      if (tile->Get_Grade() == grade && tile->Get_IsSelect() != isOn) tile->OnClick_Select();
  }

  /// The shown tiles in list order.
  std::vector<Tile*> Shown() const {
    std::vector<Tile*> shown;
    if (m_pool)
      for (Tile* tile : *m_pool)
        if (tile->Get_IsActive()) shown.push_back(tile);
    return shown;
  }
  /// The picked tiles in list order.
  std::vector<Tile*> Picked() const {
    std::vector<Tile*> picked;
    for (Tile* tile : Shown())
      if (tile->Get_IsSelect()) picked.push_back(tile);
    return picked;
  }

 private:
  static std::optional<std::function<int(const Tile&)>> Key(int order, const TypeKey& typeKey) {
    switch (static_cast<eMaterialOrder>(order)) {
      case eMaterialOrder::E_RANK: return [](const Tile& t) { return -t.Get_Grade(); };
      case eMaterialOrder::E_LEVEL: return [](const Tile& t) { return -t.Get_Level(); };
      case eMaterialOrder::E_TYPE:
        if (typeKey) return typeKey;
        break;
    }
    return std::nullopt;
  }

  Tile* Take(size_t index) {
    std::vector<Tile*>& pool = *m_pool;
    if (index < pool.size()) return pool[index];
    if (!m_prefab) return nullptr;
    engine::Object* made = m_prefab->Instantiate(m_content);
    Tile* tile = made->GetComponent<Tile>();
    if (!tile) {
      engine::Log::Error("the gear detail object template holds no detail object");
      engine::Object::Destroy(made);
      return nullptr;
    }
    pool.push_back(tile);
    return tile;
  }

  std::vector<Tile*>* m_pool = nullptr;
  std::shared_ptr<const engine::ObjectTemplate> m_prefab;
  engine::Object* m_content = nullptr;
};
