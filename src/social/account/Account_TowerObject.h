// One castle tile of the account window's tower tab: its castle, barriers, weapon and name, and which
// of equip button, purchase button and equipped mark it shows. Tapping it previews the castle; a castle
// not owned links to the store's castle tab.
#pragma once

#include <string>

#include "engine/Behaviour.h"

class Account_Tower;
namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class Account_TowerObject : public engine::Behaviour {
 public:
  static constexpr const char* kSaveColumn = "Castle";

  void Init(int nCode);
  /// Owned and equipped: the mark alone; owned: the equip button alone; not owned: the purchase button.
  void Refresh();
  void OnClick_Select();
  /// Equips this castle, refreshes every tile and saves the castles, waiting for the save.
  void OnClick_Equip();
  /// Every lobby window closed, then the store on its castle tab.
  void OnClick_Purchase();
  int Get_Code() const { return m_nCode; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  Account_Tower* m_account_Tower = nullptr;
  int m_nCode = 0;
  engine::Image* m_castleImage = nullptr;
  engine::Image* m_barrier_L_Image = nullptr;
  engine::Image* m_barrier_R_Image = nullptr;
  engine::Image* m_weaponImage = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Object* m_equipBtnObj = nullptr;
  engine::Object* m_purhcaseBtnObj = nullptr;
  engine::Object* m_equippedTextObj = nullptr;
  engine::Button* m_selectButton = nullptr;

 protected:
  void Awake() override;
};
