// One tile of the store's castle skin tab: the castle and its barriers with their names, the ownership
// bonus every skin gives, and a cash and a rainbow-jelly buy button, both locked once the castle is owned.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Behaviour.h"
#include "shop/StoreController.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class Store_TowerObject : public engine::Behaviour {
 public:
  /// Texts of the four ownership bonus lines: castle HP, castle defence, barrier HP, barrier defence.
  static constexpr int kBonusTexts[] = {420, 421, 422, 423};

  /// Finds the parts of the "StoreTowerRow" template on this tile's object; false when one is missing.
  bool Bind();
  /// Shows the castle of the chart row under its code, both prices and the bonus lines, then the locks.
  void Init(const nlohmann::json& row, int nCode, int nPriceCash, int nPriceRBJ);
  /// Both buy buttons on exactly while the castle is not owned; each lock shown while its button is off.
  void Refresh();
  void SetActive(bool isActive);
  void OnClick_Purchase_Cash();
  void OnClick_Purchase_RBJ();

  /// The castle's name in the current language.
  std::string Get_Name() const;
  /// "ㆍcastle-ㆍbarrier": the dialogs split it at "-" into two lines.
  std::string Get_IncludeItem() const;
  int Get_Castle_Code() const { return m_nIndex; }
  const nlohmann::json& Get_Row() const { return m_jd; }
  bool Get_IsPurchasable() const;

  /// Set by the tab: what a buy button runs, with its price kind.
  std::function<void(StoreController::ePriceType, Store_TowerObject&)> m_onPurchase;

  engine::Text* m_nameText = nullptr;
  engine::Image* m_castleImage = nullptr;
  engine::Image* m_barrier_LeftImage = nullptr;
  engine::Image* m_barrier_RightImage = nullptr;
  engine::Text* m_priceText_Cash = nullptr;
  engine::Text* m_priceText_RBJ = nullptr;
  engine::Text* m_expText = nullptr;
  engine::Button* m_purchaseButton_Cash = nullptr;
  engine::Button* m_purchaseButton_RBJ = nullptr;
  engine::Object* m_lockPanel_Cash = nullptr;
  engine::Object* m_lockPanel_RBJ = nullptr;

 private:
  void Purchase(StoreController::ePriceType type);

  nlohmann::json m_jd;
  int m_nIndex = 0;
};
