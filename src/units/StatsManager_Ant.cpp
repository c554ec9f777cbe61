// Ant stats: each is base × (1 + 0.01 × the percent terms) + the flat terms, the terms summed in a fixed
// order so the single-precision results come out the same every time. Terms in percent points
// (criticals, evasion, recovery) are added unscaled.
#include <nlohmann/json.hpp>

#include "core/data/ChartCell.h"
#include "core/data/ItemCodeManager.h"
#include "engine/LogOnce.h"
#include "units/StatCells.h"
#include "units/StatsManager.h"

namespace {

using eLevel = LobbyCardController::eLevelEffect;
using eAbility = SynergyController::eAbilityType;
using eEqMain = EquipmentController::eMainOption;
using eEqSub = EquipmentController::eSubOption;
using eRuMain = RuneController::eMainOption;
using eRuSub = RuneController::eSubOption;
using eCm = StatsManager::eCommanderCharacteristic_Stats;
// Last argument of Get_EquipmentAbility and Get_RuneAbility. The same main option, such as E_HP,
// goes into both the percent and the flat call, so the flag has to match the sum that the result
// is added to.
constexpr bool kPercent = false;
constexpr bool kFlat = true;

// The percent terms arrive already summed, so bonuses add up instead of compounding, and the flat
// part is not scaled: base 200, percent 30 and flat 15 give 200 × 1.3 + 15 = 275. The name in what
// goes to StatCells::Finite with the result.
float Scaled(float base, float percent, float flat, const char* what) {
  return StatCells::Finite(base * (1.0f + 0.01f * percent) + flat, what);
}

/// The defence terms of one type; the four bonus families number the typed entries alike.
struct DefenseTerms {
  // Get_Ant_Def uses these for the second half of its two sums, after the all-defence terms. The
  // two main options have no percent and flat variants; each is passed to both sums with a
  // different flag.
  eLevel levelPercent, levelFlat;
  eEqMain equipmentMain;
  eEqSub equipmentPercent, equipmentFlat;
  eRuMain runeMain;
  eRuSub runePercent, runeFlat;
  eAbility synergyPercent, synergyFlat;
};
// Filled by position, so the order must follow the fields of DefenseTerms. Each percent entry and
// its flat partner share an enum type, so swapping the two would still compile and would move a
// bonus into the wrong sum.
constexpr DefenseTerms kPhysical = {eLevel::E_PHYSICS_DEF_PERCENT, eLevel::E_PHYSICS_DEF_CONST,
                                    eEqMain::E_PHYSICAL_DEF,       eEqSub::E_PHYSICAL_DEF_PERSENT,
                                    eEqSub::E_PHYSICAL_DEF_CONST,  eRuMain::E_PHYSICAL_DEF,
                                    eRuSub::E_PHYSICAL_DEF_PERSENT, eRuSub::E_PHYSICAL_DEF_CONST,
                                    eAbility::E_PHYSICAL_DEF_PERCENT, eAbility::E_PHYSCIAL_DEF_CONST};
constexpr DefenseTerms kMagical = {eLevel::E_MAGICAL_DEF_PERCENT, eLevel::E_MAGICAL_DEF_CONST,
                                   eEqMain::E_MAGICAL_DEF,        eEqSub::E_MAGICAL_DEF_PERSENT,
                                   eEqSub::E_MAGICAL_DEF_CONST,   eRuMain::E_MAGICAL_DEF,
                                   eRuSub::E_MAGICAL_DEF_PERSENT, eRuSub::E_MAGICAL_DEF_CONST,
                                   eAbility::E_MAGICAL_DEF_PERCENT, eAbility::E_MAGICAL_DEF_CONST};

}  // namespace

// A negative part reads the cell as a single value; zero or more asks for that part of a
// comma-separated cell, which Get_Ant_Def uses for its two defence types.
float StatsManager::Base(int code, const char* column, int part) const {
  if (part < 0) return ItemCodeManager::Get_Ant_Stats(code, column);
  return ItemCodeManager::Get_Ant_Stats(code, column, ',', part);
}

// The star multiplier is not included: Set_Synergy_Ability multiplies the result by
// Get_Ant_StarCoefficient. The rune terms take neither the ant's code nor its class, unlike the
// level and equipment terms.
float StatsManager::Get_Ant_Hp(eClassType c, int k) const {
  float p = Get_Ant_LevelEffect(k, c, eLevel::E_HP_PERCENT);
  p += Get_EquipmentAbility(k, eEqMain::E_HP, eEqSub::E_HP_PERSENT, kPercent);
  p += Get_RuneAbility(eRuMain::E_HP, eRuSub::E_HP_PERSENT, kPercent);
  p += Get_Commander_Characteristic_Persent(c, eCm::E_HP);
  // The combined characteristic counts in full here and again in Get_Ant_Def, so 10 points raise
  // both HP and defence by 10 percent of their base.
  p += Get_Commander_Characteristic_Persent(c, eCm::E_HP_DEF);
  p += Synergy(c, eAbility::E_HP_PERCENT);
  float f = Get_Ant_LevelEffect(k, c, eLevel::E_HP_CONST);
  f += Get_EquipmentAbility(k, eEqMain::E_HP, eEqSub::E_HP_CONST, kFlat);
  f += Get_RuneAbility(eRuMain::E_HP, eRuSub::E_HP_CONST, kFlat);
  return Scaled(Base(k, "Hp"), p, f, "Hp");
}

// Built like Get_Ant_Hp, with a single commander term. The star multiplier is again left to the
// caller.
float StatsManager::Get_Ant_AttackPoint(eClassType c, int k) const {
  float p = Get_Ant_LevelEffect(k, c, eLevel::E_ATK_PERCENT);
  p += Get_EquipmentAbility(k, eEqMain::E_ATK, eEqSub::E_ATK_PERSENT, kPercent);
  p += Get_RuneAbility(eRuMain::E_ATK, eRuSub::E_ATK_PERSENT, kPercent);
  p += Get_Commander_Characteristic_Persent(c, eCm::E_ATK);
  p += Synergy(c, eAbility::E_ATK_PERCENT);
  float f = Get_Ant_LevelEffect(k, c, eLevel::E_ATK_CONST);
  f += Get_EquipmentAbility(k, eEqMain::E_ATK, eEqSub::E_ATK_CONST, kFlat);
  f += Get_RuneAbility(eRuMain::E_ATK, eRuSub::E_ATK_CONST, kFlat);
  return Scaled(Base(k, "Atk"), p, f, "Atk");
}

float StatsManager::Get_Ant_Def(eDefenseType type, eClassType c, int k) const {
  // Another type has to leave here: the choice below would treat it as magical, and its number
  // would then pick the part of the "Def" cell.
  if (type != eDefenseType::E_PHYSICAL && type != eDefenseType::E_MAGICAL) return 0.0f;
  const DefenseTerms& t = type == eDefenseType::E_PHYSICAL ? kPhysical : kMagical;
  // General and typed bonuses share one percent sum and one flat sum. With 10 percent to all
  // defence and 20 percent to physical, the factor is 1.3, not 1.1 × 1.2 = 1.32.
  float p = Get_Ant_LevelEffect(k, c, eLevel::E_ALL_DEF_PERCENT);
  p += Get_EquipmentAbility(k, eEqMain::E_ALL_DEF, eEqSub::E_ALL_DEF_PERSENT, kPercent);
  // Runes give all-defence through a sub option only, so E_NONE stands in for the main option,
  // here and in the flat sum.
  p += Get_RuneAbility(eRuMain::E_NONE, eRuSub::E_ALL_DEF_PERSENT, kPercent);
  p += Get_Commander_Characteristic_Persent(c, eCm::E_DEF);
  p += Get_Commander_Characteristic_Persent(c, eCm::E_HP_DEF);
  p += Synergy(c, eAbility::E_ALL_DEF_PERCENT);
  p += Get_Ant_LevelEffect(k, c, t.levelPercent);
  p += Get_EquipmentAbility(k, t.equipmentMain, t.equipmentPercent, kPercent);
  p += Get_RuneAbility(t.runeMain, t.runePercent, kPercent);
  p += Synergy(c, t.synergyPercent);
  float f = Get_Ant_LevelEffect(k, c, eLevel::E_ALL_DEF_CONST);
  f += Get_EquipmentAbility(k, eEqMain::E_ALL_DEF, eEqSub::E_ALL_DEF_CONST, kFlat);
  f += Get_RuneAbility(eRuMain::E_NONE, eRuSub::E_ALL_DEF_CONST, kFlat);
  f += Synergy(c, eAbility::E_ALL_DEF_CONST);
  f += Get_Ant_LevelEffect(k, c, t.levelFlat);
  f += Get_EquipmentAbility(k, t.equipmentMain, t.equipmentFlat, kFlat);
  f += Get_RuneAbility(t.runeMain, t.runeFlat, kFlat);
  f += Synergy(c, t.synergyFlat);
  // The enum's own number selects the part of the "Def" cell, so the values of E_PHYSICAL and
  // E_MAGICAL must stay in step with the order inside that cell.
  return Scaled(Base(k, "Def", static_cast<int>(type)), p, f, "Def");
}

// There is no flat term. The synergy's E_ATK_SPEED counts as percent points although its name does
// not say so: an amount of 20 adds 0.2 to the factor.
float StatsManager::Get_Ant_AttackSpeed(eClassType c, int k) const {
  float p = Get_Ant_LevelEffect(k, c, eLevel::E_ATK_SPEED_PERCENT);
  p += Get_EquipmentAbility(k, eEqMain::E_ATK_SPEED, eEqSub::E_ATK_SPEED_PERSENT, kPercent);
  p += Get_RuneAbility(eRuMain::E_ATK_SPEED, eRuSub::E_ATK_SPEED_PERSENT, kPercent);
  p += Get_Commander_Characteristic_Persent(c, eCm::E_ATKSPD);
  p += Synergy(c, eAbility::E_ATK_SPEED);
  return Scaled(Base(k, "AtkSpd"), p, 0.0f, "AtkSpd");
}

// Equipment, rune and synergy options without a percent suffix are percent points here as well. No
// commander characteristic takes part.
float StatsManager::Get_Ant_MoveSpeed(eClassType c, int k) const {
  float p = Get_Ant_LevelEffect(k, c, eLevel::E_MOVE_SPEED_PERCENT);
  p += Get_EquipmentAbility(k, eEqMain::E_MOVE_SPEED, eEqSub::E_MOVE_SPEED, kPercent);
  p += Get_RuneAbility(eRuMain::E_NONE, eRuSub::E_MOVE_SPEED, kPercent);
  p += Synergy(c, eAbility::E_MOVE_SPEED);
  return Scaled(Base(k, "MoveSpd"), p, 0.0f, "MoveSpd");
}

// Only the rune term scales the base; level and synergy add plain distance. Base 5 with a 10
// percent rune, 1 from level and 0.5 from synergy gives 5.5 + 1.5 = 7.
float StatsManager::Get_Ant_AttackRange(eClassType c, int k) const {
  const float p = Get_RuneAbility(eRuMain::E_NONE, eRuSub::E_ATK_RANGE, kPercent);
  float f = Get_Ant_LevelEffect(k, c, eLevel::E_ATTACK_RANGE_CONST);
  f += Synergy(c, eAbility::E_ATK_RANGE_CONST);
  return Scaled(Base(k, "AtkRange"), p, f, "AtkRange");
}

// The base is itself in percent points, so the terms are added to it: 150 with 20 of bonuses
// becomes 170, where Scaled would give 180.
float StatsManager::Get_Ant_CriDmg(eClassType c, int k) const {
  float f = Get_Ant_LevelEffect(k, c, eLevel::E_CRI_DMG_PERCENT);
  f += Get_EquipmentAbility(k, eEqMain::E_CRI_DMG, eEqSub::E_CRI_DMG, kPercent);
  f += Get_RuneAbility(eRuMain::E_CRI_DMG, eRuSub::E_CRI_DMG, kPercent);
  f += Get_Commander_Characteristic_Persent(c, eCm::E_CRI_DMG);
  f += Synergy(c, eAbility::E_CRI_DMG);
  return StatCells::Finite(Base(k, "CriDmg") + f, "CriDmg");
}

float StatsManager::Get_Ant_CriProb(eClassType c, int k) const {
  float f = Get_Ant_LevelEffect(k, c, eLevel::E_CRI_PROB_PERCENT);
  f += Get_EquipmentAbility(k, eEqMain::E_CRI_PROB, eEqSub::E_CRI_PROB, kPercent);
  f += Get_RuneAbility(eRuMain::E_CRI_PROB, eRuSub::E_CRI_PROB, kPercent);
  f += Get_Commander_Characteristic_Persent(c, eCm::E_CRI_PROB);
  f += Synergy(c, eAbility::E_CRI_PROB);
  return StatCells::Finite(Base(k, "CriProb") + f, "CriProb");
}

// Level, commander and synergy are the only sources; equipment and runes add nothing to evasion.
float StatsManager::Get_Ant_Evasion(eClassType c, int k) const {
  float f = Get_Ant_LevelEffect(k, c, eLevel::E_EVASION_PERCENT);
  f += Get_Commander_Characteristic_Persent(c, eCm::E_EVASION);
  f += Synergy(c, eAbility::E_EVASION);
  return StatCells::Finite(Base(k, "Evasion") + f, "Evasion");
}

// No chart column is read, so an ant with neither a level effect nor a synergy recovers 0.
float StatsManager::Get_Ant_Recovery(eClassType c, int k) const {
  const float f = Get_Ant_LevelEffect(k, c, eLevel::E_RECOVERY_PERCENT) + Synergy(c, eAbility::E_RECOVERY);
  return StatCells::Finite(f, "Recovery");
}

float StatsManager::Get_Ant_SensingRange(int code) const { return Base(code, "SensingRange"); }

// ---------------- Other ant cells ----------------

void StatsManager::Get_Ant_SkillAbility_OfOutKeyward(int code, int star, std::map<int, float>& abilities) {
  // The cache is keyed by chart row, not by ant code, and holds the values for all stars, so one
  // parse of the cell serves later calls whatever star they ask for.
  const int row = ItemCodeManager::Get_Ant_CodeToIndex(code);
  auto cached = m_dicAntSkillAbility.find(row);
  if (cached == m_dicAntSkillAbility.end()) {
    std::vector<std::vector<float>> lists;
    // The cell is a list with one entry per ability, and each entry holds comma-separated values
    // by star: from "10,15,20", part 1 gives 15.
    for (const std::string& entry : ChartCell::List(m_jd_AntInfo, row, "Skill_Ability")) {
      std::vector<float> values;
      for (const std::string& text : ChartCell::Split(entry, ','))
        values.push_back(ChartCell::TextFloat("Skill_Ability", text));
      lists.push_back(std::move(values));
    }
    cached = m_dicAntSkillAbility.emplace(row, std::move(lists)).first;
  }
  // A negative star index would wrap to a huge size_t, fail the size test below and end up with
  // the last value instead of reading out of bounds.
  const size_t part = static_cast<size_t>(ItemCodeManager::Get_Ant_CalcStar(star));
  // Keys are the positions in the list, from 0. The caller's map is not cleared first, so keys
  // beyond this ant's abilities keep what they held.
  for (size_t k = 0; k < cached->second.size(); ++k) {
    const std::vector<float>& values = cached->second[k];
    if (part < values.size()) {
      abilities[static_cast<int>(k)] = values[part];
      continue;
    }
    // A short list still names the ability's strength: its last value stands for the higher stars.
    const float last = values.empty() ? 0.0f : values.back();
    engine::LogOnce::Warning("stat cell Skill_Ability of ant {0}: ability {1} has no value for star {2}; using {3}",
                             code, k, part, last);
    abilities[static_cast<int>(k)] = last;
  }
}

AI_Base::eAttackDistance StatsManager::Get_Ant_AttackDistance(int code) const {
  // Ant codes must be turned into a row first; enemy and boss charts take the code itself as the
  // row.
  return StatCells::AttackDistance(m_jd_AntInfo, ItemCodeManager::Get_Ant_CodeToIndex(code));
}

void StatsManager::Get_Ant_ProjectileCodeAndResourceCode(int code, int& projectileCode, int& resourceCode) const {
  StatCells::Projectile(m_jd_AntInfo, ItemCodeManager::Get_Ant_CodeToIndex(code), projectileCode, resourceCode);
}

int StatsManager::Get_ProjetileStringToCode(const std::string& word) { return StatCells::ProjectileWordToCode(word); }
