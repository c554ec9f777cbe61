// What every store row shares: its product, the parts of the "StoreRow" template, the name, picture and
// price, and the buy button that hands the row to its tab.
#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "shop/StoreProduct.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class StoreRowObject : public engine::Behaviour {
 public:
  /// Finds the template's parts on this row's object; false when one is missing.
  bool Bind();
  /// Reads the product and shows its name, picture and price.
  virtual void Init(const nlohmann::json& row);
  /// The buy button: the tab's confirmation of this row.
  void OnClick_Purchase();
  void SetActive(bool isActive);

  const StoreProduct& Get_Product() const { return m_product; }
  const nlohmann::json& Get_Row() const { return m_product.Get_Row(); }
  int Get_UUID() const { return m_product.Get_UUID(); }
  int Get_Tab() const { return m_product.Get_Tab(); }
  TimeManager::ePeriod Get_Period() const { return m_product.Get_Period(); }
  std::string Get_Name() const { return m_product.Get_Name(); }
  std::string Get_Price() const { return m_product.Get_Price(); }
  int Get_PriceToInt() const { return m_product.Get_PriceToInt(); }
  std::string Get_ItemSprite() const { return m_product.Get_ItemSprite(); }
  std::string Get_IncludeItem() const { return m_product.Get_IncludeItem(); }
  /// Whether the row's own buy button takes a click now.
  virtual bool Is_Purchasable() const;

  /// Set by the tab: what the buy button runs.
  std::function<void(StoreRowObject&)> m_onPurchase;

  engine::Text* m_nameText = nullptr;
  engine::Text* m_remainNumText = nullptr;
  engine::Image* m_itemImage = nullptr;
  engine::Image* m_priceImage_Other = nullptr;
  engine::Text* m_priceText_Other = nullptr;
  engine::Text* m_priceText_WON = nullptr;
  engine::Button* m_purchaseButton = nullptr;
  engine::Object* m_lockPanel = nullptr;
  engine::Text* m_lockPanelText = nullptr;
  engine::Text* m_includeItemText = nullptr;
  engine::Object* m_pre_PurchasePanel = nullptr;
  engine::Text* m_pre_PurchaseText = nullptr;

 protected:
  /// The button and the lock: the lock shows exactly while the button is off.
  void Set_Purchasable(bool isEnabled);
  /// The contents text, one line per '-'-part.
  void Show_IncludeItem();

  StoreProduct m_product;
};

/// A row of the normal tab: with a period it counts its purchases against the limit.
class Store_NormalObject : public StoreRowObject {
 public:
  void Init(const nlohmann::json& row) override;
  /// The count text and the lock from the purchase record.
  virtual void Refresh_Period();

 protected:
  /// This row's purchase record, nullptr for a row without one.
  virtual Store_Item* Find_Record() const;
  /// The count text of a row with a period.
  virtual std::string Get_CountText(int count) const;
};

/// A package row: its contents, a once-only mark, and the packages that must be bought first.
class Store_PackageObject : public Store_NormalObject {
 public:
  /// Texts of the once-only mark and of the pre-purchase notice's closing line.
  static constexpr int kOnceText = 412;
  static constexpr int kPrePurchaseText = 411;

  void Init(const nlohmann::json& row) override;
  void Refresh_Period() override;
  /// Also needs every required package fully bought.
  bool Is_Purchasable() const override;
  /// Whether every package of "Pre_Purchase" has been bought up to its limit.
  bool Is_PrePurchase_Met() const;

 protected:
  Store_Item* Find_Record() const override;
  std::string Get_CountText(int count) const override;

 private:
  void Refresh_PrePurchase();
};

/// A pass row: locked while its own pass or a pass its "Link" names is held.
class Store_SubscribeObject : public StoreRowObject {
 public:
  static constexpr int kInUseText = 413;
  static constexpr int kLinkInUseText = 414;

  void Init(const nlohmann::json& row) override;
  void Refresh();

 private:
  /// Locks for a held linked pass or the held pass itself; false when neither holds.
  bool Refresh_Lock();
};
