// The price dialog of a card not owned: pay its gold price or its rainbow jelly price.
#pragma once

#include <string>

#include "engine/Behaviour.h"

class LobbyCardDetail_Left;
namespace engine {
class Button;
class Text;
}  // namespace engine

class LobbyCardPurchase : public engine::Behaviour {
 public:
  static constexpr int kNotEnoughGoldText = 156;
  static constexpr int kNotEnoughRainbowJellyText = 157;

  /// Reads both prices from the ant chart, writes them and shows the dialog.
  void Init(int nAntCode);
  void OnClick_Close();
  void OnClick_Purchase_Gold();
  void OnClick_Purchase_RBJ();
  bool Get_IsOpen() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  LobbyCardDetail_Left* m_cardDetail_Left = nullptr;
  int m_nAntCode = -1;
  int m_nPrice_Gold = 0;
  int m_nPrice_RBJ = 0;
  engine::Text* m_priceGold_Text = nullptr;
  engine::Text* m_priceRBJ_Text = nullptr;
  engine::Button* m_goldButton = nullptr;
  engine::Button* m_rbjButton = nullptr;
  engine::Button* m_closeButton = nullptr;

 protected:
  void Awake() override;

 private:
  /// Closes the dialog, makes the card owned and reports the currency spent.
  void Paid(const std::string& currency, int price, int balance);
};
