// The battle's option panel and speed button: the stage title, the sound and vibration switches, the
// equipped relics, a surrender confirmation, a pause while open, and the battle speed's cycle.
#pragma once

#include <array>
#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Object;
class Text;
class Toggle;
}  // namespace engine

class InGameRelicPanel;

class InGameOptionController : public engine::Behaviour {
 public:
  static constexpr float kSpeedCoolDown = 5;

  virtual void OnClick_Open_Option();
  void OnClick_Close_Option();
  void OnClick_Open_SurrenderPanel();
  void OnClick_Close_SurrenderPanel();
  void OnClick_Surrender();
  void OnClick_Change_TimeScale();
  void OnValueChange_BGM(bool on);
  void OnValueChange_SoundEffect(bool on);
  void OnValueChange_Vibration(bool on);
  /// Refreshes every relic row the panel hosts.
  void Refresh_EquipRelic();
  /// A relic row's detail: the popup over the options, whose confirm hands the back key back to the
  /// options' close.
  void Open_Relic_MoreInformation(int uuid);

  bool Get_IsOpen() const;
  bool Get_IsGameSpeedCoolDown() const { return m_isGameSpeed; }
  float Get_ElapsedTime() const { return m_fElpasedTime; }
  /// The battle speed's text: "x1.0", "x1.5", or "x2.0" in red.
  static std::string SpeedText(float scale);

  // Scene layout, set by whoever builds the panel.
  engine::Object* m_optionPanel = nullptr;
  engine::Object* m_surrenderPanel = nullptr;
  engine::Text* m_titleText = nullptr;
  engine::Text* m_speedText = nullptr;
  engine::Toggle* m_bgmToggle = nullptr;
  engine::Toggle* m_soundEffectToggle = nullptr;
  engine::Toggle* m_vibrationToggle = nullptr;
  /// The check mark of each switch: music, effect sounds, vibration.
  std::array<engine::Object*, 3> m_arrCheckObj{};
  /// The equipped relics' rows and their detail popup.
  InGameRelicPanel* m_relicRows = nullptr;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Set_CameraAndUnitInfo(bool on);
  void Show_Check(int index, bool on);

  bool m_isGameSpeed = false;
  float m_fElpasedTime = 0;
};
