// One gacha offer of a family's strip: a row of the family's offer chart saying what a press buys (a
// number of draws), how it is paid (a rewarded ad, gold or rainbow jelly), and how often it may be used
// a day with what rest between uses. A press pays, draws through the engine into the reward popup,
// takes one use off the day's allowance, feeds the ad quests when an ad paid, and saves. The four
// families' offer classes differ only in their family.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/ItemCodeManager.h"
#include "engine/Behaviour.h"
#include "shop/GachaFamily.h"

class Gacha;
class GachaStrip;
namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class GachaOfferObject : public engine::Behaviour {
 public:
  // Text codes.
  static constexpr int kStorageFullText = 55;
  static constexpr int kGradeNameText = 100;  // 100 to 103, the four item grades
  static constexpr int kNoGoldText = 156;
  static constexpr int kNoRainbowJellyText = 157;
  /// The quests and the achievement an ad-paid draw advances.
  static constexpr int kAdQuests[] = {0, 100, 200};
  static constexpr int kAdAchievement = 0;

  /// Finds the offer's parts under its layout; false (logged) when one is missing.
  bool Bind(engine::Object* root);
  /// Fills the offer from row nIndex of the family's chart, which is also its daily record's index.
  void Init(const nlohmann::json* chart, int nIndex);
  /// Redraws the day's use, the block panel, the button and the rest countdown from the daily record.
  void Check_PossbileGacha();
  /// The press: storage check, payment, then the draw (an ad's draw waits for its reward).
  void OnClick_Gacha();
  /// The draw, the day's use, the ad quests and the save; the popup opens when the save completes.
  void Gacha();
  void Success_DataSave();
  /// Gear: room in the family's storage for every draw of a press; cards always.
  bool Check_Storage() const;

  const GachaFamily& Family() const { return GachaFamily::Of(m_eGachaType); }
  /// The countdown text: "{0} : {1}", whole minutes and seconds of at least two digits each.
  static std::string Format_RemainTime(float seconds);

  Player::eGachaType m_eGachaType;
  int m_nIndex = -1;
  int m_nMaxOnedayLimit = 0;
  int m_nPrice = 0;
  int m_nGachaNum = 0;
  ItemCodeManager::eGacha_MoneyType m_eMoneyType = ItemCodeManager::eGacha_MoneyType::E_GOLD;
  std::vector<float> m_fArrGradeProb;
  bool m_isTickTime = false;
  bool m_isGacha = false;
  /// The strip that made the offer: its storage text and the window its popup returns to.
  GachaStrip* m_strip = nullptr;

  engine::Text* m_nameText = nullptr;
  engine::Image* m_itemImage = nullptr;
  engine::Text* m_remainNumText = nullptr;
  engine::Text* m_probabilityText = nullptr;
  engine::Object* m_pricePanelObj = nullptr;
  engine::Object* m_adsPanelObj = nullptr;
  engine::Image* m_moneyImage = nullptr;
  engine::Text* m_priceText = nullptr;
  engine::Button* m_gachaBtn = nullptr;
  engine::Object* m_blockPanel = nullptr;
  engine::Text* m_remainTimeText = nullptr;

 protected:
  explicit GachaOfferObject(Player::eGachaType type) : m_eGachaType(type) {}
  /// Updates the countdown while the offer rests.
  void Update() override;

 private:
  /// The offer's daily record; nullptr when the player has none for its row.
  ::Gacha* Record() const;
  /// Spends the price; false (toasted) when too little is held.
  bool Pay();
  void Show_Usable(bool usable);
  void Show_Countdown(bool shown, float seconds);
  void Send_CurrencyUse() const;
  /// Expires with the offer, so that an ad reward or a save completing later finds nothing to run.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

class CardGachaObject final : public GachaOfferObject {
 public:
  CardGachaObject() : GachaOfferObject(Player::eGachaType::E_CARD) {}
};

class EquipmentGachaObject final : public GachaOfferObject {
 public:
  EquipmentGachaObject() : GachaOfferObject(Player::eGachaType::E_EQUIPMENT) {}
};

class RelicGachaObject final : public GachaOfferObject {
 public:
  RelicGachaObject() : GachaOfferObject(Player::eGachaType::E_RELIC) {}
};

class RuneGachaObject final : public GachaOfferObject {
 public:
  RuneGachaObject() : GachaOfferObject(Player::eGachaType::E_RUNE) {}
};
