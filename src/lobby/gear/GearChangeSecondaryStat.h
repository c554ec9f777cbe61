// The re-roll panel of one gear family: the target kept by id, its material list (every other held item
// of the family and of the target's grade that is neither equipped nor locked) and the taps on the
// list's tiles, which pick at most one material; the kinds of the target's sub options stay, and the
// before and after lines compare their values at the target's level.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "lobby/gear/GearChangeSecondaryStatBase.h"
#include "lobby/gear/GearMaterialList.h"
#include "lobby/gear/GearOptionText.h"
#include "lobby/gear/GearPickTarget.h"

template <class Family, class Tile>
class GearChangeSecondaryStat : public GearChangeSecondaryStatBase, public GearPickTarget {
 public:
  using Item = typename Family::Item;

  /// Opens on the target with the detail panel's pool of tiles and their template.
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
    Add_Material(tile.Get_IsSelect() ? &tile : nullptr);
    return true;
  }
  void OnClick_Close() override { GearChangeSecondaryStatBase::OnClick_Close(); }

 protected:
  explicit GearChangeSecondaryStat(const stFamily& family) : GearChangeSecondaryStatBase(family) {}

  /// The key of the list's order; empty to keep the collection's order.
  virtual typename GearMaterialList<Family, Tile>::TypeKey Type_Key() const { return {}; }
  /// A fresh base value of the sub option kind at the grade.
  virtual float Roll(int subOption, int grade) const = 0;

  bool Has_Target() const override { return Get_Target() != nullptr; }
  void Rebuild_List() override {
    const Item* target = Get_Target();
    if (!target) return;
    m_list.Rebuild(
        [target](const Item& item) {
          return !item.Get_IsEquipped() && !item.Get_IsLock() && item.Get_Grade() == target->Get_Grade() &&
                 item.Get_UUID() != target->Get_UUID();
        },
        static_cast<int>(eMaterialOrder::E_TYPE), Type_Key());
  }
  std::vector<float> Roll_SubAbility() const override {
    std::vector<float> values;
    if (const Item* target = Get_Target())
      for (int k = 0; k < target->Get_SubOptionNum(); ++k)
        values.push_back(Roll(target->Get_SubOptionToInt(k), target->Get_Grade()));
    return values;
  }
  void Consume_Material(const std::string& targetName) override {
    const GearDetailObjectBase* tile = Get_SelectMaterial();
    const Item* material = tile ? Family::Find(tile->Get_UUID()) : nullptr;
    if (!material) return;
    Send_ItemUse(Family::AnalyticsName(*material), targetName);
    Family::Remove(material->Get_UUID());
  }
  std::string Target_Name() const override {
    const Item* target = Get_Target();
    return target ? Family::AnalyticsName(*target) : std::string();
  }

  /// The before and after texts of each sub option, with the family's names and marks; empty beyond
  /// the target's sub options.
  template <class Names>
  void Write_Compare(const Names& names) {
    const Item* target = Get_Target();
    if (!target) return;
    for (size_t i = 0; i < m_arrBeforeSubOptionText.size() || i < m_arrAfterSubOptionText.size(); ++i) {
      const int index = static_cast<int>(i);
      std::string before, after;
      if (index < target->Get_SubOptionNum() && i < m_fArrAfterSubAb.size()) {
        const int option = target->Get_SubOptionToInt(index);
        const std::string name = names.Get_SubOptionAbilityName(option);
        const std::string mark = names.Get_SubOptionMark(option);
        const float now = target->Get_SubAbility(index);
        const float next = target->Get_Change_SubAbility(m_fArrAfterSubAb[i]);
        before = gear_text::OptionLine(name, now, mark);
        after = Colored_Line(gear_text::OptionLine(name, next, mark), now, next);
      }
      Set_Line(m_arrBeforeSubOptionText, i, before);
      Set_Line(m_arrAfterSubOptionText, i, after);
    }
  }

  int m_nTargetUUID = -1;
  GearMaterialList<Family, Tile> m_list;

 private:
  static void Set_Line(const std::vector<engine::Text*>& texts, size_t i, const std::string& line) {
    if (i < texts.size() && texts[i]) texts[i]->text = line;
  }
};
