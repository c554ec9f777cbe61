// Text table loading from the "LanguagePack" resource and the stored language choice.
#include "core/data/LanguageManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/data/ChartCell.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/LogOnce.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/SystemLanguage.h"

namespace {

constexpr const char* kPack = "LanguagePack";
constexpr const char* kNationKey = "NationCode";
// A stored value above 0 means the language has been chosen; Check_SystemLanguage and
// Choose_Language both write 1.
constexpr const char* kFirstChoiceKey = "ISL";

/// Class-wide state goes back to "nothing loaded" on an engine reset.
void HookReset() {
  // The flag is never cleared, so the callback is registered on the first call only, however many
  // entry points come through here.
  static bool hooked = false;
  if (hooked) return;
  hooked = true;
  engine::Engine::OnReset([] {
    LanguageManager::m_nNationCode = 0;
    LanguageManager::m_dicLanguage.clear();
  });
}

// Keeps the index inside the two entries of m_sArrNation: 5 becomes 1 and -3 becomes 0.
int Clamp(int index) { return std::clamp(index, 0, 1); }

/// A pack cell is a text, or a chart-style {"S": text}.
const std::string* CellText(const nlohmann::json& row, const std::string& column) {
  // The pointer returned refers into the row itself, so it is valid only while the parsed document
  // lives. Null means the cell is absent or holds no text.
  auto cell = row.find(column);
  if (cell == row.end()) return nullptr;
  if (cell->is_string()) return cell->get_ptr<const std::string*>();
  if (cell->is_object()) {
    auto s = cell->find("S");
    if (s != cell->end() && s->is_string()) return s->get_ptr<const std::string*>();
  }
  return nullptr;
}

}  // namespace

void LanguageManager::LoadColumn(const std::string& nationName) {
  // The column is created before anything is read, so a failed load leaves it empty;
  // Set_LanguageCode then finds it and does not read the pack again.
  std::map<int, std::string>& texts = m_dicLanguage[nationName];
  std::optional<std::string> source = platform::Resources::ReadText(kPack);
  if (!source) {
    engine::Log::Error("language pack: the resource is missing; no texts in {0}", nationName);
    return;
  }
  engine::ParsedJson parsed = engine::ParseJson(*source);
  const nlohmann::json& pack = parsed.value;
  if (!parsed) {
    engine::Log::Error("language pack: {0}; no texts in {1}", parsed.error, nationName);
    return;
  }
  if (!pack.is_array()) {
    engine::Log::Error("language pack: not a JSON array of rows; no texts in {0}", nationName);
    return;
  }
  for (size_t i = 0; i < pack.size(); ++i) {
    const nlohmann::json& row = pack[i];
    const std::string* codeText = row.is_object() ? CellText(row, "Code") : nullptr;
    const std::string* text = row.is_object() ? CellText(row, nationName) : nullptr;
    int code = 0;
    // The null test on codeText must come first because ParseInt dereferences it. A bad row costs
    // only itself; the rows after it still load.
    if (!codeText || !ChartCell::ParseInt(*codeText, code) || !text) {
      engine::Log::Error("language pack: row {0} lacks a whole-number Code or a {1} text; skipped", i, nationName);
      continue;
    }
    // The text is copied because the parsed pack ends with this call. When two rows share a code,
    // the later one wins.
    texts[code] = *text;
  }
}

void LanguageManager::Load_LanguagePack() {
  HookReset();
  // Only Set_LanguageCode writes the index, clamped, but the store may hold anything.
  m_nNationCode = Clamp(platform::Prefs::GetInt(kNationKey, 0));
  // Dropping every column makes this a true reload, even of a language already held.
  m_dicLanguage.clear();
  LoadColumn(m_sArrNation[m_nNationCode]);
}

void LanguageManager::Check_SystemLanguage() {
  if (platform::Prefs::GetInt(kFirstChoiceKey, 0) > 0) return;
  Set_LanguageCode(platform::SystemLanguage::IsKorean() ? 0 : 1);
  platform::Prefs::SetInt(kFirstChoiceKey, 1);
}

void LanguageManager::Set_LanguageCode(int index) {
  HookReset();
  m_nNationCode = Clamp(index);
  platform::Prefs::SetInt(kNationKey, m_nNationCode);
  const std::string& name = m_sArrNation[m_nNationCode];
  // A column already held is reused, so switching 0, 1, 0 reads the pack at most once per
  // language.
  if (m_dicLanguage.count(name)) return;
  LoadColumn(name);
}

void LanguageManager::Choose_Language(int index) {
  Set_LanguageCode(index);
  platform::Prefs::SetInt(kFirstChoiceKey, 1);
}

std::string LanguageManager::Get_Text(int code) {
  HookReset();
  // Uses find, since operator[] would create an empty column that Set_LanguageCode would take as
  // already loaded.
  auto column = m_dicLanguage.find(Get_Nation_Name());
  if (column != m_dicLanguage.end()) {
    auto text = column->second.find(code);
    if (text != column->second.end()) return text->second;
  }
  engine::LogOnce::Error("language pack: no text for code {0} in {1}", code, Get_Nation_Name());
  return "#" + std::to_string(code);
}

int LanguageManager::Get_LanguageCode() { return m_nNationCode; }

// m_nNationCode is public and can be written without Set_LanguageCode, so it is clamped again
// before indexing.
std::string LanguageManager::Get_Nation_Name() { return m_sArrNation[Clamp(m_nNationCode)]; }

bool LanguageManager::IsLoaded(const std::string& nationName) { return m_dicLanguage.count(nationName) > 0; }
