// The lobby's options panel: four switches (music, effect sounds, vibration, push messages) that take
// effect and are stored on the device at once, the game's store page, the store page of the maker's
// other game, and the way to the exit dialog.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

class LobbyOption : public engine::Behaviour {
 public:
  /// The store page of the maker's other game (a setting; the game's own is the start-up's).
  static constexpr const char* kMirelodePage = "https://hillguard.example/mirelode";

  void OnClick_Open_Option();
  void OnClick_Close_Option();
  bool Get_IsOpen() const;

  void OnValueChange_BGM(bool isOn);
  void OnValueChange_SoundEffect(bool isOn);
  void OnValueChange_Vibration(bool isOn);
  void OnValueChange_PushMessage(bool isOn);
  void OnClick_Review();
  void OnClick_Mirelode();
  void OnClick_GameExit();

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Object* m_optionPanel = nullptr;
  engine::Toggle* m_toggle_BGM = nullptr;
  engine::Toggle* m_toggle_EffectSound = nullptr;
  engine::Toggle* m_toggle_Vibe = nullptr;
  engine::Toggle* m_toggle_push = nullptr;
  engine::Button* m_openButton = nullptr;
  engine::Button* m_closeButton = nullptr;
  engine::Button* m_reviewButton = nullptr;
  engine::Button* m_mirelodeButton = nullptr;
  engine::Button* m_gameExitButton = nullptr;

 protected:
  void Awake() override;

 private:
  /// The switches show the stored settings the first time the panel opens; afterwards only taps move them.
  void Read_Settings();
  bool m_isRead = false;
};
