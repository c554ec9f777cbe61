// One tile of the start-card picker: an owned ant with its grade, icon and card level.
#pragma once

#include "engine/Behaviour.h"

class Account_Commander_EquipStartCard;
namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class Account_Commander_EquipStartCardObject : public engine::Behaviour {
 public:
  void Init(int nAntCode);
  /// Hides the tile.
  void Release();
  /// Toggles the marker.
  void Select();
  void Set_SiblingIndex(int nIndex);
  int Get_Level() const;
  int Get_Code() const { return m_nAntCode; }
  int Get_Grade() const { return m_nGrade; }
  bool Get_IsSelect() const { return m_isSelect; }
  void OnClick_Select();
  void OnClick_MoreInformation();

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  Account_Commander_EquipStartCard* m_picker = nullptr;
  int m_nAntCode = -1;
  int m_nGrade = 0;
  engine::Image* m_bgImage = nullptr;
  engine::Image* m_antImage = nullptr;
  engine::Text* m_levelText = nullptr;
  engine::Object* m_selectPanel = nullptr;
  engine::Button* m_selectButton = nullptr;
  engine::Button* m_informationButton = nullptr;
  bool m_isSelect = false;

 protected:
  void Awake() override;
};
