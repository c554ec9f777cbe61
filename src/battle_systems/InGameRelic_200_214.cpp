// The effects of the grade-2 relic codes 200 to 214.
#include "battle/GameManager.h"
#include "battle_systems/InGameRelic_Kinds.h"
#include "battle_systems/InGameStoreController.h"
#include "units/Barrier_AI.h"
#include "units/CastleController.h"

namespace {

constexpr float kAllProductDiscount = 20;
constexpr float kOneProductDiscount = 50;
constexpr int kCommanderScrolls = 5;

GameManager* Hub() { return GameManager::Instance(); }
// Null when there is no game manager or when it holds no store, so one test by the caller covers
// both cases.
InGameStoreController* Store() { return Hub() ? Hub()->m_storeController : nullptr; }

// A barrier that does not exist counts as not fallen, so relic 209 stays idle until both barriers
// are present and dead.
bool Barrier_IsDie(const CastleController& owner, GameManager::eDirection side) {
  const Barrier_AI* barrier = owner.Get_Barrier_AI(side);
  return barrier && barrier->Get_IsDie();
}

}  // namespace

bool InGameRelic_200::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  // The -1 matches no slot index, as slots are numbered from 0, so no slot is left out of the
  // discount. The store applies it to locked and sold-out slots too.
  if (InGameStoreController* store = Store()) store->DiscountRedJelly_AllProduct(kAllProductDiscount, -1);
  return true;
}

bool InGameRelic_201::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Add_Scroll(210);
  return true;
}

bool InGameRelic_202::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Add_RandomCard(0);
  return true;
}

bool InGameRelic_203::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Add_Scroll(215);
  return true;
}

bool InGameRelic_204::Use(const std::string&) {
  if (!Chance()) return false;
  InGameStoreController* store = Store();
  // The notice waits for the discount here, because the store returns false when no open slot is
  // still for sale. In that case the relic reports false and shows nothing, although the chance
  // was already drawn.
  if (!store || !store->DiscountRedJelly_RandomProduct(kOneProductDiscount, -1)) return false;
  return Notice();
}

bool InGameRelic_205::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Add_RandomCard(0);
  return true;
}

bool InGameRelic_206::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  // The store picks the slot itself and does nothing when none is open. The relic returns true
  // either way.
  if (InGameStoreController* store = Store()) store->Get_Free_RandomProduct_Of_Cheap_DontSoldOut();
  return true;
}

bool InGameRelic_207::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Add_RandomCard(1);
  return true;
}

bool InGameRelic_208::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  // Makes five separate calls, one per scroll, instead of passing a count.
  for (int i = 0; i < kCommanderScrolls; ++i) Add_RandomScroll();
  return true;
}

// Only once both barriers have fallen is the chance drawn at all.
bool InGameRelic_209::Use(const std::string&) {
  const CastleController* owner = Hub() ? Hub()->m_castleController : nullptr;
  // The null test must stay first: Barrier_IsDie takes a reference, and || stops before the castle
  // is dereferenced.
  if (!owner || !Barrier_IsDie(*owner, GameManager::eDirection::E_LEFT) ||
      !Barrier_IsDie(*owner, GameManager::eDirection::E_RIGHT))
    return false;
  if (!Chance()) return false;
  Notice();
  Add_RandomScroll();
  return true;
}

bool InGameRelic_210::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Add_RandomScroll();
  Add_RandomScroll();
  return true;
}

// Draws no chance. The text passed in must hold the price as an integer, and the share set by A1()
// is paid in red jelly.
bool InGameRelic_211::Use(const std::string& _sEtc) {
  Notice();
  int price = 0;
  if (!Read_Int(_sEtc, price)) return false;
  Add_RedJelly(Percent_Of(A1(), price));
  return true;
}

// Works out its share as relic 211 does but pays it in jelly pieces, so the two differ only in
// currency.
bool InGameRelic_212::Use(const std::string& _sEtc) {
  Notice();
  int price = 0;
  if (!Read_Int(_sEtc, price)) return false;
  Add_JellyPiece(Percent_Of(A1(), price));
  return true;
}

bool InGameRelic_213::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Add_JellyPiece(Rand(1, 5));
  return true;
}

bool InGameRelic_214::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Add_Population();
  return true;
}
