// The rune record and its reader.
#include "server/save/Cloud_Rune.h"

#include "core/player/Player.h"
#include "engine/Log.h"

namespace {

// Fills the rune and page maps from the player for a save and hands them back to the player on a
// load. Refresh and FirstTimeUser set up the record that ToParam turns into JSON; LoadToRune goes
// the other way, from the reader to Player calls. Runes load before pages, because a page slot is
// checked against the runes already held. Failures gather in the reader, so in.Ok() is tested
// before the values read are put to use.
constexpr const char* kRune = "Rune";
constexpr const char* kPage = "RunePage";

/// The whole numbers of a list of at most RunePage::kSlotNum entries; nullopt otherwise.
std::optional<std::vector<int>> SlotList(const nlohmann::json& list) {
  if (list.size() > static_cast<size_t>(RunePage::kSlotNum)) return std::nullopt;
  std::vector<int> out;
  for (const auto& element : list) {
    std::optional<int> value = SectionReader::ToInt(element);
    if (!value) return std::nullopt;
    out.push_back(*value);
  }
  return out;
}

// An empty collection is saved as entry 0 holding kEmptyCollectionUUID, so only that entry is
// looked at. Callers test in.Ok() as well, since a failed read of entry 0 does not show that the
// collection is empty.
bool IsPlaceholder(SectionReader& in, const nlohmann::json* map, const char* prefix) {
  return in.Entry(map, SaveFormat::EntryKey(prefix, 0)).Int("UUID") == SaveFormat::kEmptyCollectionUUID;
}

void LoadRunes(SectionReader& in, Player& player) {
  const nlohmann::json* runes = in.Map("DicRune");
  if (IsPlaceholder(in, runes, kRune) || !in.Ok()) return;
  // Keys are built from the index, so the entries must run without a gap: two entries are read as
  // Rune_0 and Rune_1.
  for (int i = 0; i < static_cast<int>(runes->size()); ++i) {
    SectionReader entry = in.Entry(runes, SaveFormat::EntryKey(kRune, i));
    Rune rune;
    rune.Set_E_RuneForm(static_cast<RuneController::eRuneForm>(entry.Int("Form")));
    SaveGear::Read<Rune, RuneController::eMainOption, RuneController::eSubOption>(entry, rune);
    // A bad entry stops the load before its rune reaches the player; the runes of earlier entries
    // have been added by then.
    if (!in.Ok()) return;
    if (!player.Add_Rune(rune)) return entry.Fail("UUID", "names a rune stored twice");
  }
}

void LoadPages(SectionReader& in, Player& player) {
  const nlohmann::json* pages = in.Map("DicRunePage");
  if (IsPlaceholder(in, pages, kPage) || !in.Ok()) return;
  // Walking by index keeps the pages in list order, whereas sorted text keys would put RunePage_10
  // before RunePage_2.
  for (int i = 0; i < static_cast<int>(pages->size()); ++i) {
    SectionReader entry = in.Entry(pages, SaveFormat::EntryKey(kPage, i));
    const int uuid = entry.Int("UUID");
    const std::string name = entry.Text("Name");
    const nlohmann::json* colors = entry.List("SlotColors");
    const nlohmann::json* slots = entry.List("EquipRuneUUID");
    // The two lists are dereferenced next, so a failed read has to leave here.
    if (!in.Ok()) return;
    std::optional<std::vector<int>> colorList = SlotList(*colors), slotList = SlotList(*slots);
    if (!colorList || !slotList) return entry.Fail("", "holds a slot list that is not five whole numbers or fewer");
    RunePage page(name, uuid, *colorList);
    for (int s = 0; s < static_cast<int>(slotList->size()); ++s) {
      const int rune = (*slotList)[static_cast<size_t>(s)];
      // A negative id means an empty slot and passes without a lookup.
      if (rune >= 0 && !player.Get_RuneOfUUID(rune)) {
        engine::Log::Warning("Rune page {0}: slot {1} names rune {2}, which is not held; the slot is left empty",
                             uuid, s, rune);
        continue;
      }
      page.Set_EquipRune(s, rune);
    }
    player.Add_RunePage(page);
  }
}

}  // namespace

void Cloud_Rune::Refresh() {
  Player& player = Player::Instance();
  // The first-time state puts the placeholder into both maps. Each is cleared below only when the
  // player has something to store, so an empty collection keeps its placeholder.
  FirstTimeUser();
  if (player.Get_PossessionRuneNum() > 0) DicRune.clear();
  int index = 0;
  for (const auto& [uuid, rune] : player.Get_Dic_PossessionRune()) {
    CloudSave_Rune saved;
    // The cast assigns just the gear base of the record; Form is no part of it and follows on its
    // own.
    static_cast<SaveGear::CloudSave_Gear&>(saved) = SaveGear::From(rune);
    saved.Form = rune.Get_RuneFormToInt();
    DicRune[SaveFormat::EntryKey(kRune, index++)] = saved;
  }
  if (player.Get_RunePageNum() > 0) DicRunePage.clear();
  index = 0;
  for (const RunePage& page : player.Get_List_RunePage()) {
    const auto& colors = page.Get_Array_SlotColor();
    const auto& slots = page.Get_Aray_EquipRuneUUID();
    DicRunePage[SaveFormat::EntryKey(kPage, index++)] = {page.Get_UUID(), page.Get_Name(),
                                                         {colors.begin(), colors.end()}, {slots.begin(), slots.end()}};
  }
  m_nEquipRunePageUUID = player.Get_EquippedRunePageUUID();
  RunePageFreeCount = player.Get_RunePageFreeCount();
}

void Cloud_Rune::FirstTimeUser() {
  DicRune = {{SaveFormat::EntryKey(kRune, 0), CloudSave_Rune()}};
  DicRunePage = {{SaveFormat::EntryKey(kPage, 0), CloudSave_RunePage()}};
  m_nEquipRunePageUUID = -1;
  RunePageFreeCount = 0;
}

nlohmann::json Cloud_Rune::ToParam() const {
  nlohmann::json runes = nlohmann::json::object(), pages = nlohmann::json::object();
  for (const auto& [key, r] : DicRune) runes[key] = SaveGear::ToParam(r, {{"Form", r.Form}});
  for (const auto& [key, p] : DicRunePage)
    pages[key] = {{"UUID", p.UUID}, {"Name", p.Name}, {"SlotColors", p.SlotColors}, {"EquipRuneUUID", p.EquipRuneUUID}};
  return {{"DicRune", runes},
          {"DicRunePage", pages},
          {"m_nEquipRunePageUUID", m_nEquipRunePageUUID},
          {"RunePageFreeCount", RunePageFreeCount}};
}

void Cloud_Rune::LoadToRune(SectionReader& in) {
  Player& player = Player::Instance();
  LoadRunes(in, player);
  if (!in.Ok()) return;
  LoadPages(in, player);
  const int equipped = in.Int("m_nEquipRunePageUUID");
  if (!in.Ok()) return;
  player.Set_EquippedRunePageUUID(equipped);
  // A count that TryInt does not give leaves the player's value untouched.
  if (std::optional<int> free = in.TryInt("RunePageFreeCount")) player.Set_RunePageFreeCount(*free);
}

SaveSection Cloud_Rune::Section() {
  return SaveSections::Of<Cloud_Rune>("Rune", "Rune", "Rune", &Cloud_Rune::LoadToRune);
}
