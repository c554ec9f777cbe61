// The price dialog of a card upgrade: the grade's upgrade gold times the level to reach.
#pragma once

#include <string>

#include "engine/Behaviour.h"

class LobbyCardDetail_Left;
namespace engine {
class Button;
class Text;
}  // namespace engine

class LobbyCardUpgrade : public engine::Behaviour {
 public:
  static constexpr int kNotEnoughGoldText = 156;

  /// The gold for leaving a level: "Consume_Gold" of the grade's "Card_Reinforce" row × (level + 1).
  static int Get_Price(int nLevel, int nGrade);
  void Init(int nAntCode, int nLevel, int nGrade);
  void OnClick_Close();
  void OnClick_Upgrade_Gold();
  bool Get_IsOpen() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  LobbyCardDetail_Left* m_cardDetail_Left = nullptr;
  int m_nAntCode = -1;
  int m_nPrice_Gold = 0;
  engine::Text* m_priceGold_Text = nullptr;
  engine::Button* m_goldButton = nullptr;
  engine::Button* m_closeButton = nullptr;

 protected:
  void Awake() override;
};
