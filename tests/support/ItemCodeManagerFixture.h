// Shared fixture of the game-data lookup tests: small charts set straight into the chart cache and
// texts set straight into the English text table.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/data/ChartManager.h"
#include "core/data/LanguageManager.h"
#include "engine/Log.h"
#include "support/EngineTest.h"

namespace hgtest {

using ChartRow = std::map<std::string, std::string>;

/// A chart in the cached form: {"rows": [{Column: {"S": text}}]}.
inline nlohmann::json MakeChart(std::initializer_list<ChartRow> rows) {
  nlohmann::json chart = {{"rows", nlohmann::json::array()}};
  for (const ChartRow& row : rows) {
    nlohmann::json r = nlohmann::json::object();
    for (const auto& [column, text] : row) r[column] = {{"S", text}};
    chart["rows"].push_back(std::move(r));
  }
  return chart;
}

class ItemCodeManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Log::ClearCaptured();
    LanguageManager::m_nNationCode = 1;  // "Eng" columns
  }
  static void SetChart(const std::string& name, std::initializer_list<ChartRow> rows) {
    ChartManager::Instance().SetChart(name, MakeChart(rows));
  }
  static void SetText(int code, const std::string& text) { LanguageManager::m_dicLanguage["Eng"][code] = text; }
};

}  // namespace hgtest
