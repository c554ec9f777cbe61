// The constants, ant, scroll, commander, stage and castle lookups of the game-data layer. The gear,
// store, box, parser and reward-string lookups are in ItemCodeManager_Items.cpp.
#include "core/data/ItemCodeManager.h"

#include <algorithm>

#include "core/data/ChartCell.h"
#include "core/data/ItemCodeManagerDetail.h"
#include "core/data/LanguageManager.h"
#include "core/player/records/LevelChart.h"
#include "engine/Format.h"

using namespace itemcode_detail;

namespace {

// Answers questions about a code by finding its row in a cached chart and reading one cell of it.
// The ant and scroll lookups that take a code turn it into a row with their CodeToIndex method and
// hand that row to a ChartCell reader on the same chart. The description builders stack on top:
// they take a pattern text in the current language, cut the ability cell into one value per
// placeholder and pass both to the formatter. No result is kept between calls. The grade start and
// end methods work as a pair, the start row being passed to the end one.
constexpr const char* kAntChart = "Ant_Info";
constexpr const char* kScrollChart = "Scroll_Info";
constexpr const char* kGreySlash = "<color=#505050> / </color>";
// The numeric value of the class enum is added to this base, so the class texts must stand in the
// order of the enum: a class of value 2 reads text 3009.
constexpr int kClassTextBase = 3007;
// A cell with more entries than this yields an empty description rather than a partly filled one.
constexpr int kMaxFilledEntries = 5;

/// First row of the grade: row 0 for grade 0 without reading; otherwise the first row whose "Grade"
/// text is the grade, 0 when none.
int GradeStartRow(const nlohmann::json* chart, int grade) {
  if (grade == 0) return 0;
  // The grade is compared as text, as GradeEndRow does, so both agree on which rows belong to it.
  return ChartCell::FirstRowWhere(chart, "Grade", std::to_string(grade), 0);
}

/// Last row of the grade that starts at startRow: the chart's last row for the top grade; else the row
/// before the first row from startRow on of another grade. Never below startRow, so a caller's random
/// row range is never empty.
int GradeEndRow(const nlohmann::json* chart, int grade, int startRow, int topGrade) {
  const int rows = ChartCell::RowCount(chart);
  // An empty chart gives row 0 here, not -1.
  const int last = std::max(0, rows - 1);
  if (grade == topGrade) return last;
  const std::string gradeText = std::to_string(grade);
  // The rows of a grade must stand together, as the scan stops at the first different one. With
  // grades 0,0,1,1,2 and start row 2 for grade 1, row 4 differs and the answer is 3. When the
  // start row itself has another grade, as after the fallback to row 0, i - 1 falls below it and
  // the max gives the start row back.
  for (int i = std::max(0, startRow); i < rows; ++i) {
    if (ChartCell::Text(chart, i, "Grade") != gradeText) return std::max(startRow, i - 1);
  }
  return last;
}

// An entry is the text between two slashes and still holds its comma-separated star values: entry
// 1 of "10,20,30,40/5,6,7,8" is "5,6,7,8". Splitting by star is left to the callers.
std::string AntEntry(int row, int entry) {
  std::vector<std::string> entries = ChartCell::List(Chart(kAntChart), row, "Skill_Ability");
  if (entry < 0 || entry >= static_cast<int>(entries.size())) {
    LogDataFault("Ant_Info", "Skill_Ability", "has no entry " + std::to_string(entry));
    return "";
  }
  return entries[static_cast<size_t>(entry)];
}

// Values fill the placeholders by position, so the caller must keep the order of the cell's
// entries.
std::string FillOrEmpty(const std::string& pattern, const std::vector<std::string>& values) {
  if (values.empty() || static_cast<int>(values.size()) > kMaxFilledEntries) return "";
  return engine::detail::FormatArgs(pattern, values);
}

}  // namespace

// ---- Ants ----

int ItemCodeManager::Get_Ant_CodeToIndex(int code) { return ChartCell::RowOfCode(Chart(kAntChart), code); }

// A row outside the chart reads as 0, which the caller cannot tell from a cell that holds 0.
int ItemCodeManager::Get_Ant_IndexToCode(int index) { return CellInt(kAntChart, index, "Code"); }

int ItemCodeManager::Get_AntGrade(int code) { return CellInt(kAntChart, Get_Ant_CodeToIndex(code), "Grade"); }

// Gives the cell as written, without passing through a number.
std::string ItemCodeManager::Get_AntGrade_ToString(int code) {
  return ChartCell::Text(Chart(kAntChart), Get_Ant_CodeToIndex(code), "Grade");
}

int ItemCodeManager::Get_Ant_Population(int code) {
  return CellInt(kAntChart, Get_Ant_CodeToIndex(code), "Population");
}

int ItemCodeManager::Get_Ant_Cost(int code) { return CellInt(kAntChart, Get_Ant_CodeToIndex(code), "Cost"); }

AI_Base::eAttackType ItemCodeManager::Get_Ant_AttackType(int code) {
  int value = CellInt(kAntChart, Get_Ant_CodeToIndex(code), "Attack_Type");
  // Any number other than that of E_AP becomes E_AD, so a stray cell value cannot turn into an
  // enum value outside these two.
  if (value != static_cast<int>(AI_Base::eAttackType::E_AP)) return AI_Base::eAttackType::E_AD;
  return AI_Base::eAttackType::E_AP;
}

AI_Base::eClassType ItemCodeManager::Get_Ant_Class(int code) {
  return Get_Class_StringToEnum(ChartCell::Text(Chart(kAntChart), Get_Ant_CodeToIndex(code), "Class"));
}

float ItemCodeManager::Get_Ant_UI_Scale(int code) {
  return ChartCell::Float(Chart(kAntChart), Get_Ant_CodeToIndex(code), "UI_Scale");
}

float ItemCodeManager::Get_Ant_Card_UI_Scale(int code) {
  return ChartCell::Float(Chart(kAntChart), Get_Ant_CodeToIndex(code), "Card_UI_Scale");
}

// The language is part of the column name, so a language change takes effect at the next call.
std::string ItemCodeManager::Get_AntName(int code) {
  return ChartCell::Text(Chart(kAntChart), Get_Ant_CodeToIndex(code), Localised("Name_"));
}

float ItemCodeManager::Get_Ant_Stats(int code, const std::string& column, char separator, int part) {
  const int row = Get_Ant_CodeToIndex(code);
  if (separator == '\0') return ChartCell::Float(Chart(kAntChart), row, column);
  // With the cell "3/7", separator '/' and part 1, the text "7" is read as a number. Without a
  // separator the whole cell must be one number, which is why that case leaves earlier.
  std::vector<std::string> parts = ChartCell::Split(ChartCell::Text(Chart(kAntChart), row, column), separator);
  if (part < 0 || part >= static_cast<int>(parts.size())) {
    LogDataFault(kAntChart, column, "has no part " + std::to_string(part));
    return 0.0f;
  }
  return ChartCell::TextFloat(column, parts[static_cast<size_t>(part)]);
}

// This count decides how many values the two description builders gather.
int ItemCodeManager::Get_Ant_SkillAbility_Num(int code) {
  return static_cast<int>(ChartCell::List(Chart(kAntChart), Get_Ant_CodeToIndex(code), "Skill_Ability").size());
}

std::string ItemCodeManager::Get_Ant_SkillExp(int code) {
  return ChartCell::Text(Chart(kAntChart), Get_Ant_CodeToIndex(code), Localised("Exp_"));
}

// Takes the entry first and the star second: for the entry "10,20,30,40", star 2 gives "30", and
// star 7 is clamped to 3 and gives "40".
std::string ItemCodeManager::Get_Ant_SkillAbility_ToString(int code, int entry, int star) {
  std::vector<std::string> parts = ChartCell::Split(AntEntry(Get_Ant_CodeToIndex(code), entry), ',');
  const int part = Get_Ant_CalcStar(star);
  // Only the upper bound needs a test, because the clamped star lies between 0 and 3.
  if (part >= static_cast<int>(parts.size())) {
    LogDataFault(kAntChart, "Skill_Ability", "has no value for star " + std::to_string(part));
    return "";
  }
  return parts[static_cast<size_t>(part)];
}

// Keeps the values of all stars in one text for the lobby description; characters other than the
// comma are copied unchanged.
std::string ItemCodeManager::Get_Ant_SkillAbility_ToString_All(int code, int entry) {
  std::string text = AntEntry(Get_Ant_CodeToIndex(code), entry);
  std::string out;
  for (char c : text) {
    if (c == ',') out += kGreySlash;
    else out += c;
  }
  return out;
}

std::string ItemCodeManager::Get_Ant_SkillExp(int code, int star) {
  const int n = Get_Ant_SkillAbility_Num(code);
  // Checked before any entry is read, so an ant without abilities gets an empty text and logs no
  // fault for a missing entry.
  if (n < 1 || n > kMaxFilledEntries) return "";
  std::vector<std::string> values;
  // For "10,20,30,40/1,2,3,4" and star 1 the values are "20" and "2", for placeholders {0} and
  // {1}. An entry without a value for the star adds an empty string, which keeps the later values
  // in their places.
  for (int i = 0; i < n; ++i) values.push_back(Get_Ant_SkillAbility_ToString(code, i, star));
  // The call with one argument picks the overload that returns the unfilled pattern.
  return FillOrEmpty(Get_Ant_SkillExp(code), values);
}

// Works like the overload for one star, but each placeholder receives the whole run of star
// values.
std::string ItemCodeManager::Get_Ant_SkillExp_Lobby(int code) {
  const int n = Get_Ant_SkillAbility_Num(code);
  if (n < 1 || n > kMaxFilledEntries) return "";
  std::vector<std::string> values;
  for (int i = 0; i < n; ++i) values.push_back(Get_Ant_SkillAbility_ToString_All(code, i));
  return FillOrEmpty(Get_Ant_SkillExp(code), values);
}

std::string ItemCodeManager::Get_Ant_ClassToString(int code) {
  const nlohmann::json* chart = Chart(kAntChart);
  const int row = Get_Ant_CodeToIndex(code);
  // This test has to come before the parse, because Get_Class_StringToEnum turns an unreadable
  // class into E_DEFENDER and the failure would no longer show.
  if (!ChartCell::Has(chart, row, "Class")) return "NONE";
  // A class name the text table lacks is a failure too: "NONE" rather than the table's "#code" marker.
  const int textCode = kClassTextBase + static_cast<int>(Get_Class_StringToEnum(ChartCell::Text(chart, row, "Class")));
  const auto texts = LanguageManager::m_dicLanguage.find(LanguageManager::Get_Nation_Name());
  // The language and the text code are both checked first, since at() throws for a missing key.
  if (texts == LanguageManager::m_dicLanguage.end() || !texts->second.count(textCode)) return "NONE";
  return texts->second.at(textCode);
}

// The three level-effect cells are parallel lists indexed by card level, so a level counts as
// present only when each list reaches it.
std::string ItemCodeManager::Get_Ant_LevelEffect_Explanation(int code, int level) {
  const nlohmann::json* ants = Chart(kAntChart);
  const int row = Get_Ant_CodeToIndex(code);
  std::vector<std::string> targets = ChartCell::List(ants, row, "Level_Effect_Target");
  std::vector<std::string> effects = ChartCell::List(ants, row, "Level_Effect");
  std::vector<std::string> values = ChartCell::List(ants, row, "Level_Effect_Ab");
  const size_t at = static_cast<size_t>(level);
  // The negative test comes first because a negative level has already become a huge unsigned
  // index.
  if (level < 0 || at >= targets.size() || at >= effects.size() || at >= values.size()) {
    LogDataFault(kAntChart, "Level_Effect", "has no card level " + std::to_string(level));
    return "";
  }
  // The target and effect entries are themselves row numbers in "Ant_LevelEffect", which is why
  // they are parsed as whole numbers.
  const int target = ChartCell::TextInt("Level_Effect_Target", targets[at]);
  const int effect = ChartCell::TextInt("Level_Effect", effects[at]);
  const float value = ChartCell::TextFloat("Level_Effect_Ab", values[at]);
  const nlohmann::json* names = Chart("Ant_LevelEffect");
  std::string pattern = ChartCell::Text(names, effect, Localised("Name_"));
  std::string targetName = ChartCell::Text(names, target, Localised("Target_Name_"));
  // Two rows of one chart are joined here. With targets "0/2", effects "1/3" and values "5/0.5",
  // level 1 takes the pattern of row 3, the target name of row 2 and the value "0.5".
  return engine::Format(pattern, targetName, ShortestText(value));
}

int ItemCodeManager::Get_Ant_Grade_StartIndex(int grade) { return GradeStartRow(Chart(kAntChart), grade); }

// Expects the row that Get_Ant_Grade_StartIndex gave for the same grade; a start inside another
// grade's rows would end the range at once.
int ItemCodeManager::Get_Ant_EndIndex(int grade, int startIndex) {
  return GradeEndRow(Chart(kAntChart), grade, startIndex, m_nAntMaxGrade);
}

int ItemCodeManager::Get_Ant_NeedExp(int level, int grade) {
  // The grade selects the column and the level the row, so grade 2 reads "NeedExp_2".
  return CellInt("Card_Reinforce", level, "NeedExp_" + std::to_string(grade));
}

float ItemCodeManager::Get_CardStar_Coefficient(int star) {
  // Clamping keeps the row between 0 and 3, whatever star comes in.
  return ChartCell::Float(Chart("CardStar_Coefficient"), Get_Ant_CalcStar(star), "Coefficient");
}

// ---- Pure functions on ant values ----

int ItemCodeManager::Get_Ant_CalcStar(int star) { return (star == 0 || star == 1 || star == 2) ? star : 3; }

std::string ItemCodeManager::Get_Ant_LevelToString(int level) { return level < 3 ? std::to_string(level) : "M"; }

std::string ItemCodeManager::Get_ClassToString(AI_Base::eClassType type) {
  // Goes straight to Get_Text and so lacks the "NONE" fallback of Get_Ant_ClassToString.
  return LanguageManager::Get_Text(kClassTextBase + static_cast<int>(type));
}

// The match is exact and case-sensitive, and any other word, "DEFENDER" included, ends in the last
// return. A misspelt class therefore reads as a defender without a log line.
AI_Base::eClassType ItemCodeManager::Get_Class_StringToEnum(const std::string& text) {
  if (text == "ATTACKER") return AI_Base::eClassType::E_ATTACKER;
  if (text == "SUPPORTER") return AI_Base::eClassType::E_SUPPORT;
  if (text == "BOSS") return AI_Base::eClassType::E_BOSS;
  return AI_Base::eClassType::E_DEFENDER;
}

AI_Base::eClassType ItemCodeManager::Get_Enemy_Class(int row) {
  return Get_Class_StringToEnum(ChartCell::Text(Chart("Enemy_Info"), row, "Class"));
}

// ---- Scrolls ----

int ItemCodeManager::Get_Scroll_CodeToIndex(int code) { return ChartCell::RowOfCode(Chart(kScrollChart), code); }

int ItemCodeManager::Get_Scroll_IndexToCode(int index) { return CellInt(kScrollChart, index, "Code"); }

int ItemCodeManager::Get_Scroll_Grade(int code) {
  return CellInt(kScrollChart, Get_Scroll_CodeToIndex(code), "Grade");
}

std::string ItemCodeManager::Get_Scroll_Name(int code) {
  return ChartCell::Text(Chart(kScrollChart), Get_Scroll_CodeToIndex(code), Localised("Name_"));
}

int ItemCodeManager::Get_Scroll_AbilityNum(int code) {
  return static_cast<int>(ChartCell::List(Chart(kScrollChart), Get_Scroll_CodeToIndex(code), "Ability").size());
}

std::string ItemCodeManager::Get_Scroll_AbilityToString(int code, int entry) {
  // Scroll entries have no star values inside, so the entry is returned whole.
  std::vector<std::string> entries = ChartCell::List(Chart(kScrollChart), Get_Scroll_CodeToIndex(code), "Ability");
  if (entry < 0 || entry >= static_cast<int>(entries.size())) {
    LogDataFault(kScrollChart, "Ability", "has no entry " + std::to_string(entry));
    return "";
  }
  return entries[static_cast<size_t>(entry)];
}

std::string ItemCodeManager::Get_Scroll_Exp(int code) {
  const int row = Get_Scroll_CodeToIndex(code);
  std::string pattern = ChartCell::Text(Chart(kScrollChart), row, Localised("Exp_"));
  std::vector<std::string> entries = ChartCell::List(Chart(kScrollChart), row, "Ability");
  // A scroll without abilities still has a description, so the pattern is returned as it is;
  // FillOrEmpty would turn it into an empty text.
  if (entries.empty()) return pattern;
  return FillOrEmpty(pattern, entries);
}

int ItemCodeManager::Get_Scroll_Grade_StartIndex(int grade) { return GradeStartRow(Chart(kScrollChart), grade); }

int ItemCodeManager::Get_Scroll_EndIndex(int grade, int startIndex) {
  return GradeEndRow(Chart(kScrollChart), grade, startIndex, m_nScrollMaxGrade);
}

// ---- Commanders and the account ----

int ItemCodeManager::Get_Commander_NeedExp(int level) {
  // The level is used as the last row to sum. The cap makes levels 29 and 40 both sum rows 0 to
  // 29, so a level past the maximum asks for no extra rows.
  return LevelChart::SumNeedExp("Commander_Level", std::min(level, m_nMaxCommanderLevel - 1));
}

int ItemCodeManager::Get_Commander_Prev_Level_Exp(int level) {
  // Level 4 sums rows 0 to 3, the same total as Get_Commander_NeedExp(3), so one level begins
  // exactly where the one before it is complete.
  return LevelChart::SumNeedExp("Commander_Level", level - 1);
}

int ItemCodeManager::Get_Commander_MaxExp_ForMaxLevel() {
  return LevelChart::SumNeedExp("Commander_Level", m_nMaxCommanderLevel - 1);
}

int ItemCodeManager::Get_Account_Prev_Level_Exp(int level) { return LevelChart::SumNeedExp("Account_Level", level - 1); }

int ItemCodeManager::Get_Commander_StartCard_UnlockLevel(int slot) {
  const int first = m_nCommanderBaseStartCardNum;
  const int last = m_nCommanderBaseStartCardNum + m_nCommanderAddStartCardNum - 1;
  // Slot 6 gives 3, slot 7 gives 6 and slot 15 gives 30, the maximum commander level. The 3 and 15
  // are written for a first slot of 6, so a change of the start-card constants has to be carried
  // into this formula.
  return (slot >= first && slot <= last) ? 3 * slot - 15 : 0;
}

// Icons are numbered row by row in a grid of four stats by three classes. "SUPPORTER" with
// "ATKSPD" is row 1, column 1 and gives 4; "DEFENDER" with "DEF" is row 2, column 2 and gives 8.
int ItemCodeManager::Get_Characteristic_Icon_Index(const std::string& target, const std::string& stat) {
  int column = -1;
  const char* const* stats = nullptr;
  static const char* const kFighterStats[] = {"ATK", "ATKSPD", "CRIDMG", "CRIPROB"};
  static const char* const kDefenderStats[] = {"HP", "HP_DEF", "DEF", "EVA"};
  // Column and stat list are set together, as defenders use the same rows for other stats.
  if (target == "ATTACKER") column = 0, stats = kFighterStats;
  else if (target == "SUPPORTER") column = 1, stats = kFighterStats;
  else if (target == "DEFENDER") column = 2, stats = kDefenderStats;
  else return 0;
  // The bound has to match the length of both stat lists.
  for (int row = 0; row < 4; ++row) {
    if (stat == stats[row]) return row * 3 + column;
  }
  // An unknown stat shares index 0 with the attacker's "ATK", so the caller gets a valid icon
  // number but no sign of the miss.
  return 0;
}

// ---- Castles ----

std::string ItemCodeManager::Get_CastleName(int castleCode) {
  return ChartCell::Text(Chart("Castle_Info"), castleCode, Localised("Castle_Name_"));
}

std::string ItemCodeManager::Get_BarrierName(int castleCode) {
  return ChartCell::Text(Chart("Castle_Info"), castleCode, Localised("Barrier_Name_"));
}

// Depends on the player's current equipment rather than on a chart, so the answer can change
// during play.
int ItemCodeManager::Get_Curr_AntWeaponCode(int code) { return Player::Instance().Get_Ant_EquipWeaponGrade(code); }
