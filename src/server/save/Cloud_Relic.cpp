// The relic record and its reader.
#include "server/save/Cloud_Relic.h"

#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "server/save/SaveCharts.h"

namespace {

// Saves the owned relics and the equipped slots, and checks both against the chart and the player
// state at the load. Base abilities are stored as one text per relic; ReadAbilities parses it and
// lifts values that lie below the chart's current minimum. LoadToRelic adds the relics first and
// resolves the slots afterwards, since a slot holds nothing but a relic's id.
constexpr const char* kPrefix = "Relic";
constexpr const char* kChart = "Relic_Info";

std::vector<float> ChartBounds(int row, const char* column, bool& ok) {
  std::optional<std::vector<float>> values =
      SaveFormat::TextToRealList(ChartCell::Text(SaveCharts::Chart(kChart), row, column));
  // The flag is only ever lowered, never raised, so the caller can read both columns and test
  // once. A column that cannot be parsed gives an empty list.
  ok = ok && values.has_value();
  return values.value_or(std::vector<float>());
}

/// The stored base values, each one below the chart's current minimum rolled again between the bounds.
void ReadAbilities(SectionReader& entry, Relic& relic, const std::string& text) {
  std::optional<std::vector<float>> values = SaveFormat::TextToRealList(text);
  if (!values) return entry.Fail("Ability", "is not a list of numbers");
  const int row = ItemCodeManager::Get_Relic_CodeToIndex(relic.Get_Code());
  bool ok = true;
  const std::vector<float> min = ChartBounds(row, "Ability_Min", ok), max = ChartBounds(row, "Ability_Max", ok);
  // The loop below indexes both bounds by j, so neither may be shorter than the stored list. Fewer
  // stored values than bounds are accepted.
  if (!ok || values->size() > min.size() || values->size() > max.size())
    return entry.Fail("Ability", "holds more values than the chart Relic_Info gives bounds for");
  // With bounds 2 and 5, a stored 1.5 is rolled again between them while 3 stays. A stored 6 stays
  // too, because the maximum serves just as the upper end of the roll.
  for (size_t j = 0; j < values->size(); ++j)
    if ((*values)[j] < min[j]) (*values)[j] = engine::Random::Range(min[j], max[j]);
  relic.Set_Ability(*values);
}

void LoadRelics(SectionReader& in, Player& player) {
  const nlohmann::json* relics = in.Map("DicRelic");
  SectionReader first = in.Entry(relics, SaveFormat::EntryKey(kPrefix, 0));
  if (first.Int("UUID") == SaveFormat::kEmptyCollectionUUID || !in.Ok()) return;
  for (int i = 0; i < static_cast<int>(relics->size()); ++i) {
    SectionReader entry = in.Entry(relics, SaveFormat::EntryKey(kPrefix, i));
    Relic relic;
    relic.Set_Code(entry.Int("Code"));
    relic.Add_Level(entry.Int("Level"));
    relic.Add_Exp(entry.Int("Exp"));
    relic.Set_Grade(entry.Int("Grade"));
    relic.Set_UUID(entry.Int("UUID"));
    const std::string ability = entry.Text("Ability");
    relic.Set_IsEquipped(entry.Bool("IsEquipped"));
    // ReadAbilities finds its chart row through the relic's code, so the fields must be known to
    // be readable before it is called.
    if (!in.Ok()) return;
    ReadAbilities(entry, relic, ability);
    if (!in.Ok()) return;
    // TryBool makes this field optional: an entry without a readable lock state loads as unlocked
    // instead of failing the section.
    relic.Set_IsLock(entry.TryBool("IsLock").value_or(false));
    // A refused relic is reported as a duplicate id and fails the load; the relics before it have
    // already been added.
    if (!player.Add_Relic(relic)) return entry.Fail("UUID", "names a relic stored twice");
  }
}

}  // namespace

void Cloud_Relic::Refresh() {
  Player& player = Player::Instance();
  DicRelic.clear();
  // The reader looks for the placeholder at position 0. With no relics held, the loop below has
  // nothing to overwrite it with.
  if (player.Get_PossessionRelic_Num() == 0) DicRelic[SaveFormat::EntryKey(kPrefix, 0)] = CloudSave_Relic();
  int index = 0;
  for (const auto& [uuid, relic] : player.Get_Dic_PossessionRelic())
    DicRelic[SaveFormat::EntryKey(kPrefix, index++)] = {
        relic.Get_Level(), relic.Get_Exp(),  relic.Get_Code(),
        relic.Get_Grade(), relic.Get_UUID(), SaveFormat::RealListToText(relic.Get_Ability_Origin_Array()),
        relic.Get_IsEquipped(), relic.Get_IsLock()};
  EquippedRelic = player.Get_Array_EquippedRelic();
  // A player without a slot array is saved with the full number of slots, each -1 for empty.
  if (EquippedRelic.empty()) EquippedRelic.assign(ItemCodeManager::m_nMaxRelicEquipNum, -1);
}

void Cloud_Relic::FirstTimeUser() {
  DicRelic = {{SaveFormat::EntryKey(kPrefix, 0), CloudSave_Relic()}};
  EquippedRelic.assign(ItemCodeManager::m_nMaxRelicEquipNum, -1);
}

nlohmann::json Cloud_Relic::ToParam() const {
  nlohmann::json relics = nlohmann::json::object();
  for (const auto& [key, r] : DicRelic)
    relics[key] = {{"Level", r.Level}, {"Exp", r.Exp},         {"Code", r.Code},          {"Grade", r.Grade},
                   {"UUID", r.UUID},   {"Ability", r.Ability}, {"IsEquipped", r.IsEquipped}, {"IsLock", r.IsLock}};
  return {{"DicRelic", relics}, {"EquippedRelic", EquippedRelic}};
}

void Cloud_Relic::LoadToRelic(SectionReader& in) {
  Player& player = Player::Instance();
  // Has to run before the slots are read, because each id is looked up among the player's relics.
  // It returns early on the placeholder, and the slots are still read then.
  LoadRelics(in, player);
  const nlohmann::json* slots = in.List("EquippedRelic");
  if (!in.Ok()) return;
  std::vector<int> equipped;
  for (const auto& element : *slots) {
    std::optional<int> uuid = SectionReader::ToInt(element);
    if (!uuid) return in.Fail("EquippedRelic", "holds an entry that is not a whole number");
    // A missing relic empties its slot but keeps the place, so later slots do not shift: 4, -1, 9
    // with relic 9 not held becomes 4, -1, -1. Negative values mean an empty slot and are not
    // looked up.
    if (*uuid >= 0 && !player.Get_RelicOfUUID(*uuid)) {
      engine::Log::Warning("Relic slot {0} names relic {1}, which is not held; the slot is left empty",
                           static_cast<int>(equipped.size()), *uuid);
      uuid = -1;
    }
    equipped.push_back(*uuid);
  }
  player.Set_Array_EquippedRelic(equipped);
}

SaveSection Cloud_Relic::Section() {
  return SaveSections::Of<Cloud_Relic>("Relic", "Relic", "Relic", &Cloud_Relic::LoadToRelic);
}
