// One main-stage tile of the stage panel: its preview, its lock cover and its button.
#pragma once

#include <string>

#include "engine/Behaviour.h"

class DefensePanel;
namespace engine {
class Button;
class Image;
}  // namespace engine

class StageSelectContent : public engine::Behaviour {
 public:
  void Init(int nIndex);
  int Get_StageCode() const { return m_nStageCode; }
  /// Chooses this main stage, or unchooses it when it is the chosen one.
  void OnClick_Select();

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  DefensePanel* m_defensePanel = nullptr;
  int m_nStageCode = 0;
  engine::Object* m_lockPanel = nullptr;
  engine::Image* m_stageImage = nullptr;
  engine::Button* m_selectBtn = nullptr;

 protected:
  void Awake() override;
};
