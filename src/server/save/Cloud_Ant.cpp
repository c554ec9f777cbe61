// The ant card record and its reader.
#include "server/save/Cloud_Ant.h"

#include "core/player/Player.h"
#include "server/save/SaveCharts.h"
#include "server/save/SaveFormat.h"

namespace {

// Turns the Player's ant cards into numbered save entries and back. Refresh copies the held cards,
// or falls back to chart defaults through FirstTimeUser, and ToParam writes them as JSON.
// LoadToAnt works in two passes: it first adds the stored cards, then fills gaps from the chart.
// The number in an entry's key is only a position; the card is identified by the code inside the
// entry.
constexpr const char* kPrefix = "Ant";
constexpr const char* kChart = "Ant_Info";

/// The card a chart row starts as; nullopt when its code or grade cannot be read.
std::optional<Cloud_Ant::CloudSave_Ant> ChartDefault(int row) {
  const nlohmann::json* chart = SaveCharts::Chart(kChart);
  std::optional<int> code = SaveCharts::Int(chart, row, "Code"), grade = SaveCharts::Int(chart, row, "Grade");
  if (!code || !grade) return std::nullopt;
  // Only the exact text TRUE makes the card owned; any other spelling, such as true, does not.
  return Cloud_Ant::CloudSave_Ant(*code, *grade, ChartCell::Text(chart, row, "Init_Possession") == "TRUE");
}

Ant_Info ToInfo(const Cloud_Ant::CloudSave_Ant& a) {
  Ant_Info info;
  info.Init(a.Code, a.Grade, a.Level, a.Piece, a.WeaponUUID, a.IsPossession);
  return info;
}

}  // namespace

Cloud_Ant::CloudSave_Ant::CloudSave_Ant(int _nCode, int _nGrade, bool _isPossession)
    : Code(_nCode), Grade(_nGrade), IsPossession(_isPossession) {}

Cloud_Ant::CloudSave_Ant::CloudSave_Ant(const Ant_Info& _antInfo)
    : Code(_antInfo.Get_Code()),
      Grade(_antInfo.Get_Grade()),
      Level(_antInfo.Get_Level()),
      Piece(_antInfo.Get_Piece()),
      WeaponUUID(_antInfo.Get_WeaponUUID()),
      IsPossession(_antInfo.Get_IsPossession()) {}

void Cloud_Ant::Refresh() {
  const auto& cards = Player::Instance().Get_Dic_AntInfo();
  // A player without cards is saved with the chart's starting cards rather than with an empty map.
  if (cards.empty()) return FirstTimeUser();
  DicAnt.clear();
  // Counting up from 0 leaves no gaps in the keys, which LoadToAnt asks for one by one.
  int index = 0;
  for (const auto& [code, info] : cards) DicAnt[SaveFormat::EntryKey(kPrefix, index++)] = CloudSave_Ant(info);
}

void Cloud_Ant::FirstTimeUser() {
  DicAnt.clear();
  const int rows = ChartCell::RowCount(SaveCharts::Chart(kChart));
  // An unreadable row still gets an entry, a card with code 0, so the keys stay as many as the
  // rows.
  for (int row = 0; row < rows; ++row)
    DicAnt[SaveFormat::EntryKey(kPrefix, row)] = ChartDefault(row).value_or(CloudSave_Ant());
}

nlohmann::json Cloud_Ant::ToParam() const {
  nlohmann::json ants = nlohmann::json::object();
  for (const auto& [key, a] : DicAnt)
    ants[key] = {{"Code", a.Code},   {"Grade", a.Grade},           {"Level", a.Level},
                 {"Piece", a.Piece}, {"WeaponUUID", a.WeaponUUID}, {"IsPossession", a.IsPossession}};
  return {{"DicAnt", ants}};
}

void Cloud_Ant::LoadToAnt(SectionReader& in) {
  const nlohmann::json* ants = in.Map("DicAnt");
  if (!in.Ok()) return;
  Player& player = Player::Instance();
  const int rows = ChartCell::RowCount(SaveCharts::Chart(kChart));
  bool missing = false;
  for (int i = 0; i < rows; ++i) {
    std::string codeFailure;
    // This reader puts its failure in codeFailure, so an absent or unreadable code does not fail
    // the section. The other fields go through the plain reader below, whose failures do.
    SectionReader tolerant = in.Entry(ants, SaveFormat::EntryKey(kPrefix, i), &codeFailure);
    const int code = tolerant.Int("Code");
    if (!codeFailure.empty()) {
      missing = true;
      continue;
    }
    SectionReader entry = in.Entry(ants, SaveFormat::EntryKey(kPrefix, i));
    // Entries are keyed by position, so a code twice means another card's entry was written over.
    if (player.Contains_AntInfo(code)) return entry.Fail("Code", "names a card an earlier entry holds");
    CloudSave_Ant stored(code, entry.Int("Grade"), false);
    stored.Level = entry.Int("Level");
    stored.Piece = entry.Int("Piece");
    stored.WeaponUUID = entry.Int("WeaponUUID");
    stored.IsPossession = entry.Bool("IsPossession");
    // Checked before the card is added, so a partly read card never reaches the Player.
    if (!in.Ok()) return;
    player.Add_AntInfo(ToInfo(stored));
  }
  if (!missing) return;
  // With five chart rows and entries 0 to 2 stored, indexes 3 and 4 set the missing flag, and this
  // pass adds the cards whose codes are not yet held. Cards loaded above keep their stored values.
  for (int row = 0; row < rows; ++row) {
    std::optional<CloudSave_Ant> card = ChartDefault(row);
    if (!card) return in.Fail("", "needs the chart Ant_Info \"Code\" and \"Grade\" of every row");
    if (!player.Contains_AntInfo(card->Code)) player.Add_AntInfo(ToInfo(*card));
  }
}

SaveSection Cloud_Ant::Section() {
  return SaveSections::Of<Cloud_Ant>("Ant", "Ant", "Ant", &Cloud_Ant::LoadToAnt);
}
