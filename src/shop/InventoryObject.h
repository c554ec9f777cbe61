// One row of the inventory: an item's picture, count, box symbol and box level, and its use and
// information buttons.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class InventoryObject : public engine::Behaviour {
 public:
  void Init(const std::string& key);
  void Release();
  void OnClick_Check_Use();
  void OnClick_MoreInformation();
  bool Use();

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  std::string m_sData;
  engine::Image* m_itemImage = nullptr;
  engine::Image* m_leftTopImage = nullptr;
  engine::Text* m_numText = nullptr;
  engine::Text* m_leftBottomText = nullptr;
  engine::Button* m_useButton = nullptr;
  engine::Button* m_moreInformationButton = nullptr;

 protected:
  void Awake() override;
};
