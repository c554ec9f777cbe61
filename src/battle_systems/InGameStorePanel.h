// One slot of the battle store: its offer (an ant card of a code, grade and star, or a scroll), the
// prices in red jelly and jelly pieces after discounts, the lock of a slot not yet opened and the
// sold-out mark, and the purchase that pays for the offer and grants it.
#pragma once

#include <array>

#include "battle_systems/InGameStoreController.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class InGameStorePanel : public engine::Behaviour {
 public:
  using eItemType = InGameStoreController::eItemType;

  /// Takes a new offer: its view, its prices after the standing discount, its lock, for sale.
  void Init(eItemType type, int index, int code, int grade, int star, bool isLock, int credit);
  void Unlock();
  void Set_SoldOut(bool sold);
  /// Adds a discount in percent and re-prices the offer; half the list price at the least.
  void DiscountPrice_RJ(float percent);
  /// Grants the offer without payment; the slot stays for sale.
  void Free_Purchase_DontSoldOut();
  void OnClick_Purchase();
  void OnClick_OpenDetail();
  void Set_Credit(int credit) { m_nCredit = credit; }

  eItemType Get_ItemType() const { return m_eItemType; }
  int Get_Index() const { return m_nIndex; }
  int Get_Code() const { return m_nCode; }
  int Get_Grade() const { return m_nGrade; }
  int Get_Star() const { return m_nStar; }
  int Get_OriginPrice_RJ() const { return m_nOrigin_Price_RJ; }
  int Get_Price_RJ() const { return m_nPrice_RJ; }
  int Get_Price_JP() const { return m_nPrice_JP; }
  bool Get_IsSoldOut() const { return m_isSoldOut; }
  bool Get_IsLock() const { return m_isLock; }

  // Screen elements, set with the scene.
  engine::Object* m_skeletonUIObj = nullptr;
  engine::Image* m_scrollImage = nullptr;
  engine::Image* m_gradePanelImage = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Text* m_levelOrGradeText = nullptr;
  engine::Image* m_classImage = nullptr;
  std::array<engine::Object*, 4> m_arrStarObj{};
  engine::Text* m_price_RJText = nullptr;
  engine::Text* m_price_JPText = nullptr;
  engine::Button* m_purchaseBtn = nullptr;
  engine::Button* m_detailBtn = nullptr;  // like the buy button, out of reach under the lock cover
  engine::Object* m_lockPanel = nullptr;
  engine::Object* m_soldOutPanel = nullptr;

 private:
  void Set_Tutorial_Offer(eItemType& type, int& code, int& grade, int& star);
  void Show_Scroll();
  void Show_Unit();
  void Set_Price_RJText();
  void Grant();
  void Send_PurchaseEvents() const;
  float Standing_Discount() const;

  eItemType m_eItemType = eItemType::E_UNIT;
  engine::ObjectRef m_skeletonGraphic;
  int m_nIndex = 0;
  int m_nCode = 0;
  int m_nGrade = 0;
  int m_nStar = 0;
  int m_nOrigin_Price_RJ = 0;
  int m_nPrice_RJ = 0;
  int m_nPrice_JP = 0;
  float m_fAddDiscount = 0;  // percent
  bool m_isSoldOut = false;
  bool m_isLock = true;
  int m_nCredit = 0;
};
