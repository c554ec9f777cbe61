// Readers of a store product's row.
#include "shop/StoreProduct.h"

#include "core/data/ChartCell.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/services/UtilManager.h"

// Fills the chart first, because the readers below take their cells from it. Numbers and enums are
// cached here, while texts are read on each call and so follow the current language.
void StoreProduct::Set_Row(const nlohmann::json& row) {
  // Wrapped as a one-row chart because the ChartCell readers expect a chart, a row index and a
  // column. A row that is not an object becomes an empty one, so Get_Row has an element to return.
  m_chart = {{"rows", nlohmann::json::array({row.is_object() ? row : nlohmann::json::object()})}};
  m_nUUID = ChartCell::Int(&m_chart, 0, "UUID");
  m_nTab = ChartCell::Int(&m_chart, 0, "Tab");
  m_ePriceType = StoreController::Get_StringToPriceType(Get_Cell("Price_Type"));
  m_ePeriod = ItemCodeManager::Get_Store_StringToPeriod(Get_Cell("Period"));
}

std::string StoreProduct::Get_Cell(const std::string& column) const { return ChartCell::Text(&m_chart, 0, column); }

std::string StoreProduct::Get_Name() const { return Get_Cell("Name_" + LanguageManager::Get_Nation_Name()); }

std::string StoreProduct::Get_IncludeItem() const {
  return Get_Cell("IncludeItem_" + LanguageManager::Get_Nation_Name());
}

int StoreProduct::Get_PriceToInt() const { return ChartCell::Int(&m_chart, 0, "Price"); }

int StoreProduct::Get_Purchase_Count() const { return ChartCell::Int(&m_chart, 0, "Purchase_Count"); }

std::string StoreProduct::Get_PriceText() const {
  const std::string amount = UtilManager::CalcMoneyToString(Get_PriceToInt());
  return m_ePriceType == StoreController::ePriceType::E_WON ? "₩ " + amount : amount;
}

std::string StoreProduct::Get_IncludeLines(const std::string& text) {
  std::string lines = text;
  for (char& c : lines)
    if (c == '-') c = '\n';
  return lines;
}

std::vector<int> StoreProduct::Get_IdList(const std::string& text) {
  std::vector<int> ids;
  size_t start = 0;
  // For "12/7" the first part ends at 2 and gives 12; the second finds no '/', ends at 4 and gives
  // 7; start then becomes 5, past the size, and the loop stops.
  while (start <= text.size()) {
    size_t end = text.find('/', start);
    if (end == std::string::npos) end = text.size();
    int id = 0;
    if (ChartCell::ParseInt(std::string_view(text).substr(start, end - start), id)) ids.push_back(id);
    start = end + 1;
  }
  return ids;
}
