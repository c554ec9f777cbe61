// Shared fixture of the draw engine and box tests: small charts of ants, card gold, gear options, relics
// and boxes set straight into the chart cache, a card record per ant, a fixed seed, and a reward popup
// that records what it is given.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/data/ChartManager.h"
#include "core/data/LanguageManager.h"
#include "engine/Random.h"
#include "shop/RewardPopup.h"
#include "support/ItemCodeManagerFixture.h"
#include "support/PlayerFixture.h"

namespace hgtest {

/// Ants by grade: 10, 11, 12 grade 0; 20 grade 1; 30 grade 2; 40, 41 grade 3.
inline const std::vector<std::pair<int, int>> kAnts = {{10, 0}, {11, 0}, {12, 0}, {20, 1}, {30, 2}, {40, 3}, {41, 3}};
/// The grade of one of those ants; -1 for another code.
inline int GradeOf(int code) {
  for (auto [c, g] : kAnts)
    if (c == code) return g;
  return -1;
}
/// "MaxLevel_ReturnGold" of card grades 0 to 3.
inline const std::vector<int> kReturnGold = {50, 150, 400, 1000};

/// Relics: 1, 2 grade 0 (whole numbers), 101 grade 1 (decimals), 301, 302 grade 3; no grade 2.
inline void SetRelicChart() {
  ChartManager::Instance().SetChart(
      "Relic_Info",
      MakeChart({{{"Code", "1"}, {"Grade", "0"}, {"Ability_Min", "1/10"}, {"Ability_Max", "3/10"}, {"IsInt", "TRUE"}},
                 {{"Code", "2"}, {"Grade", "0"}, {"Ability_Min", "5"}, {"Ability_Max", "6"}, {"IsInt", "TRUE"}},
                 {{"Code", "101"}, {"Grade", "1"}, {"Ability_Min", "1"}, {"Ability_Max", "3"}, {"IsInt", "true"}},
                 {{"Code", "301"}, {"Grade", "3"}, {"Ability_Min", "2.5"}, {"Ability_Max", "2.5"}, {"IsInt", "FALSE"}},
                 {{"Code", "302"}, {"Grade", "3"}, {"Ability_Min", "7"}, {"Ability_Max", "9"}, {"IsInt", "TRUE"}}}));
}

/// Main options: flat bounds 10 to 20, percentage bounds 1 to 2; only options below `flatOptions` may be
/// flat ("IsExistOfConst" written in mixed case). Sub options: bounds option to option + 0.5 at every
/// grade; row 0's counts by grade.
inline void SetGearOptionCharts(const char* main, int mainRows, int flatOptions, const char* sub, int subRows,
                                const std::string& subCounts) {
  nlohmann::json mains = {{"rows", nlohmann::json::array()}};
  for (int i = 0; i < mainRows; ++i)
    mains["rows"].push_back({{"Ability_Const", {{"S", "10/20"}}},
                             {"Ability_Persent", {{"S", "1/2"}}},
                             {"IsExistOfConst", {{"S", i < flatOptions ? "True" : "FALSE"}}}});
  nlohmann::json subs = {{"rows", nlohmann::json::array()}};
  for (int i = 0; i < subRows; ++i) {
    nlohmann::json row = nlohmann::json::object();
    for (int grade = 0; grade < 4; ++grade)
      row["Ability_" + std::to_string(grade)] = {{"S", std::to_string(i) + "/" + std::to_string(i) + ".5"}};
    if (i == 0) row["SubOptionNum"] = {{"S", subCounts}};
    subs["rows"].push_back(row);
  }
  ChartManager::Instance().SetChart(main, mains);
  ChartManager::Instance().SetChart(sub, subs);
}

/// Box grades 0 to 5: unlock 60 s, 600 s, 3600 s, ...; price 10 x (grade + 1); item grades by row.
/// Box levels 0 to 2: gold from 100 x (level + 1) + grade to twice that, rainbow jelly level + grade to
/// level + grade + 2.
inline void SetBoxChart() {
  const char* unlock[] = {"60.0", "600.0", "3600.0", "7200.0", "14400.0", "28800.0"};
  const char* odds[] = {"100/0/0/0", "0/100/0/0", "0/0/100/0", "50/50//", "0/0/0/100", "100/0/0/0"};
  nlohmann::json chart = {{"rows", nlohmann::json::array()}};
  for (int row = 0; row < 6; ++row) {
    std::string minGold, maxGold, minRbj, maxRbj;
    for (int grade = 0; grade < 6; ++grade) {
      const std::string sep = grade ? "/" : "";
      const int gold = 100 * (row + 1) + grade;
      minGold += sep + std::to_string(gold), maxGold += sep + std::to_string(2 * gold);
      minRbj += sep + std::to_string(row + grade), maxRbj += sep + std::to_string(row + grade + 2);
    }
    nlohmann::json r = {{"Unlock_Time", {{"S", unlock[row]}}},
                        {"Immediate_RBJ", {{"S", std::to_string(10 * (row + 1))}}},
                        {"Probability", {{"S", odds[row]}}}};
    if (row < 3) {
      r["Level"] = {{"S", std::to_string(row)}};
      r["Min_Gold"] = {{"S", minGold}}, r["Max_Gold"] = {{"S", maxGold}};
      r["Min_RBJ"] = {{"S", minRbj}}, r["Max_RBJ"] = {{"S", maxRbj}};
    }
    chart["rows"].push_back(r);
  }
  ChartManager::Instance().SetChart("Box_Info", chart);
}

/// A reward popup that keeps every call, in order, while it lives (and so is the popup in use). Like the
/// lobby's popup it credits gold when a gold entry is added.
struct RecordingPopup : RewardPopup {
  struct Entry {
    eItem item;
    std::string data;
    bool operator==(const Entry&) const = default;
  };
  std::vector<Entry> entries;
  /// Every call as text: "Clear", "Add <kind> <data>", "Open".
  std::vector<std::string>* log = nullptr;
  int opens = 0;
  bool isStart = false;
  UtilManager::void_void escape;

  void Clear() override {
    entries.clear();
    Note("Clear");
  }
  void Add_Item(eItem item, const std::string& data) override {
    entries.push_back({item, data});
    if (item == eItem::E_GOLD) Player::Instance().Add_Gold(std::stoi(data));
    Note("Add " + std::to_string(static_cast<int>(item)) + " " + data);
  }
  void Open(UtilManager::void_void escapeMethod, bool start) override {
    ++opens, isStart = start, escape = std::move(escapeMethod);
    Note("Open");
  }
  /// The entries of one kind.
  std::vector<std::string> Of(eItem item) const {
    std::vector<std::string> out;
    for (const Entry& e : entries)
      if (e.item == item) out.push_back(e.data);
    return out;
  }

 private:
  void Note(const std::string& text) {
    if (log) log->push_back(text);
  }
};

class ShopTest : public PlayerTestBase {
 protected:
  static constexpr uint64_t kSeed = 35;

  void SetUp() override {
    PlayerTestBase::SetUp();
    LanguageManager::m_nNationCode = 1;
    nlohmann::json ants = {{"rows", nlohmann::json::array()}};
    nlohmann::json gold = {{"rows", nlohmann::json::array()}};
    for (auto [code, grade] : kAnts) {
      ants["rows"].push_back({{"Code", {{"S", std::to_string(code)}}}, {"Grade", {{"S", std::to_string(grade)}}}});
      Ant_Info info;
      info.Init(code, grade, 0, 0, -1, false);
      P().Add_AntInfo(info);
    }
    for (int g : kReturnGold) gold["rows"].push_back({{"MaxLevel_ReturnGold", {{"S", std::to_string(g)}}}});
    ChartManager::Instance().SetChart("Ant_Info", ants);
    ChartManager::Instance().SetChart("Card_Reinforce", gold);
    SetGearOptionCharts("Equipment_MainOption", 11, 5, "Equipment_SubOption", 16, "0/2/3/4");
    SetGearOptionCharts("Rune_MainOption", 7, 3, "Rune_SubOption", 25, "1/2/3/4");
    SetRelicChart();
    SetBoxChart();
    engine::Random::InitState(kSeed);
  }

  static void SetChart(const std::string& name, std::initializer_list<ChartRow> rows) {
    ChartManager::Instance().SetChart(name, MakeChart(rows));
  }
  /// Every ant of the grade at the top card level.
  static void MaxOutGrade(int grade) {
    for (auto [code, g] : kAnts)
      if (g == grade) P().Get_AntInfo(code)->Add_Level(10);
  }
  static int Pieces(int code) { return P().Get_AntInfo(code)->Get_Piece(); }
};

}  // namespace hgtest
