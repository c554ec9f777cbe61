// The built-in language pack: well-formed rows, matching placeholders in both languages, and the texts
// that the game's screens ask for by code.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace {

// Parsing runs with exceptions turned off, so an unopened file or malformed JSON gives a discarded
// value instead of a throw. Such a value is not an array, which is why each test asserts
// is_array() before it walks the rows.
nlohmann::json LoadPack() {
  std::ifstream in(std::string(HG_SOURCE_DIR) + "/data/LanguagePack.json");
  return nlohmann::json::parse(in, nullptr, false);
}

// The placeholder indices ({0}, {1:0.0}, ...) a text carries, counted per index.
std::map<int, int> Placeholders(const std::string& text) {
  std::map<int, int> found;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') continue;
    // j runs over the digits after the brace. For "{12:0}" at i = 0 it stops at 3, on the colon,
    // and the two characters from position 1 give index 12.
    size_t j = i + 1;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
    // At least one digit must follow the brace, and then '}' or ':'. So "{x}", "{}" and a lone "{"
    // at the end of the text are skipped.
    if (j == i + 1 || j >= text.size() || (text[j] != '}' && text[j] != ':')) continue;
    ++found[std::stoi(text.substr(i + 1, j - i - 1))];
  }
  return found;
}

// Accepts only a JSON string of one to nine digits, and leaves code untouched when it returns
// false. Nine digits at most is 999999999, which fits an int, so stoi cannot overflow. Leading
// zeros are dropped: "007" and "7" give the same code.
bool ParseCode(const nlohmann::json& cell, int& code) {
  if (!cell.is_string()) return false;
  const std::string& s = cell.get_ref<const std::string&>();
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  code = std::stoi(s);
  return true;
}

TEST(LanguagePackTest, PlaceholderScanFindsIndicesAndFormats) {
  EXPECT_EQ(Placeholders("{0} x{1} {2}!"), (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}}));
  EXPECT_EQ(Placeholders(" {0:#.#}% ({1} / {2}MB) {0}"), (std::map<int, int>{{0, 2}, {1, 1}, {2, 1}}));
  EXPECT_TRUE(Placeholders("<color=#ff5050>{x}</color> {} {").empty());
}

TEST(LanguagePackTest, EveryRowHasAUniqueCodeAndBothTextsWithTheSamePlaceholders) {
  nlohmann::json pack = LoadPack();
  ASSERT_TRUE(pack.is_array());
  std::set<int> seen;
  for (const auto& row : pack) {
    ASSERT_TRUE(row.is_object());
    int code = -1;
    // contains() has to come first, because indexing a const JSON object by a key it lacks is
    // undefined.
    ASSERT_TRUE(row.contains("Code") && ParseCode(row["Code"], code)) << row.dump();
    EXPECT_TRUE(seen.insert(code).second) << "code " << code << " appears twice";
    for (const char* column : {"Kor", "Eng"}) {
      ASSERT_TRUE(row.contains(column) && row[column].is_string()) << "code " << code << " lacks " << column;
      EXPECT_FALSE(row[column].get<std::string>().empty()) << "code " << code << " has an empty " << column;
    }
    // The counts are compared as well as the indices: {0} twice in one language and once in the
    // other fails, while a different word order passes. What follows the colon in a format is not
    // compared.
    EXPECT_EQ(Placeholders(row["Kor"].get<std::string>()), Placeholders(row["Eng"].get<std::string>()))
        << "code " << code << " fills different placeholders in Korean and English";
  }
}

// A spot check of codes the screens ask for, from each area of the game, with the placeholders the callers fill.
TEST(LanguagePackTest, HoldsTheTextsTheScreensAskFor) {
  nlohmann::json pack = LoadPack();
  ASSERT_TRUE(pack.is_array());
  std::map<int, std::string> eng;
  for (const auto& row : pack) {
    int code = -1;
    // Rows without a usable code are passed over here, since the test above reports them. If a
    // code appears twice, the later row wins.
    if (row.is_object() && row.contains("Code") && ParseCode(row["Code"], code)) eng[code] = row.value("Eng", "");
  }
  struct Case {
    int code;
    int placeholders;  // how many distinct {n} the caller fills
  };
  const Case cases[] = {
      {0, 0},    {12, 0},   {13, 0},   {18, 1},   {20, 0},   {22, 0},   {23, 0},   {27, 0},   // start-up
      {55, 0},   {151, 0},  {152, 0},  {153, 0},                                             // storage notices
      {100, 0},  {103, 0},  {106, 0},  {107, 0},                                             // grade names
      {104, 0},  {105, 0},  {504, 0},  {536, 0},  {3050, 0}, {3053, 0}, {3056, 0}, {3057, 0},  // gain notices
      {158, 0},  {4005, 0}, {4007, 0},                                                       // battle result
      {3007, 0}, {3010, 0}, {3019, 0}, {3020, 0}, {3021, 0}, {3035, 1}, {3045, 0}, {3064, 1},  // battle screen
      {3026, 0}, {3041, 0},                                                                  // card picker
      {156, 0},  {157, 0},  {185, 0},  {300, 0},  {304, 0},  {420, 1},  {423, 1},  {518, 1},  // lobby
      {545, 1},  {1001, 0}, {1006, 0}, {1105, 0}, {1218, 0}, {81, 1},   {83, 1},              // lobby
      {411, 0},  {412, 0},  {413, 0},  {416, 0},  {505, 0},  {516, 0},                        // store and slots
  };
  for (const Case& c : cases) {
    auto it = eng.find(c.code);
    // This must stop the test, because the next line dereferences the iterator.
    ASSERT_NE(it, eng.end()) << "code " << c.code << " is missing";
    // The map's size is the number of distinct indices, so a text with {0} twice counts as one
    // placeholder.
    EXPECT_EQ(static_cast<int>(Placeholders(it->second).size()), c.placeholders) << "code " << c.code;
  }
}

}  // namespace
