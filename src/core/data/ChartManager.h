// The chart cache: every data chart parsed once from the local store and read by name for the
// rest of the run. The chart list answer maps chart names to server file ids.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Behaviour.h"
#include "engine/Service.h"

class ChartManager : public engine::Behaviour, public engine::Service<ChartManager> {
 public:
  /// Fetches a chart file's JSON text from the backend by file id; nullopt when there is no answer
  /// or the answer is not a success. Set by the backend wrapper.
  using ChartFetcher = std::function<std::optional<std::string>(const std::string& fileId)>;

  /// The cached chart (the object with "rows"), or nullptr when the name is not cached.
  const nlohmann::json* GetChart(const std::string& name) const;
  /// Stores the chart under the name, replacing one already there.
  void SetChart(const std::string& name, nlohmann::json chart);
  /// Fills a chart the cache lacks from the default charts shipped with the program, as the start-up
  /// would have downloaded it; for a scene opened on its own. Nothing when the default is missing or broken.
  void EnsureDefaultChart(const std::string& name);
  /// The listed file id of the chart, or "" when the name is not listed.
  std::string GetUUID(const std::string& name) const;

  /// Rebuilds the name -> file id map from the chart list answer (rows with old "y" skipped; of two rows
  /// of one name the first stays, as the backend wrapper keeps the first in the local store).
  void SetChartUUID(const nlohmann::json& answer);
  /// The same from the answer's JSON text; unparsable text leaves the map empty and logs.
  void SetChartUUID(const std::string& answerText);
  void SetChartUUID(const char* answerText) { SetChartUUID(std::string(answerText ? answerText : "")); }

  /// Rebuilds the chart cache from the local store, one entry per listed name. A listed chart with
  /// no stored text, or text that is not a JSON object, is not cached and is logged.
  void SetChartJsonData();

  /// Refetches one chart from the backend by its file id and replaces the cached copy; false (cache
  /// unchanged) when there is no fetcher, no answer, a failure or unparsable text.
  bool UpdateChartForServer(const std::string& name);

  void SetChartFetcher(ChartFetcher fetcher) { m_fetcher = std::move(fetcher); }

  const std::map<std::string, std::string>& FileIds() const { return m_dicUUID; }
  const std::map<std::string, nlohmann::json>& Charts() const { return m_dicChart; }

 private:
  std::map<std::string, std::string> m_dicUUID;
  std::map<std::string, nlohmann::json> m_dicChart;
  ChartFetcher m_fetcher;
};
