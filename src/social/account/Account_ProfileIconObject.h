// One tile of the profile icon picker: the icon of its index and the marker of the chosen tile.
#pragma once

#include "engine/Behaviour.h"

class Account_ProfileIcon;
namespace engine {
class Button;
class Image;
class Object;
}  // namespace engine

class Account_ProfileIconObject : public engine::Behaviour {
 public:
  void Init(int nIndex);
  void Select();
  void Unselect();
  /// The tile's tap: shows its marker and reports itself to the picker.
  void OnClick_Select();
  int Get_Index() const { return m_nIndex; }
  bool Get_IsSelected() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  Account_ProfileIcon* m_profileIcon = nullptr;
  int m_nIndex = 0;
  engine::Image* m_iconImage = nullptr;
  engine::Object* m_selectImgObj = nullptr;
  engine::Button* m_selectButton = nullptr;

 protected:
  void Awake() override;
};
