// What the three gear detail panels share: the selected item's id and tile, the content shown with an
// item and the text shown without one, its grade background, picture, name and level, the lock icon and
// the equip buttons. Each family fills in its own names, pictures and option texts.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"

class GearTileBase;
namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class GearDetailPanel : public engine::Behaviour {
 public:
  /// The selected item's id, -1 while none is selected.
  int Get_SelectUUID() const { return m_nSelectUUID; }
  bool Get_IsEmpty() const { return m_nSelectUUID < 0; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Object* m_selectObj = nullptr;
  engine::Object* m_emptyTxtObj = nullptr;
  engine::Image* m_bgImage = nullptr;
  engine::Image* m_itemImage = nullptr;
  engine::Text* m_levelText = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Image* m_lockImage = nullptr;
  engine::Button* m_equipButton = nullptr;
  engine::Button* m_unequipButton = nullptr;

 protected:
  /// Keeps the selection; without an item shows the empty state and answers false.
  bool Keep(int uuid, GearTileBase* tile);
  /// The parts every family shows the same way, and the content in place of the empty text.
  void Show_Common(int grade, const std::string& picture, bool isLock, bool isEquipped);

  int m_nSelectUUID = -1;
  GearTileBase* m_tile = nullptr;
};
