// The parts the three gear storage lists share that do not depend on the family: the capacity, the grade
// tabs, the sort order and its drop-down, the selection check mark and the storage text.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {
class Dropdown;
class Image;
class Object;
class Text;
}  // namespace engine

class GearStorageBase : public engine::Behaviour {
 public:
  static constexpr int kMaxStoreage = 200;
  /// The storage text's caption: "{0} : {1} / {2}".
  static constexpr int kStorageText = 54;

  /// How many items of the family the player may hold; the gacha offers and the box storage read it.
  int Get_MaxStorage() const { return m_nMaxStoreage; }
  int Get_SelectGrade() const { return m_nSelectGrade; }
  /// Rebuilds the list for the selected grade; it ends with no item selected.
  virtual void Refresh() = 0;
  /// Puts the shown tiles in the sort order, then the locked ones first and the equipped before them.
  virtual void Sort() = 0;
  /// Refreshes and selects the held item with that id again, when its grade is the one shown.
  virtual void Refresh_AndSelect(int uuid) = 0;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  int m_nMaxStoreage = kMaxStoreage;
  int m_nSelectGrade = 0;
  /// A value of the family's `eOrder`; another value leaves the tiles in their order.
  int m_eSortOrder = 0;
  /// The tile template in the asset package, made under the content.
  std::string m_sTilePrefab;
  engine::Object* m_contentTr = nullptr;
  std::vector<engine::Image*> m_arrGradeBtnImg;
  engine::Object* m_checkImageTr = nullptr;
  engine::Text* m_storeageText = nullptr;
  engine::Dropdown* m_dropDown_Order = nullptr;

 protected:
  void Awake() override;
  void Start() override;

  /// The grade tab: tints the grade buttons and refreshes, which clears the selection.
  void Select_Grade(int nGrade);
  /// The drop-down: re-sorts the shown tiles and keeps the selection.
  void Change_Order(int nOrder);
  /// Shows the check mark at the middle of the tile, or hides it without one.
  void Show_Check(engine::Object* tile);
  void Set_StorageText(int nHeld);
};
