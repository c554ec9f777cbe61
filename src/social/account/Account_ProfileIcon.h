// The profile icon picker: ten icon tiles, exactly one marked; confirming a different icon stores it,
// redraws the account's icons and saves "Base".
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"

class Account_ProfileIconObject;
namespace engine {
class Button;
class Object;
}  // namespace engine

class Account_ProfileIcon : public engine::Behaviour {
 public:
  static constexpr int m_nMaxIconNum = 10;

  /// Makes the tiles on the first opening, marks the player's icon, shows the picker and takes the back key.
  void Init();
  /// A tile's tap: the previous selection loses its marker unless it is the same tile.
  void Select(Account_ProfileIconObject* tile);
  void OnClick_Confirm();
  void OnClick_Close();

  const std::vector<Account_ProfileIconObject*>& Get_Tiles() const { return m_listIconObject; }
  Account_ProfileIconObject* Get_Selected() const { return m_selectIconObject; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  std::string m_sIconObjectTemplate;
  engine::Object* m_contentTr = nullptr;
  engine::Button* m_confirmButton = nullptr;
  engine::Button* m_closeButton = nullptr;

 protected:
  void Awake() override;

 private:
  void Build_Tiles();

  std::vector<Account_ProfileIconObject*> m_listIconObject;
  Account_ProfileIconObject* m_selectIconObject = nullptr;
};
