// The battle window of the lobby: it holds the stage panel, borrows the top bar while open, and shows
// one of its tab pages at a time.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Service.h"

class DefensePanel;
namespace engine {
class Button;
class Image;
}  // namespace engine

class BattleController : public engine::Behaviour, public engine::SceneSingleton<BattleController> {
 public:
  static constexpr int kCaptionText = 155;

  void OnClick_Open_BattlePanel();
  /// Unwinds the panels open inside the window (a chosen stage first), then closes the window.
  void OnClick_Close_BattlePanel();
  void OnClick_Tab(int nIndex);
  void Set_BattlePanelBGImage(const std::string& sprite);
  bool Get_IsOpen() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Object* m_battlePanel = nullptr;
  engine::Image* m_battlePanelBGImage = nullptr;
  std::vector<engine::Image*> m_arrTabImage;
  std::vector<engine::Object*> m_arrTabObject;
  DefensePanel* m_defencePanel = nullptr;
  engine::Button* m_openButton = nullptr;

 protected:
  void Awake() override;
  void Start() override;
};
