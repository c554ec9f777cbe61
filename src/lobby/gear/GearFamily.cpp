#include "lobby/gear/GearFamily.h"

#include "core/player/Player.h"
#include "engine/Format.h"

std::map<int, Equipment>& EquipmentFamily::Held() { return Player::Instance().Get_Dic_PossessionEquipment(); }
Equipment* EquipmentFamily::Find(int uuid) { return Player::Instance().Get_EquipmentOfUUID(uuid); }
int EquipmentFamily::HeldNum() { return Player::Instance().Get_PossessionEquipmentNum(); }

std::string EquipmentFamily::Picture(const Equipment& item) {
  return engine::Format("Weapon_{0}_{1}", item.Get_AntCode(), item.Get_Grade());
}

std::optional<int> EquipmentFamily::SortKey(int order, const Equipment& item) {
  switch (static_cast<eOrder>(order)) {
    case eOrder::E_LEVEL: return -item.Get_Level();
    case eOrder::E_TYPE: return -item.Get_AntCode();
  }
  return std::nullopt;
}

std::map<int, Rune>& RuneFamily::Held() { return Player::Instance().Get_Dic_PossessionRune(); }
Rune* RuneFamily::Find(int uuid) { return Player::Instance().Get_RuneOfUUID(uuid); }
int RuneFamily::HeldNum() { return Player::Instance().Get_PossessionRuneNum(); }

std::string RuneFamily::Picture(const Rune& item) {
  return engine::Format("Rune_{0}_{1}", item.Get_MainOptionToInt(), item.Get_RuneFormToInt());
}

std::optional<int> RuneFamily::SortKey(int order, const Rune& item) {
  switch (static_cast<eOrder>(order)) {
    case eOrder::E_LEVEL: return -item.Get_Level();
    case eOrder::E_SHAPE: return item.Get_RuneFormToInt();
    case eOrder::E_COLOR: return item.Get_MainOptionToInt();
  }
  return std::nullopt;
}

std::map<int, Relic>& RelicFamily::Held() { return Player::Instance().Get_Dic_PossessionRelic(); }
Relic* RelicFamily::Find(int uuid) { return Player::Instance().Get_RelicOfUUID(uuid); }
int RelicFamily::HeldNum() { return Player::Instance().Get_PossessionRelic_Num(); }

std::string RelicFamily::Picture(const Relic& item) { return engine::Format("Relic_{0}", item.Get_Code()); }

std::optional<int> RelicFamily::SortKey(int order, const Relic& item) {
  switch (static_cast<eOrder>(order)) {
    case eOrder::E_LEVEL: return -item.Get_Level();
    case eOrder::E_TYPE: return item.Get_Code();
  }
  return std::nullopt;
}
