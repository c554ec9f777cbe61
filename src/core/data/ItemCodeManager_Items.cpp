// The gear, store, box, gacha-odds, parser and reward-string lookups of the game-data layer.
#include <algorithm>

#include "core/data/ChartCell.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/ItemCodeManagerDetail.h"
#include "core/data/LanguageManager.h"
#include "core/services/UtilManager.h"
#include "engine/Engine.h"
#include "engine/Format.h"

using namespace itemcode_detail;

namespace {

// Answers lookups on relics, runes, store products, boxes and reward strings, partly from charts
// and partly from tables fixed in code. The reward methods share one path: Decoded runs
// Decode_Reward and turns a failure into E_NONE, so they see either a usable kind or no reward.
// The storage checks compare the counts held by Player with a capacity that comes from an
// installed callback or, without one, from the default constant. That callback is the only state
// kept here that a caller can set, and an engine reset clears it.
constexpr const char* kRelicChart = "Relic_Info";
// The order is the search order: an id listed in more than one chart is taken from the first.
constexpr const char* kStoreCharts[] = {"Store_Normal", "Store_Package", "Store_Subscribe"};
constexpr int kStorageNoticeText = 55;
// The supply-box notice uses 0 to mean that no storage is full, so a name text may not have code
// 0.
constexpr int kEquipmentNameText = 151;
constexpr int kRelicNameText = 152;
constexpr int kRuneNameText = 153;

ItemCodeManager::GearStorageCapacity& StorageCapacity() {
  // A local static is built at first use, so the callback can be installed without regard to the
  // order in which files initialise.
  static ItemCodeManager::GearStorageCapacity capacity;
  static bool hooked = false;
  // The flag keeps each later access from registering another reset handler.
  if (!hooked) {
    hooked = true;
    // Dropping the callback at a reset prevents a call into a window that the reset has removed.
    engine::Engine::OnReset([] { capacity = nullptr; });
  }
  return capacity;
}

/// The store chart and row of a product id, searched in chart order; false when none has it.
bool FindProduct(int uuid, const nlohmann::json*& chart, int& row) {
  const std::string id = std::to_string(uuid);
  for (const char* name : kStoreCharts) {
    chart = Chart(name);
    // The default of -1 tells a missing id from a match in row 0. After a full miss the outputs
    // hold the last chart and -1, so callers must test the result before they use them.
    row = ChartCell::FirstRowWhere(chart, "UUID", id, -1);
    if (row >= 0) return true;
  }
  return false;
}

// Supply and card boxes have no gear storage of their own and count as 0.
int HeldCount(BoxController::eType family) {
  Player& player = Player::Instance();
  switch (family) {
    case BoxController::eType::EQUIPMENT: return player.Get_PossessionEquipmentNum();
    case BoxController::eType::RELIC: return player.Get_PossessionRelic_Num();
    case BoxController::eType::RUNE: return player.Get_PossessionRuneNum();
    default: return 0;
  }
}

bool HasRoom(BoxController::eType family) {
  // A box needs all its places free beforehand: with the default capacity of 200, 192 held items
  // leave room and 193 do not.
  return HeldCount(family) + ItemCodeManager::m_nBoxNeedStorage <= ItemCodeManager::Get_GearStorageCapacity(family);
}

std::string StorageNotice(int familyText) {
  return engine::Format("{0} {1}", LanguageManager::Get_Text(familyText), LanguageManager::Get_Text(kStorageNoticeText));
}

// Describes where a reward string keeps its amount. The field index counts from 0 with the kind
// word as field 0, and it applies to a string without a level field.
struct stRewardForm {
  const char* sWord;
  ItemCodeManager::eRewardKind eKind;
  int nAmountField;
};
// Words are compared whole, so "BOX" and "BOXKEY" cannot be confused whatever their order. The
// amount is the last field needed, so a successful decode also proves that the fields before it
// exist; the sprite methods rely on this.
constexpr stRewardForm kRewardForms[] = {
    {"GOLD", ItemCodeManager::eRewardKind::E_GOLD, 1},
    {"RBJ", ItemCodeManager::eRewardKind::E_RBJ, 1},
    {"ENERGYDRINK", ItemCodeManager::eRewardKind::E_ENERGYDRINK, 2},
    {"STONE", ItemCodeManager::eRewardKind::E_STONE, 2},
    {"BOXKEY", ItemCodeManager::eRewardKind::E_BOXKEY, 2},
    {"TICKET", ItemCodeManager::eRewardKind::E_TICKET, 3},
    {"BOX", ItemCodeManager::eRewardKind::E_BOX, 3},
};

/// The decoded reward when it decodes; a broken one is logged once and reads as no reward.
ItemCodeManager::stReward Decoded(const std::string& reward, bool isFixedLevel) {
  ItemCodeManager::stReward decoded = ItemCodeManager::Decode_Reward(reward, isFixedLevel);
  if (!decoded.isSuccess) {
    LogDataFault("reward", reward, decoded.sMessage);
    // Decode_Reward sets the kind before it checks the fields, so a failed string still carries
    // its kind until it is cleared here.
    decoded.eKind = ItemCodeManager::eRewardKind::E_NONE;
  }
  return decoded;
}

}  // namespace

// ---- Relics, equipment and runes ----

int ItemCodeManager::Get_Relic_CodeToIndex(int code) { return ChartCell::RowOfCodeNumeric(Chart(kRelicChart), code); }

int ItemCodeManager::Get_Relic_IndexToCode(int index) { return CellInt(kRelicChart, index, "Code"); }

std::string ItemCodeManager::Get_Relic_Name(int code) {
  return ChartCell::Text(Chart(kRelicChart), Get_Relic_CodeToIndex(code), Localised("Name_"));
}

int ItemCodeManager::Get_Relic_Ability_Num(int code) {
  // The entries of the minimum column stand for the number of abilities; the reinforce chart is
  // not consulted.
  return static_cast<int>(ChartCell::List(Chart(kRelicChart), Get_Relic_CodeToIndex(code), "Ability_Min").size());
}

std::vector<float> ItemCodeManager::Get_Relic_AddAbility(int code) {
  // The row is found in the relic chart but used in "Relic_Reinforce", so both charts must list
  // the relics in the same order.
  return ChartCell::FloatList(Chart("Relic_Reinforce"), Get_Relic_CodeToIndex(code), "Increase_Ability");
}

bool ItemCodeManager::Get_Relic_IsAbilityConst(int code) {
  return ChartCell::Bool(Chart("Relic_Reinforce"), Get_Relic_CodeToIndex(code), "IsConst");
}

std::string ItemCodeManager::Get_Relic_Explanation(int code, const std::vector<float>& values, bool isGreen) {
  const int n = Get_Relic_Ability_Num(code);
  if (n < 1 || n > 3) return "";
  std::vector<std::string> texts;
  for (int i = 0; i < n; ++i) {
    // The relic's ability count decides the length: missing values become 0 and surplus ones are
    // ignored.
    const float value = i < static_cast<int>(values.size()) ? values[static_cast<size_t>(i)] : 0.0f;
    // Rounded before the colour tag is added, because a tagged text can no longer be formatted as
    // a number.
    std::string text = TwoDecimalText(value);
    texts.push_back(isGreen ? "<color=#10ff10>" + text + "</color>" : text);
  }
  std::string pattern = ChartCell::Text(Chart(kRelicChart), Get_Relic_CodeToIndex(code), Localised("Exp_"));
  return engine::detail::FormatArgs(pattern, texts);
}

std::string ItemCodeManager::Get_RuneName(RuneController::eMainOption option) {
  // The enum value serves as the row, so the enum must follow the order of the "Rune_MainOption"
  // rows.
  return Get_RuneName(static_cast<int>(option));
}

std::string ItemCodeManager::Get_RuneName(int option) {
  return ChartCell::Text(Chart("Rune_MainOption"), option, Localised("Name_"));
}

// ---- Store products ----

TimeManager::ePeriod ItemCodeManager::Get_Store_PeriodOfUUID(int uuid) {
  const nlohmann::json* chart = nullptr;
  int row = 0;
  // An unknown product gives the same answer as a product whose period word is not recognised.
  if (!FindProduct(uuid, chart, row)) return TimeManager::ePeriod::E_NONE;
  return Get_Store_StringToPeriod(ChartCell::Text(chart, row, "Period"));
}

int ItemCodeManager::Get_Store_Purchase_Count(int uuid) {
  const nlohmann::json* chart = nullptr;
  int row = 0;
  if (!FindProduct(uuid, chart, row)) return 0;
  return ChartCell::Int(chart, row, "Purchase_Count");
}

std::string ItemCodeManager::Get_Store_ItemName_Package(int uuid) {
  const nlohmann::json* chart = Chart("Store_Package");
  // Only the package chart is searched, so a product from another store chart gives an empty name.
  const int row = ChartCell::FirstRowWhere(chart, "UUID", std::to_string(uuid), -1);
  return row < 0 ? "" : ChartCell::Text(chart, row, Localised("Name_"));
}

TimeManager::ePeriod ItemCodeManager::Get_Store_StringToPeriod(const std::string& text) {
  if (text == "ONCE") return TimeManager::ePeriod::E_ONCE;
  if (text == "DAILY") return TimeManager::ePeriod::E_DAILY;
  if (text == "WEEKLY") return TimeManager::ePeriod::E_WEEKLY;
  if (text == "TWOWEEK") return TimeManager::ePeriod::E_TWO_WEEK;
  if (text == "MONTHLY") return TimeManager::ePeriod::E_MONTHLY;
  return TimeManager::ePeriod::E_NONE;
}

std::string ItemCodeManager::Get_Store_ExpirationDate(TimeManager::ePeriod period, const std::string& dateTime) {
  std::optional<TimeManager::DateTime> parsed = TimeManager::Parse_DateTime(dateTime);
  if (!parsed) {
    LogDataFault("store", "expiry", "'" + dateTime + "' is not a date-time");
    return dateTime;
  }
  // Whole days are added, so the time of day stays: a weekly period turns the 1st at 10:00 into
  // the 8th at 10:00.
  return TimeManager::DateTime_ToString(*parsed + std::chrono::days(TimeManager::Get_PeriodToInt(period)));
}

int ItemCodeManager::Get_Store_Subscribe_Attendance_AddRBJ(int code) {
  // These amounts are fixed in code, so a new subscription code gives 0 until it gets a case here.
  switch (code) {
    case 2000: return 100;
    case 2001: return 200;
    case 2002: return 400;
    default: return 0;
  }
}

// ---- Boxes, gacha odds and storage ----

std::vector<float> ItemCodeManager::Get_Box_Probability_ItemGrade_Array(int grade) {
  return ChartCell::FloatList(Chart("Box_Info"), grade, "Probability");
}

std::vector<float> ItemCodeManager::Get_Box_Probability_ItemType_Array(BoxController::eType type) {
  // The five places follow the order card, equipment, relic, rune, reinforce stone, and each
  // listed row adds up to 100: for supply, four times 24.6 plus 1.6. New odds must keep both the
  // order and the sum.
  switch (type) {
    case BoxController::eType::SUPPLY: return {24.6f, 24.6f, 24.6f, 24.6f, 1.6f};
    case BoxController::eType::CARD: return {100.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    case BoxController::eType::EQUIPMENT: return {0.0f, 100.0f, 0.0f, 0.0f, 0.0f};
    case BoxController::eType::RELIC: return {0.0f, 0.0f, 100.0f, 0.0f, 0.0f};
    case BoxController::eType::RUNE: return {0.0f, 0.0f, 0.0f, 100.0f, 0.0f};
  }
  // Reached only by a value outside the listed types, for which no reward kind has a chance.
  return {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
}

int ItemCodeManager::Get_Box_LevelOfDefenseStage() {
  const nlohmann::json* stages = Chart("Stage_Info");
  Player& player = Player::Instance();
  int cleared = 0;
  for (int i = 0; i < ChartCell::RowCount(stages); ++i) {
    const int subStages = ChartCell::Int(stages, i, "StageNum");
    const Stage_Info* record = player.Get_StageInfo(i);
    // A stage counts when its last sub-stage has been cleared, hence the index subStages - 1; the
    // test for a positive count comes first so that this index cannot be negative. The loop stops
    // at the first stage that fails, so with stages 0, 1 and 3 cleared the result is 2.
    if (!record || subStages <= 0 || record->Get_ClearCount(subStages - 1) <= 0) break;
    ++cleared;
  }
  // The cap is the last of the leading rows that carry a level, so a box level always names a row.
  const nlohmann::json* boxes = Chart("Box_Info");
  const int rows = ChartCell::RowCount(boxes);
  // Stands when every row carries a level; an empty chart gives -1, which the last line turns into
  // 0.
  int cap = rows - 1;
  for (int i = 0; i < rows; ++i) {
    const std::string level = ChartCell::Text(boxes, i, "Level");
    if (level.empty() || level == "null") {
      cap = i - 1;
      break;
    }
  }
  // With 7 stages cleared and levels in rows 0 to 4 the result is 4. The outer max covers a cap of
  // -1, which also occurs when the first row has no level.
  return std::max(0, std::min(cleared, cap));
}

bool ItemCodeManager::Check_Box_Storage(BoxController::eType type) {
  switch (type) {
    case BoxController::eType::SUPPLY:
      // A supply box can fill any of the three gear storages, so one without room is enough to
      // refuse it.
      return HasRoom(BoxController::eType::EQUIPMENT) && HasRoom(BoxController::eType::RELIC) &&
             HasRoom(BoxController::eType::RUNE);
    case BoxController::eType::EQUIPMENT:
    case BoxController::eType::RELIC:
    case BoxController::eType::RUNE: return HasRoom(type);
    // A card box puts nothing into gear storage, so it is not held back.
    default: return true;
  }
}

std::string ItemCodeManager::Get_Box_MaxStorage_Notice(BoxController::eType type) {
  switch (type) {
    // The notice for a single family is built without checking its room, so the caller decides
    // with Check_Box_Storage whether to show it.
    case BoxController::eType::EQUIPMENT: return StorageNotice(kEquipmentNameText);
    case BoxController::eType::RELIC: return StorageNotice(kRelicNameText);
    case BoxController::eType::RUNE: return StorageNotice(kRuneNameText);
    case BoxController::eType::SUPPLY: {
      int text = 0;
      // Each later test overwrites the earlier one, so only one storage is named: if equipment and
      // rune are both full, the notice speaks of runes.
      if (!HasRoom(BoxController::eType::EQUIPMENT)) text = kEquipmentNameText;
      if (!HasRoom(BoxController::eType::RELIC)) text = kRelicNameText;
      if (!HasRoom(BoxController::eType::RUNE)) text = kRuneNameText;
      return text == 0 ? "" : StorageNotice(text);
    }
    default: return "";
  }
}

// Passing an empty function brings back the default capacity. Whatever the callback captures must
// live until it is replaced or the engine resets.
void ItemCodeManager::Set_GearStorageCapacity(GearStorageCapacity capacity) { StorageCapacity() = std::move(capacity); }

int ItemCodeManager::Get_GearStorageCapacity(BoxController::eType family) {
  const GearStorageCapacity& capacity = StorageCapacity();
  // Calling an empty std::function throws, so it is tested first.
  return capacity ? capacity(family) : m_nGearMaxStorage;
}

int ItemCodeManager::Get_EnergyDrink_Fill_Num(int type) {
  switch (type) {
    case 0: return 30;
    case 1: return 60;
    case 2: return 120;
    default: return 0;
  }
}

std::string ItemCodeManager::Get_Ticket_CodeToString(int code) {
  switch (code) {
    case 1: return "EQUIPMENT";
    case 2: return "RELIC";
    case 3: return "RUNE";
    // Every code other than 1, 2 and 3 counts as a card ticket, with no log line.
    default: return "CARD";
  }
}

// ---- Parsers of chart words ----

Player::eReinforceStone ItemCodeManager::Get_ReinforceStone_StringToEnum(const std::string& text) {
  if (text == "RELIC") return Player::eReinforceStone::E_RELIC;
  if (text == "RUNE") return Player::eReinforceStone::E_RUNE;
  // Any other word, an empty one included, means the equipment stone.
  return Player::eReinforceStone::E_EQUIPMENTS;
}

SynergyController::eTarget ItemCodeManager::Get_Synergy_StringToTarget(const std::string& text) {
  if (text == "ALL") return SynergyController::eTarget::E_ALL_CLASS;
  if (text == "DEFENDER") return SynergyController::eTarget::E_DEFENDER;
  if (text == "ATTACKER") return SynergyController::eTarget::E_ATTACKER;
  if (text == "SUPPORTER") return SynergyController::eTarget::E_SUPPORTER;
  // An unknown word stays recognisable as E_OTHER, unlike in the class parser, which falls back to
  // the defender.
  return SynergyController::eTarget::E_OTHER;
}

SynergyController::eTarget ItemCodeManager::Get_Synergy_EnumClassToEnumTarget(AI_Base::eClassType type) {
  if (type == AI_Base::eClassType::E_SUPPORT) return SynergyController::eTarget::E_SUPPORTER;
  if (type == AI_Base::eClassType::E_ATTACKER) return SynergyController::eTarget::E_ATTACKER;
  // A boss has no synergy target of its own and is treated as a defender.
  return SynergyController::eTarget::E_DEFENDER;
}

AI_Base::eClassType ItemCodeManager::Get_Synergy_EnumTargetToEnumClass(SynergyController::eTarget target) {
  if (target == SynergyController::eTarget::E_SUPPORTER) return AI_Base::eClassType::E_SUPPORT;
  if (target == SynergyController::eTarget::E_ATTACKER) return AI_Base::eClassType::E_ATTACKER;
  // E_ALL_CLASS and E_OTHER also end here, so converting to a class and back does not restore
  // them.
  return AI_Base::eClassType::E_DEFENDER;
}

int ItemCodeManager::Get_Synergy_CodeToIndex(int code) { return ChartCell::RowOfCode(Chart("Synergy_Info"), code); }

QuestController::ePeriod ItemCodeManager::Get_Quest_StringToPeriod(const std::string& text) {
  if (text == "WEEKLY") return QuestController::ePeriod::E_WEEKLY;
  if (text == "MONTHLY") return QuestController::ePeriod::E_MONTHLY;
  // Daily is the fallback for unknown words, so a misspelt period gives the shortest quest period.
  return QuestController::ePeriod::E_DAILY;
}

int ItemCodeManager::Get_Quest_PeriodToInt(QuestController::ePeriod period) {
  if (period == QuestController::ePeriod::E_DAILY) return 1;
  if (period == QuestController::ePeriod::E_MONTHLY) return 28;
  return 7;
}

QuestController::eAchievementType ItemCodeManager::Get_Achievement_StringToType(const std::string& text) {
  return text == "BATTLE" ? QuestController::eAchievementType::E_BATTLE : QuestController::eAchievementType::E_NORMAL;
}

int ItemCodeManager::Get_Achievement_CodeToIndex(int code) {
  return ChartCell::RowOfCode(Chart("Achievement_Info"), code);
}

int ItemCodeManager::Get_Achievement_MaxLevel(int code) {
  return CellInt("Achievement_Info", Get_Achievement_CodeToIndex(code), "Max");
}

// ---- Reward strings ----

ItemCodeManager::stReward ItemCodeManager::Decode_Reward(const std::string& reward, bool isFixedLevel) {
  // Starts as a failure, so the early returns below only need to add a message.
  stReward out;
  out.sFields = ChartCell::Split(reward, '/');
  const std::string word = out.sFields.empty() ? "" : out.sFields[0];
  const stRewardForm* form = nullptr;
  for (const stRewardForm& f : kRewardForms) {
    if (word == f.sWord) form = &f;
  }
  if (!form) {
    out.isSuccess = true;  // a kind outside the table is no reward, not a fault
    return out;
  }
  out.eKind = form->eKind;
  // The flag is ignored for kinds other than a box, so a caller may pass it for a mixed list of
  // rewards.
  out.isFixedLevel = isFixedLevel && form->eKind == eRewardKind::E_BOX;
  // The level field stands before the amount and moves it one place on. "BOX/1/2/5/3" read with a
  // level has level 5 and amount 3; read without one, the amount is 5 and the last field is
  // ignored.
  const size_t amountField = static_cast<size_t>(form->nAmountField + (out.isFixedLevel ? 1 : 0));
  if (out.sFields.size() <= amountField) {
    out.sMessage = engine::Format("a {0} reward needs {1} fields", word, amountField + 1);
    return out;
  }
  // Stored before parsing so that the message can quote it and Get_Reward_NumText can show it as
  // written.
  out.sAmount = out.sFields[amountField];
  if (!ChartCell::ParseInt(out.sAmount, out.nAmount)) {
    out.sMessage = engine::Format("the amount '{0}' is not a whole number", out.sAmount);
    return out;
  }
  out.isSuccess = true;
  return out;
}

std::string ItemCodeManager::Get_Reward_ItemSprite(const std::string& reward) {
  // Decoding without the level is enough here: the fields used for the names stand before it, so
  // their places do not change.
  stReward r = Decoded(reward, false);
  switch (r.eKind) {
    case eRewardKind::E_GOLD: return "Gold";
    case eRewardKind::E_RBJ: return "RBJ";
    case eRewardKind::E_ENERGYDRINK: return "EnergyDrink_" + r.sFields[1];
    case eRewardKind::E_STONE: return "ReinforcedStone_" + r.sFields[1];
    case eRewardKind::E_BOXKEY: return "BoxKey_" + r.sFields[1];
    // A ticket's amount is field 3, so fields 1 and 2 exist once decoding has succeeded.
    case eRewardKind::E_TICKET: return engine::Format("Ticket_{0}_{1}", r.sFields[1], r.sFields[2]);
    // Field 2 picks the box picture, while Get_Reward_LeftBottomImage uses field 1 for the symbol
    // on it.
    case eRewardKind::E_BOX: return "Box_" + r.sFields[2];
    case eRewardKind::E_NONE: break;
  }
  return "";
}

bool ItemCodeManager::Get_Reward_Enable_LeftTopText(const std::string& reward, bool isFixedLevel) {
  // Without the flag the string is not decoded at all, so a broken one is not logged from here.
  return isFixedLevel && Decoded(reward, true).eKind == eRewardKind::E_BOX;
}

std::string ItemCodeManager::Get_Reward_LeftTopText(const std::string& reward, bool isFixedLevel) {
  if (!Get_Reward_Enable_LeftTopText(reward, isFixedLevel)) return "";
  // Index 3 exists because the check above accepts only a box with at least five fields;
  // "BOX/1/2/5/3" gives "LV.5".
  return "LV." + ChartCell::Split(reward, '/')[3];
}

bool ItemCodeManager::Get_Reward_Enable_LeftBottomImage(const std::string& reward) {
  return Decoded(reward, false).eKind == eRewardKind::E_BOX;
}

std::string ItemCodeManager::Get_Reward_LeftBottomImage(const std::string& reward) {
  stReward r = Decoded(reward, false);
  return r.eKind == eRewardKind::E_BOX ? "BoxSymbol_" + r.sFields[1] : "";
}

std::string ItemCodeManager::Get_Reward_NumText(const std::string& reward, bool isFixedLevel) {
  stReward r = Decoded(reward, isFixedLevel);
  switch (r.eKind) {
    case eRewardKind::E_NONE: return "";
    case eRewardKind::E_GOLD:
    // Gold and RBJ go through the money formatter as numbers; the other kinds show the amount
    // field as it stands in the string.
    case eRewardKind::E_RBJ: return "x" + UtilManager::CalcMoneyToString(r.nAmount);
    default: return "x" + r.sAmount;
  }
}

int ItemCodeManager::Get_Reward_Num(const std::string& reward, bool isFixedLevel) {
  // A kind outside the table gives 0, the default amount. For a box with a level field the flag
  // must be set, or the level is returned as the amount.
  return Decoded(reward, isFixedLevel).nAmount;
}
