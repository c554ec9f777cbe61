// One commander tile of the account window's commander tab: an owned commander shows its level and
// opens its detail; one not owned shows a grey portrait and its price and can be bought. The tile's
// mark asks for attention to a level without a characteristic or an unlocked, empty start-card slot.
#pragma once

#include <string>

#include "engine/Behaviour.h"

class Account_Commander;
namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class Account_CommanderObject : public engine::Behaviour {
 public:
  static constexpr int kPurchaseConfirmText = 28;
  static constexpr int kNotEnoughRainbowJellyText = 157;
  static constexpr const char* kPurchaseCategory = "Purchase Commander";

  void Init(int nCommanderCode);
  /// Initialises again with its own code.
  void Refresh();
  /// The tile's mark, then the tab's (a commander not owned never shows one and runs no tab check).
  void Check_Alarm();
  bool Get_IsEnableAlarm() const;
  void OnClick_Select();
  /// Asks for confirmation; declining leaves the back key closing the account window.
  void OnClick_Purchase();
  /// Pays the price in rainbow jelly, adds the commander, saves and starts its presentation.
  void Purchase();
  int Get_CommanderCode() const { return m_nCommanderCode; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  Account_Commander* m_account_Commander = nullptr;
  int m_nCommanderCode = 0;
  engine::Image* m_portraitImage = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Text* m_levelText = nullptr;
  engine::Object* m_purchaseBtnObj = nullptr;
  engine::Button* m_purchaseButton = nullptr;
  engine::Text* m_priceText = nullptr;
  engine::Object* m_alarmObject = nullptr;
  engine::Button* m_selectButton = nullptr;

 protected:
  void Awake() override;

 private:
  int Get_Price() const;
  /// A level from 1 to the commander's without a chosen characteristic, or an empty extra start-card
  /// slot the level has unlocked.
  static bool Needs_Attention(int nCommanderCode);
  void Send_PurchaseAnalytics(int price) const;
};
