/*
 * Turns a reward entry, a kind plus a text of fields split by '/', into the look of a row or into
 * a credit on the player. Both paths parse the text with the same helpers, so the picture shown
 * and the key stored agree. Gear entries carry only an id, which is looked up among the player's
 * own items, so the gear must already be there when a look or an announcement is asked for. A
 * field that is missing or no number is logged and read as 0.
 */
#include "lobby/root/LobbyGetItem.h"

#include <vector>

#include "core/data/ChartCell.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/player/TimeManager.h"
#include "core/services/UtilManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "lobby/RuneController.h"
#include "shop/BoxController.h"
#include "shop/BoxFactory.h"
#include "social/chat/ChatManager.h"

namespace {

using eItem = LobbyGetItem::eItem;

// Stone names are consecutive texts from here, so kind 2 reads text 116.
constexpr int kStoneNameText = 114;

std::vector<std::string> Fields(const std::string& data) { return ChartCell::Split(data, '/'); }

/// Field i as a number; 0 (logged) when it is missing or not a number.
int IntField(const std::vector<std::string>& fields, size_t i, const std::string& data) {
  int value = 0;
  if (i >= fields.size() || !ChartCell::ParseInt(fields[i], value))
    engine::Log::Warning("reward popup: field {0} of '{1}' is not a number", i, data);
  return value;
}

// A missing field gives an empty text without a log line, unlike the number fields.
std::string Text(const std::vector<std::string>& fields, size_t i) { return i < fields.size() ? fields[i] : ""; }

// The kind comes from the entry's text, so it is checked before it is cast to the player's stone
// enum.
bool IsStoneKind(int kind) { return kind >= 0 && kind < Player::kReinforceStoneNum; }

struct stBox {
  int nType, nGrade, nLevel;
};

// The fields are type, grade, level in that order: "3/1/10" is a box of type 3, grade 1, level 10.
stBox Box(const std::string& data) {
  auto f = Fields(data);
  return {IntField(f, 0, data), IntField(f, 1, data), IntField(f, 2, data)};
}

/// The ticket's kind and mapped count.
std::pair<std::string, int> Ticket(const std::string& data) {
  auto f = Fields(data);
  const std::string kind = Text(f, 0);
  return {kind, LobbyGetItem::Map_TicketCount(kind, IntField(f, 1, data))};
}

// Looks the gear up by its id. When the player has no such item the default look comes back, with
// the standard background and no item picture or name. The last branch takes whatever kind is
// neither rune nor relic as equipment, so callers pass only those three.
LobbyGetItem::stLook GearLook(eItem kind, int id) {
  LobbyGetItem::stLook look;
  Player& player = Player::Instance();
  if (kind == eItem::E_RUNE) {
    if (const Rune* rune = player.Get_RuneOfUUID(id)) {
      look.sBackground = engine::Format("GradePanel_{0}", rune->Get_Grade());
      look.sItem = engine::Format("Rune_{0}_{1}", rune->Get_MainOptionToInt(), rune->Get_RuneFormToInt());
      // The rune's name comes from the rune controller; without one the pictures are still filled
      // and the name stays empty.
      if (RuneController* runes = RuneController::Instance()) look.sName = runes->Get_RuneName(rune->Get_MainOption());
    }
  } else if (kind == eItem::E_RELIC) {
    if (const Relic* relic = player.Get_RelicOfUUID(id)) {
      look.sBackground = engine::Format("GradePanel_{0}", relic->Get_Grade());
      look.sItem = engine::Format("Relic_{0}", relic->Get_Code());
      look.sName = ItemCodeManager::Get_Relic_Name(relic->Get_Code());
      look.sLeftTop = "Icon_Relic";
    }
  } else if (const Equipment* item = player.Get_EquipmentOfUUID(id)) {
    look.sBackground = engine::Format("GradePanel_{0}", item->Get_Grade());
    look.sItem = engine::Format("Weapon_{0}_{1}", item->Get_AntCode(), item->Get_Grade());
    look.isItemOutline = true;
    look.sName = ItemCodeManager::Get_EquipmentName(item->Get_AntCode());
    look.sLeftTop = "Icon_Equipment";
  }
  return look;
}

// Puts a box straight among the player's boxes instead of into the inventory. The type number is
// turned into a class name, and the factory makes the box from that; when it makes none, the entry
// is logged and nothing is added.
void Place_Box(const std::string& data) {
  const stBox b = Box(data);
  const auto type = static_cast<BoxController::eType>(b.nType);
  std::unique_ptr<Box_Base> box = BoxFactory::Create(BoxFactory::ClassNameOf(type));
  if (!box) {
    engine::Log::Warning("reward popup: no box of type {0} ('{1}')", b.nType, data);
    return;
  }
  Player& player = Player::Instance();
  // The new id is one above the player's last box id, so 41 leads to 42, and it has to be read
  // before the box is added. Level goes in before grade here, the reverse of the entry's field
  // order.
  box->Init(type, player.Get_LastBoxUUID() + 1, b.nLevel, b.nGrade, false, TimeManager::Instance().Get_Curr_DateTime());
  player.Add_Box(std::move(box));
  if (BoxController* panel = BoxController::Instance()) panel->Check_BoxOpenTime_Notification();
}

}  // namespace

int LobbyGetItem::Map_TicketCount(const std::string& sKind, int n) {
  if (sKind != "CARD") return n;
  if (n == 1) return 3;
  if (n == 11) return 33;
  return n;
}

// The parameter has the same name as its type; a name before '::' is looked up among types and
// namespaces only, so eItem::E_GOLD still means the enum value.
LobbyGetItem::stLook LobbyGetItem::Get_Look(eItem eItem, const std::string& sData) {
  stLook look;
  const auto f = Fields(sData);
  // A ticket's first field is its kind as text, such as "CARD"; reading it as a number would log a
  // warning for each good ticket.
  const int first = eItem == eItem::E_TICKET ? 0 : IntField(f, 0, sData);
  switch (eItem) {
    case eItem::E_GOLD:
      look.sItem = "Gold";
      look.sName = UtilManager::CalcMoneyToString(first);
      break;
    case eItem::E_RAINBOW_JELLY:
    case eItem::E_STAMINA:
      look.sItem = eItem == eItem::E_STAMINA ? "Stamina" : "RBJ";
      look.sName = "x" + UtilManager::CalcMoneyToString(first);
      break;
    case eItem::E_REINFORCE_STONE:
      look.sItem = engine::Format("ReinforcedStone_{0}", first);
      look.sName = engine::Format("{0} x{1}", LanguageManager::Get_Text(kStoneNameText + first),
                                  UtilManager::CalcMoneyToString(IntField(f, 1, sData)));
      break;
    case eItem::E_CARD:
      look.sBackground = engine::Format("GradePanel_{0}", ItemCodeManager::Get_AntGrade(first));
      look.sItem = engine::Format("Icon_Ant_{0}", first);
      // The count is shown as the text it came in, so an entry without a second field shows just
      // "x".
      look.sName = "x" + Text(f, 1);
      look.sLeftTop = "SoulStone";
      break;
    case eItem::E_RUNE:
    case eItem::E_RELIC:
    case eItem::E_EQUIPMENT:
      return GearLook(eItem, first);
    case eItem::E_BOX:
    case eItem::E_BOX_NOT_INVENTORY: {
      const stBox b = Box(sData);
      look.sLeftTop = engine::Format("BoxSymbol_{0}", b.nType);
      look.sItem = engine::Format("Box_{0}", b.nGrade);
      look.sName = engine::Format("LV.{0}", b.nLevel);
      break;
    }
    case eItem::E_BOXKEY: look.sItem = engine::Format("BoxKey_{0}", first); break;
    case eItem::E_TICKET: {
      // The picture is named by the mapped count: "CARD/11" gives Ticket_CARD_33.
      const auto [kind, n] = Ticket(sData);
      look.sItem = engine::Format("Ticket_{0}_{1}", kind, n);
      break;
    }
    case eItem::E_ENERGYDRINK: look.sItem = engine::Format("EnergyDrink_{0}", first); break;
    case eItem::E_ANTPASS: look.sItem = engine::Format("Store_{0}", first); break;
    case eItem::E_TOWER:
      look.sTower = engine::Format("Castle_Center_{0}", first);
      look.sBarrier = engine::Format("Castle_Barrier_{0}", first);
      look.sName = ItemCodeManager::Get_CastleName(first);
      break;
  }
  return look;
}

void LobbyGetItem::Credit(eItem eItem, const std::string& sData) {
  Player& player = Player::Instance();
  const auto f = Fields(sData);
  const int first = eItem == eItem::E_TICKET ? 0 : IntField(f, 0, sData);
  const bool isCurrency = eItem == eItem::E_GOLD || eItem == eItem::E_RAINBOW_JELLY || eItem == eItem::E_STAMINA;
  // Currencies carry the amount in the first field, stones in the second: "500" as gold gives 500,
  // and "2/40" as stones gives 40 of kind 2. The other kinds get 0 and so pass the check below.
  const int amount = isCurrency ? first : eItem == eItem::E_REINFORCE_STONE ? IntField(f, 1, sData) : 0;
  if (amount < 0) {
    // A grant never takes away: a negative amount is damage in a chart or a post.
    engine::Log::Warning("reward popup: '{0}' grants an amount below zero and is not credited", sData);
    return;
  }
  switch (eItem) {
    case eItem::E_GOLD: player.Add_Gold(first); break;
    case eItem::E_RAINBOW_JELLY: player.Add_RainbowJelly(first); break;
    case eItem::E_STAMINA: player.Add_Stamina(first); break;
    case eItem::E_REINFORCE_STONE:
      if (IsStoneKind(first)) player.Add_ReinforceStone(static_cast<Player::eReinforceStone>(first), amount);
      else engine::Log::Warning("reward popup: no reinforce stone kind {0}", first);
      break;
    case eItem::E_BOX: {
      const stBox b = Box(sData);
      // The key is rebuilt from the parsed numbers, not copied from the entry, so a bad field is
      // stored as 0.
      player.Add_Inventory(1, engine::Format("BOX/{0}/{1}/{2}", b.nType, b.nGrade, b.nLevel));
      break;
    }
    case eItem::E_BOX_NOT_INVENTORY: Place_Box(sData); break;
    // An entry is worth one key; its only field is the key's kind, not a count.
    case eItem::E_BOXKEY: player.Set_BoxKey(first, player.Get_BoxKey(first) + 1); break;
    case eItem::E_TICKET: {
      const auto [kind, n] = Ticket(sData);
      // Uses the mapped count, so "CARD/1" is stored as TICKET/CARD/3, the same number the row's
      // picture shows.
      player.Add_Inventory(1, engine::Format("TICKET/{0}/{1}", kind, n));
      break;
    }
    case eItem::E_ENERGYDRINK: player.Add_Inventory(1, engine::Format("ENERGYDRINK/{0}", first)); break;
    // Nothing is added to the player for these kinds here; the three gear kinds can still lead to
    // an announcement below.
    case eItem::E_CARD:
    case eItem::E_RUNE:
    case eItem::E_RELIC:
    case eItem::E_EQUIPMENT:
    case eItem::E_ANTPASS:
    case eItem::E_TOWER: break;
  }
  // Comes after the switch, so a negative amount, which returns early, never gets this far.
  const std::string line = Get_DropAnnouncement(eItem, sData);
  if (!line.empty())
    ChatManager::Instance().ChatToChannel(ChatManager::eChannelType::E_PUBLIC, line);
}

std::string LobbyGetItem::Get_DropAnnouncement(eItem eItem, const std::string& sData) {
  Player& player = Player::Instance();
  if (ChatManager::Instance().Get_IsOperator(player.Get_Name())) return "";
  int id = 0;
  // Here the whole text has to be the id, and a text that is no number ends quietly, since this
  // runs for entries of the other kinds too.
  if (!ChartCell::ParseInt(sData, id)) return "";
  const std::string& name = player.Get_Name();
  constexpr int kAnnouncedGrade = 2;
  if (eItem == eItem::E_RUNE) {
    const Rune* rune = player.Get_RuneOfUUID(id);
    if (rune && rune->Get_Grade() >= kAnnouncedGrade)
      return engine::Format("RUNE/{0}/{1}/{2}", name, rune->Get_Grade(), rune->Get_MainOptionToInt());
  } else if (eItem == eItem::E_RELIC) {
    const Relic* relic = player.Get_RelicOfUUID(id);
    if (relic && relic->Get_Grade() >= kAnnouncedGrade)
      return engine::Format("RELIC/{0}/{1}/{2}", name, relic->Get_Grade(), relic->Get_Code());
  } else if (eItem == eItem::E_EQUIPMENT) {
    const Equipment* item = player.Get_EquipmentOfUUID(id);
    if (item && item->Get_Grade() >= kAnnouncedGrade)
      return engine::Format("EQUIPMENT/{0}/{1}/{2}", name, item->Get_Grade(), item->Get_AntCode());
  }
  return "";
}
