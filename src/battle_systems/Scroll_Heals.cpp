// Scrolls that heal every ant on the field, or the castle and its standing barriers.
#include "battle/GameManager.h"
#include "battle_systems/Scroll_Spell.h"
#include "units/AI_Info.h"
#include "units/Barrier_AI.h"
#include "units/CastleController.h"
#include "units/Castle_AI.h"
#include "units/ConditionManager.h"

namespace {

using Kind = ConditionManager::eBuffDebuff;
using eDirection = GameManager::eDirection;

void Heal_Ants(Scroll_Spell& s) {
  GameManager* hub = Scroll_Spell::Hub();
  if (!hub) return;
  // Walks every group of ants and skips empty entries and fallen units, so the heal reaches only
  // the living.
  for (auto& [code, units] : hub->Get_Dictionary_AntAI())
    for (AI_Info* unit : units)
      if (unit && unit->Get_IsLive()) ConditionManager::Add_Buff_Debuff(unit->Get_AI(), Kind::Heal, 0, s.Get_Ability(0));
}

/// The castle, then each barrier still standing, left then right.
template <class Apply>
void For_Structures(Apply apply) {
  CastleController* castle = Scroll_Spell::Castle();
  // Without a castle unit the barriers are skipped too, even if they still stand.
  if (!castle || !castle->Get_Castle_AI()) return;
  apply(castle->Get_Castle_AI());
  for (eDirection side : {eDirection::E_LEFT, eDirection::E_RIGHT})
    if (Barrier_AI* barrier = castle->Get_Barrier_AI(side); barrier && !barrier->Get_IsDie()) apply(barrier);
}

void Heal_Castle(Scroll_Spell& s) {
  For_Structures([&](AI_Base* unit) { ConditionManager::Add_Buff_Debuff(unit, Kind::Heal, 0, s.Get_Ability(0)); });
}

void Heal_And_Guard_Castle(Scroll_Spell& s) {
  For_Structures([&](AI_Base* unit) {
    // The heal passes its ability value as the last argument, while the invincibility below passes
    // the second ability value as the third; swapping them would change what each condition
    // receives. A fallen barrier gets neither, as For_Structures leaves it out.
    ConditionManager::Add_Buff_Debuff(unit, Kind::Heal, 0, s.Get_Ability(0));
    ConditionManager::Add_Buff_Debuff(unit, Kind::Invincibility, s.Get_Ability(1), 0);
  });
}

}  // namespace

void Add_HealSpells(Scroll_Spell::SpellBook& book) {
  for (int code : {2, 102, 202, 302}) book[code].atUse = Heal_Ants;
  for (int code : {3, 103, 203}) book[code].atUse = Heal_Castle;
  // Code 303 stands apart from 3, 103 and 203 because it also reads a second ability value; if its
  // chart row lacks one, Get_Ability logs that and returns 0.
  book[303].atUse = Heal_And_Guard_Castle;
}
