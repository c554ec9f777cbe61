// Player's collections: cards, commanders, castles, stages, gear with relic slots and rune pages,
// boxes and keys, gacha offers, store records, the inventory, synergies, quests and achievements.
#include "core/player/Player.h"

#include <algorithm>

#include "core/data/ItemCodeManager.h"
#include "engine/Log.h"
#include "shop/InventoryConrtoller.h"

namespace {

// Returns a pointer to the value stored in the map, or null when the key is absent, so one lookup
// answers both "is it there" and "where is it". Writing through the pointer changes the player's
// own record. It must not be kept past the erasure of that entry.
template <class Map>
auto* FindIn(Map& map, const typename Map::key_type& key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

// Relies on the map being ordered: the last entry holds the highest key, so keys 0, 3 and 7 give
// 7. An empty map gives -1, which makes "last + 1" come out as 0 for the first record.
template <class Map>
int LastKey(const Map& map) {
  return map.empty() ? -1 : map.rbegin()->first;
}

// The first record under a key wins: emplace leaves an existing entry untouched and the result is
// false, so a duplicate never overwrites progress already held. To change a record, fetch it
// through its getter instead.
template <class Map, class Record>
bool AddOnce(Map& map, int key, const Record& record) {
  return map.emplace(key, record).second;
}

}  // namespace

// ---------------- Cards, commanders, castles, stages ----------------

bool Player::Add_AntInfo(const Ant_Info& info) { return AddOnce(m_dicAntInfo, info.Get_Code(), info); }
Ant_Info* Player::Get_AntInfo(int code) { return FindIn(m_dicAntInfo, code); }

// A record alone does not mean ownership: the ant must be in the map and also be flagged as
// possessed.
bool Player::IsPossessionAnt(int code) const {
  auto it = m_dicAntInfo.find(code);
  return it != m_dicAntInfo.end() && it->second.Get_IsPossession();
}

// Goes from the ant's record to its weapon's UUID and then to the gear map. A missing ant and a
// weapon UUID that matches no held gear both give 0.
int Player::Get_Ant_EquipWeaponGrade(int antCode) const {
  auto ant = m_dicAntInfo.find(antCode);
  if (ant == m_dicAntInfo.end()) return 0;
  auto weapon = m_dicPossessionEquipment.find(ant->second.Get_WeaponUUID());
  return weapon == m_dicPossessionEquipment.end() ? 0 : weapon->second.Get_Grade();
}

bool Player::Add_Commander(const Commander& commander) {
  return AddOnce(m_dicPossessionCommander, commander.Get_Code(), commander);
}
Commander* Player::Get_CommanderOfCode(int code) { return FindIn(m_dicPossessionCommander, code); }

// The castles are a plain list, not a keyed map, so duplicates have to be kept out by this search.
void Player::Add_Castle(int code) {
  if (!Get_Contains_Castle(code)) m_listPossessionCastle.push_back(code);
}

bool Player::Get_Contains_Castle(int code) const {
  return std::find(m_listPossessionCastle.begin(), m_listPossessionCastle.end(), code) != m_listPossessionCastle.end();
}

bool Player::Add_StageInfo(const Stage_Info& info) { return AddOnce(m_dicStageInfo, info.Get_Stage(), info); }
Stage_Info* Player::Get_StageInfo(int stage) { return FindIn(m_dicStageInfo, stage); }

// ---------------- Gear ----------------

bool Player::Add_Equipment(const Equipment& item) { return AddOnce(m_dicPossessionEquipment, item.Get_UUID(), item); }
bool Player::Add_Rune(const Rune& item) { return AddOnce(m_dicPossessionRune, item.Get_UUID(), item); }
bool Player::Add_Relic(const Relic& item) { return AddOnce(m_dicPossessionRelic, item.Get_UUID(), item); }
Equipment* Player::Get_EquipmentOfUUID(int uuid) { return FindIn(m_dicPossessionEquipment, uuid); }
Rune* Player::Get_RuneOfUUID(int uuid) { return FindIn(m_dicPossessionRune, uuid); }
Relic* Player::Get_RelicOfUUID(int uuid) { return FindIn(m_dicPossessionRelic, uuid); }

// These four report the highest id held now, not the highest ever given: once the entry with the
// top id is gone, the next lower one is returned.
int Player::Get_LastEquipmentUUID() const { return LastKey(m_dicPossessionEquipment); }
int Player::Get_LastRuneUUID() const { return LastKey(m_dicPossessionRune); }
int Player::Get_LastRelicUUID() const { return LastKey(m_dicPossessionRelic); }
int Player::Get_LastBoxUUID() const { return LastKey(m_dicBox); }

int Player::Get_PossessionEquipmentNum_AntCode(int antCode) const {
  return static_cast<int>(std::count_if(m_dicPossessionEquipment.begin(), m_dicPossessionEquipment.end(),
                                        [antCode](const auto& entry) { return entry.second.Get_AntCode() == antCode; }));
}

// Changes the flag on the item only. The weapon UUID in the ant's record, which
// Get_Ant_EquipWeaponGrade reads, is not touched here. An unknown uuid is ignored.
void Player::Equip_Equipment(int uuid) {
  if (Equipment* item = Get_EquipmentOfUUID(uuid)) item->Set_IsEquipped(true);
}

void Player::Unequip_Equipment(int uuid) {
  if (Equipment* item = Get_EquipmentOfUUID(uuid)) item->Set_IsEquipped(false);
}

void Player::Set_Array_EquippedRelic(const std::vector<int>& slots) {
  // The copy keeps the saved length, so a longer list loses no equipped relic. A relic named in two
  // slots keeps the first of them.
  m_nArrEquippedRelicUUID = slots;
  for (size_t i = 0; i < m_nArrEquippedRelicUUID.size(); ++i) {
    int uuid = m_nArrEquippedRelicUUID[i];
    // Negative marks an empty slot. Without this skip, a second empty slot would be taken for a
    // repeat of the first and logged as a duplicate.
    if (uuid < 0) continue;
    // The search returns the first slot holding the uuid, so any later one differs from its own
    // index. With {5, -1, 5}, slot 0 finds 0 and stays, while slot 2 also finds 0 and is emptied.
    if (Find_EquippedRelic_Index(uuid) != static_cast<int>(i)) {
      engine::Log::Warning("relic {0} saved in more than one slot: slot {1} left empty", uuid, static_cast<int>(i));
      m_nArrEquippedRelicUUID[i] = -1;
    }
  }
}

void Player::Equip_Relic(int uuid, int slot) {
  Relic* relic = Get_RelicOfUUID(uuid);
  if (!relic || slot < 0 || slot >= static_cast<int>(m_nArrEquippedRelicUUID.size())) return;
  // One relic sits in one slot at most: it leaves the slot it was in, and a relic it displaces is
  // unequipped.
  int displaced = m_nArrEquippedRelicUUID[static_cast<size_t>(slot)];
  // The displaced uuid is read before this loop and the write below, which would otherwise lose
  // it. With slots {7, 9}, equipping 7 in slot 1 remembers 9, clears slot 0 and ends as {-1, 7}; 9
  // is then in no slot and loses its flag.
  for (int& held : m_nArrEquippedRelicUUID)
    if (held == uuid) held = -1;
  m_nArrEquippedRelicUUID[static_cast<size_t>(slot)] = uuid;
  relic->Set_IsEquipped(true);
  if (displaced >= 0 && displaced != uuid && Find_EquippedRelic_Index(displaced) < 0)
    if (Relic* out = Get_RelicOfUUID(displaced)) out->Set_IsEquipped(false);
}

void Player::UnEquip_Relic(int uuid, int slot) {
  Relic* relic = Get_RelicOfUUID(uuid);
  // The array's length sets how many slots exist. A slot out of range changes nothing, the flag
  // included.
  if (!relic || slot < 0 || slot >= static_cast<int>(m_nArrEquippedRelicUUID.size())) return;
  // A slot holding another relic stays as it is, so that relic is never left equipped without a slot;
  // the flag follows the slots, so a relic marked equipped in none of them is unequipped all the same.
  if (m_nArrEquippedRelicUUID[slot] == uuid) m_nArrEquippedRelicUUID[slot] = -1;
  // With slots {4, -1}, unequipping 4 from slot 1 clears nothing: 4 is still found in slot 0, so
  // it stays flagged.
  if (Find_EquippedRelic_Index(uuid) < 0) relic->Set_IsEquipped(false);
}

// Gives the first matching slot, or -1 for none. Passing -1 as the uuid would find the first empty
// slot, so callers rule out negative ids first.
int Player::Find_EquippedRelic_Index(int uuid) const {
  for (size_t i = 0; i < m_nArrEquippedRelicUUID.size(); ++i)
    if (m_nArrEquippedRelicUUID[i] == uuid) return static_cast<int>(i);
  return -1;
}

// Compares codes, not uuids, so another relic of the same kind counts as a match. A slot whose
// uuid is no longer among the held relics is passed over.
bool Player::Exist_EquipRelic_Code(int code) const {
  for (int uuid : m_nArrEquippedRelicUUID) {
    if (uuid < 0) continue;
    auto relic = m_dicPossessionRelic.find(uuid);
    if (relic != m_dicPossessionRelic.end() && relic->second.Get_Code() == code) return true;
  }
  return false;
}

RunePage* Player::Get_RunePageOfUUID(int uuid) {
  for (RunePage& page : m_listRunePage)
    if (page.Get_UUID() == uuid) return &page;
  return nullptr;
}

int Player::Add_RunePage(const std::string& name, const std::vector<int>& slotColors) {
  // One above the highest id held, so ids stay distinct after a page in the middle was deleted.
  int uuid = 0;
  // Pages 0 and 2 give 3, and an empty list gives 0. Deleting the page with the highest id frees
  // that id for the next page.
  for (const RunePage& page : m_listRunePage) uuid = std::max(uuid, page.Get_UUID() + 1);
  m_listRunePage.emplace_back(name, uuid, slotColors);
  return uuid;
}

void Player::Remove_RunePage(int uuid) {
  auto it = std::find_if(m_listRunePage.begin(), m_listRunePage.end(),
                         [uuid](const RunePage& page) { return page.Get_UUID() == uuid; });
  if (it != m_listRunePage.end()) m_listRunePage.erase(it);
}

// ---------------- Boxes and keys ----------------

bool Player::Add_Box(std::unique_ptr<Box_Base> box) {
  if (!box) return false;
  const int uuid = box->Get_UUID();
  // The map becomes the box's owner. If the uuid is taken, the stored box stays, the new one is
  // destroyed on return and the result is false.
  return m_dicBox.emplace(uuid, std::move(box)).second;
}

// The pointer is only borrowed; the map keeps ownership.
Box_Base* Player::Get_Box_OfUUID(int uuid) {
  auto it = m_dicBox.find(uuid);
  return it == m_dicBox.end() ? nullptr : it->second.get();
}

int Player::Get_Box_Num_NotOpen() const { return Get_Box_Num() - Get_Box_Num_Open(); }

// A box still being opened counts as open, and one with both flags set counts once.
int Player::Get_Box_Num_Open() const {
  return static_cast<int>(std::count_if(m_dicBox.begin(), m_dicBox.end(), [](const auto& entry) {
    return entry.second->Get_IsOpening() || entry.second->Get_IsSuccessOpen();
  }));
}

void Player::Check_Box_Open() {
  // The ids are copied and each box is looked up again, so the pass stays valid even if Check_Open
  // leads to boxes being added or removed.
  std::vector<int> ids;
  for (const auto& entry : m_dicBox) ids.push_back(entry.first);
  for (int uuid : ids)
    if (Box_Base* box = Get_Box_OfUUID(uuid)) box->Check_Open();
}

// A grade out of range reads as 0, and Set_BoxKey ignores it. The setter replaces the count
// instead of adding to it.
int Player::Get_BoxKey(int grade) const { return grade >= 0 && grade < kBoxKeyNum ? m_nArrBoxKey[grade] : 0; }

void Player::Set_BoxKey(int grade, int n) {
  if (grade >= 0 && grade < kBoxKeyNum) m_nArrBoxKey[grade] = n;
}

// ---------------- Gacha ----------------

void Player::Add_Gacha(eGachaType type, const Gacha& gacha) { m_dicGacha[type].push_back(gacha); }

// Uses find because operator[] would insert an entry for a type that was only asked about.
int Player::Get_TotalGachaCount(eGachaType type) const {
  auto it = m_dicGacha_TotalCount.find(type);
  return it == m_dicGacha_TotalCount.end() ? 0 : it->second;
}

// The two callers each pass one kind of change: NextDay_Gacha gives a gap of 0 with two different
// days, GapTime_Resume gives the real gap with the same day twice.
void Player::GapTime_Gacha(int gap, int prevDay, int currDay) {
  for (auto& [type, offers] : m_dicGacha)
    for (Gacha& offer : offers) offer.GapTime(gap, prevDay, currDay);
}

// ---------------- Store ----------------

Store_Item* Player::Get_StoreItem_Normal(int uuid) { return FindIn(m_dicStoreItem_Normal, uuid); }
Store_Item* Player::Get_StoreItem_Package(int uuid) { return FindIn(m_dicStoreItem_Package, uuid); }
Store_Item* Player::Get_StoreItem_Subscribe(int uuid) { return FindIn(m_dicStoreItem_Subscribe, uuid); }

// Decided by the purchase count alone; no date is compared here.
bool Player::Enable_Subscribe(int uuid) const {
  auto it = m_dicStoreItem_Subscribe.find(uuid);
  return it != m_dicStoreItem_Subscribe.end() && it->second.Get_PurchaseCount() > 0;
}

void Player::GapTime_Store(TimeManager::DateTime now) {
  GapTime_Store_Normal(now);
  GapTime_Store_Package(now);
  GapTime_Store_Subscribe(now);
}

void Player::GapTime_Store_Normal(TimeManager::DateTime now) {
  for (auto& [uuid, item] : m_dicStoreItem_Normal) item.Check_Reset_Purchase_Count(now);
}

void Player::GapTime_Store_Package(TimeManager::DateTime now) {
  for (auto& [uuid, item] : m_dicStoreItem_Package) item.Check_Reset_Purchase_Count(now);
}

// Reached through GapTime_Store; NextDay_Store refreshes only the normal and package items.
void Player::GapTime_Store_Subscribe(TimeManager::DateTime now) {
  for (auto& [uuid, item] : m_dicStoreItem_Subscribe) item.Check_Reset_Purchase_Count(now);
}

// ---------------- Inventory ----------------

void Player::Add_Inventory(int n, const std::string& key) {
  // A key not held yet starts from 0, so adding 5 leaves 5.
  m_dicInventory[key] += n;
  Refresh_InventoryAlarm();
}

void Player::Remove_Inventory(int n, const std::string& key) {
  auto it = m_dicInventory.find(key);
  if (it == m_dicInventory.end()) return;
  it->second -= n;
  // Items that run out lose their entry. Holding 3 and removing 5 gives -2, so the entry goes and
  // the count reads 0; the shortfall is not reported, so callers check Get_Inventory_ItemNum
  // beforehand if it matters.
  if (it->second <= 0) m_dicInventory.erase(it);
  Refresh_InventoryAlarm();
}

int Player::Get_Inventory_ItemNum(const std::string& key) const {
  auto it = m_dicInventory.find(key);
  return it == m_dicInventory.end() ? 0 : it->second;
}

void Player::Refresh_InventoryAlarm() {
  // The window may not exist, in which case only the stored counts change.
  if (InventoryConrtoller* window = InventoryConrtoller::Instance()) window->Check_Alarm();
}

// ---------------- Synergies, quests, achievements ----------------

bool Player::Add_Synergy(const Synergy_Info& info) { return AddOnce(m_dicSynergy, info.Get_Code(), info); }
bool Player::Add_Quest(const Quest_Info& info) { return AddOnce(m_dicQuest, info.Get_Code(), info); }
bool Player::Add_Achievement(const Achievement_Info& info) { return AddOnce(m_dicAchievement, info.Get_Code(), info); }
Synergy_Info* Player::Get_Synergy(int code) { return FindIn(m_dicSynergy, code); }
Quest_Info* Player::Find_Quest(int code) { return FindIn(m_dicQuest, code); }
Achievement_Info* Player::Find_Achievement(int code) { return FindIn(m_dicAchievement, code); }

void Player::Set_Quest_ExpirationDate(int period, const std::string& text) {
  // The first call makes room for all periods at once, so they can be set in any order.
  // Check_Quest_Reset later walks these texts, and Reset_QuestPeriod parses each as the moment its
  // quests reset.
  if (m_sArrQuest_ExpirationDate.empty()) m_sArrQuest_ExpirationDate.resize(kQuestPeriodNum);
  if (period >= 0 && period < kQuestPeriodNum) m_sArrQuest_ExpirationDate[period] = text;
}
