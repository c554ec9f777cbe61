// The weapon-equip panel of a card's detail: the weapon the ant wears on one side, the ant's other
// equipment items as a sorted list, the chosen item on the other side, and buttons to put the chosen
// item on the ant (taking off the worn one) or to take the worn one off. Each change rebuilds the ant's
// equipment bonus table, refreshes the card detail and is saved at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ObjectTemplate.h"
#include "lobby/gear/EquipmentDetailObject.h"
#include "lobby/gear/GearMaterialList.h"
#include "lobby/gear/GearPickTarget.h"

class LobbyCardDetail_Left;
namespace engine {
class Button;
class Dropdown;
class Image;
class Object;
class Text;
}  // namespace engine

/// One side of the panel: a weapon's grade frame, picture, name and option lines, or the empty look.
struct EquipmentEquipSide {
  engine::Image* gradeImage = nullptr;
  engine::Image* weaponImage = nullptr;
  engine::Text* nameText = nullptr;
  engine::Text* mainText = nullptr;
  std::vector<engine::Text*> subTexts;

  void Show(const Equipment* item) const;
};

// The list's tiles are the equipment detail objects; the equipment detail panel routes their taps here
// while its mode is E_EQUIP.
class EquipmentEquip : public engine::Behaviour, public GearPickTarget {
 public:
  enum class eSortOrder { E_RANK = 0, E_LEVEL = 1 };
  static_assert(static_cast<int>(eSortOrder::E_RANK) == static_cast<int>(eMaterialOrder::E_RANK) &&
                static_cast<int>(eSortOrder::E_LEVEL) == static_cast<int>(eMaterialOrder::E_LEVEL));
  static constexpr int kWeaponText = 186;
  static constexpr int kEquipText = 514;
  static constexpr int kChangeText = 515;
  static constexpr int kNoneText = 516;

  /// The panel for the ant and the item it wears (nullptr for none): list rebuilt, both sides shown, the
  /// list's taps and the back key taken.
  void Open(Equipment* equipment, int nAntCode);
  /// A list tile picked (the tile) or unpicked (nullptr); another picked tile is flipped back.
  void Select_Equipment(EquipmentDetailObject* tile);
  bool On_Pick(GearDetailObjectBase& tile) override;
  void OnClick_Equip();
  void OnClick_Unequip();
  /// Hides the panel; the card detail takes the back key again and pages again.
  void OnClick_Close() override;
  void OnValueChanged_Sort(const engine::Dropdown& dropdown);
  bool Get_IsOpen() const;
  /// The shown list tiles in display order.
  std::vector<EquipmentDetailObject*> Get_ShownTiles() const { return m_list.Shown(); }
  int Get_EquipUUID() const { return m_nEquipUUID; }
  int Get_SelectUUID() const { return m_nSelectUUID; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  LobbyCardDetail_Left* m_cardDetail_Left = nullptr;
  eSortOrder m_eSortOrder = eSortOrder::E_RANK;
  /// The list tile's template in the asset package.
  std::string m_sEquipmentDetailObjPrefab;
  engine::Object* m_panel = nullptr;
  engine::Object* m_contentTr = nullptr;
  EquipmentEquipSide m_equipSide;
  EquipmentEquipSide m_selectSide;
  engine::Button* m_equipButton = nullptr;
  engine::Text* m_equipButtonText = nullptr;
  engine::Button* m_unequipButton = nullptr;
  engine::Button* m_closeButton = nullptr;
  engine::Dropdown* m_dropDown_Sort = nullptr;

 protected:
  void Awake() override;

 private:
  void Rebuild_List();
  void Refresh_Sides();
  void Clear_Choice();
  /// The card detail's weapon and figure, the list and sides, the bonus table and stats, then the save.
  void After_Wear();
  void Report(const Equipment& item, bool isEquip) const;

  int m_nAntCode = -1;
  int m_nEquipUUID = -1;
  int m_nSelectUUID = -1;
  EquipmentDetailObject* m_selectEquipmentDetailObj = nullptr;
  std::vector<EquipmentDetailObject*> m_listEquipmentDetailObj;
  std::shared_ptr<const engine::ObjectTemplate> m_equipmentDetailObjPrefab;
  GearMaterialList<EquipmentFamily, EquipmentDetailObject> m_list;
};
