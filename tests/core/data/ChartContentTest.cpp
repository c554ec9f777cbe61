// Checks the committed default charts against each other and against the rules their readers rely on:
// codes that have a class of their own, list lengths, cross references and localised texts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using nlohmann::json;

std::string ChartDir() { return std::string(HG_SOURCE_DIR) + "/data/charts"; }

// Every chart file, parsed once for the whole test program.
const std::map<std::string, json>& Charts() {
  // The static is filled on the first call and never changed, so references and pointers into the
  // charts stay valid for the rest of the run.
  static const std::map<std::string, json> charts = [] {
    std::map<std::string, json> out;
    for (const auto& entry : std::filesystem::directory_iterator(ChartDir())) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      // With exceptions turned off, a file that is not valid JSON is stored as a discarded value.
      // It keeps its name in the map, which lets EveryChartParsesWithRows report it.
      out[entry.path().stem().string()] = json::parse(in, nullptr, false);
    }
    return out;
  }();
  return charts;
}

// A missing chart, or one without "rows", reads as an empty array. A loop over that array runs
// zero times and reports nothing, so a size check is what exposes the missing chart.
const json& Rows(const std::string& name) {
  static const json empty = json::array();
  auto it = Charts().find(name);
  if (it == Charts().end() || !it->second.is_object() || !it->second.contains("rows")) return empty;
  return it->second["rows"];
}

// The order matters: indexing a const json object with an absent key is undefined, so the column
// has to be known to exist before row[col] is used.
bool Has(const json& row, const std::string& col) { return row.contains(col) && row[col].contains("S"); }

// An absent cell gives a visible text such as "<missing Cost>". That text fails IsInt and IsNumber
// and appears in the failure message, so callers need no check of their own.
std::string Cell(const json& row, const std::string& col) {
  return Has(row, col) ? row[col]["S"].get<std::string>() : std::string("<missing " + col + ">");
}

// Keeps empty pieces, because the tests compare list lengths: "a//b" gives "a", "" and "b". An
// empty text gives no pieces at all.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> out;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, sep)) out.push_back(part);
  // std::getline yields nothing after a final separator. Without this line "1/2/" would count as
  // two entries and not three.
  if (!text.empty() && text.back() == sep) out.push_back("");
  return out;
}

// The number has to use up the whole text: "12" leaves the end pointer on the terminator, while
// "12a" leaves it on 'a' and fails.
bool IsInt(const std::string& t) {
  if (t.empty()) return false;
  char* end = nullptr;
  std::strtol(t.c_str(), &end, 10);
  return *end == '\0';
}

// Same whole-text rule as IsInt, but fractions and exponents pass too, such as "0.25" and "1e-3".
// A list such as "1,5" stops at the comma and fails.
bool IsNumber(const std::string& t) {
  if (t.empty()) return false;
  char* end = nullptr;
  std::strtod(t.c_str(), &end);
  return *end == '\0';
}

// std::atoi gives 0 for a text that does not start with a number, the "<missing ...>" text
// included. A check for a value above 0 therefore also catches an absent cell.
int Int(const json& row, const std::string& col) { return std::atoi(Cell(row, col).c_str()); }

// A piece that is not a number becomes -1e30 and is not dropped. The length of the list stays
// true, and a sum or a lower bound checked on it fails clearly.
std::vector<double> Numbers(const std::string& text, char sep = '/') {
  std::vector<double> out;
  for (const auto& p : Split(text, sep)) out.push_back(IsNumber(p) ? std::strtod(p.c_str(), nullptr) : -1e30);
  return out;
}

// An empty text counts as a failure: its loop has no pieces to refuse, so the last line has to
// decide.
bool AllNumbers(const std::string& text, char sep = '/') {
  for (const auto& p : Split(text, sep))
    if (!IsNumber(p)) return false;
  return !text.empty();
}

double Sum(const std::vector<double>& v) {
  double s = 0;
  for (double x : v) s += x;
  return s;
}

// Duplicates merge in the set, so this answers whether a code exists and not how many rows carry
// it.
std::set<int> Codes(const std::string& chartName, const std::string& col = "Code") {
  std::set<int> out;
  for (const auto& r : Rows(chartName)) out.insert(Int(r, col));
  return out;
}

// Highest number n such that the text holds the placeholder {n}; -1 when it holds none.
int HighestPlaceholder(const std::string& text) {
  // A format suffix after ':' is cut off before the number is read. For "{0:F1} and {2}" the inner
  // texts become "0" and "2", so the result is 2. Braces around a word are skipped.
  int high = -1;
  for (size_t i = text.find('{'); i != std::string::npos; i = text.find('{', i + 1)) {
    size_t close = text.find('}', i);
    // An opening brace that is never closed ends the scan, and the highest number found so far is
    // kept.
    if (close == std::string::npos) break;
    std::string inner = text.substr(i + 1, close - i - 1);
    inner = inner.substr(0, inner.find(':'));
    if (IsInt(inner)) high = std::max(high, std::atoi(inner.c_str()));
  }
  return high;
}

// Both ends of each range are included, so {100, 105} adds six codes. The ranges add up to 45
// codes, and the chart must have exactly that many ant rows.
const std::vector<int> kAntCodes = [] {
  std::vector<int> codes;
  for (auto range : std::vector<std::pair<int, int>>{{0, 7}, {100, 105}, {200, 202}, {300, 301}, {1000, 1003},
                                                     {1100, 1102}, {1200, 1202}, {1300, 1301}, {2000, 2003},
                                                     {2100, 2104}, {2200, 2202}, {2300, 2301}})
    for (int c = range.first; c <= range.second; ++c) codes.push_back(c);
  return codes;
}();

// Number of skill values each ant class reads (A0..A3); the chart must give at least that many.
const std::map<int, int> kAntAbilitiesRead = {
    {0, 1},    {1, 1},    {2, 1},    {3, 3},    {4, 2},    {5, 2},    {6, 1},    {7, 3},    {100, 2},
    {101, 3},  {102, 2},  {103, 3},  {104, 2},  {105, 1},  {200, 3},  {201, 2},  {202, 2},  {300, 4},
    {301, 3},  {1000, 2}, {1001, 3}, {1002, 2}, {1003, 2}, {1100, 2}, {1101, 2}, {1102, 2}, {1200, 2},
    {1201, 2}, {1202, 3}, {1300, 4}, {1301, 3}, {2000, 3}, {2001, 2}, {2002, 1}, {2003, 1}, {2100, 1},
    {2101, 2}, {2102, 3}, {2103, 3}, {2104, 0}, {2200, 1}, {2201, 0}, {2202, 1}, {2300, 3}, {2301, 3}};

// The code is compared as text, so a cell "07" would not match 7. The pointer leads into the
// static chart map; nullptr means that no row has the code.
const json* AntRow(int code) {
  for (const auto& r : Rows("Ant_Info"))
    if (Cell(r, "Code") == std::to_string(code)) return &r;
  return nullptr;
}

}  // namespace

TEST(ChartContentTest, EveryChartParsesWithRows) {
  ASSERT_FALSE(Charts().empty());
  for (const auto& [name, chart] : Charts()) {
    // This is an ASSERT because the loop below reads chart["rows"], which cannot be done on a
    // discarded value or on another shape.
    ASSERT_TRUE(chart.is_object() && chart.contains("rows") && chart["rows"].is_array()) << name;
    EXPECT_FALSE(chart["rows"].empty()) << name;
    // A cell is an object with the one key "S" and a string value, even for numbers: {"S": "12"}.
    // Cell relies on this, since converting any other JSON type to a string throws.
    for (const auto& r : chart["rows"])
      for (const auto& [col, value] : r.items())
        EXPECT_TRUE(value.is_object() && value.size() == 1 && value.contains("S") && value["S"].is_string())
            << name << " column " << col;
  }
}

TEST(ChartContentTest, LocalisedColumnsHaveBothLanguages) {
  for (const auto& [name, chart] : Charts()) {
    int index = 0;
    for (const auto& r : Rows(name)) {
      for (const auto& [col, value] : r.items()) {
        // Both directions are tried, so a text is reported whichever language lacks it. The first
        // pair spells out its type so that the second can be a plain braced list.
        for (auto [mine, other] : {std::pair<std::string, std::string>{"_Kor", "_Eng"}, {"_Eng", "_Kor"}}) {
          auto at = col.find(mine);
          if (at == std::string::npos) continue;
          // Only the language mark is replaced and whatever follows it is kept: "Name_Eng" is cut
          // at position 4 and becomes "Name_Kor".
          std::string twin = col.substr(0, at) + other + col.substr(at + mine.size());
          EXPECT_TRUE(Has(r, twin)) << name << " row " << index << " has " << col << " without " << twin;
          EXPECT_FALSE(value["S"].get<std::string>().empty()) << name << " row " << index << " " << col;
          // Without this guard, a missing twin would be compared through its "<missing ...>" text
          // and reported a second time.
          if (Has(r, twin)) {
            EXPECT_EQ(HighestPlaceholder(value["S"]), HighestPlaceholder(Cell(r, twin)))
                << name << " row " << index << " " << col << " and " << twin << " fill different values";
          }
        }
      }
      ++index;
    }
  }
}

TEST(ChartContentTest, AntsHaveEveryClassCodeGroupedByGrade) {
  const json& rows = Rows("Ant_Info");
  ASSERT_EQ(rows.size(), kAntCodes.size());
  for (int code : kAntCodes) EXPECT_NE(AntRow(code), nullptr) << "ant " << code;
  // Starts at the lowest grade. Each row is then compared with the one before it, so equal grades
  // may repeat but a lower one after a higher one fails.
  int previous = 0;
  std::set<std::string> seen;
  for (const auto& r : rows) {
    EXPECT_TRUE(seen.insert(Cell(r, "Code")).second) << "duplicate ant " << Cell(r, "Code");
    int grade = Int(r, "Grade");
    EXPECT_GE(grade, previous) << "ant rows must keep one grade together, grades rising";
    previous = grade;
    // The hundreds digit of the code is the grade. For 2103, 2103 % 1000 is 103 and 103 / 100 is
    // 1, so the Grade cell must be 1.
    EXPECT_EQ(grade, (Int(r, "Code") % 1000) / 100) << Cell(r, "Code");
  }
  // Compared as text on purpose to the type: Int would read an absent Grade cell as 0 too.
  EXPECT_EQ(Cell(rows[0], "Grade"), "0");
}

TEST(ChartContentTest, AntCellsHaveTheFormsTheirReadersParse) {
  static const std::set<std::string> kClasses = {"DEFENDER", "ATTACKER", "SUPPORTER"};
  static const std::set<std::string> kProjectiles = {"ARROW_HOWITZER", "ARROW_DIRECT", "BALL_HOWITZER",
                                                     "BALL_DIRECT",    "ENERGY_BALL",  "BOOMERANG"};
  // Collected once before the loop, as each ant's synergy list is checked against these codes.
  const std::set<int> synergies = Codes("Synergy_Info");
  for (const auto& r : Rows("Ant_Info")) {
    const std::string code = Cell(r, "Code");
    EXPECT_TRUE(kClasses.count(Cell(r, "Class"))) << code;
    for (const char* col : {"Grade", "Attack_Type", "AttackDistance", "Population", "Cost", "Gold", "RBJ"})
      EXPECT_TRUE(IsInt(Cell(r, col))) << code << " " << col;
    for (const char* col : {"Hp", "Atk", "AtkSpd", "MoveSpd", "AtkRange", "SensingRange", "CriProb", "CriDmg",
                            "Evasion", "UI_Scale", "Card_UI_Scale"})
      EXPECT_TRUE(IsNumber(Cell(r, col))) << code << " " << col;
    EXPECT_GT(std::atof(Cell(r, "AtkSpd").c_str()), 0) << code;
    // Two numbers joined by a comma. The size is tested first so that def[1] is never read from a
    // shorter list.
    auto def = Split(Cell(r, "Def"), ',');
    EXPECT_TRUE(def.size() == 2 && IsNumber(def[0]) && IsNumber(def[1])) << code << " Def";
    // A name and a whole number joined by a comma. The size is asserted because both parts are
    // indexed below.
    auto proj = Split(Cell(r, "Projectile_Info"), ',');
    ASSERT_EQ(proj.size(), 2u) << code;
    EXPECT_TRUE(IsInt(proj[1])) << code;
    // The projectile name is checked against the known ones only for ants with AttackDistance 1;
    // for the others just the two-part form has to hold.
    if (Cell(r, "AttackDistance") == "1") {
      EXPECT_TRUE(kProjectiles.count(proj[0])) << code << " shoots nothing";
    }

    // The cell is a list of lists: '/' separates abilities and ',' separates the values by star.
    // "1,2,3,4/5,6,7,8" is two abilities with four values each.
    auto abilities = Split(Cell(r, "Skill_Ability"), '/');
    EXPECT_GE(abilities.size(), 1u) << code;
    EXPECT_LE(abilities.size(), 5u) << code << ": a description fills at most five values";
    // The map lookup throws for a code it does not hold, so a new ant needs an entry in
    // kAntAbilitiesRead as well as in kAntCodes.
    EXPECT_GE(static_cast<int>(abilities.size()), kAntAbilitiesRead.at(std::atoi(code.c_str()))) << code;
    for (const auto& a : abilities) {
      EXPECT_EQ(Split(a, ',').size(), 4u) << code << ": one value per card star 0..3";
      EXPECT_TRUE(AllNumbers(a, ',')) << code;
    }
    // Placeholders count from 0, so two abilities can fill {0} and {1} but not {2}. A text without
    // placeholders gives -1 and always fits.
    EXPECT_LE(HighestPlaceholder(Cell(r, "Exp_Eng")), static_cast<int>(abilities.size()) - 1) << code;

    for (const char* col : {"Level_Effect_Target", "Level_Effect", "Level_Effect_Ab"})
      EXPECT_EQ(Split(Cell(r, col), '/').size(), 10u) << code << " " << col << ": one entry per card level 1..10";
    // An entry that is not a number arrives as -1e30 and fails the lower bound, so no separate
    // number check is needed for this list.
    for (const auto& t : Numbers(Cell(r, "Level_Effect_Target"))) EXPECT_TRUE(t >= 0 && t <= 4) << code;
    // Each entry is a row index into Ant_LevelEffect. With the 19 rows that chart must have, 0 to
    // 18 are valid.
    for (const auto& e : Numbers(Cell(r, "Level_Effect")))
      EXPECT_TRUE(e >= 0 && e < static_cast<double>(Rows("Ant_LevelEffect").size())) << code;
    EXPECT_TRUE(AllNumbers(Cell(r, "Level_Effect_Ab"))) << code;
    for (const char* col : {"RJ", "JP"}) {
      EXPECT_EQ(Split(Cell(r, col), '/').size(), 4u) << code << " " << col << ": one price per star";
      EXPECT_TRUE(AllNumbers(Cell(r, col))) << code << " " << col;
    }
    auto listed = Split(Cell(r, "Synergy"), '/');
    EXPECT_FALSE(listed.empty()) << code;
    // The form is tested before the lookup, because std::atoi would turn a word into 0, which
    // could be an existing synergy code.
    for (const auto& s : listed) EXPECT_TRUE(IsInt(s) && synergies.count(std::atoi(s.c_str()))) << code << " " << s;
  }
}

TEST(ChartContentTest, AntTablesCoverLevelsStarsAndTargets) {
  const json& effects = Rows("Ant_LevelEffect");
  ASSERT_EQ(effects.size(), 19u);
  // The first five rows serve two purposes: besides their own effect text they hold the names of
  // targets 0 to 4, the range that Level_Effect_Target may use.
  for (int target = 0; target <= 4; ++target) EXPECT_TRUE(Has(effects[target], "Target_Name_Eng")) << target;
  // Each effect text has {1} as its highest placeholder, so two values are enough to fill it.
  for (const auto& r : effects) EXPECT_EQ(HighestPlaceholder(Cell(r, "Name_Eng")), 1);

  const json& reinforce = Rows("Card_Reinforce");
  ASSERT_GE(reinforce.size(), 10u) << "one row per card level below the top level 10";
  // The row index is the card level counted from 0, and the four NeedExp columns give one amount
  // per grade.
  for (size_t level = 0; level < 10; ++level)
    for (int grade = 0; grade < 4; ++grade)
      EXPECT_GT(Int(reinforce[level], "NeedExp_" + std::to_string(grade)), 0) << level << "/" << grade;
  // The same table is indexed by grade here: rows 0 to 3 hold the gold cells for grades 0 to 3
  // next to their level data. Moving rows would therefore disturb both readings.
  for (int grade = 0; grade < 4; ++grade) {
    EXPECT_GT(Int(reinforce[grade], "Consume_Gold"), 0);
    EXPECT_GT(Int(reinforce[grade], "MaxLevel_ReturnGold"), 0);
  }
  const json& stars = Rows("CardStar_Coefficient");
  ASSERT_EQ(stars.size(), 4u);
  for (const auto& r : stars) EXPECT_TRUE(IsNumber(Cell(r, "Coefficient")));
}

TEST(ChartContentTest, LevelTablesHaveThirtyOneRows) {
  for (const char* name : {"Account_Level", "Commander_Level"}) {
    const json& rows = Rows(name);
    // The row index is the level, so 31 rows cover indexes 0 to 30. The loop below relies on this
    // size when it reads row 30.
    ASSERT_EQ(rows.size(), 31u) << name;
    for (const auto& r : rows) {
      EXPECT_GT(Int(r, "Need_Exp"), 0) << name;
      EXPECT_TRUE(IsInt(Cell(r, "Reward")) && IsInt(Cell(r, "Reward_Boost"))) << name;
    }
    // Levels 5, 10, 15, 20, 25 and 30 must grant something. On the other levels the Reward cell
    // only has to be a whole number.
    for (int level = 5; level <= 30; level += 5) EXPECT_GT(Int(rows[level], "Reward"), 0) << name << " " << level;
  }
  for (const auto& r : Rows("Account_Level")) EXPECT_GT(Int(r, "Max_Stamina"), 0);
  const json& bundle = Rows("AssetBundle");
  ASSERT_EQ(bundle.size(), 1u);
  for (const char* col : {"FileName", "URL_First", "URL_Second", "Size"}) EXPECT_FALSE(Cell(bundle[0], col).empty());
  EXPECT_TRUE(IsInt(Cell(bundle[0], "Version")));
}

TEST(ChartContentTest, ScrollsHaveEveryClassCodeAndTheValuesTheyRead) {
  std::vector<int> expected;
  // These ranges give 18, 16, 20 and 25 codes, 79 rows in all. Unlike the ant check, the order
  // counts too: row i must hold expected[i].
  for (auto range : std::vector<std::pair<int, int>>{{0, 17}, {100, 115}, {200, 219}, {300, 324}})
    for (int c = range.first; c <= range.second; ++c) expected.push_back(c);
  const json& rows = Rows("Scroll_Info");
  ASSERT_EQ(rows.size(), expected.size());
  // Scrolls listed here must have "null" as their ability and no placeholder in the description,
  // since there is no value to put in.
  static const std::set<int> kNoValues = {113, 114, 322, 323};
  // Scrolls listed here need at least two ability values. Code 319 needs three and is handled
  // where the needed count is chosen.
  static const std::set<int> kTwoValues = {5, 105, 205, 305, 7, 107, 207, 307, 303, 217, 218, 317, 318};
  int previous = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const json& r = rows[i];
    const int code = Int(r, "Code");
    EXPECT_EQ(code, expected[i]) << "scroll rows are grouped by grade in code order";
    EXPECT_EQ(Int(r, "Grade"), code / 100) << code;
    EXPECT_GE(Int(r, "Grade"), previous);
    previous = Int(r, "Grade");
    // Compared as text, so an absent cell is not mistaken for option 0.
    EXPECT_TRUE(Cell(r, "Option") == "0" || Cell(r, "Option") == "1") << code;
    EXPECT_TRUE(IsInt(Cell(r, "PossibleUse")) && Int(r, "PossibleUse") <= 2) << code;
    for (const char* col : {"Sell_Price", "RJ", "JP"}) EXPECT_TRUE(IsInt(Cell(r, col))) << code << " " << col;
    // The wave cells matter only when the option is on; with option 0 they are not checked.
    if (Cell(r, "Option") == "1") {
      EXPECT_TRUE(Cell(r, "WaveOption") == "ING" || Cell(r, "WaveOption") == "AFTER") << code;
      EXPECT_GT(Int(r, "WaveNum"), 0) << code;
    }
    const std::string ability = Cell(r, "Ability");
    if (kNoValues.count(code)) {
      EXPECT_EQ(ability, "null") << code;
      EXPECT_EQ(HighestPlaceholder(Cell(r, "Exp_Eng")), -1) << code;
      // The checks below split the ability into numbers, which "null" does not hold.
      continue;
    }
    // Split would count "null" as one entry, so it has to be ruled out before the entries are
    // counted.
    ASSERT_NE(ability, "null") << code << " reads ability values";
    EXPECT_TRUE(AllNumbers(ability)) << code;
    const size_t n = Split(ability, '/').size();
    // Code 319 needs 3, code 105 is in kTwoValues and needs 2, and a code such as 100 needs 1. A
    // chart may give more, up to five.
    const size_t needed = code == 319 ? 3 : kTwoValues.count(code) ? 2 : 1;
    EXPECT_GE(n, needed) << code;
    EXPECT_LE(n, 5u) << code;
    EXPECT_LE(HighestPlaceholder(Cell(r, "Exp_Eng")), static_cast<int>(n) - 1) << code;
  }
}

TEST(ChartContentTest, SynergiesAgreeWithTheAntsTheyCount) {
  static const std::set<std::string> kTargets = {"OTHER", "ALL", "DEFENDER", "ATTACKER", "SUPPORTER"};
  static const std::set<std::string> kWords = {
      "HP",      "ATK",    "ALL_DEF_PERCENT", "ALL_DEF_CONST", "PHYSICS_DEF_PERCENT", "PHYSICS_DEF_CONST",
      "MAGICAL_DEF_PERCENT", "MAGICAL_DEF_CONST", "ATKSPD", "CRIDMG", "CRIPROB", "MOVESPD", "EVASION", "RECOVERY",
      "ATKRANGE_CONST", "SUMMON_COST", "PURCHASE_COST", "POPULATION", "INCOME"};
  std::map<int, std::set<int>> listedBy;  // synergy code -> ants whose "Synergy" cell names it
  // Turns the ants' lists around. If ants 3 and 101 both name synergy 4, listedBy[4] becomes {3,
  // 101}. It has to be complete before the synergy rows are checked against it.
  for (const auto& a : Rows("Ant_Info"))
    for (const auto& s : Split(Cell(a, "Synergy"), '/')) listedBy[std::atoi(s.c_str())].insert(Int(a, "Code"));

  for (const auto& r : Rows("Synergy_Info")) {
    const int code = Int(r, "Code");
    EXPECT_TRUE(kTargets.count(Cell(r, "Target"))) << code;
    EXPECT_TRUE(Cell(r, "Activate_Type") == "SPAWN" || Cell(r, "Activate_Type") == "DEATH") << code;
    auto values = Split(Cell(r, "Ability"), '/');
    auto kinds = Split(Cell(r, "Ability_Type"), '/');
    // Two parallel lists: the value at position i belongs to the kind at position i, so their
    // lengths have to match.
    EXPECT_EQ(values.size(), kinds.size()) << code;
    EXPECT_TRUE(AllNumbers(Cell(r, "Ability"))) << code;
    for (const auto& k : kinds) EXPECT_TRUE(kWords.count(k)) << code << " " << k;
    EXPECT_LE(HighestPlaceholder(Cell(r, "Ability_Eng")), static_cast<int>(values.size()) - 1) << code;
    // Looking up an unknown code inserts an empty set, which then fails here, so a synergy that no
    // ant names is reported.
    EXPECT_FALSE(listedBy[code].empty()) << code << " counts no ant";
    // Image rows show single ants. Specific_Unit and Objective run in parallel, and each ant shown
    // must itself name this synergy in its Synergy cell.
    if (Cell(r, "UI") == "Image") {
      auto units = Split(Cell(r, "Specific_Unit"), '/');
      EXPECT_EQ(units.size(), Split(Cell(r, "Objective"), '/').size()) << code;
      EXPECT_LE(units.size(), 3u) << code << ": a row shows at most three ant counters";
      for (const auto& u : units) EXPECT_TRUE(listedBy[code].count(std::atoi(u.c_str()))) << code << " " << u;
      // The remaining checks describe the objective of a Text row, which has another form.
      continue;
    }
    ASSERT_EQ(Cell(r, "UI"), "Text") << code;
    EXPECT_TRUE(Has(r, "Condition_Eng")) << code;
    auto objective = Split(Cell(r, "Objective"), '/');
    // A single entry is a plain count above zero, such as "3".
    if (objective.size() == 1) {
      EXPECT_TRUE(IsInt(objective[0]) && std::atoi(objective[0].c_str()) > 0) << code;
      continue;
    }
    // The longer form has three parts: the word SPECIFIC, a grade such as "GRADE_2", and a part
    // that ends in a count.
    ASSERT_EQ(objective.size(), 3u) << code;
    EXPECT_EQ(objective[0], "SPECIFIC");
    // rfind with position 0 tests only the start of the text. It is asserted because the prefix is
    // cut off next, and substr(6) throws on a shorter text.
    ASSERT_EQ(objective[1].rfind("GRADE_", 0), 0u) << code;
    const std::string grade = objective[1].substr(6);
    // The count is whatever follows the first '_'. With no '_' in the text, npos + 1 wraps to 0
    // and the whole part is taken as the count.
    const auto count = objective[2].substr(objective[2].find('_') + 1);
    EXPECT_TRUE(IsInt(count) && std::atoi(count.c_str()) > 0) << code;
    // The cell's grade is compared as text with the one cut from the objective: for "GRADE_2" each
    // ant whose Grade is "2" has to name this synergy.
    for (const auto& a : Rows("Ant_Info"))
      if (Cell(a, "Grade") == grade) {
        EXPECT_TRUE(listedBy[code].count(Int(a, "Code"))) << code << " misses " << Cell(a, "Code");
      }
  }
}

namespace {

// Enemies a boss of this code may summon during its wave (its skill draws from a fixed range).
std::vector<int> SummonedBy(int bossCode) {
  std::vector<int> out;
  // Summons stay inside the boss's own stage. At six bosses per stage, 10 and 11 belong to stage
  // 1, whose enemies are 10 to 19; 18 and 19 belong to stage 3, whose enemies are 30 to 39.
  if (bossCode == 10 || bossCode == 11)
    for (int c = 10; c <= 19; ++c) out.push_back(c);
  if (bossCode == 18 || bossCode == 19)
    for (int c = 30; c <= 39; ++c) out.push_back(c);
  return out;
}

// "null" means an empty list, and empty pieces are skipped. Another piece that is not a whole
// number becomes -99999, which lies below each stage's range and so fails the range check: "4/x"
// gives 4 and -99999.
std::vector<int> IntList(const std::string& cell) {
  std::vector<int> out;
  if (cell == "null") return out;
  for (const auto& p : Split(cell, '/'))
    if (!p.empty()) out.push_back(IsInt(p) ? std::atoi(p.c_str()) : -99999);
  return out;
}

// Checks a list such as "GOLD,10,20/CARD,1,2/BOX,3". A failed ASSERT leaves only this helper, and
// the calling test goes on with its next check.
void ExpectRewardEntries(const std::string& where, const std::string& list) {
  int cards = 0;
  for (const auto& entry : Split(list, '/')) {
    auto f = Split(entry, ',');
    ASSERT_FALSE(f.empty()) << where;
    // GOLD and CARD carry a lowest and a highest amount, which must not be reversed.
    if (f[0] == "GOLD" || f[0] == "CARD") {
      ASSERT_EQ(f.size(), 3u) << where << " " << entry;
      EXPECT_TRUE(IsInt(f[1]) && IsInt(f[2]) && std::atoi(f[1].c_str()) <= std::atoi(f[2].c_str())) << where;
      cards += f[0] == "CARD";
    } else if (f[0] == "RBJ" || f[0] == "BOX") {
      ASSERT_EQ(f.size(), 2u) << where << " " << entry;
      EXPECT_TRUE(IsInt(f[1])) << where;
      if (f[0] == "BOX") {
        // The number is a row index into Box_Info, so the row count itself is already too high.
        EXPECT_LT(std::atoi(f[1].c_str()), static_cast<int>(Rows("Box_Info").size())) << where << ": no such box level";
      }
    } else {
      ADD_FAILURE() << where << ": unknown reward " << entry;
    }
  }
  EXPECT_EQ(cards, 1) << where << ": every reward list holds one CARD entry";
}

void ExpectLobbyReward(const std::string& where, const std::string& reward) {
  // The counts include the leading kind word, so "GOLD/100" has two fields.
  static const std::map<std::string, size_t> kFields = {{"GOLD", 2}, {"RBJ", 2}, {"STONE", 3}, {"ENERGYDRINK", 3},
                                                        {"TICKET", 4}, {"BOX", 5}, {"BOXKEY", 3}};
  auto f = Split(reward, '/');
  ASSERT_TRUE(kFields.count(f[0])) << where << " " << reward;
  EXPECT_EQ(f.size(), kFields.at(f[0])) << where << " " << reward;
  for (size_t i = 1; i < f.size(); ++i) {
    // The second field of STONE and TICKET may be a word. Every other field after the kind has to
    // be a whole number.
    const bool word = i == 1 && (f[0] == "STONE" || f[0] == "TICKET");
    EXPECT_TRUE(word || IsInt(f[i])) << where << " " << reward;
  }
}

}  // namespace

TEST(ChartContentTest, EnemiesAndBossesFillTheirStageRanges) {
  const size_t stages = Rows("Stage_Info").size();
  // Five stages with six bosses each make 30 bosses, codes 0 to 29.
  ASSERT_GE(stages, 5u) << "the boss classes 0 to 29 need five main stages";
  // Stage m owns enemies 10 * m to 10 * m + 9 and bosses 6 * m to 6 * m + 5. The wave checks in
  // the next test use the same arithmetic.
  ASSERT_EQ(Rows("Enemy_Info").size(), 10 * stages);
  ASSERT_EQ(Rows("Boss_Info").size(), 6 * stages);
  static const std::set<std::string> kClasses = {"DEFENDER", "ATTACKER", "SUPPORTER", "BOSS"};
  for (const char* name : {"Enemy_Info", "Boss_Info"}) {
    int index = 0;
    for (const auto& r : Rows(name)) {
      EXPECT_EQ(Int(r, "Code"), index) << name << ": the row number is the code";
      EXPECT_TRUE(kClasses.count(Cell(r, "Class"))) << name << " " << index;
      EXPECT_TRUE(Cell(r, "Attack_Type") == "0" || Cell(r, "Attack_Type") == "1") << name << " " << index;
      EXPECT_TRUE(IsInt(Cell(r, "AttackDistance"))) << name << " " << index;
      auto proj = Split(Cell(r, "Projectile_Info"), ',');
      EXPECT_TRUE(proj.size() == 2 && IsInt(proj[1])) << name << " " << index;
      // Unlike the ant chart, where UI_Scale is one number, enemies and bosses have two joined by
      // a comma.
      auto scale = Split(Cell(r, "UI_Scale"), ',');
      EXPECT_TRUE(scale.size() == 2 && IsNumber(scale[0]) && IsNumber(scale[1])) << name << " " << index;
      ++index;
    }
  }
}

TEST(ChartContentTest, StagesHaveSubStagesWavesAndListsInsideTheirRange) {
  const json& stageInfo = Rows("Stage_Info");
  for (size_t m = 0; m < stageInfo.size(); ++m) {
    const std::string name = "Stage_" + std::to_string(m) + "_Info";
    const json& rows = Rows(name);
    ASSERT_FALSE(rows.empty()) << name << " is missing";
    const int subs = Int(stageInfo[m], "StageNum");
    ASSERT_GE(subs, 15) << name << ": clear rewards sit on sub-stages 4, 9 and 14";
    // The table is read with two indexes. Row s holds the settings of sub-stage s, while the wave
    // rows of all sub-stages follow one another from row 0. This variable is the first wave row of
    // the current sub-stage.
    int first = 0;
    for (int s = 0; s < subs; ++s) {
      const json& sub = rows[s];
      const std::string where = name + " sub " + std::to_string(s);
      const int waves = Int(sub, "WaveNum");
      ASSERT_GT(waves, 0) << where;
      // Asserted before the wave loop, as that loop reads up to rows[first + waves - 1].
      ASSERT_LE(static_cast<size_t>(first + waves), rows.size()) << where << ": wave rows missing";
      for (const char* col : {"Start_Money", "Stamina", "Fail_Reward_Wave"}) EXPECT_TRUE(IsInt(Cell(sub, col))) << where << col;
      EXPECT_TRUE(IsNumber(Cell(sub, "Skip_Money"))) << where;
      // Two ranges joined by '/', each with two numbers joined by ',', as in "1,2/3,4".
      for (const char* col : {"Account_Exp", "Commander_Exp"}) {
        auto ranges = Split(Cell(sub, col), '/');
        ASSERT_EQ(ranges.size(), 2u) << where << " " << col;
        for (const auto& range : ranges) EXPECT_EQ(Numbers(range, ',').size(), 2u) << where << " " << col;
      }
      ExpectRewardEntries(where + " Victory_Reward", Cell(sub, "Victory_Reward"));
      ExpectRewardEntries(where + " Defeat_Reward", Cell(sub, "Defeat_Reward"));
      auto cards = Numbers(Cell(sub, "Card_Grade_Probability"));
      EXPECT_EQ(cards.size(), 4u) << where;
      // The chances are percentages and have to add up to 100. The small tolerance allows for
      // rounding when fractions are added.
      EXPECT_NEAR(Sum(cards), 100.0, 1e-6) << where;
      auto boxes = Numbers(Cell(sub, "Box_Grade_Probability"));
      EXPECT_EQ(boxes.size(), 6u) << where;
      EXPECT_NEAR(Sum(boxes), 100.0, 1e-6) << where;
      EXPECT_EQ(Numbers(Cell(sub, "Tower")).size(), 9u) << where;
      EXPECT_EQ(Numbers(Cell(sub, "Barrier")).size(), 9u) << where;
      EXPECT_TRUE(AllNumbers(Cell(sub, "Tower")) && AllNumbers(Cell(sub, "Barrier"))) << where;
      // Sub-stages 4, 9, 14 and so on are the last of each group of five; the others are not
      // required to carry a lobby reward.
      if (s % 5 == 4) ExpectLobbyReward(where, Cell(sub, "Lobby_Reward"));

      for (int w = 0; w < waves; ++w) {
        const json& wave = rows[first + w];
        const std::string at = where + " wave " + std::to_string(w);
        std::vector<int> spawned;
        // Counts units over all four lists, so a single list may be empty as long as another one
        // has an entry.
        size_t named = 0;
        // Each tuple holds the unit column, its spawn time column, how many codes a stage owns and
        // whether they are bosses. The first one names its type so that the others can be plain
        // braced lists.
        for (auto [codes, timesCol, perStage, isBoss] :
             {std::tuple{"Left_Monster", "Left_Spawn_Time", 10, false}, {"Right_Monster", "Right_Spawn_Time", 10, false},
              {"Left_Boss", "Left_Boss_Spawn_Time", 6, true}, {"Right_Boss", "Right_Boss_Spawn_Time", 6, true}}) {
          auto list = IntList(Cell(wave, codes));
          named += list.size();
          // Spawn times are checked only for a list with units. Each unit then needs its own time
          // at the same position.
          if (!list.empty()) {
            EXPECT_EQ(Split(Cell(wave, timesCol), '/').size(), list.size()) << at << " " << timesCol;
            EXPECT_TRUE(AllNumbers(Cell(wave, timesCol))) << at << " " << timesCol;
          }
          for (int c : list) {
            // In stage 2 enemies run from 20 to 29 and bosses from 12 to 17.
            const int lo = perStage * static_cast<int>(m), hi = lo + perStage - 1;
            // An entry may spawn its own code or the next one, so the last code of a range cannot
            // be listed: in stage 2 an enemy entry may go up to 28, because 29 would also allow
            // 30.
            EXPECT_TRUE(c >= lo && c + 1 <= hi) << at << " " << codes << " " << c << " spawns " << c << " or "
                                                << c + 1 << ", outside " << lo << ".." << hi;
            for (int code : {c, c + 1}) {
              // Enemies and bosses share one list although their codes overlap. A boss is stored
              // as -1 - code, which is always negative: boss 0 becomes -1 and boss 11 becomes -12.
              // Without the extra -1, boss 0 would look like enemy 0.
              spawned.push_back(isBoss ? -1 - code : code);
              if (isBoss)
                for (int e : SummonedBy(code)) spawned.push_back(e);
            }
          }
        }
        EXPECT_GT(named, 0u) << at << ": a wave without units can never be cleared";
        auto reward = Split(Cell(wave, "Clear_Reward"), '/');
        EXPECT_TRUE(reward.size() == 2 && IsInt(reward[0]) && IsInt(reward[1])) << at;
        // Every unit that can appear takes its stats from the latest wave row of the sub-stage that sets them.
        for (int code : spawned) {
          const bool boss = code < 0;
          // Undoes the packing and makes the code relative to the stage. In stage 1, -12 gives 11
          // - 6 = 5 and the column Boss_5_Info; in stage 2, enemy 23 gives Enemy_3_Info.
          const int index = boss ? (-1 - code) - 6 * static_cast<int>(m) : code - 10 * static_cast<int>(m);
          const std::string col = (boss ? "Boss_" : "Enemy_") + std::to_string(index) + "_Info";
          std::string stats;
          // Walks back from the current wave to the first wave of this sub-stage and stops at the
          // first row with stats. With first 10 and w 3 it tries rows 13, 12, 11 and 10. Stats set
          // in an earlier sub-stage do not count.
          for (int r = first + w; r >= first && stats.empty(); --r) stats = Has(rows[r], col) ? Cell(rows[r], col) : "";
          ASSERT_FALSE(stats.empty()) << at << ": no stats for " << col;
          EXPECT_EQ(Split(stats, '/').size(), 12u) << at << " " << col;
          EXPECT_TRUE(AllNumbers(stats)) << at << " " << col;
        }
      }
      // Moves on to the next sub-stage's waves. A wrong WaveNum would shift the rows of each later
      // sub-stage.
      first += waves;
    }
  }
}

TEST(ChartContentTest, EveryChartTheGameReadsExists) {
  std::vector<std::string> names = {
      "Account_Level",      "Achievement_Info",   "Ant_Info",          "Ant_LevelEffect",     "AssetBundle",
      "Attendance",         "BattleMission",      "Boss_Info",         "Box_Info",            "CardStar_Coefficient",
      "Card_Gacha",         "Card_Reinforce",     "Castle_Info",       "Chat_SystemMessage",  "CloudData_Column",
      "Commander_Level",    "Enemy_Info",         "Equip_SecondaryStat", "Equipment_Decompose", "Equipment_Gacha",
      "Equipment_MainOption", "Equipment_Reinforce", "Equipment_SubOption", "Event_Attendance", "Event_PurchaseBonus",
      "Quest_Info",         "Relic_Decompose",    "Relic_Gacha",       "Relic_Info",          "Relic_Reinforce",
      "Rune_Decompose",     "Rune_Gacha",         "Rune_MainOption",   "Rune_Reinforce",      "Rune_SecondaryStat",
      "Rune_SubOption",     "Scroll_Info",        "Stage_Info",        "Store_Normal",        "Store_Package",
      "Store_Subscribe",    "Synergy_Info",       "Tutorial"};
  // These names depend on the data: a new row in Stage_Info calls for another stage chart.
  for (size_t m = 0; m < Rows("Stage_Info").size(); ++m) names.push_back("Stage_" + std::to_string(m) + "_Info");
  for (int c = 0; c <= 2; ++c) names.push_back("Commander_" + std::to_string(c));
  for (const auto& n : names) EXPECT_TRUE(Charts().count(n)) << n;
  // No name is listed twice, so once each one is found, equal counts mean that there is no further
  // file. A new chart has to be added to the list above.
  EXPECT_EQ(Charts().size(), names.size()) << "a chart file that nothing reads";
}

TEST(ChartContentTest, CloudDataColumnListsEverySaveSectionOnce) {
  const std::vector<std::string> sections = {"SaveTime", "Base",  "Money", "Accumulate", "Attendance",  "Battle",
                                             "Commander", "Castle", "Ant",  "Rune",       "Relic",       "Equipment",
                                             "Equipment_2", "Box", "Inventory", "Store",  "Synergy",     "Quest"};
  std::map<std::string, std::string> table;
  std::vector<std::string> order;
  for (const auto& r : Rows("CloudData_Column")) {
    // emplace reports false when the column is already present. Several columns may still share
    // one table, since only the column has to be unique.
    EXPECT_TRUE(table.emplace(Cell(r, "Column"), Cell(r, "Table")).second) << "listed twice: " << Cell(r, "Column");
    EXPECT_FALSE(Cell(r, "Table").empty());
    order.push_back(Cell(r, "Column"));
  }
  for (const auto& s : sections) EXPECT_TRUE(table.count(s)) << s;
  // Together with the loop above, this makes the chart's columns exactly the listed sections.
  EXPECT_EQ(table.size(), sections.size());
  // operator[] adds an empty entry for an absent key, so these lookups have to come after the size
  // check.
  EXPECT_EQ(table["Equipment_2"], "item_2");
  EXPECT_EQ(table["Base"], "base") << "the first-player test reads the table base";
  EXPECT_EQ(table["Battle"], "content") << "rankings read the battle section from the public table content";
  // Gives the row position of a section. The order vector is kept for this, because the map sorts
  // its keys and loses the order of the chart.
  auto at = [&](const std::string& s) { return std::find(order.begin(), order.end(), s) - order.begin(); };
  EXPECT_LT(at("Equipment"), at("Equipment_2")) << "the legacy equipment reader runs first";
  EXPECT_LT(at("Base"), at("Money")) << "the account level is loaded first: stamina is compared with its cap";
}

TEST(ChartContentTest, CommandersHaveBaseCardsSkillsAndThirtyLevels) {
  static const std::set<std::string> kAttackStats = {"ATK", "ATKSPD", "CRIDMG", "CRIPROB"};
  static const std::set<std::string> kDefendStats = {"HP", "HP_DEF", "DEF", "EVA"};
  for (int c = 0; c <= 2; ++c) {
    const std::string name = "Commander_" + std::to_string(c);
    const json& rows = Rows(name);
    ASSERT_EQ(rows.size(), 31u) << name << ": row 0 and one row per level 1..30";
    // Row 0 holds what belongs to the commander as a whole: cards, price and the two skills. The
    // level rows after it hold the characteristics to choose from.
    const json& head = rows[0];
    auto cards = Split(Cell(head, "Card"), ',');
    ASSERT_EQ(cards.size(), 12u) << name << ": six base ants, two copies each";
    // Steps by two because the copies of one ant stand next to each other: positions 0 and 1, then
    // 2 and 3, up to 10 and 11.
    for (size_t i = 0; i < cards.size(); i += 2) {
      EXPECT_EQ(cards[i], cards[i + 1]) << name;
      EXPECT_NE(AntRow(std::atoi(cards[i].c_str())), nullptr) << name << " " << cards[i];
    }
    EXPECT_TRUE(IsInt(Cell(head, "Price"))) << name;
    for (int s = 0; s < 2; ++s) {
      const std::string k = "Skill_" + std::to_string(s);
      auto cost = Split(Cell(head, k + "_Cost"), '/');
      EXPECT_TRUE(cost.size() == 2 && IsInt(cost[0]) && IsInt(cost[1])) << name << " " << k;
      EXPECT_TRUE(IsNumber(Cell(head, k + "_ReloadTime"))) << name << " " << k;
      EXPECT_TRUE(Has(head, k + "_Type") && Has(head, k + "_Name_Eng") && Has(head, k + "_Exp_Eng")) << name << k;
    }
    EXPECT_EQ(Cell(head, "Skill_0_Type") == "ACTIVE", false) << name << ": skill 0 of every commander is passive";
    EXPECT_EQ(Cell(head, "Skill_1_Type"), "ACTIVE") << name;
    for (int level = 1; level <= 30; ++level) {
      const json& r = rows[level];
      for (int k = 0; k < 3; ++k) {
        const std::string p = "Char_" + std::to_string(k);
        const std::string target = Cell(r, p + "_Target");
        // A target of "null" marks a choice that is not offered at this level.
        const bool offered = target != "null";
        // Levels 5, 10 and so on up to 30 offer choice 1 alone; at each other level all three
        // choices must be present.
        if (level % 5 == 0) {
          EXPECT_EQ(offered, k == 1) << name << " level " << level << ": the unique characteristic is choice 1";
        } else {
          ASSERT_TRUE(offered) << name << " level " << level << " choice " << k;
          // The target decides which stats are allowed: DEFENDER takes the defensive ones, and
          // ATTACKER and SUPPORTER share the offensive ones.
          const auto& stats = target == "DEFENDER" ? kDefendStats : kAttackStats;
          EXPECT_TRUE(target == "ATTACKER" || target == "SUPPORTER" || target == "DEFENDER") << name << level;
          EXPECT_TRUE(stats.count(Cell(r, p + "_Stat"))) << name << " level " << level << " " << Cell(r, p + "_Stat");
        }
        if (offered) {
          EXPECT_TRUE(IsNumber(Cell(r, p + "_Ab"))) << name << " level " << level;
          // A choice has one value, so its text may use {0} or no placeholder at all.
          EXPECT_LE(HighestPlaceholder(Cell(r, p + "_Exp_Eng")), 0) << name << " level " << level;
        }
      }
    }
  }
  EXPECT_EQ(Cell(Rows("Commander_0")[0], "Price"), "0") << "a new player owns commander 0";
  EXPECT_GE(Rows("Castle_Info").size(), 2u) << "castle 0 and at least one skin for the store";
  for (size_t i = 0; i < Rows("Castle_Info").size(); ++i)
    EXPECT_EQ(Cell(Rows("Castle_Info")[i], "Init_Possession"), i == 0 ? "TRUE" : "FALSE")
        << "a new player owns the castle in use, castle 0, and only it";
}

TEST(ChartContentTest, RelicsHaveEveryEffectCodeAndTheirLevelTable) {
  std::vector<int> expected;
  // The ranges give 19, 18, 15 and 13 codes, 65 relics in all. Row i must hold expected[i], so
  // both the set and its order are fixed.
  for (auto range : std::vector<std::pair<int, int>>{{0, 18}, {100, 117}, {200, 214}, {300, 312}})
    for (int c = range.first; c <= range.second; ++c) expected.push_back(c);
  const json& rows = Rows("Relic_Info");
  ASSERT_EQ(rows.size(), expected.size());
  const json& reinforce = Rows("Relic_Reinforce");
  // Relic_Reinforce is indexed by level and also by relic row, so it has to be long enough for the
  // 50 levels and for every relic.
  ASSERT_GE(reinforce.size(), std::max<size_t>(50, rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    const json& r = rows[i];
    const int code = Int(r, "Code");
    EXPECT_EQ(code, expected[i]) << "relic rows are grouped by grade";
    EXPECT_EQ(Int(r, "Grade"), code / 100) << code;
    auto lo = Numbers(Cell(r, "Ability_Min")), hi = Numbers(Cell(r, "Ability_Max"));
    ASSERT_EQ(lo.size(), hi.size()) << code;
    EXPECT_TRUE(lo.size() >= 1 && lo.size() <= 3) << code;
    EXPECT_EQ(lo.size(), code == 6 ? 2u : 1u) << code << ": the effect reads this many values";
    // Position k of both lists bounds the same value, so the lowest must not exceed the highest.
    for (size_t k = 0; k < lo.size(); ++k) EXPECT_LE(lo[k], hi[k]) << code;
    // An exact match and not an upper bound: with one value the highest placeholder must be {0},
    // with the two values of code 6 it must be {1}.
    EXPECT_EQ(HighestPlaceholder(Cell(r, "Exp_Eng")), static_cast<int>(lo.size()) - 1) << code;
    // The increase belongs to the relic by row position and not by code. Inserting or moving a
    // relic means doing the same with this column.
    EXPECT_EQ(Numbers(Cell(reinforce[i], "Increase_Ability")).size(), lo.size()) << code;
    EXPECT_TRUE(AllNumbers(Cell(reinforce[i], "Increase_Ability"))) << code;
  }
}

TEST(ChartContentTest, GearTablesCoverEveryOptionGradeAndLevel) {
  // Each tuple gives the chart, its exact number of option rows and whether its values are split
  // by grade.
  for (auto [name, count, grades] : {std::tuple{"Equipment_MainOption", 11u, false}, {"Rune_MainOption", 7u, false},
                                     {"Equipment_SubOption", 16u, true}, {"Rune_SubOption", 25u, true}}) {
    const json& rows = Rows(name);
    ASSERT_EQ(rows.size(), count) << name;
    for (const auto& r : rows) {
      std::vector<std::string> cols;
      // Charts split by grade have a range in each of Ability_0 to Ability_3. The main options
      // have one constant and one percentage range, and the column name has to be spelt as it is
      // here to match the chart.
      if (grades) {
        for (int g = 0; g < 4; ++g) cols.push_back("Ability_" + std::to_string(g));
      } else {
        cols = {"Ability_Const", "Ability_Persent"};
      }
      for (const auto& col : cols) {
        auto v = Numbers(Cell(r, col));
        ASSERT_EQ(v.size(), 2u) << name << " " << col;
        EXPECT_LE(v[0], v[1]) << name << " " << col;
      }
    }
    if (grades) {
      // Only row 0 carries SubOptionNum, four counts for the whole chart. None may exceed the
      // number of option rows.
      auto counts = Numbers(Cell(rows[0], "SubOptionNum"));
      ASSERT_EQ(counts.size(), 4u) << name;
      for (double n : counts) EXPECT_TRUE(n >= 0 && n <= count) << name;
    }
  }
  for (const char* name : {"Equipment_Reinforce", "Rune_Reinforce", "Relic_Reinforce"}) {
    const json& rows = Rows(name);
    ASSERT_GE(rows.size(), 50u) << name;
    // Row index is the level, so rows 0 to 49 must each ask for some experience.
    for (int level = 0; level < 50; ++level) EXPECT_GT(Int(rows[level], "Need_Exp"), 0) << name << " " << level;
    // The first four rows are also read by grade, which puts these columns beside the level data.
    for (int g = 0; g < 4; ++g)
      for (const char* col : {"Add_Exp", "Consume_Gold", "Add_Exp_ReinforceStone"})
        EXPECT_TRUE(IsInt(Cell(rows[g], col))) << name << " " << col;
  }
  for (const char* name : {"Equipment_Decompose", "Rune_Decompose", "Relic_Decompose"}) {
    ASSERT_EQ(Rows(name).size(), 4u) << name;
    for (const auto& r : Rows(name)) EXPECT_TRUE(IsInt(Cell(r, "Gold"))) << name;
  }
  for (const char* name : {"Equip_SecondaryStat", "Rune_SecondaryStat"}) {
    ASSERT_EQ(Rows(name).size(), 4u) << name;
    for (const auto& r : Rows(name)) EXPECT_TRUE(IsInt(Cell(r, "Consume_Gold"))) << name;
  }
}

TEST(ChartContentTest, BoxesAndGachaOffersHaveTheirOddsAndRanges) {
  const json& boxes = Rows("Box_Info");
  ASSERT_EQ(boxes.size(), 6u) << "one row per box grade 0..5";
  // Counts the leading rows with a filled Level cell. Box_Info is read by grade in all six rows
  // and by level in these first ones, so an empty Level ends the level part.
  size_t levels = 0;
  while (levels < boxes.size() && Has(boxes[levels], "Level") && !Cell(boxes[levels], "Level").empty()) ++levels;
  EXPECT_GE(levels, Rows("Stage_Info").size()) << "a box level for every count of cleared main stages";
  for (size_t i = 0; i < boxes.size(); ++i) {
    const json& r = boxes[i];
    EXPECT_TRUE(IsNumber(Cell(r, "Unlock_Time")) && IsInt(Cell(r, "Immediate_RBJ"))) << i;
    EXPECT_NEAR(Sum(Numbers(Cell(r, "Probability"))), 100.0, 1e-6) << i;
    EXPECT_EQ(Numbers(Cell(r, "Probability")).size(), 4u) << i;
    // Rows past the level part carry no gold or RBJ ranges; their unlock and probability cells
    // were checked above.
    if (i >= levels) continue;
    for (auto [lo, hi] : {std::pair{"Min_Gold", "Max_Gold"}, {"Min_RBJ", "Max_RBJ"}}) {
      auto a = Numbers(Cell(r, lo)), b = Numbers(Cell(r, hi));
      // Six entries, one per box grade. Both sizes are asserted because the loop below indexes the
      // two lists together.
      ASSERT_EQ(a.size(), 6u) << i << " " << lo;
      ASSERT_EQ(b.size(), 6u) << i << " " << hi;
      for (int g = 0; g < 6; ++g) EXPECT_LE(a[g], b[g]) << i << " " << lo << " grade " << g;
    }
  }
  for (const char* name : {"Card_Gacha", "Equipment_Gacha", "Relic_Gacha", "Rune_Gacha"}) {
    ASSERT_FALSE(Rows(name).empty()) << name;
    for (const auto& r : Rows(name)) {
      const std::string money = Cell(r, "Money_Type");
      EXPECT_TRUE(money == "Ads" || money == "Gold" || money == "RBJ") << name;
      for (const char* col : {"Price", "Gacha_Num", "Oneday_Limit", "Time_Interval"})
        EXPECT_TRUE(IsInt(Cell(r, col))) << name << " " << col;
      EXPECT_GT(Int(r, "Gacha_Num"), 0) << name;
    }
  }
}

namespace {

// The sections a product may name in Save_Column: those of the cloud save except SaveTime and
// Equipment_2.
const std::set<std::string> kSections = {"Base", "Money", "Accumulate", "Attendance", "Battle", "Commander", "Castle",
                                         "Ant", "Rune", "Relic", "Equipment", "Box", "Inventory", "Store", "Synergy",
                                         "Quest"};

// A product's "Item" string: entries joined by "/", fields by ",".
void ExpectStoreItem(const std::string& where, const std::string& item) {
  // The counts include the kind word, so "RBJ,10" has two fields and a boost stands alone with
  // one. The names are case-sensitive: "Gold" is valid here, while the reward strings below use
  // "GOLD".
  static const std::map<std::string, size_t> kFields = {
      {"Gold", 2},      {"RBJ", 2},         {"Stamina", 2}, {"RS", 3},           {"BOX", 4},     {"BOXKEY", 3},
      {"ENERGYDRINK", 3}, {"TICKET", 4},    {"ANTPASS", 2}, {"ACCOUNT_BOOST", 1}, {"COMMANDER_BOOST", 1}};
  for (const auto& entry : Split(item, '/')) {
    auto f = Split(entry, ',');
    // Asserted because at() on the next line throws for a kind that is not in the table.
    ASSERT_TRUE(kFields.count(f[0])) << where << ": unknown kind " << entry;
    EXPECT_EQ(f.size(), kFields.at(f[0])) << where << " " << entry;
  }
}

// Reward strings of quests, achievements, attendance and events: fields joined by "/".
void ExpectRewardString(const std::string& where, const std::string& reward, const std::set<std::string>& kinds) {
  // BOX has four fields here but five in a stage's lobby reward, so the two helpers keep separate
  // tables.
  static const std::map<std::string, size_t> kFields = {{"GOLD", 2},   {"RBJ", 2},    {"STONE", 3},      {"TICKET", 4},
                                                        {"BOX", 4},    {"BOXKEY", 3}, {"ENERGYDRINK", 3}};
  auto f = Split(reward, '/');
  // The caller passes the kinds it allows, which may be fewer than the table knows. Each kind
  // passed also needs an entry in that table.
  ASSERT_TRUE(kinds.count(f[0])) << where << ": " << reward;
  EXPECT_EQ(f.size(), kFields.at(f[0])) << where << ": " << reward;
  if (f[0] == "STONE") {
    // The second field of STONE is RANDOM, ALL or a whole number up to 2.
    EXPECT_TRUE(f[1] == "RANDOM" || f[1] == "ALL" || (IsInt(f[1]) && std::atoi(f[1].c_str()) <= 2)) << where;
  } else if (f[0] == "TICKET") {
    EXPECT_TRUE(f[1] == "CARD" || f[1] == "EQUIPMENT" || f[1] == "RELIC" || f[1] == "RUNE") << where;
  } else if (f[0] == "BOX") {
    EXPECT_TRUE(std::atoi(f[1].c_str()) <= 4 && std::atoi(f[2].c_str()) <= 5) << where << ": box type or grade";
  }
}

const std::set<std::string> kAllRewardKinds = {"GOLD", "RBJ", "STONE", "TICKET", "BOX", "BOXKEY", "ENERGYDRINK"};

}  // namespace

TEST(ChartContentTest, StoreProductsAreUniqueSellableAndSaveRealSections) {
  static const std::set<std::string> kPeriods = {"NONE", "ONCE", "DAILY", "WEEKLY", "TWOWEEK", "MONTHLY"};
  // Collects the ids of all three charts. The prerequisite and link checks further down need the
  // full set, as an id may belong to a chart that is read later.
  std::set<int> ids;
  for (const char* name : {"Store_Normal", "Store_Package", "Store_Subscribe"}) {
    ASSERT_FALSE(Rows(name).empty()) << name;
    for (const auto& r : Rows(name)) {
      const std::string where = std::string(name) + " " + Cell(r, "UUID");
      EXPECT_TRUE(ids.insert(Int(r, "UUID")).second) << where << ": ids are unique across the three charts";
      EXPECT_TRUE(kPeriods.count(Cell(r, "Period"))) << where;
      const std::string price = Cell(r, "Price_Type");
      EXPECT_TRUE(price == "WON" || price == "Gold" || price == "RBJ") << where;
      for (const char* col : {"Tab", "Price", "Purchase_Count"}) EXPECT_TRUE(IsInt(Cell(r, col))) << where << col;
      // A product with a period needs a purchase count above zero. With NONE the count only has to
      // be a whole number.
      if (Cell(r, "Period") != "NONE") {
        EXPECT_GT(Int(r, "Purchase_Count"), 0) << where;
      }
      ExpectStoreItem(where, Cell(r, "Item"));
      for (const auto& s : Split(Cell(r, "Save_Column"), '/')) EXPECT_TRUE(kSections.count(s)) << where << " " << s;
    }
  }
  auto item = [](const char* chart, int id) {
    for (const auto& r : Rows(chart))
      if (Int(r, "UUID") == id) return Cell(r, "Item");
    return std::string("<none>");
  };
  EXPECT_EQ(item("Store_Package", 1004), "COMMANDER_BOOST");
  EXPECT_EQ(item("Store_Package", 1005), "ACCOUNT_BOOST");
  EXPECT_TRUE(Has(Rows("Store_Package")[0], "Standard_Date"));
  EXPECT_EQ(Split(Cell(Rows("Store_Package")[0], "Standard_Date"), '/').size(), 3u);
  for (const auto& r : Rows("Store_Package")) {
    // The prerequisite is optional, so an absent or empty cell is skipped. Otherwise each id in
    // the list has to be a product that exists.
    if (!Has(r, "Pre_Purchase") || Cell(r, "Pre_Purchase").empty()) continue;
    for (const auto& id : Split(Cell(r, "Pre_Purchase"), '/')) EXPECT_TRUE(ids.count(std::atoi(id.c_str()))) << id;
  }
  std::set<int> passes;
  for (const auto& r : Rows("Store_Subscribe")) {
    passes.insert(Int(r, "UUID"));
    EXPECT_EQ(Cell(r, "Price_Type"), "WON") << "the pass tab sells cash rows only";
    EXPECT_NE(Cell(r, "Period"), "NONE") << "a pass ends after its period";
    for (const auto& id : Split(Cell(r, "Link"), '/')) EXPECT_TRUE(id.empty() || ids.count(std::atoi(id.c_str()))) << id;
  }
  // Fixes the exact set of passes, so adding or removing one means changing this line too.
  EXPECT_EQ(passes, (std::set<int>{2000, 2001, 2002}));
}

TEST(ChartContentTest, QuestsAchievementsAttendanceAndEventsGrantKnownRewards) {
  std::set<int> quests;
  for (const auto& r : Rows("Quest_Info")) {
    quests.insert(Int(r, "Code"));
    // Type may carry more after a '/'; the first part is the period.
    const std::string period = Split(Cell(r, "Type"), '/')[0];
    EXPECT_TRUE(period == "DAILY" || period == "WEEKLY" || period == "MONTHLY") << Cell(r, "Code");
    // The hundreds digit repeats the period: 0 for daily, 1 for weekly and 2 for monthly, so
    // weekly codes run from 100 to 199.
    EXPECT_EQ(Int(r, "Code") / 100, period == "DAILY" ? 0 : period == "WEEKLY" ? 1 : 2) << Cell(r, "Code");
    EXPECT_GT(Int(r, "Objective"), 0);
    ExpectRewardString("quest " + Cell(r, "Code"), Cell(r, "Reward"), kAllRewardKinds);
  }
  // Each period needs codes 0 to 5 and 99 on top of its hundred: for p = 1 that is 100 to 105 and
  // 199.
  for (int p = 0; p < 3; ++p)
    for (int code : {0, 1, 2, 3, 4, 5, 99}) EXPECT_TRUE(quests.count(100 * p + code)) << "quest " << 100 * p + code;

  std::set<int> achievements;
  for (const auto& r : Rows("Achievement_Info")) {
    achievements.insert(Int(r, "Code"));
    EXPECT_TRUE(Cell(r, "Type") == "NORMAL" || Cell(r, "Type") == "BATTLE");
    for (const char* col : {"Increase_Reward", "Base", "Increase", "Max"}) EXPECT_TRUE(IsInt(Cell(r, col))) << col;
    EXPECT_GT(Int(r, "Base"), 0);
    EXPECT_GT(Int(r, "Max"), 0);
    ExpectRewardString("achievement " + Cell(r, "Code"), Cell(r, "Reward"), kAllRewardKinds);
  }
  for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109})
    EXPECT_TRUE(achievements.count(code)) << "achievement " << code;

  ASSERT_EQ(Rows("Attendance").size(), 28u);
  for (const auto& r : Rows("Attendance"))
    ExpectRewardString("attendance", Cell(r, "Reward"), {"GOLD", "RBJ", "STONE", "BOX"});
  const json& event = Rows("Event_Attendance");
  ASSERT_EQ(event.size(), 7u);
  // Version and End_Date belong to the whole event and are read from row 0 alone.
  EXPECT_TRUE(IsInt(Cell(event[0], "Version")));
  EXPECT_EQ(Numbers(Cell(event[0], "End_Date")).size(), 5u);
  for (const auto& r : event) ExpectRewardString("event attendance", Cell(r, "Reward"), {"BOX"});
  const json& bonus = Rows("Event_PurchaseBonus");
  ASSERT_EQ(bonus.size(), 1u);
  // The comma separates whole rewards here and '/' separates the fields inside one, so
  // "GOLD/100,RBJ/5" is two rewards.
  for (const auto& reward : Split(Cell(bonus[0], "Reward"), ','))
    ExpectRewardString("purchase bonus", reward, {"GOLD", "RBJ", "BOXKEY"});
  // Either "null" or a date of five numbers joined by '/'.
  EXPECT_TRUE(Cell(bonus[0], "End_Date") == "null" || Numbers(Cell(bonus[0], "End_Date")).size() == 5u);
}

TEST(ChartContentTest, MissionsTutorialAndChatFormatsAreComplete) {
  const json& missions = Rows("BattleMission");
  ASSERT_EQ(missions.size(), 37u) << "one row per mission class 0..36";
  bool openingCandidate = false;
  for (const auto& r : missions) {
    EXPECT_LE(Int(r, "Min_Wave"), Int(r, "Max_Wave"));
    EXPECT_GT(Int(r, "Objective"), 0);
    auto rj = Numbers(Cell(r, "Reward_RJ"));
    // A range of two numbers, lowest first.
    EXPECT_TRUE(rj.size() == 2 && rj[0] <= rj[1]);
    EXPECT_TRUE(IsInt(Cell(r, "Reward_JP")));
    // One mission with a Min_Wave of 0 is enough, so the results are joined with OR and tested
    // once after the loop.
    openingCandidate |= Int(r, "Min_Wave") == 0;
  }
  EXPECT_TRUE(openingCandidate) << "the first mission is picked before any wave is cleared";

  const json& tutorial = Rows("Tutorial");
  // Walks from step to step. MsgNum_0 in a step's first row says how many rows that step takes:
  // counts of 3 and 2 make the next steps start at rows 3 and 5.
  size_t row = 0;
  for (int step = 0; step < 25; ++step) {
    ASSERT_LT(row, tutorial.size()) << "messages of step " << step;
    const int n = Int(tutorial[row], "MsgNum_0");
    EXPECT_GT(n, 0) << "step " << step;
    // Advances at least one row even when the count is bad, so the walk moves on and later steps
    // are still checked.
    row += static_cast<size_t>(std::max(n, 1));
  }
  // The 25 steps must use up the table exactly. Rows left over mean that a count is too low or
  // that a step was added.
  EXPECT_EQ(row, tutorial.size());
  EXPECT_EQ(HighestPlaceholder(Cell(tutorial[0], "Msg_0_Eng")), 0) << "the greeting names the player";

  const json& chat = Rows("Chat_SystemMessage");
  ASSERT_EQ(chat.size(), 3u);
  // The highest placeholder must be {2}, so three values cover each format.
  for (const auto& r : chat) EXPECT_EQ(HighestPlaceholder(Cell(r, "Format_Eng")), 2);
}
