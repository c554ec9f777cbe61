// The signed-in player's state for the whole run, and the only owner of the player's records: account,
// currencies, stamina, lifetime totals, attendance counters and every collection. Features change it
// through these operations and then ask the backend wrapper to save the sections they touched; screens
// and battles keep codes and ids, and the pointers answered here are only for the moment of use.
#pragma once

#include <array>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/player/TimeManager.h"
#include "core/player/records/Ant_Info.h"
#include "core/player/records/Commander.h"
#include "core/player/records/Counter.h"
#include "core/player/records/Equipment.h"
#include "core/player/records/Gacha.h"
#include "core/player/records/ProgressRecords.h"
#include "core/player/records/Relic.h"
#include "core/player/records/Rune.h"
#include "core/player/records/RunePage.h"
#include "core/player/records/Stage_Info.h"
#include "core/player/records/Store_Item.h"
#include "engine/Behaviour.h"
#include "engine/Service.h"
#include "shop/Box_Base.h"

class Player : public engine::Behaviour, public engine::Service<Player> {
 public:
  enum class eReinforceStone { E_EQUIPMENTS = 0, E_RELIC = 1, E_RUNE = 2, E_TOTAL = 3 };
  enum class eGachaType { E_CARD = 0, E_EQUIPMENT = 1, E_RELIC = 2, E_RUNE = 3 };

  static constexpr int kReinforceStoneNum = 3;
  static constexpr int kBoxKeyNum = 6;  // one count per box grade 0 to 5
  static constexpr int kQuestPeriodNum = 3;

  // ---------------- Account ----------------
  const std::string& Get_Name() const { return m_sName; }
  void Set_Name(std::string name) { m_sName = std::move(name); }
  int Get_ProfileIcon() const { return m_nProfileIcon; }
  void Set_ProfileIcon(int icon) { m_nProfileIcon = icon; }
  int Get_AccountExp() const { return m_nAccountExp; }
  void Set_AccountExp(int exp) { m_nAccountExp = exp; }
  int Get_Tutorial_Level() const { return m_nTotorial_Level; }
  void Set_Tutorial_Level(int level) { m_nTotorial_Level = level; }
  int Get_LevelUpReward() const { return m_nLevelUpReward; }
  void Set_LevelUpReward(int count) { m_nLevelUpReward = count; }
  int Get_LevelUpReward_Boost() const { return m_nLevelUpReward_Boost; }
  void Set_LevelUpReward_Boost(int count) { m_nLevelUpReward_Boost = count; }
  bool Get_Account_IsEnableLevelUpReaward_Boost() const { return m_isAccount_EnableLevelUpReward_Boost; }
  void Set_Account_IsEnableLevelUpReward_Boost(bool is) { m_isAccount_EnableLevelUpReward_Boost = is; }
  bool Get_Commander_IsEnableLevelUpReaward_Boost() const { return m_isCommander_EnableLevelUpReward_Boost; }
  void Set_Commander_IsEnableLevelUpReward_Boost(bool is) { m_isCommander_EnableLevelUpReward_Boost = is; }

  /// From chart "Account_Level": leading rows whose running "Need_Exp" is within the experience, at most 30.
  int Get_AccountLevel() const;
  /// The total experience at which the level after this one is reached; 0 below level 0.
  int Get_AccountNeedExp(int level) const;
  int Get_AccountMaxExpForMaxLevel() const;
  int Get_AccountMaxLevel() const { return m_nAccountMaxLevel; }
  /// Adds experience; at the top level the experience stops at the top level's threshold.
  void Add_AccountExp(int n);

  // ---------------- Currencies ----------------
  int Get_Gold() const { return m_nGold; }
  int Get_RainbowJelly() const { return m_nRainbowJelly; }
  int Get_Stamina() const { return m_nStamina; }
  int Get_ReinforceStone(eReinforceStone kind) const;
  const std::array<int, kReinforceStoneNum>& Get_ReinforceStone_Array() const { return m_nArrReinforceStone; }

  /// True when the amount held minus n is 0 or more.
  bool Check_Gold(int n) const { return Enough(m_nGold, n); }
  bool Check_RainbowJelly(int n) const { return Enough(m_nRainbowJelly, n); }
  bool Check_Stamina(int n) const { return Enough(m_nStamina, n); }

  /// Adds without a check or a save; refreshes the lobby's text.
  void Add_Gold(int n);
  void Add_RainbowJelly(int n);
  void Add_ReinforceStone(eReinforceStone kind, int n);

  /// Spends when enough is held: the lifetime total grows, the lobby text is refreshed, the quest and
  /// achievement hooks fire and a "Quest" save is asked when they changed anything. False (nothing
  /// changed) when not enough is held or the amount is negative.
  bool Minus_Gold(int n);
  bool Minus_RainbowJelly(int n);
  /// As the other spends; below the cap the refill restarts with a full timer.
  bool Minus_Stamina(int n);
  /// No text, hooks or save.
  bool Minus_ReinforceStone(eReinforceStone kind, int n);

  // ---------------- Stamina ----------------
  /// The "Max_Stamina" cell of the account level's row of chart "Account_Level".
  int Get_Max_Stamima() const;
  bool Get_IsFullStamina() const { return m_isFull_Stamina; }
  float Get_RemainTime_FillStamina() const { return m_fRemain_FillStaminaTime; }
  bool Get_IsTickTime_Stamina() const { return m_isTickTime_Stamina; }
  void Set_IsTickTime_Stamina(bool is) { m_isTickTime_Stamina = is; }
  /// Stamina += n (kept above the cap); reaching the cap marks it full.
  void Add_Stamina(int n);
  /// After an experience grant: a full mark below a risen cap starts the refill again.
  void Check_Fill_Stamina();
  /// The offline catch-up: one point per whole minute of the gap up to the cap; the rest of the minute
  /// stays on the timer.
  void GapTime_Stamina(int gap);

  // ---------------- Progress hooks ----------------
  /// 1 when the quest's progress grew, else 0 (tutorial running, not held, n <= 0, reward taken).
  int Add_Quest_Progress(int code, int n);
  /// 1 when the achievement's progress grew, else 0 (tutorial running, not held, n <= 0, top level).
  int Add_Achievement_Progress(int code, int n);

  // ---------------- Lifetime totals and attendance ----------------
  int Get_AccumulateGold() const { return m_nAccumulateGold; }
  void Set_AccumulateGold(int n) { m_nAccumulateGold = n; }
  int Get_AccumulateRBJ() const { return m_nAccumulateRBJ; }
  void Set_AccumulateRBJ(int n) { m_nAccumulateRBJ = n; }
  int Get_AccumulateStamina() const { return m_nAccumulateStamina; }
  void Set_AccumulateStamina(int n) { m_nAccumulateStamina = n; }
  int Get_AccumulateReinforceStone(eReinforceStone kind) const;
  void Set_AccumulateReinforceStone(eReinforceStone kind, int n);
  const std::array<int, kReinforceStoneNum>& Get_AccumulateReinforceStone_Array() const {
    return m_nArrAccumulateReinforceStone;
  }
  int Get_PlayTime() const { return m_nPlayTime; }
  void Set_PlayTime(int seconds) { m_nPlayTime = seconds; }

  int Get_Attendance_Current() const { return m_nCurr_Attendance; }
  void Set_Attendance_Current(int n) { m_nCurr_Attendance = n; }
  int Get_Attendance_Previous() const { return m_nPrev_Attendance; }
  void Set_Attendance_Previous(int n) { m_nPrev_Attendance = n; }
  int Get_Attendance_Level() const { return m_nAttendance_Level; }
  void Set_Attendance_Level(int n) { m_nAttendance_Level = n; }
  int Get_Event_Attendance_Current() const { return m_nEvent_Curr_Attendance; }
  void Set_Event_Attendance_Current(int n) { m_nEvent_Curr_Attendance = n; }
  int Get_Event_Attendance_Previous() const { return m_nEvent_Prev_Atteddance; }
  void Set_Event_Attendance_Previous(int n) { m_nEvent_Prev_Atteddance = n; }
  int Get_Event_Attendance_Version() const { return m_nEvent_Attendance_Version; }
  void Set_Event_Attendance_Version(int n) { m_nEvent_Attendance_Version = n; }

  // ---------------- Cards, commanders, castles, stages ----------------
  /// Refused (false) when the code is already held.
  bool Add_AntInfo(const Ant_Info& info);
  bool Contains_AntInfo(int code) const { return m_dicAntInfo.count(code) > 0; }
  Ant_Info* Get_AntInfo(int code);
  const std::map<int, Ant_Info>& Get_Dic_AntInfo() const { return m_dicAntInfo; }
  int Get_Dic_AntInfo_Num() const { return static_cast<int>(m_dicAntInfo.size()); }
  bool IsPossessionAnt(int code) const;
  /// Grade of the equipment the ant wears; 0 without a record, a weapon, or a held weapon of that id.
  int Get_Ant_EquipWeaponGrade(int antCode) const;

  bool Add_Commander(const Commander& commander);
  bool Contains_Commander(int code) const { return m_dicPossessionCommander.count(code) > 0; }
  Commander* Get_CommanderOfCode(int code);
  std::map<int, Commander>& Get_Dic_PossessionCommander() { return m_dicPossessionCommander; }

  void Add_Castle(int code);
  bool Get_Contains_Castle(int code) const;
  const std::vector<int>& Get_List_PossessionCastle() const { return m_listPossessionCastle; }
  int Get_EquippedCastleCode() const { return m_nEquipCastleCode; }
  void Set_EquippedCastleCode(int code) { m_nEquipCastleCode = code; }

  bool Add_StageInfo(const Stage_Info& info);
  Stage_Info* Get_StageInfo(int stage);
  std::map<int, Stage_Info>& Get_Dic_StageInfo() { return m_dicStageInfo; }

  // ---------------- Gear ----------------
  // Adding under an id already held is refused (false); the first record stays.
  bool Add_Equipment(const Equipment& item);
  bool Add_Rune(const Rune& item);
  bool Add_Relic(const Relic& item);
  void Remove_Equipment(int uuid) { m_dicPossessionEquipment.erase(uuid); }
  void Remove_Rune(int uuid) { m_dicPossessionRune.erase(uuid); }
  void Remove_Relic(int uuid) { m_dicPossessionRelic.erase(uuid); }
  Equipment* Get_EquipmentOfUUID(int uuid);
  Rune* Get_RuneOfUUID(int uuid);
  Relic* Get_RelicOfUUID(int uuid);
  std::map<int, Equipment>& Get_Dic_PossessionEquipment() { return m_dicPossessionEquipment; }
  std::map<int, Rune>& Get_Dic_PossessionRune() { return m_dicPossessionRune; }
  std::map<int, Relic>& Get_Dic_PossessionRelic() { return m_dicPossessionRelic; }
  int Get_PossessionEquipmentNum() const { return static_cast<int>(m_dicPossessionEquipment.size()); }
  int Get_PossessionRuneNum() const { return static_cast<int>(m_dicPossessionRune.size()); }
  int Get_PossessionRelic_Num() const { return static_cast<int>(m_dicPossessionRelic.size()); }

  /// The highest id held, -1 when none: a new item gets this + 1.
  int Get_LastEquipmentUUID() const;
  int Get_LastRuneUUID() const;
  int Get_LastRelicUUID() const;
  int Get_LastBoxUUID() const;

  int Get_PossessionEquipmentNum_AntCode(int antCode) const;
  /// Set or clear the equipped flag of held equipment; the ant's weapon id is set on its card.
  void Equip_Equipment(int uuid);
  void Unequip_Equipment(int uuid);

  const std::vector<int>& Get_Array_EquippedRelic() const { return m_nArrEquippedRelicUUID; }
  /// Copies loaded slots with their saved length; a relic named twice keeps only its first slot.
  void Set_Array_EquippedRelic(const std::vector<int>& slots);
  /// A held relic into a slot, out of any other slot; a relic it displaces is unequipped. A slot outside
  /// the slots changes nothing.
  void Equip_Relic(int uuid, int slot);
  /// Empties the slot when it holds that relic; the relic's flag clears once no slot holds it.
  void UnEquip_Relic(int uuid, int slot);
  /// The first slot holding the id, -1 when none.
  int Find_EquippedRelic_Index(int uuid) const;
  /// A filled slot holds a held relic of that code.
  bool Exist_EquipRelic_Code(int code) const;

  const std::list<RunePage>& Get_List_RunePage() const { return m_listRunePage; }
  int Get_RunePageNum() const { return static_cast<int>(m_listRunePage.size()); }
  RunePage* Get_RunePageOfUUID(int uuid);
  /// The page count - 1 (-1 without pages); the add-page panel's default name number is this + 2.
  int Get_LastRunePageUUID() const { return Get_RunePageNum() - 1; }
  /// Makes and appends a page whose id is one above the highest page id held (0 when none); its id.
  int Add_RunePage(const std::string& name, const std::vector<int>& slotColors);
  /// Appends a loaded page as it is.
  void Add_RunePage(const RunePage& page) { m_listRunePage.push_back(page); }
  void Remove_RunePage(int uuid);
  int Get_EquippedRunePageUUID() const { return m_nEquippedRunePageUUID; }
  void Set_EquippedRunePageUUID(int uuid) { m_nEquippedRunePageUUID = uuid; }
  int Get_RunePageFreeCount() const { return m_nRunePageFreeCount; }
  void Set_RunePageFreeCount(int n) { m_nRunePageFreeCount = n; }

  // ---------------- Boxes and keys ----------------
  /// Refused (false, the box dropped) for a null box or an id already held.
  bool Add_Box(std::unique_ptr<Box_Base> box);
  void Remove_Box(int uuid) { m_dicBox.erase(uuid); }
  Box_Base* Get_Box_OfUUID(int uuid);
  const std::map<int, std::unique_ptr<Box_Base>>& Get_Box_Dictionary() const { return m_dicBox; }
  int Get_Box_Num() const { return static_cast<int>(m_dicBox.size()); }
  /// Boxes neither opening nor opened.
  int Get_Box_Num_NotOpen() const;
  /// Boxes opening or opened.
  int Get_Box_Num_Open() const;
  /// Every box recomputes its time left from its finish time (once, when the day clock starts).
  void Check_Box_Open();
  void Set_IsTickTime_Box(bool is) { m_isTickTime_Box = is; }
  /// 0 for a grade outside 0 to 5.
  int Get_BoxKey(int grade) const;
  void Set_BoxKey(int grade, int n);
  const std::array<int, kBoxKeyNum>& Get_BoxKey_Array() const { return m_nArrBoxKey; }

  // ---------------- Gacha ----------------
  /// Appends in chart row order: element i is row i of the type's gacha chart.
  void Add_Gacha(eGachaType type, const Gacha& gacha);
  /// The type's offers; empty when it has none.
  std::vector<Gacha>& Get_Gacha_List(eGachaType type) { return m_dicGacha[type]; }
  void Add_TotalGachaCount(eGachaType type, int n) {
    m_dicGacha_TotalCount[type] = counter::Add(m_dicGacha_TotalCount[type], n);
  }
  int Get_TotalGachaCount(eGachaType type) const;
  void Set_IsTickTime_Gacha(bool is) { m_isTickTime_Gacha = is; }
  /// Applies the offline gap or a day change (gap 0) to every offer of every type; the days are date
  /// numbers (TimeManager::Get_DayNumber), a later current date being a new day.
  void GapTime_Gacha(int gap, int prevDay, int currDay);

  // ---------------- Store ----------------
  // Adding replaces a record of the same id.
  void Add_StoreItem_Normal(const Store_Item& item) { m_dicStoreItem_Normal.insert_or_assign(item.Get_UUID(), item); }
  void Add_StoreItem_Package(const Store_Item& item) { m_dicStoreItem_Package.insert_or_assign(item.Get_UUID(), item); }
  void Add_StoreItem_Subscribe(const Store_Item& item) {
    m_dicStoreItem_Subscribe.insert_or_assign(item.Get_UUID(), item);
  }
  Store_Item* Get_StoreItem_Normal(int uuid);
  Store_Item* Get_StoreItem_Package(int uuid);
  Store_Item* Get_StoreItem_Subscribe(int uuid);
  std::map<int, Store_Item>& Get_StoreItem_Normal_Dictionary() { return m_dicStoreItem_Normal; }
  std::map<int, Store_Item>& Get_StoreItem_Package_Dictionary() { return m_dicStoreItem_Package; }
  std::map<int, Store_Item>& Get_StoreItem_Subscribe_Dictionary() { return m_dicStoreItem_Subscribe; }
  /// A subscription of that id is held and active.
  bool Enable_Subscribe(int uuid) const;
  void Set_IsTickTime_Subscribe(bool is) { m_isTickTime_Subscribe = is; }
  /// Every store record checks its period's end against now.
  void GapTime_Store(TimeManager::DateTime now);
  void GapTime_Store_Normal(TimeManager::DateTime now);
  void GapTime_Store_Package(TimeManager::DateTime now);
  void GapTime_Store_Subscribe(TimeManager::DateTime now);

  int Get_PurchaseBounus() const { return m_nPurchaseBonus; }
  void Set_PurchaseBounus(int n) { m_nPurchaseBonus = n; }
  void Add_PurchaseBounus(int n) { m_nPurchaseBonus = counter::Add(m_nPurchaseBonus, n); }
  bool Get_IsEnablePurchaseBounus() const { return m_isEnable_PurchaseBounus; }
  void Set_IsEnablePurchaseBounus(bool is) { m_isEnable_PurchaseBounus = is; }

  // ---------------- Inventory ----------------
  /// The key's count grows by n (a new key starts at 0); the inventory window's mark is redrawn.
  void Add_Inventory(int n, const std::string& key);
  /// Only for a held key: the count drops by n and the key goes at 0 or less; the mark is redrawn.
  void Remove_Inventory(int n, const std::string& key);
  const std::map<std::string, int>& Get_Inventory_Dictionary() const { return m_dicInventory; }
  int Get_Inventory_ItemNum(const std::string& key) const;
  /// The number of different keys held.
  int Get_Inventory_TotalNum() const { return static_cast<int>(m_dicInventory.size()); }

  // ---------------- Synergies, quests, achievements ----------------
  // Adding is refused (false) when the code is already held.
  bool Add_Synergy(const Synergy_Info& info);
  bool Add_Quest(const Quest_Info& info);
  bool Add_Achievement(const Achievement_Info& info);
  Synergy_Info* Get_Synergy(int code);
  Quest_Info* Find_Quest(int code);
  Achievement_Info* Find_Achievement(int code);
  std::map<int, Synergy_Info>& Get_Synergy_Dictionary() { return m_dicSynergy; }
  std::map<int, Quest_Info>& Get_Quest_Dictionary() { return m_dicQuest; }
  std::map<int, Achievement_Info>& Get_Achievement_Dictionary() { return m_dicAchievement; }
  /// Creates the three entries when absent; a period outside them changes nothing.
  void Set_Quest_ExpirationDate(int period, const std::string& text);
  /// The three expiry texts by quest period; empty until one is set.
  const std::vector<std::string>& Get_Quest_Expiration_Array() const { return m_sArrQuest_ExpirationDate; }

  // ---------------- Time away and day changes ----------------
  // The day clock drives these. Days are date numbers (TimeManager::Get_DayNumber): a later current date
  // is a new day, an equal or earlier one is not. Each NextDay_ step answers the save section it changed.
  /// A later date: every gacha offer back to its daily maximum with its cooldown ended; answers "Box".
  std::string NextDay_Gacha(int prevDay, int currDay);
  /// Normal and package store periods checked against now (a subscription ends by its countdown); the
  /// store window's package tab redraws its reset text; answers "Store".
  std::string NextDay_Store(TimeManager::DateTime now);
  void NextDay_Store_Normal(TimeManager::DateTime now);
  void NextDay_Store_Package(TimeManager::DateTime now);
  /// The quest period reset, then the quest panel's redraw; answers "Quest".
  std::string NextDay_Quest(TimeManager::DateTime now);
  /// Each quest period whose expiry has come: its quests reset (each reported to analytics as timed
  /// out) and the expiry moves on to the first of its period ends, counted from the old expiry's
  /// midnight, that lies after now. An unreadable expiry is logged and left alone.
  void Check_Quest_Reset(TimeManager::DateTime now);
  /// The attendance boards at the start of the clock, without window redraws.
  void Check_Attendance_Reset(int prevDay, int currDay);
  /// The attendance boards at a day change, with the windows' redraws; answers "Attendance".
  std::string NextDay_Attendance(int prevDay, int currDay);
  /// Seconds spent in the background: gacha cooldowns of the current day, the stamina refill counted on
  /// from its running timer, store periods and subscriptions against now, and box timers.
  void GapTime_Resume(int gap, TimeManager::DateTime now);

  // ---------------- Fields ----------------
  std::string m_sName;
  int m_nProfileIcon = 0;
  int m_nAccountExp = 0;
  int m_nLevelUpReward = 0;
  int m_nLevelUpReward_Boost = 0;
  bool m_isAccount_EnableLevelUpReward_Boost = false;
  bool m_isCommander_EnableLevelUpReward_Boost = false;
  int m_nTotorial_Level = 0;
  static constexpr int m_nAccountMaxLevel = 30;

  int m_nGold = 0;
  int m_nRainbowJelly = 0;
  int m_nStamina = 0;
  std::array<int, kReinforceStoneNum> m_nArrReinforceStone{};
  bool m_isTickTime_Stamina = false;
  bool m_isFull_Stamina = false;
  float m_fRemain_FillStaminaTime = 0.0f;

  int m_nCurr_Attendance = 0;
  int m_nPrev_Attendance = 0;
  int m_nAttendance_Level = 0;
  int m_nEvent_Curr_Attendance = 0;
  int m_nEvent_Prev_Atteddance = 0;
  int m_nEvent_Attendance_Version = 0;

  int m_nAccumulateGold = 0;
  int m_nAccumulateRBJ = 0;
  int m_nAccumulateStamina = 0;
  std::array<int, kReinforceStoneNum> m_nArrAccumulateReinforceStone{};
  int m_nPlayTime = 0;

  std::map<int, Ant_Info> m_dicAntInfo;
  std::map<int, Commander> m_dicPossessionCommander;
  int m_nEquipCastleCode = 0;
  std::vector<int> m_listPossessionCastle;
  std::map<int, Stage_Info> m_dicStageInfo;
  std::map<int, Equipment> m_dicPossessionEquipment;
  std::map<int, Rune> m_dicPossessionRune;
  std::list<RunePage> m_listRunePage;
  int m_nEquippedRunePageUUID = -1;
  int m_nRunePageFreeCount = 0;
  std::map<int, Relic> m_dicPossessionRelic;
  std::vector<int> m_nArrEquippedRelicUUID;
  std::map<int, std::unique_ptr<Box_Base>> m_dicBox;
  std::array<int, kBoxKeyNum> m_nArrBoxKey{};
  bool m_isTickTime_Box = false;
  std::map<eGachaType, std::vector<Gacha>> m_dicGacha;
  std::map<eGachaType, int> m_dicGacha_TotalCount;
  bool m_isTickTime_Gacha = false;
  std::map<int, Store_Item> m_dicStoreItem_Normal;
  std::map<int, Store_Item> m_dicStoreItem_Package;
  std::map<int, Store_Item> m_dicStoreItem_Subscribe;
  bool m_isTickTime_Subscribe = false;
  int m_nPurchaseBonus = 0;
  bool m_isEnable_PurchaseBounus = false;
  std::map<std::string, int> m_dicInventory;
  std::map<int, Synergy_Info> m_dicSynergy;
  std::map<int, Quest_Info> m_dicQuest;
  std::vector<std::string> m_sArrQuest_ExpirationDate;
  std::map<int, Achievement_Info> m_dicAchievement;

  Player();

 protected:
  /// The per-frame step: gacha cooldowns, box timers, the stamina refill, subscription countdowns.
  void Update() override;

 private:
  static bool Enough(int held, int n) { return static_cast<long long>(held) - n >= 0; }
  /// A spend of n: never a negative amount, which would add instead.
  static bool Spendable(int held, int n) { return n >= 0 && Enough(held, n); }
  /// The stamina refill of one frame.
  void Tick_Stamina();
  /// What one attendance step did: the board advanced; the event board's day had been claimed.
  struct AttendanceStep {
    bool isAdvanced = false;
    bool isEventClaimed = false;
  };
  AttendanceStep Advance_Attendance(int prevDay, int currDay);
  /// Resets one quest period whose expiry has come and moves the expiry on.
  void Reset_QuestPeriod(int period, TimeManager::DateTime now);
  /// The quest and achievement hooks of one spend; asks the "Quest" save when any changed.
  void Fire_SpendHooks(const int (&questCodes)[3], int achievementCode, int n);
  static void Refresh_LobbyGold();
  static void Refresh_LobbyRainbowJelly();
  static void Refresh_LobbyStamina();
  static void Refresh_InventoryAlarm();
};
