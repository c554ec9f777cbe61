// One level row of a commander's characteristics: its level, the panel of a general or a particular
// level, up to three option buttons and the mark of a reached level without a choice.
#pragma once

#include <vector>

#include "engine/Behaviour.h"

class Account_CommanderCharacteristicBtn;
namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class Account_CommanderCharacteristic : public engine::Behaviour {
 public:
  void Init(int nCommanderCode, int nLevel);
  void Enable_Alarm(bool on);
  bool Get_Enable_Alarm() const;
  int Get_Level() const { return m_nLevel; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  int m_nCommanderCode = 0;
  int m_nLevel = 0;
  engine::Text* m_levelText = nullptr;
  engine::Image* m_panelImage = nullptr;
  std::vector<Account_CommanderCharacteristicBtn*> m_arrCharacteristicBtn;
  engine::Object* m_alarmObj = nullptr;
};
