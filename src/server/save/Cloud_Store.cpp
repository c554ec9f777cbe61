// The store record and its reader.
#include "server/save/Cloud_Store.h"

#include <functional>

#include "core/player/Player.h"
#include "engine/Format.h"
#include "server/save/SaveCharts.h"
#include "server/save/StorePeriod.h"

namespace {

// Turns the player's store items into records keyed by product id, and walks the three store
// charts to turn records back into items. On load each chart row takes its stored record, or a
// fresh one when that cannot be read. Dates for fresh normal and package records come from the
// chart's row-0 Standard_Date, the server's time and the row's period. Without both standard
// dates, the load and the first-time fill stop before a record is made.
constexpr const char* kNormalChart = "Store_Normal";
constexpr const char* kPackageChart = "Store_Package";
constexpr const char* kSubscribeChart = "Store_Subscribe";
constexpr const char* kNoPeriod = "NONE";

using Records = std::map<std::string, Cloud_Store::CloudSave_StoreItem>;

std::string Key(int uuid) { return engine::Format("Item_{0}", uuid); }

nlohmann::json ToJson(const Records& records) {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [key, r] : records)
    out[key] = {{"UUID", r.UUID}, {"ExpirationDate", r.ExpirationDate}, {"PurchaseCount", r.PurchaseCount}};
  return out;
}

// Starts from an empty map, so a product the player no longer has does not linger from an earlier
// save.
void Fill(Records& records, const std::map<int, Store_Item>& items) {
  records.clear();
  for (const auto& [uuid, item] : items)
    records[Key(uuid)] = {item.Get_UUID(), item.Get_ExpirationDate(), item.Get_PurchaseCount()};
}

std::optional<TimeManager::DateTime> StandardDate(const char* chart) {
  return StorePeriod::ParseStandardDate(ChartCell::Text(SaveCharts::Chart(chart), 0, "Standard_Date"));
}

/// A new player's records of a periodic chart; false when a row's "UUID" cannot be read. A row whose
/// period has no reset date gets no record (the reader then makes one).
bool FirstRecords(Records& records, const char* chartName, TimeManager::DateTime standard, TimeManager::DateTime now,
                  bool withOnce) {
  records.clear();
  const nlohmann::json* chart = SaveCharts::Chart(chartName);
  for (int row = 0; row < ChartCell::RowCount(chart); ++row) {
    const std::string period = ChartCell::Text(chart, row, "Period");
    if (period == kNoPeriod) continue;
    std::optional<int> uuid = SaveCharts::Int(chart, row, "UUID");
    if (!uuid) return false;
    // Only the package chart is read with withOnce: there a ONCE row expires at the standard date
    // itself, while in the normal chart the same period goes through Get_ExpirationDate like the
    // others.
    std::string expiry = withOnce && period == "ONCE" ? TimeManager::DateTime_ToString(standard)
                                                     : TimeManager::Get_ExpirationDate(standard, now, period);
    if (!expiry.empty()) records[Key(*uuid)] = {*uuid, expiry, 0};
  }
  return true;
}

}  // namespace

void Cloud_Store::Refresh() {
  Player& player = Player::Instance();
  PurchaseBounus = player.Get_PurchaseBounus();
  IsEnable_PurchseBonus = player.Get_IsEnablePurchaseBounus();
  Fill(DicNormal, player.Get_StoreItem_Normal_Dictionary());
  Fill(DicPackage, player.Get_StoreItem_Package_Dictionary());
  Fill(DicSubscribe, player.Get_StoreItem_Subscribe_Dictionary());
}

void Cloud_Store::FirstTimeUser() {
  // The record object may be reused, so the text of an earlier failure is wiped first; an empty
  // text is what tells the caller that the fill succeeded.
  m_sFirstTimeFailure.clear();
  DicNormal.clear(), DicPackage.clear(), DicSubscribe.clear();
  PurchaseBounus = 0;
  IsEnable_PurchseBonus = false;
  const TimeManager::DateTime now = StorePeriod::ServerNow();
  std::optional<TimeManager::DateTime> normal = StandardDate(kNormalChart), package = StandardDate(kPackageChart);
  if (!normal || !package) return void(m_sFirstTimeFailure = "a store chart has no readable row-0 Standard_Date");
  if (!FirstRecords(DicNormal, kNormalChart, *normal, now, false) ||
      !FirstRecords(DicPackage, kPackageChart, *package, now, true))
    return void(m_sFirstTimeFailure = "a store chart row has no readable UUID");
  const nlohmann::json* chart = SaveCharts::Chart(kSubscribeChart);
  for (int row = 0; row < ChartCell::RowCount(chart); ++row) {
    std::optional<int> uuid = SaveCharts::Int(chart, row, "UUID");
    if (!uuid) return void(m_sFirstTimeFailure = "a store chart row has no readable UUID");
    // Each row gets a record here whatever its period, dated now so that a new player starts with
    // no subscription running.
    DicSubscribe[Key(*uuid)] = {*uuid, TimeManager::DateTime_ToString(now), 0};
  }
}

nlohmann::json Cloud_Store::ToParam() const {
  return {{"DicNormal", ToJson(DicNormal)},         {"DicPackage", ToJson(DicPackage)},
          {"DicSubscribe", ToJson(DicSubscribe)},   {"PurchaseBounus", PurchaseBounus},
          {"IsEnable_PurchseBonus", IsEnable_PurchseBonus}};
}

namespace {

/// The expiry of a record the save lacks or cannot give, from the chart row's period.
using Fallback = std::function<std::string(const std::string& period)>;

/// Reads one chart's records; each row's entry is read on its own and falls back to a fresh record.
/// `keepReadExpiry`: a record whose count cannot be read keeps the expiry read before it.
void LoadChart(SectionReader& in, const char* field, const char* chartName, void (Player::*add)(const Store_Item&),
               bool keepReadExpiry, const Fallback& fallback) {
  const nlohmann::json* stored = in.Map(field);
  const nlohmann::json* chart = SaveCharts::Chart(chartName);
  Player& player = Player::Instance();
  // in.Ok() is part of the loop condition, so once one chart has failed the section, the LoadChart
  // calls for the later charts add no items.
  for (int row = 0; in.Ok() && row < ChartCell::RowCount(chart); ++row) {
    if (!ChartCell::Has(chart, row, "Period"))
      return in.Fail("", std::string("needs the chart ") + chartName + " \"Period\" in every row");
    const std::string period = ChartCell::Text(chart, row, "Period");
    if (period == kNoPeriod) continue;
    std::optional<int> rowUUID = SaveCharts::Int(in, chartName, chart, row, "UUID");
    if (!rowUUID) return;
    std::string failure;
    // Passing &failure collects this entry's errors in a local text instead of failing the
    // section, so a missing or damaged record costs only its own product.
    const int id = in.Entry(stored, Key(*rowUUID), &failure).Int("UUID");
    std::optional<std::string> expiry;
    int count = 0;
    if (failure.empty()) {
      // The date and count are read under the id stored inside the record. When Item_7 holds UUID
      // 7, as a save writes it, this is the same entry again.
      SectionReader entry = in.Entry(stored, Key(id), &failure);
      std::string text = entry.Text("ExpirationDate");
      // Set only after a clean read, so a value here means that the date itself was readable.
      if (failure.empty()) expiry = std::move(text);
      count = entry.Int("PurchaseCount");
    }
    if (failure.empty()) {
      (player.*add)(Store_Item(id, *expiry, count));
      continue;
    }
    (player.*add)(Store_Item(*rowUUID, keepReadExpiry && expiry ? *expiry : fallback(period), 0));
  }
}

}  // namespace

void Cloud_Store::LoadToStore(SectionReader& in) {
  const TimeManager::DateTime now = StorePeriod::ServerNow();
  // The fallbacks below capture these dates and now by reference; LoadChart calls them before this
  // function returns, while the values still live.
  std::optional<TimeManager::DateTime> normal = StandardDate(kNormalChart), package = StandardDate(kPackageChart);
  if (!normal || !package) return in.Fail("", "needs a readable row-0 Standard_Date in both store charts");
  // A product the save lacks gets the next reset of its period; a subscription ends at once.
  LoadChart(in, "DicNormal", kNormalChart, &Player::Add_StoreItem_Normal, true,
            [&](const std::string& period) { return TimeManager::Get_ExpirationDate(*normal, now, period); });
  LoadChart(in, "DicPackage", kPackageChart, &Player::Add_StoreItem_Package, false,
            [&](const std::string& period) { return TimeManager::Get_ExpirationDate(*package, now, period); });
  LoadChart(in, "DicSubscribe", kSubscribeChart, &Player::Add_StoreItem_Subscribe, true,
            [&](const std::string&) { return TimeManager::DateTime_ToString(now); });
  if (!in.Ok()) return;
  Player& player = Player::Instance();
  // The armed flag is looked at only when the version is readable; without a version both bonus
  // values of the player stay as they were.
  if (std::optional<int> version = in.TryInt("PurchaseBounus")) {
    player.Set_PurchaseBounus(*version);
    if (std::optional<bool> armed = in.TryBool("IsEnable_PurchseBonus")) player.Set_IsEnablePurchaseBounus(*armed);
  }
}

SaveSection Cloud_Store::Section() {
  return SaveSections::Of<Cloud_Store>("Store", "Store", "Store", &Cloud_Store::LoadToStore);
}
