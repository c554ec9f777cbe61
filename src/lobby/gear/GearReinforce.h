// The reinforce panel of one gear family: the target kept by id, its material list (every other held item
// of the family that is neither equipped nor locked, and whatever else the family requires) and the taps
// on the list's tiles, which add or take back a material's experience and gold.
#pragma once

#include <memory>
#include <vector>

#include "lobby/gear/GearMaterialList.h"
#include "lobby/gear/GearPickTarget.h"
#include "lobby/gear/GearReinforceBase.h"

template <class Family, class Tile>
class GearReinforce : public GearReinforceBase, public GearPickTarget {
 public:
  using Item = typename Family::Item;

  /// Opens on a target below the cap with the detail panel's pool of tiles and their template.
  void Open(std::vector<Tile*>* pool, std::shared_ptr<const engine::ObjectTemplate> prefab, const Item& target) {
    m_nTargetUUID = target.Get_UUID();
    m_list.Set(pool, std::move(prefab), m_contentTr);
    Open_Panel();
  }
  /// The target, or nullptr once it is no longer held.
  Item* Get_Target() const { return Family::Find(m_nTargetUUID); }
  /// The shown material tiles in list order.
  std::vector<Tile*> Get_ShownTiles() const { return m_list.Shown(); }

  bool On_Pick(GearDetailObjectBase& tile) override {
    if (!tile.Get_IsSelect()) {
      Remove_Material(tile.Get_Grade(), tile.Get_Level());
      return true;
    }
    return Add_Material(tile.Get_Grade(), tile.Get_Level());
  }
  void OnClick_Close() override { GearReinforceBase::OnClick_Close(); }

 protected:
  explicit GearReinforce(const stFamily& family) : GearReinforceBase(family) {}

  /// What the family requires of a material beyond being free and not the target.
  virtual bool Is_Material(const Item& item, const Item& target) const = 0;
  /// The key of the type order; empty for a family without one.
  virtual typename GearMaterialList<Family, Tile>::TypeKey Type_Key() const { return {}; }

  std::optional<stTarget> Target() const override {
    const Item* target = Get_Target();
    if (!target) return std::nullopt;
    return stTarget{target->Get_Grade(), target->Get_Level(), target->Get_Exp()};
  }
  void Raise_Target(int addLevels, int exp) override {
    if (Item* target = Get_Target()) {
      target->Add_Level(addLevels);
      target->Set_Exp(exp);
    }
  }
  void Rebuild_List() override {
    const Item* target = Get_Target();
    if (!target) return;
    m_list.Rebuild(
        [this, target](const Item& item) {
          return !item.Get_IsEquipped() && !item.Get_IsLock() && item.Get_UUID() != target->Get_UUID() &&
                 Is_Material(item, *target);
        },
        m_eSortOrder, Type_Key());
  }
  void Sort_List() override { m_list.Sort(m_eSortOrder, Type_Key()); }
  void Batch(int grade, bool isOn) override { m_list.Batch(grade, isOn); }
  void Consume_Picked(const std::string& targetName) override {
    for (Tile* tile : m_list.Picked()) {
      if (const Item* item = tile->Get_Item()) {
        Send_MaterialUse(*item, targetName);
        Family::Remove(item->Get_UUID());
      }
      tile->Release();
    }
  }
  std::string Target_Name() const override {
    const Item* target = Get_Target();
    return target ? Family::AnalyticsName(*target) : std::string();
  }
  void Send_MaterialUse(const Item& material, const std::string& targetName) const {
    Send_ItemUse(Family::AnalyticsName(material), targetName);
  }

  int m_nTargetUUID = -1;
  GearMaterialList<Family, Tile> m_list;
};
