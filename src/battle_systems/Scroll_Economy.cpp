// Scrolls that pay the battle's currencies or raise its population cap and income.
#include <string>

#include "battle/GetItemController.h"
#include "battle/MoneyController.h"
#include "battle_systems/Scroll_Spell.h"
#include "engine/Random.h"

namespace {

using Kind = GetItemController::eItemType;

void Notice(Kind kind, int amount) {
  if (GetItemController* feed = GetItemController::Instance()) feed->Add_GetItemNotice(kind, std::to_string(amount));
}

void Add_Population(Scroll_Spell& s) {
  if (MoneyController* money = Scroll_Spell::Money()) money->Add_Max_Population(s.Get_Ability_Floor(0));
}

void Add_Income(Scroll_Spell& s) {
  if (MoneyController* money = Scroll_Spell::Money()) money->Add_PerSecIncome(s.Get_Ability_Floor(0));
}

// From A0 to A1, both included.
void Pay_JellyPiece(Scroll_Spell& s) {
  const int n = engine::Random::Range(s.Get_Ability_Floor(0), s.Get_Ability_Floor(1) + 1);
  if (MoneyController* money = Scroll_Spell::Money()) money->Add_JellyPiece(n);
  Notice(Kind::E_JELLY_PIECE, n);
}

// From A0 up to but not including A1; A0 when the two are equal.
void Pay_RedJelly(Scroll_Spell& s) {
  const int n = engine::Random::Range(s.Get_Ability_Floor(0), s.Get_Ability_Floor(1));
  if (MoneyController* money = Scroll_Spell::Money()) money->Add_RedJelly(n);
  Notice(Kind::E_RED_JELLY, n);
}

}  // namespace

void Add_EconomySpells(Scroll_Spell::SpellBook& book) {
  for (int code : {0, 100, 200, 300}) book[code].atUse = Add_Population;
  for (int code : {5, 105, 205, 305}) book[code].atUse = Pay_JellyPiece;
  for (int code : {7, 107, 207, 307}) book[code].atUse = Pay_RedJelly;
  for (int code : {11, 111, 211, 311}) book[code].atUse = Add_Income;
}
