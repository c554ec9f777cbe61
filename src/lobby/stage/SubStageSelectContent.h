// One sub-stage tile of the stage panel: its number, its cleared mark, lock cover and selection mark.
#pragma once

#include <string>

#include "engine/Behaviour.h"

class DefensePanel;
namespace engine {
class Button;
class Text;
}  // namespace engine

class SubStageSelectContent : public engine::Behaviour {
 public:
  /// Shows the tile for the sub-stage; answers the tile itself when it is the progress frontier.
  SubStageSelectContent* Init(int nMainStage, int nSubStage);
  void Release();
  void Select();
  void UnSelect();
  /// A locked tile only says so (text 185); an open one becomes the chosen sub-stage.
  void OnClick_Select();
  int Get_MainStage() const { return m_nMainStage; }
  int Get_SubStage() const { return m_nSubStage; }
  bool Get_IsLocked() const { return m_isLocked; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  static constexpr int kLockedText = 185;

  DefensePanel* m_defensePanel = nullptr;
  int m_nMainStage = 0;
  int m_nSubStage = 0;
  engine::Text* m_stageNumText = nullptr;
  engine::Object* m_clearImgObj = nullptr;
  engine::Object* m_lockPanel = nullptr;
  engine::Object* m_checkImgObj = nullptr;
  engine::Button* m_btn = nullptr;

 protected:
  void Awake() override;

 private:
  bool m_isLocked = false;
};
