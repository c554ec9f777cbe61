// The effects of the grade-1 relic codes 100 to 117.
#include <cmath>

#include "battle/GameManager.h"
#include "battle_systems/CardController.h"
#include "battle_systems/InGameRelic_Kinds.h"
#include "units/CastleController.h"
#include "units/StatsManager.h"

namespace {

// Can return null, so the effects here test it before they read a controller from it.
GameManager* Hub() { return GameManager::Instance(); }

}  // namespace

// Draws no chance: each call puts the same A1() value on the castle and on both barriers. Without
// a castle nothing is set, yet the call still returns true.
bool InGameRelic_100::Use(const std::string&) {
  Notice();
  CastleController* owner = Hub() ? Hub()->m_castleController : nullptr;
  if (!owner) return true;
  owner->Set_Castle_IsReflection(A1());
  owner->Set_Barrier_IsReflection(GameManager::eDirection::E_LEFT, A1());
  owner->Set_Barrier_IsReflection(GameManager::eDirection::E_RIGHT, A1());
  return true;
}

// The draw comes first, so a failed one returns false with no notice shown and no scroll given.
bool InGameRelic_101::Use(const std::string&) {
  if (!Chance_Fine()) return false;
  Notice();
  Add_RandomScroll();
  return true;
}

bool InGameRelic_102::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Add_FreeRefresh();
  return true;
}

bool InGameRelic_103::Use(const std::string&) {
  if (!Chance_Fine()) return false;
  Notice();
  Add_RandomScroll();
  return true;
}

// One A1() value feeds both the castle and the barrier hit point bonus, with no chance drawn. The
// result is true even when no stats manager exists.
bool InGameRelic_104::Use(const std::string&) {
  Notice();
  if (StatsManager* stats = Hub() ? Hub()->m_statsManager : nullptr) {
    stats->Add_Castle_Add_Hp_Persent(A1());
    stats->Add_Barrier_Add_Hp_Persent(A1());
  }
  return true;
}

// The text passed in carries the base amount as an integer, and A1() is the rate applied to it.
bool InGameRelic_105::Use(const std::string& _sEtc) {
  Notice();
  int prize = 0;
  if (!Read_Int(_sEtc, prize)) return false;
  Add_RedJelly(Percent_Of(A1(), prize));
  return true;
}

bool InGameRelic_106::Use(const std::string&) {
  if (!Chance_Fine()) return false;
  Notice();
  Add_JellyPiece(Rand(5, 10));
  return true;
}

// A missing card controller skips the reroll but leaves the result true, so true means that the
// draw succeeded.
bool InGameRelic_107::Use(const std::string&) {
  if (!Chance_Fine()) return false;
  Notice();
  if (CardController* cards = Hub() ? Hub()->m_cardController : nullptr) cards->Add_FreeRerollCount(1);
  return true;
}

bool InGameRelic_108::Use(const std::string&) {
  if (!Chance_Fine()) return false;
  Notice();
  Add_JellyPiece(Rand(1, 3));
  return true;
}

bool InGameRelic_109::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Add_Population();
  return true;
}

bool InGameRelic_110::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Add_RedJelly(Rand(50, 100));
  return true;
}

bool InGameRelic_111::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Add_JellyPiece(1);
  return true;
}

bool InGameRelic_112::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Add_JellyPiece(Rand(1, 3));
  return true;
}

bool InGameRelic_113::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Add_FreeRefresh();
  return true;
}

bool InGameRelic_114::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Add_FreeRefresh();
  return true;
}

bool InGameRelic_115::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Add_RandomScroll();
  return true;
}

bool InGameRelic_116::Use(const std::string& _sEtc) {
  if (!Chance()) return false;
  Notice();
  int prize = 0;
  if (!Read_Int(_sEtc, prize)) return false;
  // Pays half the amount, rounded down: 25 gives 12.5 and then 12. The floor differs from the bare
  // cast only below zero, where -5 gives -3 instead of -2.
  Add_RedJelly(static_cast<int>(std::floor(static_cast<float>(prize) * 0.5f)));
  return true;
}

// The && keeps Tomb_Copy from running after a failed draw, and its own result becomes the answer.
bool InGameRelic_117::Use(const std::string&) { return Chance() && Tomb_Copy(); }
