// Re-applying a synergy to the ants on the field: the stat is recomputed as a fresh spawn would compute it
// and handed to the unit's initial-value setter, so damage taken and buffs carry over.
#include "battle/GameManager.h"
#include "core/data/ItemCodeManager.h"
#include "units/AI_Info.h"
#include "units/StatsManager.h"

namespace {

using eAbility = SynergyController::eAbilityType;

// The all-class target is answered first, so it does not reach the conversion, which yields a
// single class to compare with.
bool AppliesTo(SynergyController::eTarget target, AI_Base& unit) {
  if (target == SynergyController::eTarget::E_ALL_CLASS) return true;
  return unit.Get_Class() == ItemCodeManager::Get_Synergy_EnumTargetToEnumClass(target);
}

}  // namespace

// Multiplies the coefficients from star 0 up to and including the given star: with 1, 1.5 and 2,
// star 2 gives 3. A negative star skips the loop and gives 1.
float StatsManager::Get_Ant_StarCoefficient(int star) {
  float product = 1.0f;
  for (int s = 0; s <= star; ++s) product *= ItemCodeManager::Get_CardStar_Coefficient(s);
  return product;
}

void StatsManager::Activate_Synergy_Ability(SynergyController::eTarget target, eAbility ability, float amount) {
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  for (auto& [code, units] : hub->Get_Dictionary_AntAI()) {
    for (AI_Info* info : units) {
      AI_Base* unit = info ? info->Get_AI() : nullptr;
      // The null test comes first because info is null whenever it sets unit to null for that
      // reason, and the later tests dereference both. Dead ants are left alone.
      if (!unit || info->Get_IsDie() || !AppliesTo(target, *unit)) continue;
      Set_Synergy_Ability(unit, ability, amount);
    }
  }
}

// The amount is ignored: the getters read the synergy themselves through Synergy(), so it has to
// be in force there before this is called. Because the whole stat is recomputed, repeating the
// call does not stack the bonus.
void StatsManager::Set_Synergy_Ability(AI_Base* unit, eAbility ability, float /*amount*/) {
  if (!unit) return;
  const eClassType c = unit->Get_Class();
  const int k = unit->Get_Code();
  switch (ability) {
    case eAbility::E_HP_PERCENT:
      // HP and attack are the two stats that grow with stars, and their getters leave the
      // multiplier out, so it has to be applied here or a starred ant would drop to its unstarred
      // value.
      unit->Set_Init_Hp(Get_Ant_Hp(c, k) * Get_Ant_StarCoefficient(unit->Get_Star()));
      break;
    case eAbility::E_ATK_PERCENT:
      unit->Set_Init_Atk(Get_Ant_AttackPoint(c, k) * Get_Ant_StarCoefficient(unit->Get_Star()));
      break;
    case eAbility::E_ALL_DEF_PERCENT:
    // An all-defence bonus enters both typed results, so both are set; the typed cases below
    // refresh only their own side.
    case eAbility::E_ALL_DEF_CONST:
      unit->Set_Init_Defense(eDefenseType::E_PHYSICAL, Get_Ant_Def(eDefenseType::E_PHYSICAL, c, k));
      unit->Set_Init_Defense(eDefenseType::E_MAGICAL, Get_Ant_Def(eDefenseType::E_MAGICAL, c, k));
      break;
    case eAbility::E_PHYSICAL_DEF_PERCENT:
    case eAbility::E_PHYSCIAL_DEF_CONST:
      unit->Set_Init_Defense(eDefenseType::E_PHYSICAL, Get_Ant_Def(eDefenseType::E_PHYSICAL, c, k));
      break;
    case eAbility::E_MAGICAL_DEF_PERCENT:
    case eAbility::E_MAGICAL_DEF_CONST:
      unit->Set_Init_Defense(eDefenseType::E_MAGICAL, Get_Ant_Def(eDefenseType::E_MAGICAL, c, k));
      break;
    case eAbility::E_ATK_SPEED: unit->Set_Init_AtkSpd(Get_Ant_AttackSpeed(c, k)); break;
    case eAbility::E_CRI_DMG: unit->Set_Init_CriDmg(Get_Ant_CriDmg(c, k)); break;
    case eAbility::E_CRI_PROB: unit->Set_Init_CriProb(Get_Ant_CriProb(c, k)); break;
    case eAbility::E_MOVE_SPEED: unit->Set_Init_MoveSpd(Get_Ant_MoveSpeed(c, k)); break;
    case eAbility::E_EVASION: unit->Set_Init_Evasion(Get_Ant_Evasion(c, k)); break;
    case eAbility::E_RECOVERY: unit->Set_Init_Recovery(Get_Ant_Recovery(c, k)); break;
    case eAbility::E_ATK_RANGE_CONST: unit->Set_Init_AtkRange(Get_Ant_AttackRange(c, k)); break;
    default: break;  // discounts, population and income change no unit
  }
}
