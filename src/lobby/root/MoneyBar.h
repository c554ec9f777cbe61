// The money texts of the lobby: gold, rainbow jelly and stamina with its refill countdown. The lobby root
// and the shared top bar each show one, so both draw it through this one piece.
#pragma once

#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Object;
class Text;
}  // namespace engine

class MoneyBar {
 public:
  enum eSlot { E_GOLD = 0, E_RAINBOW_JELLY = 1, E_STAMINA = 2 };

  /// "{0} : {1}": whole minutes and seconds of the time left, each at least two digits.
  static std::string Get_CountdownText(float remainSeconds);

  void Set_GoldText();
  void Set_RainbowJellyText();
  /// "{0} / {1}": stamina and its cap.
  void Set_StaminaText();
  void Set_AllTexts();
  /// Every frame: the countdown while stamina refills; the panel is shown or hidden only on a change.
  void Tick_StaminaCountdown();

  /// Reads the bar's scene references ("m_arrMoneyText", "m_staminaFillPanel",
  /// "m_staminaFillRemainTimeText"); false for another name.
  bool SetProperty(const std::string& name, const nlohmann::json& value, bool& ok);

  std::array<engine::Text*, 3> m_arrMoneyText{};
  engine::Object* m_staminaFillPanel = nullptr;
  engine::Text* m_staminaFillRemainTimeText = nullptr;

 private:
  void Set(eSlot slot, const std::string& text);
};
