// What the store's product tabs share: the chart they list, one row per chart row made once from the
// row template, sub-tab buttons that show the rows of one sub-tab, and the row being bought.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/ChartManager.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shop/StoreRowObject.h"
#include "shop/StoreViews.h"

template <class Row>
class StorePage : public engine::Behaviour {
 public:
  /// Sub-tab buttons are the page's "SubTabs/Tab{i}" (none for a page without sub-tabs); rows go under
  /// "Content". False when the page has no content part.
  bool Bind(engine::Object* page, std::shared_ptr<const engine::ObjectTemplate> rowTemplate) {
    m_rowTemplate = std::move(rowTemplate);
    m_arrTabBtnImg.clear();
    for (int i = 0;; ++i) {
      engine::Object* tab = page->FindChild("SubTabs/Tab" + std::to_string(i));
      if (!tab || !tab->GetComponent<engine::Image>() || !tab->GetComponent<engine::Button>()) break;
      m_arrTabBtnImg.push_back(tab->GetComponent<engine::Image>());
      tab->GetComponent<engine::Button>()->onClick.AddListener([this, i] { OnClick_Tab(i); });
    }
    return store_views::Find(page, "Content", m_contentTr) && m_rowTemplate != nullptr;
  }

  /// Shows exactly the rows of the sub-tab.
  void Sort(int nTab) {
    for (Row* row : m_listRow) row->SetActive(row->Get_Tab() == nTab);
  }
  /// Tints the chosen sub-tab button grey and the others white, then shows its rows.
  virtual void OnClick_Tab(int nIndex) {
    for (size_t i = 0; i < m_arrTabBtnImg.size(); ++i)
      m_arrTabBtnImg[i]->color = static_cast<int>(i) == nIndex ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color::White();
    Sort(nIndex);
  }

  const std::vector<Row*>& Get_Rows() const { return m_listRow; }
  /// The first row of that product, nullptr when none.
  Row* Find_Row(int nUUID) const {
    for (Row* row : m_listRow)
      if (row->Get_UUID() == nUUID) return row;
    return nullptr;
  }

  nlohmann::json m_jd;  // the chart, read once
  std::vector<engine::Image*> m_arrTabBtnImg;
  engine::Object* m_contentTr = nullptr;
  Row* m_selectObj = nullptr;

 protected:
  /// Reads the chart the first time.
  void Load_Chart(const std::string& name) {
    if (!m_jd.is_null()) return;
    const nlohmann::json* chart = ChartManager::Instance().GetChart(name);
    m_jd = chart ? *chart : nlohmann::json::object();
  }
  /// Only the first time: one row per chart row, in chart order.
  void Create_Item() {
    if (!m_listRow.empty() || !m_rowTemplate || !m_contentTr) return;
    const auto rows = m_jd.find("rows");
    if (rows == m_jd.end() || !rows->is_array()) return;
    for (const nlohmann::json& cells : *rows) {
      engine::Object* object = m_rowTemplate->Instantiate(m_contentTr);
      if (!object) return;
      Row* row = object->AddComponent<Row>();
      if (!row->Bind()) {
        engine::Object::Destroy(object);
        return;
      }
      row->m_onPurchase = [this](StoreRowObject& chosen) { Open_Check_Terms(static_cast<Row&>(chosen)); };
      row->Init(cells);
      m_listRow.push_back(row);
    }
  }
  /// The row's buy button: remembers the row and opens its confirmation.
  virtual void Open_Check_Terms(Row& row) = 0;

  std::shared_ptr<const engine::ObjectTemplate> m_rowTemplate;
  std::vector<Row*> m_listRow;
};
