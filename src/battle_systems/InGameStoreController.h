// The eight-slot battle store: ant cards and scrolls for red jelly and jelly pieces. Four slots are
// open from the start and four more open for jelly pieces; every refresh rolls all offers, paid or by a
// free refresh (one comes with every wave end); a grade upgrade in five steps shifts the grade odds of
// later rolls. Relics and synergies cut prices, grant refreshes, cheap offers and credit; purchases and
// refreshes report missions and relic triggers. Nothing of it is saved.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Service.h"

class CanvasGroupController;
class InGameStorePanel;
namespace engine {
class Image;
class Text;
}  // namespace engine

class InGameStoreController : public engine::Behaviour, public engine::SceneSingleton<InGameStoreController> {
 public:
  enum class eItemType { E_UNIT = 0, E_SCROLL = 1 };
  using SlotMaker = std::function<InGameStorePanel*(engine::Object* container)>;

  static constexpr int m_nMaxItemNum = 8;
  static constexpr int m_nInit_ItemUpdatePrice = 10;
  static constexpr int m_nAdd_ItemUpdatePrice = 10;
  static constexpr int m_nAdd_OpenNextSlotPrice = 50;
  static constexpr int m_nGradeUpgradeMaxLevel = 5;
  static constexpr int kStartItemNum = 4;

  // ---------------- The battle flow ----------------
  /// Odds, prices and the eight slots; no offer is rolled yet.
  virtual void Init();
  virtual void Clear_Wave();
  /// Rolls the offers of all eight slots.
  virtual void StoreItemUpdate();
  /// A wave starts: the purchases since the last wave end are counted afresh.
  virtual void Start_Wave();

  // ---------------- Buttons ----------------
  void OnClick_Open_Store();
  void OnClick_Close_Store();
  void OnClick_ItemUpdate();
  void OnClick_OpenNextSlot();
  void OnClick_GradeUpgrade();
  void OnClick_GradeUpgradeInformation();
  void OnClick_Close_Detail();
  void OpenDetail(eItemType type, int code, int grade, int star);

  // ---------------- Effects of relics and synergies ----------------
  /// With isFixed_Count_1, a held free refresh is not added to.
  void Add_FreeItemUpdateCount(int num, bool isFixed_Count_1);
  void DiscountRedJelly_AllProduct(float percent, int exceptIndex);
  /// Cuts one open offer for sale other than the excepted slot; false when there is none.
  bool DiscountRedJelly_RandomProduct(float percent, int exceptIndex);
  /// Grants one of the cheapest open offers for nothing.
  void Get_Free_RandomProduct_Of_Cheap_DontSoldOut();
  void Add_Credit(int credit);
  void Add_PurchaseItem_AfterCurrWave_BeforeNextWave(int num) { m_nPurchaseItem_AfterCurrWave_BeforeNextWave += num; }

  static int Get_Price_RJ(eItemType type, int code, int star);
  static int Get_Price_JP(eItemType type, int code, int level);
  /// A roll from 1 to 100 over the percentages: the first index whose share holds it, 0 when none does.
  static int Roll(const std::vector<float>& percents);

  // ---------------- Labels ----------------
  void Set_ItemUpdatePriceText();
  void Set_OpenNextSlotPriceText();
  void Set_GradeUpgradePriceText();
  void Set_GradeUpgradeLevelText();
  void Set_GradeUpgradeInfoText();

  // ---------------- Read by the slots, tests and other parts ----------------
  const std::vector<InGameStorePanel*>& Get_Panels() const { return m_listIngameStorePanel; }
  int Get_CurrItemNum() const { return m_nCurrItemNum; }
  int Get_FreeItemUpdateCount() const { return m_nFreeItemUpdateCount; }
  int Get_ItemUpdatePrice() const { return m_nCurr_ItemUpdatePrice; }
  int Get_OpenNextSlotPrice() const { return m_nCurr_OpenNextSlotPrice; }
  int Get_GradeUpgradeLevel() const { return m_nGradeUpgradeLevel; }
  int Get_Credit() const { return m_nCredit; }
  int Get_PurchaseCount() const { return m_nPurchaseItem_AfterCurrWave_BeforeNextWave; }
  const std::vector<float>& Get_GradeProb() const { return m_fArrGradeProb; }

  // Scene layout, set by whoever builds the battle screen (InGameStoreScreen).
  CanvasGroupController* m_storePanelCGC = nullptr;
  SlotMaker m_slotMaker;
  engine::Object* m_inGameStorePanelContentTr = nullptr;
  engine::Object* m_freeItemUpdateAlarmObj = nullptr;
  engine::Text* m_itemUpdatePriceText = nullptr;
  engine::Text* m_openNextSlotPriceText = nullptr;
  engine::Object* m_OpenNextSlotBtnObj = nullptr;
  engine::Object* m_detailPanel = nullptr;
  engine::Object* m_unit_DetailPanel = nullptr;
  engine::Object* m_scroll_DetailPanel = nullptr;
  std::array<engine::Text*, 10> m_arr_UnitDtailText{};
  std::array<engine::Image*, 6> m_arrUnitDetailImage{};
  engine::Image* m_classImage = nullptr;
  std::array<engine::Object*, 4> m_arrUnitDetailStarObj{};
  engine::Object* m_skeletonUIPos = nullptr;
  std::array<engine::Text*, 3> m_arr_ScrollDetailText{};
  engine::Text* m_gradeUpgradePriceText = nullptr;
  engine::Text* m_gradeUpgradeLevelText = nullptr;
  engine::Object* m_gradeUpgradeInfoPanel = nullptr;
  engine::Text* m_gradeUpgradeInfoText = nullptr;

 private:
  struct stOffer {
    eItemType type = eItemType::E_UNIT;
    int code = -1, grade = 0, star = 0;
  };
  void Init_Probability();
  stOffer Roll_Offer(int index);
  bool Roll_ScrollOffer(stOffer& offer) const;
  bool Roll_UnitOffer(stOffer& offer) const;
  bool Copy_HeldCard(stOffer& offer) const;
  void Open_UnitDetail(int code, int grade, int star);
  void Open_ScrollDetail(int code, int grade);
  void Set_CameraAndUnitInfo(bool on);

  std::vector<InGameStorePanel*> m_listIngameStorePanel;
  int m_nCurrItemNum = kStartItemNum;
  std::vector<float> m_fArrItemProb;
  std::map<int, std::vector<float>> m_dicGradeProb;
  std::vector<float> m_fArrGradeProb;
  std::vector<float> m_fArrLevelProb;
  int m_nFreeItemUpdateCount = 0;
  int m_nCurr_ItemUpdatePrice = m_nInit_ItemUpdatePrice;
  int m_nCurr_OpenNextSlotPrice = m_nAdd_OpenNextSlotPrice;
  int m_nCredit = 0;
  engine::ObjectRef m_skeletonGraphic;
  int m_nGradeUpgradeLevel = 0;
  std::vector<int> m_listGradeUpgradeCost;
  int m_nPurchaseItem_AfterCurrWave_BeforeNextWave = 0;
  int m_nOnly_Relic_305 = 0;
};
