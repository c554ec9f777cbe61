// One option of a commander's characteristic level row: its icon, lit when chosen and dark otherwise,
// blinking while its level waits for a choice; a tap explains it and, on a reached level, chooses it.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector.h"

class Account_CommanderCharacteristic;
namespace engine {
class Button;
class Image;
}  // namespace engine

class Account_CommanderCharacteristicBtn : public engine::Behaviour {
 public:
  /// Alpha change per frame of the blink and its lower bound.
  static constexpr float kBlinkStep = 0.01f;
  static constexpr float kBlinkMin = 0.3f;
  static constexpr engine::Color kDark{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1};

  void Init(Account_CommanderCharacteristic* parent, int nCommanderCode, int nLevel, int nIndex);
  void OnClick_Select();
  /// One frame of the blink.
  void Blick_Image();
  /// Keeps the icon's current alpha.
  void Set_IconImageColor(engine::Color color);
  float Get_Alpha() const { return fAlpha; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  Account_CommanderCharacteristic* m_parent = nullptr;
  int m_nCommanderCode = 0;
  int m_nLevel = 0;
  int m_nIndex = 0;
  engine::Image* m_iconImage = nullptr;
  engine::Button* m_button = nullptr;
  float fAlpha = 1;
  bool isAlphaDown = true;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Set_Color();
};
