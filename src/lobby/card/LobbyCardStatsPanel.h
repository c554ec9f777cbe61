// One stat line of the card detail: the chart's base value and, when the player's card levels,
// equipment and rune page add to it, that bonus in green.
#pragma once

#include <optional>
#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Text;
}  // namespace engine

class LobbyCardStatsPanel : public engine::Behaviour {
 public:
  void Init(int nCode, const std::string& sAb, float fBaseAb);
  void Fixed_AbilityText(const std::string& sText);

  /// What the battle bonus tables add to the base value of the stat named by the key; nothing for a
  /// key the table does not know.
  static std::optional<float> Get_Bonus(int nCode, const std::string& sAb, float fBaseAb);
  /// At most three decimals, no trailing zeros.
  static std::string Decimal(float value);

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Text* m_abText = nullptr;
  /// Written after the values ("%", "s" or nothing).
  std::string m_sSign;

 private:
  void Prepare_Text();
  bool m_isOutlineOff = false;
};
