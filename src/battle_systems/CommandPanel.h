// One tile of the commander choice: the commander's portrait, coloured when selected and grey otherwise,
// a lock over a commander the player does not own, and the detail button on the selected tile.
#pragma once

#include "engine/Behaviour.h"

class CommanderController;
namespace engine {
class Image;
class Object;
}  // namespace engine

class CommandPanel : public engine::Behaviour {
 public:
  /// The tile's code is its index; tile 0 starts selected.
  void Init(int _nIndex);
  /// Picks the tile's commander; a locked tile ignores the tap.
  void OnClick_Select();
  void Select();
  void Unselect();
  void SetActive(bool _is);
  void OnClick_Detail();

  int Get_CommanderCode() const { return m_nCommanderCode; }
  bool Get_IsSelected() const { return m_isSelected; }

  CommanderController* m_commanderController = nullptr;
  engine::Image* m_commanderImage = nullptr;
  engine::Image* m_lockImage = nullptr;
  engine::Object* m_moreInfoParentTr = nullptr;
  engine::Object* m_detailBtnObj = nullptr;

 private:
  int m_nCommanderCode = 0;
  bool m_isSelected = false;
};
