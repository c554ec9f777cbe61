/*
 * Runs a castle with two barriers in a battle, lets it shoot or be hit, and compares what it did
 * with worked-out numbers. StartCastle has to come before any use of castle, left, right or owner,
 * which are null until then; what must be on the hub earlier goes into ready. Shots, damage
 * numbers, relic calls and battle results are read from the logs of recording controllers, and
 * those logs grow until a test clears them. Rules shared by castle and barrier are checked in one
 * loop over both as AI_Base, with the differences spelled out beside it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "units/CastleFixture.h"

namespace hgtest {

namespace {

using DType = AI_Base::eDefenseType;

TEST_F(CastleTest, OneWayTheCastleFiresAtTheNearerSideWithATarget) {
  struct Case {
    float left, right;  // distance from the castle; 0 for no enemy on that side
    Dir fired;
  };
  // The last case is the tie: with both enemies at 4, the left one is fired at.
  const Case cases[] = {{3, 5, Dir::E_LEFT}, {5, 3, Dir::E_RIGHT}, {0, 3, Dir::E_RIGHT},
                        {3, 0, Dir::E_LEFT},  {4, 4, Dir::E_LEFT}};
  StartCastle();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.left) + " " + std::to_string(c.right));
    std::vector<Foe*> foes;
    if (c.left > 0) foes.push_back(Enemy(-c.left));
    if (c.right > 0) foes.push_back(Enemy(c.right));
    // The shot of the case before is still in the log and would end the wait below at once.
    shots->shots.clear();
    ASSERT_TRUE(RunUntil([&] { return !shots->shots.empty(); }, 2));
    ASSERT_EQ(shots->shots.size(), 1u);
    EXPECT_EQ(shots->shots[0].target.x > 0 ? Dir::E_RIGHT : Dir::E_LEFT, c.fired);
    // The foes go at once and the physics world is synced, so that the next case starts without
    // this one's colliders; a leftover at 3 would draw the fire meant for an enemy at 5.
    for (Foe* foe : foes) engine::Object::DestroyImmediate(foe->gameObject());
    physics::PhysicsWorld::Current().SyncTransforms();
  }
  // The shot: a ballistic ball of the template's code at 1.5 times, one target, the castle's attack
  // ignoring defence and never critical.
  const ShotLog::Shot& shot = shots->shots[0];
  // The log was emptied before each case, so this is the shot of the last one, the tie.
  EXPECT_EQ(shot.info.m_eProjectileOption, ProjectileManager::eProjectileOption::E_HOWITZER);
  EXPECT_EQ(shot.info.nProjectleCode, 2);
  EXPECT_FLOAT_EQ(shot.info.fScale, 1.5f);
  EXPECT_EQ(shot.info.nSplashNum, 1);
  EXPECT_EQ(shot.info.nTargetLayer, engine::Layers::kEnemy);
  EXPECT_EQ(shot.info.nFiredManLayer, engine::Layers::kAnt);
  EXPECT_FLOAT_EQ(shot.hit.m_fDmg, 40);
  EXPECT_EQ(shot.hit.m_eOption, AttackInfo::E_IGNORE_DEFENSE);
}

TEST_F(CastleTest, TheCastleNeverAimsAtADyingEnemy) {
  StartCastle();
  Foe* dying = Enemy(-3);
  dying->Release(nullptr);
  Enemy(5);
  ASSERT_TRUE(RunUntil([&] { return !shots->shots.empty(); }, 2));
  EXPECT_GT(shots->shots[0].target.x, 0);  // the live enemy on the right, though the dying one is nearer
}

TEST_F(CastleTest, TwoWayTheCastleFiresBothSidesInOneFrameAndReloadsOnce) {
  StartCastle();
  owner->Set_IsCastle_AttackOfTwoWay(true);
  Enemy(-3);
  Enemy(5);
  ASSERT_TRUE(RunUntil([&] { return !shots->shots.empty(); }, 2));
  // The wait ends at the first frame with a shot in the log, so finding two means both were fired
  // in that frame, the left one first.
  ASSERT_EQ(shots->shots.size(), 2u);
  EXPECT_LT(shots->shots[0].target.x, 0);
  EXPECT_GT(shots->shots[1].target.x, 0);
  EXPECT_TRUE(castle->Get_IsReloading());
  // One reload at attack speed 2 is 1 / 2 = 0.5 s; two shots do not add up to 1 s.
  EXPECT_FLOAT_EQ(castle->Get_AtkSpeedElapsed(), 0.5f);
}

TEST_F(CastleTest, TheReloadShortensWithAttackSpeedAndBattleSpeedAndFiringStopsWhenAsked) {
  StartCastle();
  TimeManager::Set_TimeScale(2);
  Enemy(4);
  ASSERT_TRUE(RunUntil([&] { return !shots->shots.empty(); }, 2));
  // Attack speed 2 and battle speed 2 both shorten the reload: 1 / 2 / 2 = 0.25 s.
  EXPECT_FLOAT_EQ(castle->Get_AtkSpeedElapsed(), 0.25f);
  // The limit of 100 frames makes a castle that stays reloading fail the count instead of hanging
  // the test.
  int frames = 0;
  while (castle->Get_IsReloading() && frames < 100) Frames(1, kStep), ++frames;
  EXPECT_EQ(frames, 16);  // 0.25 s of frame time
  EXPECT_EQ(shots->shots.size(), 1u);
  // The frame that ends the reload does not fire, as the count of 1 above shows; the shot comes
  // one frame later.
  Frames(1, kStep);
  EXPECT_EQ(shots->shots.size(), 2u);

  castle->Set_IsFoolish(true);
  // 0.25 s took 16 frames, so 64 frames hold four reloads, and a castle that still fired would add
  // to the log.
  Frames(64, kStep);
  EXPECT_EQ(shots->shots.size(), 2u);
  castle->Set_IsFoolish(false);
  // Firing is allowed again first, so from here on it is the stage status alone that holds the
  // castle back.
  hub->Set_StageStatus(Status::E_READY);
  Frames(64, kStep);
  EXPECT_EQ(shots->shots.size(), 2u);
}

TEST_F(CastleTest, DefenceReducesAHitOnTheCastleOrABarrierUnlessIgnored) {
  // The third figure is the physical defence. At 150 it halves a hit: 100 becomes 50 and leaves
  // 950 of 1000, then the hit that ignores defence takes its full 100 and leaves 850.
  StartCastle("1000/0/150/0/0/0/0/0/0", "1000/0/150/0/0/0/0/0/0");
  Foe* foe = Attacker();
  for (AI_Base* unit : std::initializer_list<AI_Base*>{castle, left}) {
    AttackInfo hit = Hit(100);
    EXPECT_TRUE(unit->Damage(foe, hit, nullptr));
    EXPECT_FLOAT_EQ(unit->Get_Curr_Hp(), 950);
    // Damage writes the reduced amount back into the hit it is given, so a hit must not be reused
    // for a second blow; each one here is built anew.
    EXPECT_FLOAT_EQ(hit.m_fDmg, 50);
    AttackInfo ignoring = Hit(100, AttackInfo::E_IGNORE_DEFENSE);
    unit->Damage(foe, ignoring, nullptr);
    EXPECT_FLOAT_EQ(unit->Get_Curr_Hp(), 850);
  }
  EXPECT_TRUE(numbers->options.back() & DamageController::E_MINUS);  // the barrier shows its damage
  // 50 + 100 from the castle's own hits. The barrier lost as much, and counting it would give 300.
  EXPECT_FLOAT_EQ(owner->Get_CastleDamage_Wave(), 150);
}

TEST_F(CastleTest, TheCastleFallsAtZeroAndLosesTheBattleWhileABarrierKeepsItsLoss) {
  StartCastle();
  Foe* foe = Attacker();
  AttackInfo hit = Hit(820);
  left->Damage(foe, hit, nullptr);
  // 800 - 820: a barrier's HP may go below zero, while the castle's 1000 - 1020 further down stops
  // at 0.
  EXPECT_FLOAT_EQ(left->Get_Curr_Hp(), -20);
  EXPECT_TRUE(left->Get_IsDie());
  EXPECT_EQ(hub->Get_StageStatus(), Status::E_BATTLE);
  AttackInfo again = Hit(10);
  EXPECT_FALSE(left->Damage(foe, again, nullptr));

  AttackInfo fall = Hit(1020);
  EXPECT_TRUE(castle->Damage(foe, fall, nullptr));
  EXPECT_FLOAT_EQ(castle->Get_Curr_Hp(), 0);
  EXPECT_TRUE(castle->Get_IsDie());
  EXPECT_EQ(hub->Get_StageStatus(), Status::E_GAMEOVER);
  ASSERT_EQ(result->results.size(), 1u);
  EXPECT_FALSE(result->results[0].isWin);
  EXPECT_FALSE(result->results[0].isQuit);
  // The fade takes 20 steps of 0.05, the first in the frame of the hit; then the castle is hidden.
  int frames = 0;
  while (castle->gameObject()->activeSelf() && frames < 40) Frames(1), ++frames;
  EXPECT_EQ(frames, 19);
}

TEST_F(CastleTest, InvincibilityKeepsTheHpAndABarrierShowsAMiss) {
  StartCastle();
  Foe* foe = Attacker();
  for (AI_Base* unit : std::initializer_list<AI_Base*>{castle, right}) {
    unit->Set_IsInvincibility(true);
    AttackInfo hit = Hit(100);
    EXPECT_TRUE(unit->Damage(foe, hit, nullptr));
    EXPECT_FLOAT_EQ(unit->Get_Curr_Hp(), unit->Get_Init_Hp());
  }
  ASSERT_EQ(numbers->options.size(), 1u);  // the castle shows no numbers
  EXPECT_EQ(numbers->options[0], DamageController::E_MISS);
  // A hit that invincibility swallows is accepted, yet does not count as damage to the castle in
  // this wave.
  EXPECT_FLOAT_EQ(owner->Get_CastleDamage_Wave(), 0);
}

TEST_F(CastleTest, ReflectionSendsItsShareBackOnceAndNeverAnswersAReflection) {
  StartCastle();
  owner->Set_Castle_IsReflection(30);
  owner->Set_Barrier_IsReflection(Dir::E_LEFT, 30);
  owner->Set_Barrier_IsReflection(Dir::E_NONE, 30);  // no barrier there: ignored
  for (AI_Base* unit : std::initializer_list<AI_Base*>{castle, left}) {
    // A new attacker for each unit, so that its HP and hit count start afresh.
    Foe* foe = Attacker();
    AttackInfo hit = Hit(100);
    unit->Damage(foe, hit, nullptr);
    // 30 is a percentage of the hit: 100 sends back 30.
    EXPECT_FLOAT_EQ(foe->Get_Curr_Hp(), 1000 - 30);
    EXPECT_EQ(foe->hitsTaken, 1);
    // A hit that is itself a reflection (a reflecting enemy answering the castle) is taken, not answered.
    AttackInfo answer = Hit(100, AttackInfo::E_REFLECTION);
    unit->Damage(foe, answer, nullptr);
    EXPECT_FLOAT_EQ(unit->Get_Curr_Hp(), unit->Get_Init_Hp() - 200);
    EXPECT_EQ(foe->hitsTaken, 1);
  }
  const float hp = castle->Get_Curr_Hp();
  AttackInfo unseen = Hit(100);
  castle->Damage(nullptr, unseen, nullptr);  // no attacker: nothing to answer
  EXPECT_FLOAT_EQ(castle->Get_Curr_Hp(), hp - 100);
}

TEST_F(CastleTest, TheHpBarAndBurnMarksFollowTheShareOfHpLeft) {
  StartCastle();
  EXPECT_FALSE(bar->activeSelf());
  struct Case {
    float hp;
    engine::Color colour;
    int burns;
    const char* text;
  };
  // The cases pin the look at these shares, not the exact limits: the colour is already red at 25
  // %, while the third mark appears somewhere between 20 % and 5 %.
  const Case cases[] = {{700, {0, 1, 0, 1}, 0, "700 / 1000"}, {500, {1, 1, 0, 1}, 1, "500 / 1000"},
                        {250, {1, 0, 0, 1}, 2, "250 / 1000"}, {200, {1, 0, 0, 1}, 2, "200 / 1000"},
                        {50, {1, 0, 0, 1}, 3, "50 / 1000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    // Moves the HP from one case to the next with a negative amount, first 700 - 1000 = -300, then
    // 500 - 700 = -200.
    castle->Add_Hp(c.hp - castle->Get_Curr_Hp(), false, AI_Base::eAttackType::E_AD);
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_FLOAT_EQ(barImage->fillAmount(), c.hp / 1000);
    EXPECT_EQ(barImage->color.r, c.colour.r);
    EXPECT_EQ(barImage->color.g, c.colour.g);
    EXPECT_EQ(barText->text, c.text);
    EXPECT_EQ(Burning(), c.burns);
  }
  castle->Add_Hp(5000, false, AI_Base::eAttackType::E_AD);
  EXPECT_FLOAT_EQ(castle->Get_Curr_Hp(), 1000);
  EXPECT_FALSE(bar->activeSelf());
  EXPECT_EQ(Burning(), 0);
}

TEST_F(CastleTest, AWaveWithoutDamageToTheCastleFiresTheUntouchedCastleRelics) {
  StartCastle();
  Foe* foe = Attacker();
  // Barrier damage must not spoil the untouched wave, so Relic.101 is still expected below.
  AttackInfo onBarrier = Hit(100);
  right->Damage(foe, onBarrier, nullptr);
  owner->Clear_Wave();
  EXPECT_EQ(log, (CallLog{"Relic.101", "Relic.307", "Relic.306", "Relic.10", "Relic.5", "Relic.200", "Relic.201"}));
  log.clear();
  AttackInfo onCastle = Hit(1);
  castle->Damage(foe, onCastle, nullptr);
  owner->Clear_Wave();
  EXPECT_EQ(Count("Relic.101"), 0);
  // Clear_Wave also sets the wave's damage back to 0, or the 1 taken here would count against the
  // next wave.
  EXPECT_FLOAT_EQ(owner->Get_CastleDamage_Wave(), 0);
}

TEST_F(CastleTest, AFallenBarrierRisesWithTheHpGivenAndResetStatsRefillsAll) {
  StartCastle();
  Foe* foe = Attacker();
  AttackInfo hit = Hit(900);
  left->Damage(foe, hit, nullptr);
  ASSERT_TRUE(left->Get_IsDie());
  // Five frames put the rise in the middle of the death fade, which has to be called off.
  Frames(5);
  owner->Set_Barrier_Resurrection(Dir::E_LEFT, 25);
  EXPECT_FALSE(left->Get_IsDie());
  // The amount given is the new HP. The barrier was at 800 - 900 = -100, and adding 25 to that
  // would leave it dead.
  EXPECT_FLOAT_EQ(left->Get_Curr_Hp(), 25);
  Frames(30);  // the death fade does not hide it afterwards
  EXPECT_TRUE(left->gameObject()->activeSelf());
  // This barrier never fell and is full, so the 5000 is cut to its 800.
  owner->Set_Barrier_Resurrection(Dir::E_RIGHT, 5000);
  EXPECT_FLOAT_EQ(right->Get_Curr_Hp(), 800);

  AttackInfo onCastle = Hit(300);
  castle->Damage(foe, onCastle, nullptr);
  owner->Reset_Stats();
  EXPECT_FLOAT_EQ(castle->Get_Curr_Hp(), 1000);
  EXPECT_FLOAT_EQ(left->Get_Curr_Hp(), 800);
  EXPECT_FLOAT_EQ(owner->Get_Barrier_Init_Hp(Dir::E_NONE), 0);
  EXPECT_EQ(owner->Get_Barrier_AI(Dir::E_NONE), nullptr);
}

struct TowerCommander : CommanderController {
  bool Check_Commander_Unique_Characteristic(int code, int level) const override {
    return code == 1 && (level == 5 || level == 30);
  }
};

TEST_F(CastleTest, CommanderOnesCharacteristicsRaiseTowerHpAndDefence) {
  // Must be set before StartCastle, which wraps ready and runs this one first, so the commander is
  // on the hub when the castle is built.
  ready = [](GameManager* h) { h->m_commanderController = h->gameObject()->AddComponent<TowerCommander>(); };
  StartCastle("1000/0/10/20/0/0/0/0/0", "800/0/0/0/0/0/0/0/0");
  for (AI_Base* unit : std::initializer_list<AI_Base*>{castle, left}) {
    // Together the two characteristics add half the HP, 1000 to 1500 and 800 to 1200, and 50 to
    // each defence, 10 to 60 and 20 to 70.
    EXPECT_FLOAT_EQ(unit->Get_Curr_Hp(), unit == castle ? 1500 : 1200);
    EXPECT_FLOAT_EQ(unit->Get_Curr_Defense(DType::E_PHYSICAL), unit == castle ? 60 : 50);
    EXPECT_FLOAT_EQ(unit->Get_Curr_Defense(DType::E_MAGICAL), unit == castle ? 70 : 50);
  }
}

TEST_F(CastleTest, ADefenceAtOrBelowMinus150StillGivesAFiniteHit) {
  // AD meets the -150 and AP the -1000. The million HP leaves room for hits that a negative
  // defence makes larger.
  StartCastle("1000000/0/-150/-1000/0/0/0/0/0");
  Foe* foe = Attacker();
  for (auto type : {AI_Base::eAttackType::E_AD, AI_Base::eAttackType::E_AP}) {
    AttackInfo hit = Hit(10);
    hit.m_eAttackType = type;
    castle->Damage(foe, hit, nullptr);
    EXPECT_TRUE(std::isfinite(hit.m_fDmg));
    EXPECT_GT(hit.m_fDmg, 10);
  }
  EXPECT_TRUE(std::isfinite(castle->Get_Curr_Hp()));
}

TEST_F(CastleTest, CastleAndBarriersRefusePushesFaintsPoisonAndBurns) {
  StartCastle();
  using B = ConditionManager::eBuffDebuff;
  for (AI_Base* unit : std::initializer_list<AI_Base*>{castle, left}) {
    for (B refused : {B::Knock_Back, B::Faint, B::Poison, B::Burn})
      EXPECT_FALSE(unit->Check_Possible_BuffDebuff(static_cast<int>(refused)));
    for (B taken : {B::Slow, B::Invincibility, B::Destroy})
      EXPECT_TRUE(unit->Check_Possible_BuffDebuff(static_cast<int>(taken)));
  }
}

}  // namespace
}  // namespace hgtest
