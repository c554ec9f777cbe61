// The store's two confirmation panels, shown before a purchase: one for gold or rainbow jelly, which
// spends the price, and one for cash, whose purchase the store pays through the payment provider. Both
// show the product (or a castle), its name, price and contents, and take the back key while open.
#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "shop/StoreController.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

/// What the panels share: the parts of the "StoreTerms" template and how a product is shown.
class Store_Terms : public engine::Behaviour {
 public:
  /// A product picture, or a castle's centre and barriers.
  enum class eType { E_NORMAL = 0, E_TOWER = 1 };

  /// Finds the template's parts under the panel; false when one is missing.
  bool Bind(engine::Object* panel);
  /// Cancel: hides the panel and gives the back key to the store window.
  void OnClick_Cancel();
  bool Get_IsOpen() const;

  engine::Text* m_nameText = nullptr;
  engine::Image* m_priceImage = nullptr;
  engine::Text* m_priceText = nullptr;
  engine::Image* m_itemImage = nullptr;
  engine::Image* m_castleImage = nullptr;
  engine::Image* m_barrier_LeftImage = nullptr;
  engine::Image* m_barrier_RightImage = nullptr;
  engine::Text* m_includeItemText = nullptr;
  engine::Object* m_viewTermsButton = nullptr;
  std::function<void(bool)> m_successMethod;

 protected:
  /// Fills the common parts, shows the panel and takes the back key.
  void Show(eType eType, const std::string& sName, const std::string& itemSprite, const std::string& sIncludeItem,
            std::function<void(bool)> successMethod, int nCastleCode);
  /// Hides the panel and gives the back key to the store window.
  void Hide();

 private:
  engine::Object* m_panel = nullptr;
};

class Store_Terms_Other : public Store_Terms {
 public:
  void Open(StoreController::ePriceType ePriceType, eType eType, const std::string& sName, int nPrice,
            const std::string& itemSprite, const std::string& sIncludeItem, std::function<void(bool)> successMethod,
            int nCastleCode = 0);
  /// Spends the price; with too little, a toast and the panel stays. Otherwise an in-game purchase.
  void OnClick_Purchase();

  StoreController::ePriceType m_ePriceType = StoreController::ePriceType::E_GOLD;
  int m_nPrice = 0;
};

class Store_Terms_WON : public Store_Terms {
 public:
  /// The purchase terms page, a setting of the game.
  static constexpr const char* kTermsPage = "https://hillguard.example/terms";

  void Open(eType eType, const std::string& sName, const std::string& sPrice, const std::string& itemSprite,
            const std::string& sIncludeItem, std::function<void(bool)> successMethod, int nCastleCode = 0);
  /// Closes the panel and runs the completion as a cash purchase.
  void OnClick_Purchase();
  void OnClick_View_Terms();
};
