/*
 * Turns a kind number into a condition object and puts it to work on a unit. Kind is the single
 * range check in front of the table, and Create and TypeName both go through it. Add_Buff_Debuff
 * creates the condition, offers it to the unit's list and starts it only when accepted.
 */
#include "units/ConditionManager.h"

#include <array>

#include "units/AI_Base.h"
#include "units/Condition_Instant.h"
#include "units/Condition_Repeating.h"
#include "units/Condition_StatChanges.h"
#include "units/Condition_States.h"

namespace {

using Factory = std::shared_ptr<Condition> (*)();

// One row of the table. A new kind needs its row at the position of its enum number, because the
// row is found by index alone.
struct stKind {
  const char* name;
  Factory make;
};

// Gives every class the same function signature, so one pointer type fits all rows.
template <class T>
std::shared_ptr<Condition> Make() {
  return std::make_shared<T>();
}

// By kind number; entry 0 is None.
const std::array<stKind, ConditionManager::kTypeCount> kKinds = {{
    {"", nullptr},
    {"Corrosion", Make<Condition_Corrosion>},
    {"Knock_Back", Make<Condition_Knock_Back>},
    {"Curse", Make<Condition_Curse>},
    {"Slow", Make<Condition_Slow>},
    {"Heal", Make<Condition_Heal>},
    {"AttackSpeedUp", Make<Condition_AttackSpeedUp>},
    {"Faint", Make<Condition_Faint>},
    {"Invincibility", Make<Condition_Invincibility>},
    {"Blindness", Make<Condition_Blindness>},
    {"Stealth", Make<Condition_Stealth>},
    {"ElectricShock", Make<Condition_ElectricShock>},
    {"Smash", Make<Condition_Smash>},
    {"Exhaustion", Make<Condition_Exhaustion>},
    {"Poison", Make<Condition_Poison>},
    {"Rage", Make<Condition_Rage>},
    {"IronBody", Make<Condition_IronBody>},
    {"MagicGuard", Make<Condition_MagicGuard>},
    {"Protect", Make<Condition_Protect>},
    {"Burn", Make<Condition_Burn>},
    {"Recycling", Make<Condition_Recycling>},
    {"Destroy", Make<Condition_Destroy>},
}};

// None, negative numbers and numbers from 22 up give null; 4 finds "Slow".
const stKind* Kind(ConditionManager::eBuffDebuff type) {
  const int i = static_cast<int>(type);
  return i > 0 && i < ConditionManager::kTypeCount ? &kKinds[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

void ConditionManager::Add_Buff_Debuff(AI_Base* unit, eBuffDebuff type, float duration, float ability,
                                       float ignoreAbility, float effectScale) {
  if (!unit || !Kind(type) || !unit->Check_Possible_BuffDebuff(static_cast<int>(type))) return;
  std::shared_ptr<Condition> condition = Create(type);
  // The condition joins the list before it acts, so a refused one never changes the unit. The
  // local pointer keeps it alive through Use even if the list drops it meanwhile.
  if (unit->Add_BuffDebuff(condition)) condition->Use(unit, duration, ability, ignoreAbility, effectScale);
}

void ConditionManager::Remove_Buff_Debuff(AI_Base* unit, Condition* condition) {
  if (unit) unit->Remove_BuffDebuff(condition);
}

std::string ConditionManager::TypeName(eBuffDebuff type) {
  const stKind* kind = Kind(type);
  return kind ? kind->name : "";
}

std::shared_ptr<Condition> ConditionManager::Create(eBuffDebuff type) {
  const stKind* kind = Kind(type);
  if (!kind) return nullptr;
  std::shared_ptr<Condition> condition = kind->make();
  // The object gets its kind here; Play_Sound later builds its name from it.
  condition->Init_BuffDebuffType(type);
  return condition;
}
