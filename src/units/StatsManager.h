// The battle's stat calculator: turns the data charts and the player's bonuses into the numbers units take
// when they spawn and that the card, store and commander panels show. Ants take their chart values with the
// card level effects, the equipped rune page, their own equipment, the commander's characteristics and the
// battle's synergies; enemies and bosses the stage chart's cells of the latest wave that lists them; the
// castle and its barriers the sub stage's cells with the rune page, the owned castles and the battle's HP
// bonuses. Everything is single-precision and recomputed at each call; only the parsed skill abilities
// are kept. A malformed cell reads as 0 with a log line.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle_systems/SynergyController.h"
#include "engine/Behaviour.h"
#include "engine/Service.h"
#include "engine/Vector.h"
#include "lobby/EquipmentController.h"
#include "lobby/LobbyCardController.h"
#include "lobby/RuneController.h"
#include "units/AI_Base.h"

class SceneMoveDataManager;

class StatsManager : public engine::Behaviour, public engine::SceneSingleton<StatsManager> {
 public:
  enum class eCommanderCharacteristic_Stats {
    E_HP = 0,
    E_HP_DEF = 1,
    E_ATK = 2,
    E_DEF = 3,
    E_ATKSPD = 4,
    E_CRI_DMG = 5,
    E_CRI_PROB = 6,
    E_EVASION = 7,
  };
  /// The values of a stage chart's "Enemy_{0}_Info" and "Boss_{0}_Info" cells, in order.
  enum class eEnemyStatsIndex {
    E_HP = 0,
    E_ATK = 1,
    E_PHYSICAL_DEF = 2,
    E_MAGICAL_DEF = 3,
    E_ATK_SPEED = 4,
    E_EVASION = 5,
    E_MOVE_SPEED = 6,
    E_ATK_RANGE = 7,
    E_CRI_PROB = 8,
    E_CRI_DMG = 9,
    E_PRIZ_RJ = 10,
    E_PRIZ_JP = 11,
  };
  /// The values of a sub stage's "Tower" and "Barrier" cells, in order.
  enum class eTowerStatsIndex {
    E_HP = 0,
    E_ATK = 1,
    E_PHYSICAL_DEFENSE = 2,
    E_MAGICAL_DEFENSE = 3,
    E_ATK_SPEED = 4,
    E_EVASION = 5,
    E_ATK_RANGE = 6,
    E_CRI_PROB = 7,
    E_CRI_DMG = 8,
  };

  using eClassType = AI_Base::eClassType;
  using eDefenseType = AI_Base::eDefenseType;
  using CommanderTable = std::map<eClassType, std::map<eCommanderCharacteristic_Stats, float>>;

  // ---------------- Set-up and bonus lookups ----------------
  /// Takes the ant, enemy, boss and castle charts from the chart cache, the stage chart from the battle
  /// hub and the bonus tables from the lobby's hand-over.
  virtual void Init();
  float Get_Ant_LevelEffect(int code, eClassType classType, LobbyCardController::eLevelEffect effect,
                            bool isTimes = false) const;
  float Get_RuneAbility(RuneController::eMainOption mainOption, RuneController::eSubOption subOption, bool isConst,
                        bool isTimes = false) const;
  float Get_EquipmentAbility(int code, EquipmentController::eMainOption mainOption,
                             EquipmentController::eSubOption subOption, bool isConst, bool isTimes = false) const;
  float Get_Commander_Characteristic_Persent(eClassType classType, eCommanderCharacteristic_Stats stat,
                                             bool isTimes = false) const;
  /// The player's characteristics of that commander, one entry per class and stat; levels that are
  /// multiples of 5 hold unique characteristics and count nothing here.
  void Init_Commander_Characteristic(int commanderCode, const nlohmann::json* commanderChart);
  void Release_Commander_Characteristic() { m_dicCommander_Characteristic.reset(); }
  static eCommanderCharacteristic_Stats Get_StringToCommanderCharacteristicStats(const std::string& word);

  // ---------------- Ant stats ----------------
  // Virtual so the card panels can be shown against fixed numbers.
  virtual float Get_Ant_Hp(eClassType classType, int code) const;
  virtual float Get_Ant_AttackPoint(eClassType classType, int code) const;
  float Get_Ant_Def(eDefenseType type, eClassType classType, int code) const;
  virtual float Get_Ant_AttackSpeed(eClassType classType, int code) const;
  virtual float Get_Ant_CriDmg(eClassType classType, int code) const;
  virtual float Get_Ant_CriProb(eClassType classType, int code) const;
  virtual float Get_Ant_MoveSpeed(eClassType classType, int code) const;
  virtual float Get_Ant_AttackRange(eClassType classType, int code) const;
  virtual float Get_Ant_Evasion(eClassType classType, int code) const;
  float Get_Ant_Recovery(eClassType classType, int code) const;
  float Get_Ant_SensingRange(int code) const;

  /// Sets entry k of the map to skill ability k's value for the star; entries past the ant's abilities
  /// are left as they were.
  void Get_Ant_SkillAbility_OfOutKeyward(int code, int star, std::map<int, float>& abilities);
  AI_Base::eAttackDistance Get_Ant_AttackDistance(int code) const;
  void Get_Ant_ProjectileCodeAndResourceCode(int code, int& projectileCode, int& resourceCode) const;
  /// A projectile type word's code; 0 for a word outside the table.
  static int Get_ProjetileStringToCode(const std::string& word);

  // ---------------- Costs and discounts ----------------
  /// Adds a battle summon discount in percent points; the battle's part of a code stays at most 50.
  void Set_Ant_CostDiscount(int code, float discount);
  /// The whole summon discount in percent points.
  virtual float Get_Ant_CostDiscount(eClassType classType, int code) const;
  /// The battle store's price discount of an ant product as a fraction; 0 for a negative code.
  float Get_Store_PurchasePriceDiscount(eClassType classType, int code) const;

  // ---------------- Synergy re-application ----------------
  /// Recomputes the stat of the ability on every ant on the field of the target; the amount is not
  /// used, since the synergy table already holds the new total.
  void Activate_Synergy_Ability(SynergyController::eTarget target, SynergyController::eAbilityType ability,
                                float amount);
  void Set_Synergy_Ability(AI_Base* unit, SynergyController::eAbilityType ability, float amount = 0.0f);
  /// The product of the card-star coefficients of every star from 0 to this one, which an ant's HP and
  /// attack take at its spawn.
  static float Get_Ant_StarCoefficient(int star);

  // ---------------- Enemies ----------------
  /// The stage-chart row whose cell the enemy's stats come from: the latest wave row up to the running
  /// wave that lists it, else the first wave row of the sub stage that lists it, else the sub stage's first.
  int Get_Enemy_StatsOfLastWave(int code) const;
  /// Whether a wave row of the current sub stage lists the enemy's stats.
  bool Get_Enemy_IsListed(int code) const;
  float Get_Enemy_Hp(int code) const;
  float Get_Enemy_AttackPoint(int code) const;
  float Get_Enemy_Def(eDefenseType type, int code) const;
  float Get_Enemy_AttackSpeed(int code) const;
  float Get_Enemy_Evasion(int code) const;
  float Get_Enemy_MoveSpeed(int code) const;
  float Get_Enemy_AttackRange(int code) const;
  float Get_Enemy_CriProb(int code) const;
  float Get_Enemy_CriDmg(int code) const;
  float Get_Enemy_Priz_RJ(int code) const;
  float Get_Enemy_Priz_JP(int code) const;
  AI_Base::eAttackType Get_Enemy_AttackType(int code) const;
  /// Virtual so unit tests can make shooters of chosen codes.
  virtual AI_Base::eAttackDistance Get_Enemy_AttackDistance(int code) const;
  void Get_Enemy_ProjectileCodeAndResourceCode(int code, int& projectileCode, int& resourceCode) const;
  engine::Vec2 Get_EnemyUIScale(int code) const;
  std::string Get_EnemyName(int code) const;

  // ---------------- Bosses ----------------
  int Get_Boss_StatsOfLastWave(int code) const;
  float Get_Boss_Hp(int code) const;
  float Get_Boss_AttackPoint(int code) const;
  float Get_Boss_Def(eDefenseType type, int code) const;
  float Get_Boss_AttackSpeed(int code) const;
  float Get_Boss_Evasion(int code) const;
  float Get_Boss_MoveSpeed(int code) const;
  float Get_Boss_AttackRange(int code) const;
  float Get_Boss_CriProb(int code) const;
  float Get_Boss_CriDmg(int code) const;
  float Get_Boss_Priz_RJ(int code) const;
  float Get_Boss_Priz_JP(int code) const;
  AI_Base::eAttackType Get_Boss_AttackType(int code) const;
  AI_Base::eAttackDistance Get_Boss_AttackDistance(int code) const;
  void Get_Boss_ProjectileCodeAndResourceCode(int code, int& projectileCode, int& resourceCode) const;
  engine::Vec2 Get_BossUIScale(int code) const;
  std::string Get_BossName(int code) const;
  AI_Base::eClassType Get_Boss_Class(int code) const;

  // ---------------- Castle and barriers ----------------
  float Get_Castle_Hp() const;
  float Get_Castle_AttackPoint() const;
  float Get_Castle_Defense(eDefenseType type) const;
  float Get_Castle_AtkSpeed() const;
  float Get_Castle_AtkRange() const;
  float Get_Castle_Evasion() const;
  float Get_Castle_CriProb() const;
  float Get_Castle_CriDmg() const;
  float Get_Barrier_Hp() const;
  float Get_Barrier_AttackPoint() const;
  float Get_Barrier_Defense(eDefenseType type) const;
  float Get_Barrier_AtkSpeed() const;
  float Get_Barrier_Evasion() const;
  float Get_Barrier_AtkRange() const;
  float Get_Barrier_CriProb() const;
  float Get_Barrier_CriDmg() const;
  void Add_Castle_Add_Hp_Persent(float percent) { m_fCastle_Add_Hp_Persent += percent; }
  void Add_Barrier_Add_Hp_Persent(float percent) { m_fBarrier_Add_Hp_Persent += percent; }

 private:
  /// Which of the two stage-chart unit families a lookup reads.
  struct UnitCharts;
  static const UnitCharts kEnemy;
  static const UnitCharts kBoss;

  float Synergy(eClassType classType, SynergyController::eAbilityType ability) const;
  /// An "Ant_Info" number of the ant; part selects a value of a ","-separated cell.
  float Base(int code, const char* column, int part = -1) const;
  int Get_StatsOfLastWave(const UnitCharts& family, int code) const;
  /// The first wave row of the current sub stage that lists the unit, or -1.
  int Get_FirstListingRow(const UnitCharts& family, int code) const;
  float Get_UnitStat(const UnitCharts& family, int code, eEnemyStatsIndex index) const;
  const nlohmann::json* InfoChart(const UnitCharts& family) const;
  AI_Base::eAttackType Get_AttackType(const UnitCharts& family, int code) const;
  AI_Base::eAttackDistance Get_AttackDistance(const UnitCharts& family, int code) const;
  engine::Vec2 Get_UIScale(const UnitCharts& family, int code) const;
  /// Value of the current sub stage's "Tower" or "Barrier" cell.
  float Tower(const char* column, eTowerStatsIndex index) const;
  float Get_RuneSub(RuneController::eSubOption sub) const;
  /// Castles owned among codes 1 up to the last row of "Castle_Info"; code 0 is everyone's.
  int Get_OwnedCastleNum() const;
  float Get_Tower_Hp(const char* column, float addPercent) const;
  float Get_Tower_Defense(const char* column, eDefenseType type) const;

  const nlohmann::json* m_jd_AntInfo = nullptr;
  const nlohmann::json* m_jd_EnemyInfo = nullptr;
  const nlohmann::json* m_jd_BossInfo = nullptr;
  const nlohmann::json* m_jd_Stage_Info = nullptr;
  const nlohmann::json* m_jd_CastleInfo = nullptr;
  // The lobby's bonus tables (card level effects, rune page and equipment totals), read live, never changed.
  const SceneMoveDataManager* m_bonusTables = nullptr;
  std::optional<CommanderTable> m_dicCommander_Characteristic;
  std::map<int, std::vector<std::vector<float>>> m_dicAntSkillAbility;
  std::map<int, float> m_dicAntCostDiscount;
  float m_fMaxAntCostDiscount = 50.0f;
  float m_fCastle_Add_Hp_Persent = 0.0f;
  float m_fBarrier_Add_Hp_Persent = 0.0f;
};
