// Sprite names are joined by hand rather than formatted: a storage list makes a thousand of them at once.
#include "lobby/gear/GearFamily.h"

#include <iterator>
#include <unordered_map>

#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"

namespace {

// A chart lookup by code scans the rows; a full list would repeat it for every tile.
std::unordered_map<int, int>& AntGrades() {
  // One cache for the whole program, created on first use and emptied by Begin_Refresh.
  static std::unordered_map<int, int> grades;
  return grades;
}

}  // namespace

std::map<int, Equipment>& EquipmentFamily::Held() { return Player::Instance().Get_Dic_PossessionEquipment(); }
Equipment* EquipmentFamily::Find(int uuid) { return Player::Instance().Get_EquipmentOfUUID(uuid); }
int EquipmentFamily::HeldNum() { return Player::Instance().Get_PossessionEquipmentNum(); }

void EquipmentFamily::Remove(int uuid) { Player::Instance().Remove_Equipment(uuid); }

std::string EquipmentFamily::AnalyticsName(const Equipment& item) {
  // Code 12 at grade 3 gives "Equipment_12_3", while the picture of the same item is
  // "Weapon_12_3".
  return "Equipment_" + std::to_string(item.Get_AntCode()) + "_" + std::to_string(item.Get_Grade());
}

std::string EquipmentFamily::Picture(const Equipment& item) {
  return "Weapon_" + std::to_string(item.Get_AntCode()) + "_" + std::to_string(item.Get_Grade());
}

int EquipmentFamily::AntGrade(int antCode) {
  // One search both finds and reserves the entry: the 0 is stored for a new code alone, and an
  // existing grade is left untouched.
  auto [it, isNew] = AntGrades().try_emplace(antCode, 0);
  // Newness decides, not the value, so a code whose grade is 0 is also looked up just once.
  if (isNew) it->second = ItemCodeManager::Get_AntGrade(antCode);
  return it->second;
}

// Has to run before a list is refilled; otherwise AntGrade keeps answering with the grades of the
// previous refresh.
void EquipmentFamily::Begin_Refresh() { AntGrades().clear(); }

std::optional<int> EquipmentFamily::SortKey(int order, const Equipment& item) {
  // The order arrives as a plain int; a value outside the enum matches no case and ends in nullopt
  // rather than in a key.
  switch (static_cast<eOrder>(order)) {
    // Negated because lower keys come first: level 50 becomes -50 and precedes level 1 at -1.
    case eOrder::E_LEVEL: return -item.Get_Level();
    case eOrder::E_TYPE: return -item.Get_AntCode();
  }
  return std::nullopt;
}

std::map<int, Rune>& RuneFamily::Held() { return Player::Instance().Get_Dic_PossessionRune(); }
Rune* RuneFamily::Find(int uuid) { return Player::Instance().Get_RuneOfUUID(uuid); }
int RuneFamily::HeldNum() { return Player::Instance().Get_PossessionRuneNum(); }

void RuneFamily::Remove(int uuid) { Player::Instance().Remove_Rune(uuid); }

std::string RuneFamily::AnalyticsName(const Rune& item) {
  // Built from the main option alone, so runes that differ in grade or form share one name.
  return "Rune_" + RuneController::Get_MainOptionKey(item.Get_MainOptionToInt());
}

std::string RuneFamily::Picture(const Rune& item) {
  // Main option 2 with form 4 gives "Rune_2_4"; the grade is not part of the picture name.
  return "Rune_" + std::to_string(item.Get_MainOptionToInt()) + "_" + std::to_string(item.Get_RuneFormToInt());
}

std::optional<int> RuneFamily::SortKey(int order, const Rune& item) {
  switch (static_cast<eOrder>(order)) {
    case eOrder::E_LEVEL: return -item.Get_Level();
    // Not negated, unlike the level: the lowest form comes first.
    case eOrder::E_SHAPE: return item.Get_RuneFormToInt();
    case eOrder::E_COLOR: return item.Get_MainOptionToInt();
  }
  return std::nullopt;
}

std::map<int, Relic>& RelicFamily::Held() { return Player::Instance().Get_Dic_PossessionRelic(); }
Relic* RelicFamily::Find(int uuid) { return Player::Instance().Get_RelicOfUUID(uuid); }
int RelicFamily::HeldNum() { return Player::Instance().Get_PossessionRelic_Num(); }

void RelicFamily::Remove(int uuid) { Player::Instance().Remove_Relic(uuid); }

std::string RelicFamily::AnalyticsName(const Relic& item) { return "Relic_" + std::to_string(item.Get_Code()); }

std::string RelicFamily::Picture(const Relic& item) { return "Relic_" + std::to_string(item.Get_Code()); }

std::optional<int> RelicFamily::SortKey(int order, const Relic& item) {
  switch (static_cast<eOrder>(order)) {
    case eOrder::E_LEVEL: return -item.Get_Level();
    // Ascending, where the equipment's type order is descending: relic codes 3 and 7 list 3 first,
    // ant codes 3 and 7 list 7 first.
    case eOrder::E_TYPE: return item.Get_Code();
  }
  return std::nullopt;
}
