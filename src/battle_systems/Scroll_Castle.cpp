// Scrolls that change the castle and its barriers: defence, HP, range and attack raised for the battle,
// attack, range and speed raised for some waves, the two-way and many-target shots, the castle traded
// for jelly pieces or for cards. Raising an initial stat moves the current one by the same difference.
#include <string>

#include "battle/GetItemController.h"
#include "battle/MoneyController.h"
#include "battle_systems/ScrollController.h"
#include "battle_systems/Scroll_Spell.h"
#include "engine/Random.h"
#include "units/CastleController.h"
#include "units/Castle_AI.h"

namespace {

using eDirection = GameManager::eDirection;
using eDefenseType = AI_Base::eDefenseType;

constexpr int kSplashAll = 1000;
constexpr int kFoolishCardStar = 3;

// The percent is a whole number: Raised(200, 15) is 200 + 200 * 15 * 0.01 = 230. A negative
// percent lowers the value, which Lower_Castle_Hp relies on: Raised(200, -15) is 170.
float Raised(float value, float percent) { return value + value * percent * 0.01f; }

// The first ability value is a flat amount here, not a percent. Each barrier is raised from its
// own defence, so sides that differ stay apart by the same gap, unlike in Add_Hp.
void Add_Defense(Scroll_Spell& s) {
  CastleController* castle = Scroll_Spell::Castle();
  if (!castle) return;
  const float a = s.Get_Ability(0);
  for (eDefenseType type : {eDefenseType::E_PHYSICAL, eDefenseType::E_MAGICAL})
    castle->Set_Castle_Init_Defense(type, castle->Get_Castle_Init_Defense(type) + a);
  for (eDirection side : {eDirection::E_LEFT, eDirection::E_RIGHT})
    for (eDefenseType type : {eDefenseType::E_PHYSICAL, eDefenseType::E_MAGICAL})
      castle->Set_Barrier_Init_Defense(side, type, castle->Get_Barrier_Init_Defense(side, type) + a);
  s.Castle_Barrier_Upgrade_Effect();
}

// Both barriers take the raised HP of the left one.
void Add_Hp(Scroll_Spell& s) {
  CastleController* castle = Scroll_Spell::Castle();
  if (!castle) return;
  const float a = s.Get_Ability(0);
  castle->Set_Castle_Init_Hp(Raised(castle->Get_Castle_Init_Hp(), a));
  // Worked out once, before either side is written. With 100 HP and 10 percent both barriers get
  // 110; reading the left one again inside the loop would give the right one 121.
  const float barrierHp = Raised(castle->Get_Barrier_Init_Hp(eDirection::E_LEFT), a);
  for (eDirection side : {eDirection::E_LEFT, eDirection::E_RIGHT}) castle->Set_Barrier_Init_Hp(side, barrierHp);
  s.Castle_Barrier_Upgrade_Effect();
}

// Adds a flat amount to the range; without a castle neither the stat nor the upgrade effect
// happens.
void Add_Range(Scroll_Spell& s) {
  if (CastleController* castle = Scroll_Spell::Castle()) {
    castle->Set_Castle_Init_AtkRange(castle->Get_Castle_Init_AtkRange() + s.Get_Ability(0));
    s.Castle_Barrier_Upgrade_Effect();
  }
}

// Shared by code 324, which shows no upgrade effect, and by Add_Attack, so a change to the sum
// here reaches 17, 115, 219 and 324 alike.
void Add_Attack_Quietly(Scroll_Spell& s) {
  if (CastleController* castle = Scroll_Spell::Castle())
    castle->Set_Castle_Init_Atk(castle->Get_Castle_Init_Atk() + s.Get_Ability(0));
}

void Add_Attack(Scroll_Spell& s) {
  // Tested here as well because the quiet helper does not report whether it found a castle, and
  // the effect should not play when nothing was raised.
  if (!Scroll_Spell::Castle()) return;
  Add_Attack_Quietly(s);
  s.Castle_Barrier_Upgrade_Effect();
}

// The timed bonuses: a share of the initial stat at the use, the same amount taken back on release.
void Bonus_Attack(Scroll_Spell& s) {
  if (CastleController* castle = Scroll_Spell::Castle()) {
    // The amount is kept on the scroll because the initial attack may change while the waves run.
    // At 200 attack and 30 percent it is 60; if the initial attack has since become 300, working
    // it out again on release would take back 90.
    s.m_fAbility = castle->Get_Castle_Init_Atk() * s.Get_Ability(0) * 0.01f;
    castle->Set_Castle_Curr_Atk(castle->Get_Castle_Curr_Atk() + s.m_fAbility);
    s.Castle_Barrier_Upgrade_Effect();
  }
}
// Relies on the m_fAbility that Bonus_Attack stored on this same scroll, so the two must stay
// paired in the spell book.
void Unbonus_Attack(Scroll_Spell& s) {
  if (CastleController* castle = Scroll_Spell::Castle()) castle->Set_Castle_Curr_Atk(castle->Get_Castle_Curr_Atk() - s.m_fAbility);
}
void Bonus_Range(Scroll_Spell& s) {
  if (CastleController* castle = Scroll_Spell::Castle()) {
    // The share is taken from the initial range, not the current one, so bonuses add up instead of
    // compounding: two of 20 percent on a range of 10 give 14, not 14.4.
    s.m_fAbility = castle->Get_Castle_Init_AtkRange() * s.Get_Ability(0) * 0.01f;
    castle->Set_Castle_Curr_AtkRange(castle->Get_Castle_Curr_AtkRange() + s.m_fAbility);
    s.Castle_Barrier_Upgrade_Effect();
  }
}
// Subtracts its own share rather than resetting to the initial range, which would also wipe out
// other changes still in force.
void Unbonus_Range(Scroll_Spell& s) {
  if (CastleController* castle = Scroll_Spell::Castle())
    castle->Set_Castle_Curr_AtkRange(castle->Get_Castle_Curr_AtkRange() - s.m_fAbility);
}
void Bonus_Speed(Scroll_Spell& s) {
  if (CastleController* castle = Scroll_Spell::Castle()) {
    s.m_fAbility = castle->Get_Castle_Init_AtkSpd() * s.Get_Ability(0) * 0.01f;
    castle->Set_Castle_Curr_AtkSpd(castle->Get_Castle_Curr_AtkSpd() + s.m_fAbility);
    s.Castle_Barrier_Upgrade_Effect();
  }
}
void Unbonus_Speed(Scroll_Spell& s) {
  if (CastleController* castle = Scroll_Spell::Castle())
    castle->Set_Castle_Curr_AtkSpd(castle->Get_Castle_Curr_AtkSpd() - s.m_fAbility);
}

// The effect is a flag rather than an amount, so m_fAbility is not used and the release simply
// clears the flag.
void Fire_TwoWay(Scroll_Spell& s) {
  if (CastleController* castle = Scroll_Spell::Castle()) {
    castle->Set_IsCastle_AttackOfTwoWay(true);
    s.Castle_Barrier_Upgrade_Effect();
  }
}
void Stop_TwoWay(Scroll_Spell&) {
  if (CastleController* castle = Scroll_Spell::Castle()) castle->Set_IsCastle_AttackOfTwoWay(false);
}
void Splash_All(Scroll_Spell& s) {
  if (CastleController* castle = Scroll_Spell::Castle()) {
    // Only the current count is overwritten; the initial one is left alone because Splash_Back
    // restores from it.
    castle->Set_Castle_Curr_SplashNum(kSplashAll);
    s.Castle_Barrier_Upgrade_Effect();
  }
}
// Reads the initial count at release time, so no old value has to be stored on the scroll.
void Splash_Back(Scroll_Spell&) {
  if (CastleController* castle = Scroll_Spell::Castle()) castle->Set_Castle_Curr_SplashNum(castle->Get_Castle_Init_SplashNum());
}

// Lowering the initial HP moves the current HP down as much; a damaged castle keeps at least 1 HP, since
// only a hit may make it fall.
void Lower_Castle_Hp(CastleController& castle, float percent) {
  const float lowered = Raised(castle.Get_Castle_Init_Hp(), -percent);
  castle.Set_Castle_Init_Hp(lowered);
  Castle_AI* ai = castle.Get_Castle_AI();
  // The test has to follow the setter above, since that is what moves the current HP. With 1000
  // initial HP, 150 current HP and 20 percent, the initial becomes 800, the current would drop to
  // -50, and the next step puts it at 1.
  if (!ai || ai->Get_Curr_Hp() >= 1) return;
  ai->Set_Curr_Hp(1);
  castle.Set_Castle_Init_Hp(lowered);  // an unchanged initial HP only redraws the HP bars
}

// The first ability value is the percent of HP given up; the second and third bound the jelly
// pieces, both included.
void Trade_Hp_For_JellyPiece(Scroll_Spell& s) {
  if (CastleController* castle = Scroll_Spell::Castle()) Lower_Castle_Hp(*castle, s.Get_Ability(0));
  // The upper bound of Range is excluded, hence the + 1: values 3 and 5 call Range(3, 6), which
  // gives 3, 4 or 5.
  const int n = engine::Random::Range(s.Get_Ability_Floor(1), s.Get_Ability_Floor(2) + 1);
  if (MoneyController* money = Scroll_Spell::Money()) money->Add_JellyPiece(n);
  if (GetItemController* feed = GetItemController::Instance())
    feed->Add_GetItemNotice(GetItemController::eItemType::E_JELLY_PIECE, std::to_string(n));
}

// The first ability value is the number of cards; their star is fixed by kFoolishCardStar and does
// not follow the scroll's grade.
void Trade_Fire_For_Cards(Scroll_Spell& s) {
  if (CastleController* castle = Scroll_Spell::Castle()) castle->Set_Castle_IsFoolish(true);
  if (ScrollController* scrolls = Scroll_Spell::Scrolls())
    scrolls->Add_RandomGrade_Ant_To_Deck(kFoolishCardStar, s.Get_Ability_Floor(0));
}

}  // namespace

void Add_CastleSpells(Scroll_Spell::SpellBook& book) {
  for (int code : {8, 108, 208, 308}) book[code].atUse = Add_Defense;
  for (int code : {9, 109, 209, 309}) book[code].atUse = Add_Hp;
  for (int code : {10, 110, 210, 310}) book[code].atUse = Add_Range;
  for (int code : {17, 115, 219}) book[code].atUse = Add_Attack;
  book[324].atUse = Add_Attack_Quietly;
  // The entries with three parts leave the use slot empty and pair a wave effect with the function
  // that undoes it. A new timed spell needs both halves, or its change to the castle would outlast
  // its waves.
  book[13] = {nullptr, Bonus_Attack, Unbonus_Attack};
  book[14] = {nullptr, Bonus_Range, Unbonus_Range};
  book[15] = {nullptr, Bonus_Speed, Unbonus_Speed};
  book[113] = {nullptr, Fire_TwoWay, Stop_TwoWay};
  book[114] = {nullptr, Splash_All, Splash_Back};
  book[319].atUse = Trade_Hp_For_JellyPiece;
  book[320].atUse = Trade_Fire_For_Cards;
}
