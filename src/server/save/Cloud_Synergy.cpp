// The synergy record and its reader.
#include "server/save/Cloud_Synergy.h"

#include "core/player/Player.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "server/save/SaveCharts.h"

namespace {
// Keeps one discovered flag per synergy, with the chart deciding which synergies a load or a new
// player gets. A save copies the player's synergies under keys made from their codes. On load each
// chart row looks up its own key, so stored entries without a row are passed over.
constexpr const char* kChart = "Synergy_Info";
std::string Key(int code) { return engine::Format("Synergy_{0}", code); }
}  // namespace

void Cloud_Synergy::Refresh() {
  DicSynergy.clear();
  for (const auto& [code, synergy] : Player::Instance().Get_Synergy_Dictionary())
    DicSynergy[Key(code)] = {synergy.Get_Code(), synergy.Get_IsOpen()};
}

void Cloud_Synergy::FirstTimeUser() {
  DicSynergy.clear();
  const nlohmann::json* chart = SaveCharts::Chart(kChart);
  for (int row = 0; row < ChartCell::RowCount(chart); ++row) {
    const int code = ChartCell::Int(chart, row, "Code");
    DicSynergy[Key(code)] = {code, false};
  }
}

nlohmann::json Cloud_Synergy::ToParam() const {
  nlohmann::json synergies = nlohmann::json::object();
  for (const auto& [key, s] : DicSynergy) synergies[key] = {{"Code", s.Code}, {"IsOpen", s.IsOpen}};
  return {{"DicSynergy", synergies}};
}

void Cloud_Synergy::LoadToSynergy(SectionReader& in) {
  const nlohmann::json* stored = in.Map("DicSynergy");
  const nlohmann::json* chart = SaveCharts::Chart(kChart);
  Player& player = Player::Instance();
  for (int row = 0; in.Ok() && row < ChartCell::RowCount(chart); ++row) {
    std::optional<int> code = SaveCharts::Int(in, kChart, chart, row, "Code");
    if (!code) return;
    std::string failure;
    // Errors of this entry land in the local text, so a missing entry resets one synergy, while a
    // mismatched code is reported through in and stops the whole load.
    SectionReader entry = in.Entry(stored, Key(*code), &failure);
    // An entry that holds another synergy fails the load: read as this one, it would be lost for good at
    // the next save.
    if (std::optional<int> storedCode = entry.TryInt("Code"); storedCode && *storedCode != *code)
      return in.Fail(Key(*code) + ".Code", "names another synergy");
    Synergy_Info synergy;
    synergy.Set_Code(entry.Int("Code"));
    synergy.Set_IsOpen(entry.Bool("IsOpen"));
    // Tested after both reads, because a failure in either discards both values: an entry with a
    // good Code but an unreadable IsOpen starts undiscovered under the chart's code.
    if (!failure.empty()) {
      synergy.Set_Code(*code), synergy.Set_IsOpen(false);
      engine::Log::Debug("New Synergy");
    }
    player.Add_Synergy(synergy);
  }
}

SaveSection Cloud_Synergy::Section() {
  return SaveSections::Of<Cloud_Synergy>("Synergy", "Synergy", "Synergy", &Cloud_Synergy::LoadToSynergy);
}
