// Chart cache: file ids from the chart list, charts parsed from the local store.
#include "core/data/ChartManager.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"

namespace {

/// The text of row[column][kind] when it is a text (or, for ids, a whole number written in decimal).
const nlohmann::json* Member(const nlohmann::json& row, const char* column, const char* kind) {
  if (!row.is_object()) return nullptr;
  auto cell = row.find(column);
  if (cell == row.end() || !cell->is_object()) return nullptr;
  auto value = cell->find(kind);
  // The value is returned whatever its JSON type; callers test the type before reading it.
  return value == cell->end() ? nullptr : &*value;
}

/// Parses a chart text; nullopt with the reason when it is not JSON or not an object.
std::optional<nlohmann::json> ParseChart(const std::string& text, std::string& reason) {
  engine::ParsedJson parsed = engine::ParseJson(text);
  if (!parsed) {
    reason = parsed.error;
    return std::nullopt;
  }
  nlohmann::json& chart = parsed.value;
  // Valid JSON such as a bare list or number is refused as well, so that cached charts parsed here
  // are objects.
  if (!chart.is_object()) {
    reason = "not a JSON object";
    return std::nullopt;
  }
  return chart;
}

}  // namespace

const nlohmann::json* ChartManager::GetChart(const std::string& name) const {
  auto it = m_dicChart.find(name);
  // The pointer refers to the cached entry itself. Adding other charts leaves it valid, but
  // SetChartJsonData clears the map and ends it. SetChart on the same name replaces the contents
  // behind it, so pointers to rows inside the old chart must not be kept.
  return it == m_dicChart.end() ? nullptr : &it->second;
}

void ChartManager::SetChart(const std::string& name, nlohmann::json chart) { m_dicChart[name] = std::move(chart); }

std::string ChartManager::GetUUID(const std::string& name) const {
  auto it = m_dicUUID.find(name);
  return it == m_dicUUID.end() ? std::string() : it->second;
}

void ChartManager::EnsureDefaultChart(const std::string& name) {
  // A chart already cached wins over the shipped default.
  if (GetChart(name)) return;
  auto text = platform::Resources::ReadText("charts/" + name);
  if (!text) return;
  nlohmann::json chart = engine::ParseJson(*text).value;
  if (chart.is_object()) SetChart(name, std::move(chart));
}

void ChartManager::SetChartUUID(const std::string& answerText) {
  engine::ParsedJson answer = engine::ParseJson(answerText);
  if (!answer) {
    // The old list is dropped on a refused answer, so GetUUID then gives "" for each name until a
    // new list is read.
    m_dicUUID.clear();
    engine::Log::Error("chart list: the answer is refused: {0}", answer.error);
    return;
  }
  SetChartUUID(answer.value);
}

void ChartManager::SetChartUUID(const nlohmann::json& answer) {
  if (answer.is_string()) {  // the answer handed over as its JSON text
    // The string picks the text overload, which parses it and comes back here with the parsed
    // value.
    SetChartUUID(answer.get<std::string>());
    return;
  }
  // Cleared before the rows are checked, so an answer without rows also leaves the map empty.
  m_dicUUID.clear();
  const nlohmann::json* rows = answer.is_object() && answer.contains("rows") ? &answer["rows"] : nullptr;
  if (!rows || !rows->is_array()) {
    engine::Log::Error("chart list: the answer has no rows");
    return;
  }
  for (size_t i = 0; i < rows->size(); ++i) {
    const nlohmann::json& row = (*rows)[i];
    const nlohmann::json* old = Member(row, "old", "S");
    // A row must carry a readable "old" text to be listed; a missing one is not taken to mean that
    // the row is current.
    if (!old || !old->is_string()) {
      engine::Log::Debug("chart list: row {0} has no readable 'old' text; skipped", i);
      continue;
    }
    if (old->get<std::string>() == "y") continue;
    const nlohmann::json* name = Member(row, "chartName", "S");
    const nlohmann::json* id = Member(row, "selectedChartFileId", "N");
    if (!name || !name->is_string() || !id) continue;
    std::string idText;
    // The id may come as text or as a whole number: "123" and 123 both become the text 123. Other
    // kinds, such as 1.5, skip the row.
    if (id->is_string()) idText = id->get<std::string>();
    else if (id->is_number_integer()) idText = id->dump();
    else continue;
    m_dicUUID.emplace(name->get<std::string>(), idText);  // the first entry of a name stays
  }
}

// Goes by the names in the id map, so SetChartUUID has to run first; with an empty map the cache
// ends up empty. The clear also drops charts put in by SetChart or EnsureDefaultChart, and those
// not listed do not come back.
void ChartManager::SetChartJsonData() {
  m_dicChart.clear();
  for (const auto& [name, id] : m_dicUUID) {
    if (m_dicChart.count(name)) continue;
    if (!platform::Prefs::HasKey(name)) {
      engine::Log::Error("chart {0}: listed but not in the local store; not cached", name);
      // One missing or broken chart is skipped and the rest still load.
      continue;
    }
    std::string reason;
    std::optional<nlohmann::json> chart = ParseChart(platform::Prefs::GetString(name), reason);
    if (!chart) {
      engine::Log::Error("chart {0}: the stored text is {1}; not cached", name, reason);
      continue;
    }
    m_dicChart.emplace(name, std::move(*chart));
  }
}

// Each step that can fail returns before SetChart, so the cached chart is replaced only by one
// that was fetched and parsed. The local store is not written here: a later SetChartJsonData
// brings back the stored text.
bool ChartManager::UpdateChartForServer(const std::string& name) {
  std::string id = GetUUID(name);
  if (id.empty()) {
    engine::Log::Error("chart {0}: not in the chart list; cannot refresh", name);
    return false;
  }
  // An empty std::function throws when called, so a fetcher that was not set is caught here.
  if (!m_fetcher) {
    engine::Log::Error("chart {0}: no backend to refresh from", name);
    return false;
  }
  std::optional<std::string> text = m_fetcher(id);
  if (!text) {
    engine::Log::Warning("chart {0}: refresh of file {1} failed; keeping the cached chart", name, id);
    return false;
  }
  std::string reason;
  std::optional<nlohmann::json> chart = ParseChart(*text, reason);
  if (!chart) {
    engine::Log::Error("chart {0}: refreshed text is {1}; keeping the cached chart", name, reason);
    return false;
  }
  SetChart(name, std::move(*chart));
  return true;
}
