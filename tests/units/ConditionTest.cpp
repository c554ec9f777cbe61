// Conditions: applying through the one entry point, replacement and stacking, each kind's change and its
// undo, the once-a-second kinds, durations in battle time, pushes, heals and faints.
#include "units/Condition.h"

#include <functional>
#include <set>

#include "core/services/SoundManager.h"
#include "units/ConditionManager.h"
#include "units/HitCondition.h"
#include "units/UnitFixture.h"

namespace hgtest {
namespace {

using Buff = ConditionManager::eBuffDebuff;
using Def = AI_Base::eDefenseType;
using Status = AI_Base::eStatus;
using Dir = GameManager::eDirection;

class ConditionTest : public UnitTest {
 protected:
  // ignore at 0 means that no amount is given; kinds such as IronBody, MagicGuard and Heal then
  // work by the percentage in ability.
  static void Apply(AI_Base* unit, Buff type, float duration, float ability, float ignore = 0) {
    ConditionManager::Add_Buff_Debuff(unit, type, duration, ability, ignore, 0);
  }
  /// Defences 100 and 50, attack speed 2, move speed 2.
  TestUnit* Sturdy() {
    TestUnit* unit = Spawn();
    // The Init setters move the current values too: the stat table below reads 100, 50 and 2
    // before it applies anything.
    unit->Set_Init_Defense(Def::E_PHYSICAL, 100);
    unit->Set_Init_Defense(Def::E_MAGICAL, 50);
    unit->Set_Init_AtkSpd(2);
    unit->Set_Init_MoveSpd(2);
    return unit;
  }
  // Rounds to whole frames and counts frame time. At battle speed 1 that equals battle time; at
  // speed 2, BattleSeconds(0.5f) lets a full second of battle pass.
  static void BattleSeconds(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f), kStep); }
};

/// A unit that refuses faints, as the castle refuses some kinds.
struct Steadfast : TestUnit {
  bool Check_Possible_BuffDebuff(int type) override { return type != static_cast<int>(Buff::Faint); }
};

TEST_F(ConditionTest, EveryKindHasItsOwnClassFromTheTableAndNoneHasNone) {
  std::set<std::string> names;
  // Kind 0 is None and has no class, so the loop starts at 1.
  for (int i = 1; i < ConditionManager::kTypeCount; ++i) {
    const auto type = static_cast<Buff>(i);
    auto condition = ConditionManager::Create(type);
    ASSERT_TRUE(condition) << i;
    EXPECT_EQ(condition->Get_E_BuffDebuff(), type);
    names.insert(ConditionManager::TypeName(type));
  }
  // The set drops repeats, so 21 entries for kinds 1 to 21 mean that no two share a name.
  EXPECT_EQ(names.size(), 21u);
  EXPECT_EQ(ConditionManager::TypeName(Buff::Knock_Back), "Knock_Back");
  EXPECT_FALSE(ConditionManager::Create(Buff::None));
  // A number outside the table gives a null condition, or an empty name, in both directions.
  EXPECT_FALSE(ConditionManager::Create(static_cast<Buff>(99)));
  EXPECT_EQ(ConditionManager::TypeName(static_cast<Buff>(-1)), "");
}

TEST_F(ConditionTest, NothingReachesAMissingOrDeadUnitNorComesOfNoneAnUnknownKindOrARefusedKind) {
  Apply(nullptr, Buff::Slow, 1, 30);
  TestUnit* unit = Spawn();
  Apply(unit, Buff::None, 1, 30);
  // 22 is the first number after the last kind, 21.
  Apply(unit, static_cast<Buff>(22), 1, 30);
  EXPECT_EQ(unit->Get_BuffDebuffCount(), 0u);
  unit->Release(nullptr);
  Apply(unit, Buff::Slow, 1, 30);
  EXPECT_EQ(unit->Get_BuffDebuffCount(), 0u);

  engine::Object* object = engine::Object::Create("Steadfast");
  auto* steady = object->AddComponent<Steadfast>();
  steady->Init(0, 0, 0, 0, Dir::E_LEFT, {}, 0);
  Apply(steady, Buff::Faint, 1, 0);
  EXPECT_EQ(steady->Get_BuffDebuffCount(), 0u);
  EXPECT_FALSE(steady->Get_IsFaint());
  // The refusal goes by kind: the same unit takes a slow, and the slow counts as a condition even
  // with an ability of 0.
  Apply(steady, Buff::Slow, 1, 0);
  EXPECT_EQ(steady->Get_BuffDebuffCount(), 1u);
}

TEST_F(ConditionTest, AStrongerSlowReplacesTheFirstAfterRestoringItAndItsEndRestoresTheSpeed) {
  TestUnit* unit = Sturdy();
  Apply(unit, Buff::Slow, 2, 30);
  EXPECT_FLOAT_EQ(unit->Get_Curr_MoveSpd(), 1.4f);
  Apply(unit, Buff::Slow, 3, 50);
  // 2 less 50 % is 1. Had the first slow not been undone before, 50 % of 1.4 would leave 0.7.
  EXPECT_FLOAT_EQ(unit->Get_Curr_MoveSpd(), 1.0f);
  EXPECT_EQ(unit->Get_BuffDebuffCount(), 1u);
  // 2.5 s is past the first slow's 2 s, so a duration carried over from it would have ended by
  // now.
  BattleSeconds(2.5f);
  EXPECT_FLOAT_EQ(unit->Get_Curr_MoveSpd(), 1.0f);  // the fresh duration runs
  BattleSeconds(0.6f);
  EXPECT_FLOAT_EQ(unit->Get_Curr_MoveSpd(), 2.0f);
  EXPECT_EQ(unit->Get_BuffDebuffCount(), 0u);
}

TEST_F(ConditionTest, AShotOrSplashPutsItsConditionThroughTheManager) {
  TestUnit* unit = Sturdy();
  HitCondition::Apply(unit, Buff::Slow, 2, 30, 0, 0);
  EXPECT_FLOAT_EQ(unit->Get_Curr_MoveSpd(), 1.4f);
  // None leaves the slow in place; it neither adds a condition nor clears one.
  HitCondition::Apply(unit, Buff::None, 2, 30, 0, 0);
  EXPECT_EQ(unit->Get_BuffDebuffCount(), 1u);
}

TEST_F(ConditionTest, EachStatKindMovesItsStatWhileItLastsAndMovesItBack) {
  using Read = std::function<float(const AI_Base&)>;
  const Read physical = [](const AI_Base& u) { return u.Get_Curr_Defense(Def::E_PHYSICAL); };
  const Read magical = [](const AI_Base& u) { return u.Get_Curr_Defense(Def::E_MAGICAL); };
  const Read attackSpeed = [](const AI_Base& u) { return u.Get_Curr_AtkSpd(); };
  const Read attack = [](const AI_Base& u) { return u.Get_Curr_Atk(); };
  const Read damageIncrease = [](const AI_Base& u) { return u.Get_Curr_DmgIncrease(); };
  struct Case {
    Buff type;
    // A non-zero ignore takes the place of the percentage: IronBody 10 on 100 gives 110, with 25
    // it gives 100 + 25 = 125. For ElectricShock and Protect the ability is added as it stands, 0
    // to 30 or -30, since a percentage of 0 would change nothing.
    float ability, ignore;
    Read stat;
    float before, during;
  } cases[] = {
      {Buff::Corrosion, 20, 0, physical, 100, 80},      {Buff::Curse, 20, 0, magical, 50, 40},
      {Buff::AttackSpeedUp, 50, 0, attackSpeed, 2, 3},  {Buff::Exhaustion, 50, 0, attackSpeed, 2, 1},
      {Buff::Rage, 10, 0, attack, 100, 110},            {Buff::ElectricShock, 30, 0, damageIncrease, 0, 30},
      {Buff::Protect, 30, 0, damageIncrease, 0, -30},   {Buff::IronBody, 10, 0, physical, 100, 110},
      {Buff::IronBody, 10, 25, physical, 100, 125},     {Buff::MagicGuard, 10, 0, magical, 50, 55},
      {Buff::MagicGuard, 10, 7, magical, 50, 57},       {Buff::Destroy, 20, 0, physical, 100, 80},
      {Buff::Destroy, 20, 0, magical, 50, 40},          {Buff::Smash, 0, 0, physical, 100, 0},
      {Buff::Smash, 0, 0, magical, 50, 0},
  };
  for (const Case& c : cases) {
    const std::string name = ConditionManager::TypeName(c.type);
    // A new unit for each row, so that a stat which one kind failed to restore cannot shift the
    // next row.
    TestUnit* unit = Sturdy();
    ASSERT_FLOAT_EQ(c.stat(*unit), c.before) << name;
    Apply(unit, c.type, 1, c.ability, c.ignore);
    EXPECT_FLOAT_EQ(c.stat(*unit), c.during) << name;
    // Slightly more than the 1 s duration, so that the end does not hang on the rounding of a
    // single frame.
    BattleSeconds(1.1f);
    EXPECT_FLOAT_EQ(c.stat(*unit), c.before) << name;
    EXPECT_EQ(unit->Get_BuffDebuffCount(), 0u) << name;
  }
}

TEST_F(ConditionTest, UndoUsesTheAmountRememberedWhileSmashRestoresTheValuesItFound) {
  TestUnit* unit = Sturdy();
  Apply(unit, Buff::Corrosion, 1, 20);
  unit->Set_Curr_Defense(Def::E_PHYSICAL, 70);  // something else lowered it by 10
  BattleSeconds(1.1f);
  // Corrosion took 20 and gives back exactly 20: 70 + 20 = 90. Writing back the old 100 would wipe
  // out the other change.
  EXPECT_FLOAT_EQ(unit->Get_Curr_Defense(Def::E_PHYSICAL), 90);

  TestUnit* smashed = Sturdy();
  Apply(smashed, Buff::Smash, 1, 0);
  // Smash set both defences to 0 and kept 100 and 50. Its end writes these over whatever is there,
  // so the 30s set here are lost.
  smashed->Set_Curr_Defense(Def::E_PHYSICAL, 30);
  smashed->Set_Curr_Defense(Def::E_MAGICAL, 30);
  BattleSeconds(1.1f);
  EXPECT_FLOAT_EQ(smashed->Get_Curr_Defense(Def::E_PHYSICAL), 100);
  EXPECT_FLOAT_EQ(smashed->Get_Curr_Defense(Def::E_MAGICAL), 50);
}

TEST_F(ConditionTest, DeathUndoesEveryConditionAndDifferentKindsUndoIndependently) {
  TestUnit* unit = Sturdy();
  Apply(unit, Buff::Corrosion, 5, 20);
  Apply(unit, Buff::Destroy, 5, 20);
  Apply(unit, Buff::Slow, 5, 50);
  // Both 20 % cuts are taken from the initial 100: 100 - 20 - 20 = 60. A second cut from the 80
  // left would give 64, and then the amounts to give back would depend on the order.
  EXPECT_FLOAT_EQ(unit->Get_Curr_Defense(Def::E_PHYSICAL), 60);
  unit->Release(nullptr);
  EXPECT_EQ(unit->Get_BuffDebuffCount(), 0u);
  EXPECT_FLOAT_EQ(unit->Get_Curr_Defense(Def::E_PHYSICAL), 100);
  EXPECT_FLOAT_EQ(unit->Get_Curr_Defense(Def::E_MAGICAL), 50);
  EXPECT_FLOAT_EQ(unit->Get_Curr_MoveSpd(), 2);
}

TEST_F(ConditionTest, StealthOfHundredMakesEveryHitMissThenTheOldEvasionAndLookReturn) {
  TestUnit* unit = Spawn();
  unit->Set_Init_Evasion(10);
  TestUnit* attacker = Spawn(4, Dir::E_RIGHT);
  // The evasion comes in the ignore argument; the ability stays 0.
  Apply(unit, Buff::Stealth, 2, 0, 100);
  EXPECT_FLOAT_EQ(unit->Get_Skeleton_Alpha(), 0.5f);
  // Evasion is a matter of chance, so a single miss would prove little; at 100 none of the 50 hits
  // may land.
  for (int i = 0; i < 50; ++i) {
    AttackInfo hit = Hit(100);
    EXPECT_FALSE(unit->Damage(attacker, hit, nullptr));
  }
  EXPECT_FLOAT_EQ(unit->Get_Curr_Hp(), 1000);
  BattleSeconds(2.1f);
  EXPECT_FLOAT_EQ(unit->Get_Curr_Evasion(), 10);
  EXPECT_FLOAT_EQ(unit->Get_Skeleton_Alpha(), 1);
}

TEST_F(ConditionTest, PoisonOfTenOnAThousandHpTakesAHundredEachBattleSecondThroughInvincibilityAndDefence) {
  TestUnit* unit = Sturdy();
  unit->Set_Init_Defense(Def::E_PHYSICAL, 150);
  Apply(unit, Buff::Invincibility, 10, 0);
  Apply(unit, Buff::Poison, 5, 10);
  // The first tick comes after a full second. Stopping at 0.9 s also puts the later checks at 1.9,
  // 2.9 s and so on, well away from a tick.
  BattleSeconds(0.9f);
  EXPECT_FLOAT_EQ(unit->Get_Curr_Hp(), 1000);
  for (float hp : {900.0f, 800.0f, 700.0f, 600.0f}) {
    BattleSeconds(1);
    EXPECT_FLOAT_EQ(unit->Get_Curr_Hp(), hp);
  }
  // Runs on to 7.9 s: the fifth tick falls at the end of the 5 s, and none follows it.
  BattleSeconds(3);
  EXPECT_FLOAT_EQ(unit->Get_Curr_Hp(), 500);  // five ticks at most
  EXPECT_EQ(unit->Get_BuffDebuffCount(), 1u);  // the invincibility
}

TEST_F(ConditionTest, AKillByPoisonOrBurnCreditsNobody) {
  for (Buff type : {Buff::Poison, Buff::Burn}) {
    TestUnit* unit = Spawn();
    unit->Set_Curr_Hp(150);
    // With 150 HP, poison kills at the first tick. Burn needs two, 150 to 50 to -50, hence the
    // wait of 2.1 s.
    Apply(unit, type, 5, 100);  // poison: 1000 a tick; burn: 100 a tick
    BattleSeconds(2.1f);
    EXPECT_TRUE(unit->Get_IsDie()) << ConditionManager::TypeName(type);
    // One entry, and it is null: the unit was released once, with no killer.
    EXPECT_EQ(unit->killers, std::vector<AI_Base*>{nullptr});
    EXPECT_EQ(unit->Get_BuffDebuffCount(), 0u);
  }
}

TEST_F(ConditionTest, BurnHurtsByItsAbilityAndRecyclingHealsAPercentWithRecovery) {
  TestUnit* burnt = Spawn();
  Apply(burnt, Buff::Burn, 3, 30);
  // Waits exactly the duration, which shows that the tick at the very end still counts: 1000 - 3 *
  // 30 = 910.
  BattleSeconds(3);
  EXPECT_FLOAT_EQ(burnt->Get_Curr_Hp(), 910);

  TestUnit* healed = Spawn();
  healed->Set_Curr_Hp(100);
  healed->Set_Init_Recovery(20);
  Apply(healed, Buff::Recycling, 2, 10);
  BattleSeconds(2);
  EXPECT_FLOAT_EQ(healed->Get_Curr_Hp(), 340);  // two ticks of 100 + 20 %
}

TEST_F(ConditionTest, AtDoubleSpeedConditionsLastHalfAsLongAndTickTwiceAsOften) {
  TimeManager::Set_TimeScale(2);
  TestUnit* unit = Sturdy();
  Apply(unit, Buff::Slow, 2, 50);
  Apply(unit, Buff::Poison, 4, 10);
  // Half a second of frames is one second of battle, so one poison tick of 100 has come.
  BattleSeconds(0.5f);
  EXPECT_FLOAT_EQ(unit->Get_Curr_Hp(), 900);
  // 0.95 s of frames make 1.9 s of battle, just short of the slow's 2 s; the next 0.1 s carries it
  // past the end.
  BattleSeconds(0.45f);
  EXPECT_FLOAT_EQ(unit->Get_Curr_MoveSpd(), 1);
  BattleSeconds(0.1f);
  EXPECT_FLOAT_EQ(unit->Get_Curr_MoveSpd(), 2);
  // 2.05 s of frames make 4.1 s of battle: the poison has run its four ticks and is gone.
  BattleSeconds(1);
  EXPECT_FLOAT_EQ(unit->Get_Curr_Hp(), 600);
  EXPECT_EQ(unit->Get_BuffDebuffCount(), 0u);
}

TEST_F(ConditionTest, PushesStackAndStopAtTheSpawnPointBehindTheUnit) {
  TestUnit* walker = Spawn(3, Dir::E_LEFT);  // entered on the right, at 10
  walker->gameObject()->setPosition({8.5f, 0.25f, 0});
  Apply(walker, Buff::Knock_Back, 5, 0);
  Frames(20);
  // One push moves the unit 1 back, against its walking direction, and leaves its height alone.
  EXPECT_FLOAT_EQ(walker->gameObject()->position().x, 9.5f);
  EXPECT_FLOAT_EQ(walker->gameObject()->position().y, 0.25f);
  Apply(walker, Buff::Knock_Back, 5, 0);
  Frames(20);
  // A second full push would reach 10.5; it stops at the spawn point.
  EXPECT_FLOAT_EQ(walker->gameObject()->position().x, kSpawnX);
  // Unlike a second slow, a second push does not replace the first: both are still counted.
  EXPECT_EQ(walker->Get_BuffDebuffCount(), 2u);

  TestUnit* other = Spawn(3, Dir::E_RIGHT);
  other->gameObject()->setPosition({-9.2f, 0, 0});
  Apply(other, Buff::Knock_Back, 5, 0);
  Frames(20);
  EXPECT_FLOAT_EQ(other->gameObject()->position().x, -kSpawnX);
}

TEST_F(ConditionTest, AHealHealsAtOnceAndANewOneHealsAgainAndRestartsTheBlock) {
  TestUnit* unit = Spawn();
  unit->Set_Curr_Hp(500);
  Apply(unit, Buff::Heal, 2, 10);
  // 10 % of the full 1000, not of the 500 left, which would give 550.
  EXPECT_FLOAT_EQ(unit->Get_Curr_Hp(), 600);
  BattleSeconds(1);
  Apply(unit, Buff::Heal, 2, 10, 50);  // an amount given replaces the percent
  EXPECT_FLOAT_EQ(unit->Get_Curr_Hp(), 650);
  EXPECT_EQ(unit->Get_BuffDebuffCount(), 1u);
  // 2.5 s after the first heal and 1.5 s after the second: the one condition left runs on the
  // second's duration.
  BattleSeconds(1.5f);
  EXPECT_EQ(unit->Get_BuffDebuffCount(), 1u);
  BattleSeconds(0.6f);
  EXPECT_EQ(unit->Get_BuffDebuffCount(), 0u);
  EXPECT_FLOAT_EQ(unit->Get_Curr_Hp(), 650);  // nothing undone
  EXPECT_TRUE(SoundManager::Instance().KeptClips().count("Sound_Heal"));
}

TEST_F(ConditionTest, AFaintStopsTheUnitAndItsEndResumesWhatItWasDoing) {
  TestUnit* attacking = Spawn();
  attacking->Set_Status(Status::E_ATTACK);
  Apply(attacking, Buff::Faint, 1, 0);
  EXPECT_TRUE(attacking->Get_IsFaint());
  EXPECT_EQ(attacking->Get_Status(), Status::E_NONE);
  BattleSeconds(1.1f);
  EXPECT_FALSE(attacking->Get_IsFaint());
  EXPECT_EQ(attacking->Get_Status(), Status::E_NONE);  // the pause after an attack first
  BattleSeconds(1);
  // An interrupted attack is not taken up again: the unit first waits out its pause and then
  // walks.
  EXPECT_EQ(attacking->Get_Status(), Status::E_MOVE);

  TestUnit* walking = Spawn();
  walking->Set_Status(Status::E_MOVE);
  Apply(walking, Buff::Faint, 1, 0);
  BattleSeconds(1.1f);
  // A unit that was walking has no pause to wait out and moves again as soon as the faint ends.
  EXPECT_EQ(walking->Get_Status(), Status::E_MOVE);
  EXPECT_EQ(walking->Get_AnimationName(), "Walk");
}

}  // namespace
}  // namespace hgtest
