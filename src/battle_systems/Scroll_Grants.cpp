// Scrolls that grant new ant cards into the deck or further scrolls.
#include <array>

#include "battle_systems/ScrollController.h"
#include "battle_systems/Scroll_Spell.h"
#include "engine/Random.h"

namespace {

// The star of the granted cards by the scroll's grade.
constexpr std::array<int, 4> kCardStar = {0, 1, 2, 2};
// Differs from kCardStar only at grade 0, where the wave scroll grants star 1 instead of 0.
constexpr std::array<int, 4> kWaveCardStar = {1, 1, 2, 2};
constexpr int kLegendScrollGrade = 2;

// Clamps the grade into the table: -1 reads entry 0 and 7 reads entry 3. Without this a negative
// grade would turn into a huge index in the cast.
int Of_Grade(const std::array<int, 4>& table, int grade) {
  return table[static_cast<size_t>(grade < 0 ? 0 : grade > 3 ? 3 : grade)];
}

void Grant_Cards(Scroll_Spell& s, int star) {
  if (ScrollController* scrolls = Scroll_Spell::Scrolls()) scrolls->Add_RandomGrade_Ant_To_Deck(star, s.Get_Ability_Floor(0));
}

void Grant_Scrolls(Scroll_Spell& s, int grade) {
  if (ScrollController* scrolls = Scroll_Spell::Scrolls()) scrolls->Get_FixedGrade_Scroll(grade, s.Get_Ability_Floor(0));
}

void Cards(Scroll_Spell& s) { Grant_Cards(s, Of_Grade(kCardStar, s.Get_Grade())); }
void Wave_Cards(Scroll_Spell& s) { Grant_Cards(s, Of_Grade(kWaveCardStar, s.Get_Grade())); }
// The upper bound is excluded, so the grade is 0 or 1. It is drawn once per use, and the whole
// grant shares it.
void Low_Scrolls(Scroll_Spell& s) { Grant_Scrolls(s, engine::Random::Range(0, 2)); }
void Legend_Scrolls(Scroll_Spell& s) { Grant_Scrolls(s, kLegendScrollGrade); }
void Own_Grade_Scrolls(Scroll_Spell& s) { Grant_Scrolls(s, s.Get_Grade()); }

}  // namespace

void Add_GrantSpells(Scroll_Spell::SpellBook& book) {
  for (int code : {1, 101, 201, 301}) book[code].atUse = Cards;
  // Registered at the wave slot, so the chart row's wave option decides whether the cards come at
  // use or after the waves.
  for (int code : {6, 106, 206, 306}) book[code].atWave = Wave_Cards;
  for (int code : {4, 104, 204}) book[code].atWave = Low_Scrolls;
  book[304].atWave = Legend_Scrolls;
  for (int code : {12, 112, 212, 312}) book[code].atUse = Own_Grade_Scrolls;
}
