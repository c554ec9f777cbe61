// The commander tab of the account window: one tile per commander of the game, owned or not, in code
// order; the tab's mark while any tile shows one; the commander detail and the presentation of a newly
// bought commander.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"

class Account_CommanderDetail;
class Account_CommanderGetPanel;
class Account_CommanderObject;
class HorizontalContentSizeController;
namespace engine {
class Object;
}  // namespace engine

class Account_Commander : public engine::Behaviour {
 public:
  /// At lobby start: one tile per commander code, in order, and the content sized for them.
  void Init();
  /// The tile at the code's index, nullptr for a code outside the list.
  Account_CommanderObject* Get_Commander_Object(int nCode) const;
  void Open_Detail(int nCode);
  void Open_CommanderGetPanel(int nCode);
  /// The tab's mark from the tiles' (the first shown one decides), then the account summary's.
  void Check_Alarm();
  bool Get_IsEnableAlarm() const;

  const std::vector<Account_CommanderObject*>& Get_Tiles() const { return m_listCommanderObject; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  std::string m_sCommanderObjectTemplate;
  engine::Object* m_contentTr = nullptr;
  HorizontalContentSizeController* m_CSC = nullptr;
  engine::Object* m_alarmObj = nullptr;
  Account_CommanderDetail* m_commanderDetail = nullptr;
  Account_CommanderGetPanel* m_commanderGetPanel = nullptr;

 private:
  std::vector<Account_CommanderObject*> m_listCommanderObject;
};
