// The panel that fills one relic slot: the slot's relic on one side, the relics that may go into it as a
// sorted list, the chosen relic on the other side, and buttons to put the chosen relic in (replacing the
// one there) or to empty the slot. Its list tiles come from the relic detail panel's pool.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ObjectTemplate.h"
#include "lobby/gear/GearFamily.h"
#include "lobby/gear/GearMaterialList.h"
#include "lobby/gear/GearPickTarget.h"
#include "lobby/gear/RelicDetailObject.h"

namespace engine {
class Button;
class Dropdown;
class Image;
class Object;
class Text;
}  // namespace engine

/// One side of the panel: a relic's grade frame, picture, level, name and description.
struct RelicEquipSide {
  engine::Image* gradeImage = nullptr;
  engine::Image* relicImage = nullptr;
  engine::Text* levelText = nullptr;
  engine::Text* nameText = nullptr;
  engine::Text* descriptionText = nullptr;

  /// The relic with its abilities at its level, or the empty look for none.
  void Show(Relic* relic) const;
};

class RelicEquip : public engine::Behaviour, public GearPickTarget {
 public:
  enum class eSortOrder { E_RANK = 0, E_LEVEL = 1, E_TYPE = 2 };
  static constexpr int kNoneText = 516;

  /// Clears the choice, keeps the slot and its relic, rebuilds the list, shows both sides and the panel,
  /// and takes the back key.
  void Open_SelectEquipRelicPanel(Relic* relic, int nSlot);
  /// The pool and its template are handed over by the relic detail panel before it opens the panel.
  void Open(std::vector<RelicDetailObject*>* pool, std::shared_ptr<const engine::ObjectTemplate> prefab, Relic* relic,
            int nSlot);
  /// A list tile picked (the tile) or unpicked (nullptr); another picked tile is flipped back.
  void Select_Relic(RelicDetailObject* tile);
  bool On_Pick(GearDetailObjectBase& tile) override;
  void OnClick_Close() override { OnClick_Close_SelectEquipRelicPanel(); }
  void OnClick_Equip();
  void OnClick_Unequip();
  /// Hides the panel; the relic window's close takes the back key again.
  void OnClick_Close_SelectEquipRelicPanel();
  void OnValueChanged_Sort(const engine::Dropdown& dropdown);
  void Success_DataSave();
  bool Get_IsOpen() const;
  int Get_SelectSlotIndex() const { return m_nSelectSlotIndex; }
  /// The shown list tiles in display order.
  std::vector<RelicDetailObject*> Get_ShownTiles() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  std::vector<RelicDetailObject*>* m_listRelicDetailObj = nullptr;
  std::shared_ptr<const engine::ObjectTemplate> m_relicDetailObjPrefab;
  eSortOrder m_eSortOrder = eSortOrder::E_RANK;
  engine::Object* m_panel = nullptr;
  engine::Object* m_contentTr = nullptr;
  RelicEquipSide m_equipSide;
  RelicEquipSide m_selectSide;
  engine::Button* m_equipButton = nullptr;
  engine::Button* m_unequipButton = nullptr;
  engine::Button* m_closeButton = nullptr;
  engine::Dropdown* m_dropDown_Sort = nullptr;

 protected:
  void Awake() override;

 private:
  void Rebuild_List();
  void Sort();
  static GearMaterialList<RelicFamily, RelicDetailObject>::TypeKey CodeKey();
  void Refresh_Sides();
  /// The storage list and the slot row show the change, then the panel for the slot's new relic, saved.
  void After_Change(int nSlotRelicUUID);

  int m_nSelectSlotIndex = -1;
  int m_nEquipRelicUUID = -1;
  int m_nSelectRelicUUID = -1;
  RelicDetailObject* m_selectRelicDetailObj = nullptr;
  GearMaterialList<RelicFamily, RelicDetailObject> m_list;
};
