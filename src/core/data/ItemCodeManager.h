// The game-data layer: class-wide answers about codes (an ant's grade, a scroll's name, the experience a
// commander level needs, a reward string's icon), read from the cached charts, plus the fixed constants.
// Every reader is total: a code a chart lacks falls back as documented, a malformed cell or reward
// string gives the documented empty answer and one log line, never a crash.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/player/Player.h"
#include "core/player/TimeManager.h"
#include "battle_systems/SynergyController.h"
#include "engine/Behaviour.h"
#include "engine/Service.h"
#include "lobby/RuneController.h"
#include "shop/BoxController.h"
#include "social/QuestController.h"
#include "units/AI_Base.h"

class ItemCodeManager : public engine::Behaviour, public engine::Service<ItemCodeManager> {
 public:
  /// How a gacha offer is paid.
  enum class eGacha_MoneyType { E_ADS = 0, E_GOLD = 1, E_RAINBOW_JELLY = 2 };

  // ---- Fixed constants ----
  static constexpr int m_nScrollMaxGrade = 3;
  static constexpr int m_nMaxCommanderCode = 2;  // commanders are 0, 1, 2
  static constexpr int m_nMaxCommanderLevel = 30;
  static constexpr int m_nAntMaxGrade = 3;
  static constexpr int m_nAntMaxLevel = 10;
  static constexpr int m_nMaxRelicEquipNum = 6;
  static constexpr int m_nRelicMaxLevel = 50;
  static constexpr int m_nCommanderBaseStartCardNum = 6;
  static constexpr int m_nCommanderAddStartCardNum = 10;
  static constexpr int m_nEquipmentMinEquipLevel = 1;
  static constexpr int m_nCastleRetentionHpPercent = 10;
  static constexpr int m_nCastleRetentionDefConst = 10;
  static constexpr int m_nBoxMaxStorage = 10;
  /// Free places a gear box needs in each gear storage it can fill.
  static constexpr int m_nBoxNeedStorage = 8;
  /// Capacity of each gear storage as the gear windows set it.
  static constexpr int m_nGearMaxStorage = 200;

  static int Get_ScrollMaxGrade() { return m_nScrollMaxGrade; }
  static int Get_MaxCommanderCode() { return m_nMaxCommanderCode; }
  static int Get_Commander_MaxLevel() { return m_nMaxCommanderLevel; }
  static int Get_AntMaxGrade() { return m_nAntMaxGrade; }
  static int Get_AntMaxLevel() { return m_nAntMaxLevel; }
  static int Get_Max_RelicEquipNum() { return m_nMaxRelicEquipNum; }
  static int Get_Relic_MaxLevel() { return m_nRelicMaxLevel; }
  static int Get_Commander_BaseStartCardNum() { return m_nCommanderBaseStartCardNum; }
  static int Get_Commander_AddStartCardNum() { return m_nCommanderAddStartCardNum; }
  static int Get_Equipment_MinEquipLevel() { return m_nEquipmentMinEquipLevel; }
  static int Get_Castle_RetentionEffect_HP_Percent() { return m_nCastleRetentionHpPercent; }
  static int Get_Castle_RetentionEffect_DEF_Const() { return m_nCastleRetentionDefConst; }
  static int Get_Box_MaxStorage() { return m_nBoxMaxStorage; }

  // ---- Ants (chart "Ant_Info", row of the code; a missing code reads row 0) ----
  static int Get_Ant_CodeToIndex(int code);
  static int Get_Ant_IndexToCode(int index);
  static int Get_AntGrade(int code);
  static std::string Get_AntGrade_ToString(int code);
  static int Get_Ant_Population(int code);
  static int Get_Ant_Cost(int code);
  static AI_Base::eAttackType Get_Ant_AttackType(int code);
  static AI_Base::eClassType Get_Ant_Class(int code);
  static float Get_Ant_UI_Scale(int code);
  static float Get_Ant_Card_UI_Scale(int code);
  static std::string Get_AntName(int code);
  /// The column's number; with a separator other than '\0' the text is split there first and the
  /// given part (from 0) is read. A missing part or a malformed number gives 0 (logged).
  static float Get_Ant_Stats(int code, const std::string& column, char separator = '\0', int part = 0);
  /// Number of "/"-separated entries of "Skill_Ability" ("null" or empty: 0).
  static int Get_Ant_SkillAbility_Num(int code);
  /// The skill description with its placeholders, in the current language.
  static std::string Get_Ant_SkillExp(int code);
  /// The skill description filled with each entry's value for that star.
  static std::string Get_Ant_SkillExp(int code, int star);
  /// The skill description filled with each entry's values of every star, grey " / " between them.
  static std::string Get_Ant_SkillExp_Lobby(int code);
  /// One entry of "Skill_Ability", split at ',', the part of the clamped star ("" when absent).
  static std::string Get_Ant_SkillAbility_ToString(int code, int entry, int star);
  /// One entry of "Skill_Ability" with every ',' shown as a grey " / ".
  static std::string Get_Ant_SkillAbility_ToString_All(int code, int entry);
  /// The class name text of the ant's class; "NONE" when the class cannot be read.
  static std::string Get_Ant_ClassToString(int code);
  /// The card level effect's description at that (0-based) card level; "" when the cells lack it.
  static std::string Get_Ant_LevelEffect_Explanation(int code, int level);
  static int Get_Ant_Grade_StartIndex(int grade);
  static int Get_Ant_EndIndex(int grade, int startIndex);
  /// Pieces needed to leave that card level ("Card_Reinforce" row = level, column "NeedExp_{grade}").
  static int Get_Ant_NeedExp(int level, int grade);
  static float Get_CardStar_Coefficient(int star);
  /// The grade of the equipment the ant wears; 0 when it wears none.
  static int Get_Curr_AntWeaponCode(int code);

  // ---- Pure functions on ant values ----
  /// 0, 1, 2 for those stars; 3 for every other value.
  static int Get_Ant_CalcStar(int star);
  /// The level in decimal below 3, "M" from 3 up.
  static std::string Get_Ant_LevelToString(int level);
  static std::string Get_ClassToString(AI_Base::eClassType type);
  static AI_Base::eClassType Get_Class_StringToEnum(const std::string& text);
  /// "Enemy_Info" at that row (no search).
  static AI_Base::eClassType Get_Enemy_Class(int row);

  // ---- Scrolls (chart "Scroll_Info", row of the code) ----
  static int Get_Scroll_CodeToIndex(int code);
  static int Get_Scroll_IndexToCode(int index);
  static int Get_Scroll_Grade(int code);
  static std::string Get_Scroll_Name(int code);
  /// 0 when "Ability" is "null" (or empty), else its "/"-entries, counted by a plain split.
  static int Get_Scroll_AbilityNum(int code);
  static std::string Get_Scroll_AbilityToString(int code, int entry);
  static std::string Get_Scroll_Exp(int code);
  static int Get_Scroll_Grade_StartIndex(int grade);
  static int Get_Scroll_EndIndex(int grade, int startIndex);

  // ---- Commanders and the account ----
  /// Total experience that completes that commander level (rows 0..level, at most the first 30).
  static int Get_Commander_NeedExp(int level);
  /// Total experience at which that commander level begins (rows 0..level - 1).
  static int Get_Commander_Prev_Level_Exp(int level);
  static int Get_Commander_MaxExp_ForMaxLevel();
  static int Get_Account_Prev_Level_Exp(int level);
  /// 3 x slot - 15 for slots 6 to 15; 0 for any other slot.
  static int Get_Commander_StartCard_UnlockLevel(int slot);
  static int Get_Characteristic_Icon_Index(const std::string& target, const std::string& stat);

  // ---- Stage enemies and bosses ----
  static int Get_Stage_EnemyCodeToIndex(int code, int stage) { return code - 10 * stage; }
  static int Get_Stage_EnemyIndexToCode(int index, int stage) { return index + 10 * stage; }
  static int Get_Stage_BossCodeToIndex(int code, int stage) { return code - 6 * stage; }
  static int Get_Stage_BossIndexToCode(int index, int stage) { return index + 6 * stage; }

  // ---- Castles (chart "Castle_Info", row = castle code) ----
  static std::string Get_CastleName(int castleCode);
  static std::string Get_BarrierName(int castleCode);

  // ---- Relics, equipment and runes ----
  static int Get_Relic_CodeToIndex(int code);
  static int Get_Relic_IndexToCode(int index);
  static std::string Get_Relic_Name(int code);
  static int Get_Relic_Ability_Num(int code);
  /// Per-level increase of each ability ("Relic_Reinforce" at the relic's row).
  static std::vector<float> Get_Relic_AddAbility(int code);
  static bool Get_Relic_IsAbilityConst(int code);
  /// The description filled with the values ("{0:0.##}", green-tagged with the flag); "" unless the
  /// relic has 1 to 3 abilities. A missing value reads as 0.
  static std::string Get_Relic_Explanation(int code, const std::vector<float>& values, bool isGreen);
  static std::string Get_EquipmentName(int antCode) { return Get_AntName(antCode); }
  static std::string Get_RuneName(RuneController::eMainOption option);
  static std::string Get_RuneName(int option);

  // ---- Store products (searched in "Store_Normal", "Store_Package", then "Store_Subscribe") ----
  static TimeManager::ePeriod Get_Store_PeriodOfUUID(int uuid);
  static int Get_Store_Purchase_Count(int uuid);
  static std::string Get_Store_ItemName_Package(int uuid);
  static TimeManager::ePeriod Get_Store_StringToPeriod(const std::string& text);
  /// The date-time text moved on by the period (1, 7, 14 or 28 days; others unchanged), in the
  /// stored date-time form. A text that does not parse is given back unchanged (logged).
  static std::string Get_Store_ExpirationDate(TimeManager::ePeriod period, const std::string& dateTime);
  static int Get_Store_Subscribe_Attendance_AddRBJ(int code);

  // ---- Boxes, gacha odds and storage ----
  /// Percent odds of each item grade in a box of that grade ("Box_Info" row = grade).
  static std::vector<float> Get_Box_Probability_ItemGrade_Array(int grade);
  /// Odds of the reward kinds card, equipment, relic, rune, reinforce stone.
  static std::vector<float> Get_Box_Probability_ItemType_Array(BoxController::eType type);
  /// The level of a box granted now: main stages cleared in order, capped by the box level rows.
  static int Get_Box_LevelOfDefenseStage();
  static bool Check_Box_Storage(BoxController::eType type);
  static std::string Get_Box_MaxStorage_Notice(BoxController::eType type);
  /// The gear windows install the capacity of their storage (asked by the family's box type:
  /// EQUIPMENT, RELIC or RUNE) while they live; without one each storage holds m_nGearMaxStorage.
  using GearStorageCapacity = std::function<int(BoxController::eType family)>;
  static void Set_GearStorageCapacity(GearStorageCapacity capacity);
  static int Get_GearStorageCapacity(BoxController::eType family);

  static std::vector<float> Get_Gacha_GradeProbability() { return {63.9f, 27.0f, 7.5f, 1.6f}; }
  static std::vector<float> Get_Gacha_GradeProbability_OnlyAds() { return {65.5f, 27.0f, 7.5f, 0.0f}; }
  /// A reinforce stone, the item.
  static std::vector<float> Get_Gacha_StoneOrItem_Probability() { return {0.8f, 99.2f}; }
  /// Stamina of an energy drink of that type; 0 for an unknown type.
  static int Get_EnergyDrink_Fill_Num(int type);
  static std::string Get_Ticket_CodeToString(int code);

  // ---- Parsers of chart words ----
  static Player::eReinforceStone Get_ReinforceStone_StringToEnum(const std::string& text);
  static SynergyController::eTarget Get_Synergy_StringToTarget(const std::string& text);
  static SynergyController::eTarget Get_Synergy_EnumClassToEnumTarget(AI_Base::eClassType type);
  static AI_Base::eClassType Get_Synergy_EnumTargetToEnumClass(SynergyController::eTarget target);
  static int Get_Synergy_CodeToIndex(int code);
  static QuestController::ePeriod Get_Quest_StringToPeriod(const std::string& text);
  /// Days of a quest period: 1 daily, 28 monthly, 7 otherwise.
  static int Get_Quest_PeriodToInt(QuestController::ePeriod period);
  static QuestController::eAchievementType Get_Achievement_StringToType(const std::string& text);
  static int Get_Achievement_CodeToIndex(int code);
  static int Get_Achievement_MaxLevel(int code);

  // ---- Reward strings: "KIND/field/..." as lobby reward lists show them ----
  enum class eRewardKind { E_GOLD, E_RBJ, E_ENERGYDRINK, E_STONE, E_BOXKEY, E_TICKET, E_BOX, E_NONE };
  /// One decoded reward string. A kind word outside the table decodes to E_NONE with success; a known
  /// kind with too few fields or a non-number where a number is read fails with a message.
  struct stReward {
    bool isSuccess = false;
    std::string sMessage;
    eRewardKind eKind = eRewardKind::E_NONE;
    std::vector<std::string> sFields;  // the whole string split at '/'
    std::string sAmount;               // the amount field as written
    int nAmount = 0;
    bool isFixedLevel = false;         // a box reward read with its level field
  };
  /// Decodes a reward string; isFixedLevel says whether a "BOX" string carries a level field.
  static stReward Decode_Reward(const std::string& reward, bool isFixedLevel = false);

  /// The icon's sprite name in the asset package; "" for no icon.
  static std::string Get_Reward_ItemSprite(const std::string& reward);
  /// A level corner text shows only for a box reward that carries a fixed level.
  static bool Get_Reward_Enable_LeftTopText(const std::string& reward, bool isFixedLevel = false);
  static std::string Get_Reward_LeftTopText(const std::string& reward, bool isFixedLevel = false);
  static bool Get_Reward_Enable_LeftBottomImage(const std::string& reward);
  /// The box symbol's sprite name; "" for no symbol.
  static std::string Get_Reward_LeftBottomImage(const std::string& reward);
  static std::string Get_Reward_NumText(const std::string& reward, bool isFixedLevel = false);
  static int Get_Reward_Num(const std::string& reward, bool isFixedLevel = false);
};
