// One reward slot of the purchase bonus: the reward's icon, count and box symbol, locked until a bonus
// is armed and checked once this version's bonus has been claimed.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class CloudEvent_PurchaseBonusObject : public engine::Behaviour {
 public:
  void Init(int index, const std::string& reward, int version);
  void Refresh();
  int Get_Index() const { return m_nIndex; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  // --- Scene references ---
  engine::Image* m_rewardImage = nullptr;
  engine::Image* m_leftBottomImage = nullptr;
  engine::Text* m_numText = nullptr;
  engine::Object* m_lockObj = nullptr;
  engine::Object* m_checkObj = nullptr;

 private:
  int m_nIndex = 0;
  int m_nVersion = 0;
};
