// One product of a store chart ("Store_Normal", "Store_Package", "Store_Subscribe"): its row and the
// readers of its cells, shared by the rows of every tab. Every reader is total: a missing or malformed
// cell gives "" or 0 (a price type of cash, no period).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "core/player/TimeManager.h"
#include "shop/StoreController.h"

class StoreProduct {
 public:
  void Set_Row(const nlohmann::json& row);
  /// The chart row as it was given.
  const nlohmann::json& Get_Row() const { return m_chart["rows"][0]; }

  /// The cell's text; "" when absent.
  std::string Get_Cell(const std::string& column) const;
  int Get_UUID() const { return m_nUUID; }
  int Get_Tab() const { return m_nTab; }
  StoreController::ePriceType Get_PriceType() const { return m_ePriceType; }
  TimeManager::ePeriod Get_Period() const { return m_ePeriod; }
  /// "Name_{0}" in the current language.
  std::string Get_Name() const;
  std::string Get_Price() const { return Get_Cell("Price"); }
  int Get_PriceToInt() const;
  /// "IncludeItem_{0}" in the current language.
  std::string Get_IncludeItem() const;
  std::string Get_Item() const { return Get_Cell("Item"); }
  std::string Get_SaveColumn() const { return Get_Cell("Save_Column"); }
  int Get_Purchase_Count() const;
  /// The product picture "Store_{0}".
  std::string Get_ItemSprite() const { return "Store_" + std::to_string(m_nUUID); }
  /// The price as shown: "₩ {0}" for cash, the amount alone otherwise, grouped by thousands.
  std::string Get_PriceText() const;

  /// A contents text split at '-', one part per line, no break after the last.
  static std::string Get_IncludeLines(const std::string& text);
  /// A '/'-separated list of ids; entries that are not numbers are skipped.
  static std::vector<int> Get_IdList(const std::string& text);

 private:
  nlohmann::json m_chart = {{"rows", nlohmann::json::array({nlohmann::json::object()})}};
  int m_nUUID = 0;
  int m_nTab = 0;
  StoreController::ePriceType m_ePriceType = StoreController::ePriceType::E_WON;
  TimeManager::ePeriod m_ePeriod = TimeManager::ePeriod::E_NONE;
};
