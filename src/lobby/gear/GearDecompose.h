// The decompose panel of one gear family: every held piece that is neither equipped nor locked, of every
// grade, as pickable tiles; a tap counts a piece picked or unpicked.
#pragma once

#include <memory>
#include <vector>

#include "lobby/gear/GearDecomposeBase.h"
#include "lobby/gear/GearMaterialList.h"
#include "lobby/gear/GearPickTarget.h"

template <class Family, class Tile>
class GearDecompose : public GearDecomposeBase, public GearPickTarget {
 public:
  using Item = typename Family::Item;

  /// Opens with the detail panel's pool of tiles and their template.
  void Open(std::vector<Tile*>* pool, std::shared_ptr<const engine::ObjectTemplate> prefab) {
    m_list.Set(pool, std::move(prefab), m_contentTr);
    Open_Panel();
  }
  /// The shown tiles in list order.
  std::vector<Tile*> Get_ShownTiles() const { return m_list.Shown(); }

  bool On_Pick(GearDetailObjectBase& tile) override {
    Add_Decompose(tile.Get_IsSelect() ? 1 : -1);
    return true;
  }
  void OnClick_Close() override { GearDecomposeBase::OnClick_Close(); }

 protected:
  explicit GearDecompose(const stFamily& family) : GearDecomposeBase(family) {}

  /// The key of the type order; empty for a family without one.
  virtual typename GearMaterialList<Family, Tile>::TypeKey Type_Key() const { return {}; }

  void Rebuild_List() override {
    m_list.Rebuild([](const Item& item) { return !item.Get_IsEquipped() && !item.Get_IsLock(); }, m_eSortOrder,
                   Type_Key());
  }
  void Sort_List() override { m_list.Sort(m_eSortOrder, Type_Key()); }
  void Batch(int grade, bool isOn) override { m_list.Batch(grade, isOn); }
  // The tiles keep their pieces' ids: the next opening of a selection panel rebuilds the list.
  void Decompose_Picked(stWon& won) override {
    for (Tile* tile : m_list.Picked()) {
      const Item* item = tile->Get_Item();
      if (!item) continue;
      const std::string name = Family::AnalyticsName(*item);
      const int grade = item->Get_Grade();
      Send_ItemUse(name);
      Family::Remove(item->Get_UUID());
      Draw_Piece(grade, name, won);
    }
  }

  GearMaterialList<Family, Tile> m_list;
};
