// The commander record and its reader.
#include "server/save/Cloud_Commander.h"

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "engine/Format.h"
#include "server/save/SaveFormat.h"

namespace {

// Saves and restores the owned commanders and the level-up boost. Refresh builds the entries from
// the player's Commander objects, FirstTimeUser from codes alone, and both end in the same stored
// shape that ToParam writes. LoadToCommander goes the other way: it parses the characteristic
// texts back into a map, rebuilds a Commander through Init and hands it to Player. Entries are
// keyed by position rather than by code, so the code travels inside the entry.
constexpr const char* kPrefix = "Commander";
constexpr const char* kNoCharacteristic = "null";

std::vector<int> EmptyStartCards() { return std::vector<int>(ItemCodeManager::Get_Commander_AddStartCardNum(), -1); }

/// The level-to-choice map of "{level}/{choice}" texts; nullopt when a text is not of that form.
std::optional<Commander::CharacteristicMap> ReadCharacteristics(const nlohmann::json& list) {
  Commander::CharacteristicMap map;
  for (const auto& element : list) {
    std::optional<std::string> text = SectionReader::ToText(element);
    // The text splits at its first slash: "12/1" gives level 12 and choice 1. An element that is
    // no text gets npos as well, so the test below stops at its first condition and never
    // dereferences the empty optional.
    size_t slash = text ? text->find('/') : std::string::npos;
    int level = 0, choice = 0;
    if (slash == std::string::npos || !ChartCell::ParseInt(text->substr(0, slash), level) ||
        !ChartCell::ParseInt(text->substr(slash + 1), choice))
      return std::nullopt;
    // A level listed twice keeps its later choice: "3/0" followed by "3/1" leaves 1 for level 3.
    map[level] = choice;
  }
  return map;
}

/// The stored start cards, or ten empty slots when the list is missing or holds something else.
std::vector<int> ReadStartCards(const SectionReader& commander) {
  const nlohmann::json* list = commander.TryList("StartCards");
  if (!list) return EmptyStartCards();
  std::vector<int> cards;
  for (const auto& element : *list) {
    std::optional<int> code = SectionReader::ToInt(element);
    // One unreadable element discards the cards collected so far, so a card never moves into the
    // slot of a skipped one.
    if (!code) return EmptyStartCards();
    cards.push_back(*code);
  }
  return cards;
}

}  // namespace

Cloud_Commander::CloudSave_Commander::CloudSave_Commander(
    int _nCode, int _nExp, int _nLevelUpReward, int _nLevelUpReward_Boost,
    const std::optional<Commander::CharacteristicMap>& _dicCharacteristic)
    : Code(_nCode), Exp(_nExp), LevelUpReward(_nLevelUpReward), LevelUpReward_Boost(_nLevelUpReward_Boost),
      StartCards(EmptyStartCards()) {
  // A temporary Commander turns the map into the stored texts, so these come from the same
  // conversion the other constructor uses. StartCards can be passed on here because member
  // initialisers run before the body.
  Commander commander;
  commander.Init(_nCode, _nExp, _nLevelUpReward, _nLevelUpReward_Boost, _dicCharacteristic, StartCards);
  Characterisitcs = commander.Get_Characteristics_ToStringArray();
}

Cloud_Commander::CloudSave_Commander::CloudSave_Commander(Commander& _commander)
    : Code(_commander.Get_Code()),
      Exp(_commander.Get_Exp()),
      LevelUpReward(_commander.Get_LevelUpReward()),
      LevelUpReward_Boost(_commander.Get_LevelUpReward_Boost()),
      Characterisitcs(_commander.Get_Characteristics_ToStringArray()),
      StartCards(_commander.Get_StartCard_Array()) {}

void Cloud_Commander::Refresh() {
  Player& player = Player::Instance();
  DicCommander.clear();
  int index = 0;
  for (auto& [code, commander] : player.Get_Dic_PossessionCommander())
    DicCommander[SaveFormat::EntryKey(kPrefix, index++)] = CloudSave_Commander(commander);
  IsEnableLevelUpReward_Boost = player.Get_Commander_IsEnableLevelUpReaward_Boost();
}

void Cloud_Commander::FirstTimeUser() {
  DicCommander.clear();
  for (int code = 0; code <= ItemCodeManager::Get_MaxCommanderCode(); ++code) {
    const nlohmann::json* chart = ChartManager::Instance().GetChart(engine::Format("Commander_{0}", code));
    // The price is compared as text, in row 0 of the commander's own chart. Skipped codes use up
    // no position: if just codes 0 and 3 cost "0", they are stored at positions 0 and 1.
    if (ChartCell::Text(chart, 0, "Price") != "0") continue;
    DicCommander[SaveFormat::EntryKey(kPrefix, static_cast<int>(DicCommander.size()))] =
        CloudSave_Commander(code, 0, 0, 0, std::nullopt);
  }
  IsEnableLevelUpReward_Boost = false;
}

nlohmann::json Cloud_Commander::ToParam() const {
  nlohmann::json commanders = nlohmann::json::object();
  for (const auto& [key, c] : DicCommander)
    commanders[key] = {{"Code", c.Code},
                       {"Exp", c.Exp},
                       {"LevelUpReward", c.LevelUpReward},
                       {"LevelUpReward_Boost", c.LevelUpReward_Boost},
                       {"Characterisitcs", c.Characterisitcs},
                       {"StartCards", c.StartCards}};
  return {{"DicCommander", commanders}, {"IsEnableLevelUpReward_Boost", IsEnableLevelUpReward_Boost}};
}

void Cloud_Commander::LoadToCommander(SectionReader& in) {
  const bool boost = in.Bool("IsEnableLevelUpReward_Boost");
  if (!in.Ok()) return;
  Player& player = Player::Instance();
  // Set before the commanders are looked up, so the boost stays applied even if the map or one of
  // its entries then fails.
  player.Set_Commander_IsEnableLevelUpReward_Boost(boost);
  const nlohmann::json* commanders = in.Map("DicCommander");
  if (!in.Ok()) return;
  for (int i = 0; i < static_cast<int>(commanders->size()); ++i) {
    SectionReader stored = in.Entry(commanders, SaveFormat::EntryKey(kPrefix, i));
    const int code = stored.Int("Code");
    const int exp = stored.Int("Exp");
    const int reward = stored.Int("LevelUpReward");
    const int rewardBoost = stored.Int("LevelUpReward_Boost");
    const nlohmann::json* texts = stored.List("Characterisitcs");
    // The reads above went through the entry's reader, and the loop relies on their failures
    // showing in the section's reader. The check has to come before texts is dereferenced.
    if (!in.Ok()) return;
    // The next step calls front(), which is undefined on an empty list. A commander without
    // choices is therefore stored with the "null" text, not with an empty list.
    if (texts->empty()) return stored.Fail("Characterisitcs", "is empty");
    std::optional<Commander::CharacteristicMap> characteristics;
    // The first element alone decides: with "null" in front the map stays unset and the other
    // elements are not looked at. A first element that is no text compares unequal, goes on to
    // ReadCharacteristics and fails there.
    if (SectionReader::ToText(texts->front()) != kNoCharacteristic) {
      characteristics = ReadCharacteristics(*texts);
      if (!characteristics) return stored.Fail("Characterisitcs", "holds a text that is not level/choice");
    }
    Commander commander;
    commander.Init(code, exp, reward, rewardBoost, characteristics, ReadStartCards(stored));
    player.Add_Commander(commander);
  }
}

SaveSection Cloud_Commander::Section() {
  return SaveSections::Of<Cloud_Commander>("Commander", "Commander", "Commander", &Cloud_Commander::LoadToCommander);
}
