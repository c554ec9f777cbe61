// The effects of the grade-0 relic codes 0 to 18.
#include <array>
#include <cmath>
#include <utility>

#include "battle/GameManager.h"
#include "battle/MoneyController.h"
#include "battle_systems/InGameRelic_Kinds.h"
#include "battle_systems/InGameStoreController.h"
#include "core/data/ChartCell.h"
#include "engine/Format.h"
#include "units/Barrier_AI.h"
#include "units/CastleController.h"
#include "units/Castle_AI.h"
#include "units/ConditionManager.h"

namespace {

// The scroll pairs of the defence, attack and healing kinds: first the common code, then the rarer one.
constexpr std::array<std::pair<int, int>, 3> kScrollPairs{{{8, 108}, {9, 109}, {17, 115}}};
// Heal strengths fixed in code, as percentages of maximum HP; the effects that use the first two
// spend A1 on their chance.
constexpr float kUnhurtHealPercent = 30;
constexpr float kScrollHealPercent = 10;
constexpr float kCastleHealPercent = 25;
constexpr float kBarrierReviveHp = 25;  // hit points, not a share

// A second of 1 takes the rarer code, and any other value the common one.
int Pick(const std::pair<int, int>& pair, int second) { return second == 1 ? pair.second : pair.first; }

// Ability values are floats while grants take whole numbers: 12.9 becomes 12.
int Floor(float value) { return static_cast<int>(std::floor(value)); }

GameManager* Hub() { return GameManager::Instance(); }

void Heal(AI_Base* unit) {
  ConditionManager::Add_Buff_Debuff(unit, ConditionManager::eBuffDebuff::Heal, 0, kCastleHealPercent, 0, 0);
}

}  // namespace

// One scroll from one pair. Draws of 1 and then 1 give 109; with both draws even, the six codes
// are equally likely.
bool InGameRelic_0::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  const auto& pair = kScrollPairs[static_cast<size_t>(Rand(0, 2))];
  Add_Scroll(Pick(pair, Rand(0, 1)));
  return true;
}

bool InGameRelic_1::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Add_RandomCard(0);
  return true;
}

bool InGameRelic_2::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Add_Scroll(218);
  return true;
}

bool InGameRelic_3::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Add_Scroll(217);
  return true;
}

// A1 is the discount here, so the chance is a flat half. The context is the index of the product
// just bought, and it is read only after the chance hits.
bool InGameRelic_4::Use(const std::string& _sEtc) {
  if (!Chance_Half()) return false;
  int boughtIndex = 0;
  if (!Read_Int(_sEtc, boughtIndex)) return false;
  InGameStoreController* store = Hub() ? Hub()->m_storeController : nullptr;
  // The notice waits for the store's answer, so a discount that finds no product shows nothing.
  if (!store || !store->DiscountRedJelly_RandomProduct(A1(), boughtIndex)) return false;
  return Notice();
}

bool InGameRelic_5::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Heal_Ants(kUnhurtHealPercent);
  return true;
}

// No chance test: both values are amounts, red jelly first and jelly pieces second.
bool InGameRelic_6::Use(const std::string&) {
  Notice();
  Add_RedJelly(Floor(A1()));
  Add_JellyPiece(Floor(A2()));
  return true;
}

// One chance covers both grants, one more maximum population and one more income per second.
bool InGameRelic_7::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Add_Population();
  if (MoneyController* money = Hub() ? Hub()->m_moneyController : nullptr) money->Add_PerSecIncome(1);
  return true;
}

bool InGameRelic_8::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  // The chart sets only the chance; the range, 10 and 50 included, is fixed here.
  Add_RedJelly(Rand(10, 50));
  return true;
}

// Pays A1 percent of the sale price in the context: 30 percent of 55 is 16.5 and pays 16. There is
// no chance test.
bool InGameRelic_9::Use(const std::string& _sEtc) {
  Notice();
  int salePrice = 0;
  if (!Read_Int(_sEtc, salePrice)) return false;
  Add_RedJelly(Percent_Of(A1(), salePrice));
  return true;
}

bool InGameRelic_10::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  // One scroll from every pair, each with its own draw: 0, 1, 0 gives 8, 109 and 17.
  for (const auto& pair : kScrollPairs) Add_Scroll(Pick(pair, Rand(0, 1)));
  return true;
}

bool InGameRelic_11::Use(const std::string& _sEtc) {
  Notice();
  int salePrice = 0;
  if (!Read_Int(_sEtc, salePrice)) return false;
  Add_RedJelly(Percent_Of(A1(), salePrice));
  return true;
}

bool InGameRelic_12::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Add_RedJelly(Rand(20, 100));
  return true;
}

bool InGameRelic_13::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Heal_Ants(kScrollHealPercent);
  return true;
}

bool InGameRelic_14::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Add_FreeRefresh();
  return true;
}

bool InGameRelic_15::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Add_FreeRefresh();
  return true;
}

// A1 is the red jelly paid, so it cannot serve as the chance as well.
bool InGameRelic_16::Use(const std::string&) {
  if (!Chance_Half()) return false;
  Notice();
  Add_RedJelly(Floor(A1()));
  return true;
}

bool InGameRelic_17::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  CastleController* owner = Hub() ? Hub()->m_castleController : nullptr;
  // The relic notice is already out, so the use counts as fired even with nothing to heal.
  if (!owner) return true;
  Heal(owner->Get_Castle_AI());
  for (auto side : {GameManager::eDirection::E_LEFT, GameManager::eDirection::E_RIGHT}) {
    Barrier_AI* barrier = owner->Get_Barrier_AI(side);
    if (!barrier) continue;
    // A fallen barrier is revived with 25 hit points instead of healed, while a standing one gets
    // the same 25 percent heal as the castle.
    if (barrier->Get_IsDie()) barrier->Resurrection(kBarrierReviveHp);
    else Heal(barrier);
  }
  return true;
}

// Pays half of a reward given as "red jelly/jelly pieces", each half rounded down: "100/5" adds 50
// and 2.
bool InGameRelic_18::Use(const std::string& _sEtc) {
  if (!Chance()) return false;
  Notice();
  const std::vector<std::string> parts = ChartCell::Split(_sEtc, '/');
  int redJelly = 0, jellyPieces = 0;
  if (parts.size() != 2) return Fail(engine::Format("\"{0}\" is not a reward", _sEtc));
  // Both numbers are read before anything is paid, so a bad second number cannot leave half a
  // grant behind.
  if (!Read_Int(parts[0], redJelly) || !Read_Int(parts[1], jellyPieces)) return false;
  // A part of 0 is skipped, which also keeps a gain notice for nothing off the screen.
  if (redJelly > 0) Add_RedJelly(Floor(static_cast<float>(redJelly) * 0.5f));
  if (jellyPieces > 0) Add_JellyPiece(Floor(static_cast<float>(jellyPieces) * 0.5f));
  return true;
}
