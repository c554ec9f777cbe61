// One clear-reward tile of the stage panel: the reward's picture and count, and whether it is locked
// (its sub-stage not cleared), claimable, or taken.
#pragma once

#include <string>

#include "engine/Behaviour.h"

class DefensePanel;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class StageClearRewardObject : public engine::Behaviour {
 public:
  static constexpr int kNameText = 262;

  void Init(int nIndex, int nMain, int nSub);
  void OnClick_Get();

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  DefensePanel* m_defensePanel = nullptr;
  int m_nIndex = 0;
  int m_nMain = 0;
  int m_nSub = 0;
  engine::Text* m_nameText = nullptr;
  engine::Image* m_itemImage = nullptr;
  engine::Text* m_numText = nullptr;
  engine::Text* m_leftTopText = nullptr;
  engine::Image* m_leftBottomImage = nullptr;
  engine::Object* m_lockPanel = nullptr;
  engine::Object* m_checkPanel = nullptr;
  engine::Button* m_getButton = nullptr;

 protected:
  void Awake() override;
};
