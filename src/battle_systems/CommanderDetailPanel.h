// The detail panel of one commander, opened from the selected tile of the commander choice: portrait,
// level and experience, the two skills with their explanation, the six unique characteristic icons lit
// where chosen, and the start cards with their counts. A view only: it changes nothing of the player.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vector.h"

class CommanderStartCardObject;
class CommanderUnitDetail;
namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class CommanderDetailPanel : public engine::Behaviour {
 public:
  void Init(int _nCommanderCode);
  void Init_Base();
  void Init_UniqueCharacteristic();
  void Init_StartCard();
  void OnClick_Skill(int _nIndex);
  void OnClick_Characteristic(int _nIndex);
  void OnClick_Close();
  void Open_Skill_Explanation(engine::Vec3 position, int _nIndex);
  void Open_Characteristic_Explanation(engine::Vec3 position, int _nLevel, int _nIndex);
  void Close_Skill_Explanation();
  void Close_Characteristic_Explanation();
  /// Whether an object other than the given one shows that ant.
  bool Check_Containts_StartCard(int _nAntCode, const CommanderStartCardObject* _obj) const;
  /// Raises the count of the first other object showing that ant.
  void Add_StartCard_Num(int _nAntCode, const CommanderStartCardObject* _obj);
  void Open_UnitDetail(int _nAntCode);

  int Get_CommanderCode() const { return m_nCommanderCode; }
  const std::vector<CommanderStartCardObject*>& Get_StartCards() const { return m_listStartCardObj; }

  engine::Image* m_commanderImage = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Text* m_levelText = nullptr;
  engine::Text* m_expPercentText = nullptr;
  engine::Text* m_expProgressText = nullptr;
  engine::Image* m_expProgressImage = nullptr;
  std::array<engine::Image*, 2> m_arrSkillImage{};
  std::vector<engine::Image*> m_arrUniqueCharacteristicImage;
  engine::Object* m_skillExpPanel = nullptr;
  engine::Text* m_skillNameText = nullptr;
  engine::Text* m_skillExpText = nullptr;
  std::array<engine::Text*, 3> m_arrSkillCostText{};
  engine::Object* m_characteristicExpPanel = nullptr;
  engine::Text* m_characteristicExpText = nullptr;
  CommanderUnitDetail* m_commanderUnitDetail = nullptr;
  engine::Object* m_startCardParent = nullptr;
  /// Makes one start-card object under the container.
  std::function<CommanderStartCardObject*(engine::Object* parent)> m_startCardFactory;

 protected:
  void Update() override;

 private:
  int m_nCommanderCode = 0;
  std::vector<CommanderStartCardObject*> m_listStartCardObj;
};
