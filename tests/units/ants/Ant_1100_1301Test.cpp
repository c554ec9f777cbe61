// The other defender families: the healer, the answering area blow, the blinding blow, self-repair and
// its armour line, the self-shield, the wound-seeking area, the holy light and the meteor caster.
#include <gtest/gtest.h>

#include <vector>

#include "units/SkillManager.h"
#include "units/ants/AntSkillFixture.h"
#include "units/ants/Ant_0_7.h"
#include "units/ants/Ant_1100_1102.h"
#include "units/ants/Ant_1200_1202.h"
#include "units/ants/Ant_1300_1301.h"

namespace hgtest {
namespace {

using Buff = ConditionManager::eBuffDebuff;
using AType = AI_Base::eAttackType;

/// Records the skill effects asked for.
struct SkillLog : SkillManager {
  struct Call {
    Skill_Base::eSkill skill;
    float ability;
    int layer;
    AI_Base *user, *enemy;
    // Kept as the pointer that was passed in, so a test reads the damage as it stands when it
    // checks, not as it stood at the call.
    AttackInfo* hit;
    Buff buff;
    float buffDuration, buffAbility;
  };
  std::vector<Call> calls;
  // Starts no effect and only stores the call. The first number and the second hit record are left
  // out, as no test here reads them.
  void Add_Skill(Skill_Base::eSkill skill, float, float ability, int layer, AI_Base* user, AI_Base* enemy,
                 AttackInfo* hit, AttackInfo*, Buff buff, float duration, float buffAbility) override {
    calls.push_back({skill, ability, layer, user, enemy, hit, buff, duration, buffAbility});
  }
};

class Ant_1100_1301Test : public AntSkillTest {};

// The row's 8 is the heal each ant receives. The castle is an ordinary Ant_1 whose class was
// changed and which was never moved, so its class and not its distance must rule it out, while the
// ant at 4 fails on distance alone.
TEST_F(Ant_1100_1301Test, Ant1100HealsTheOtherAntsWithinThreeButNotItselfTheCastleOrFarOnes) {
  Row(1100, "DEFENDER", "100/8");
  Row(1, "ATTACKER", "8");
  Start(Status::E_CHANGE_CARD);
  auto* healer = Make<Ant_1100>(1100);
  AI_Base* near = Make<Ant_1>(1);
  AI_Base* far = Make<Ant_1>(1);
  AI_Base* castle = Make<Ant_1>(1);
  castle->Set_Class(Class::E_CASTLE);
  Put(near, 2.5f);
  Put(far, 4);
  healer->Skill();
  EXPECT_TRUE(Given(healer, Buff::Heal).empty());
  ASSERT_EQ(Given(near, Buff::Heal).size(), 1u);
  EXPECT_FLOAT_EQ(Given(near, Buff::Heal)[0].ability, 8);
  EXPECT_TRUE(Given(far, Buff::Heal).empty());
  EXPECT_TRUE(Given(castle, Buff::Heal).empty());
}

// Both ants are armed by being hit rather than by attacking. The row's second value is a
// percentage of attack for the area (120 % of 100 is 120) but goes unchanged into the shield's
// Protect condition as 30.
TEST_F(Ant_1100_1301Test, HitsTakenArmTheAreaOf1101AndTheShieldOf1201) {
  Row(1101, "DEFENDER", "100/120");
  Row(1201, "DEFENDER", "100/30");
  Start(Status::E_CHANGE_CARD);
  auto* area = Make<Ant_1101>(1101, Dir::E_RIGHT, Area::Splash);
  auto* shield = Make<Ant_1201>(1201);
  HitLog* foe = Foe_At(1);
  for (AI_Base* ant : {static_cast<AI_Base*>(area), static_cast<AI_Base*>(shield)}) {
    AttackInfo hit = Hit(1);
    ant->Damage(nullptr, hit, nullptr);  // any hit, even one that names no attacker
    EXPECT_TRUE(ant->Get_IsActive_Skill()) << ant->Get_Code();
  }
  area->Set_Target(foe);
  area->Skill();
  Seconds(0.1f);
  ASSERT_EQ(foe->taken.size(), 1u);
  EXPECT_FLOAT_EQ(foe->taken[0].hit.m_fDmg, 120);
  Splash* splash = area->gameObject()->FindChild("Splash")->GetComponent<Splash>();
  area->Skill_End();
  EXPECT_FALSE(splash->Get_IsArmed());
  // Arms the area again first. After Skill_End it is already disarmed, so without this call the
  // check after Release would pass even if Release did nothing.
  area->Skill();
  area->Release(nullptr);
  EXPECT_FALSE(splash->Get_IsArmed());

  shield->Skill();
  const auto protect = Given(shield, Buff::Protect);
  ASSERT_EQ(protect.size(), 1u);
  EXPECT_FLOAT_EQ(protect[0].duration, 4);
  EXPECT_FLOAT_EQ(protect[0].ability, 30);
  EXPECT_FLOAT_EQ(protect[0].effectScale, shield->gameObject()->localScale.y);
}

// The blow is 130 % of attack 100 and must be of the magic type. The 4 seconds of blindness are
// not among the row's values.
TEST_F(Ant_1100_1301Test, Ant1102BlindsWithAMagicBlow) {
  Row(1102, "DEFENDER", "100/130");
  Start(Status::E_CHANGE_CARD);
  auto* ant = Make<Ant_1102>(1102);
  HitLog* foe = Foe_At(1);
  ant->Set_Target(foe);
  ant->Skill();
  ASSERT_EQ(foe->taken.size(), 1u);
  EXPECT_EQ(foe->taken[0].hit.m_eAttackType, AType::E_AP);
  EXPECT_FLOAT_EQ(foe->taken[0].hit.m_fDmg, 130);
  ASSERT_EQ(Given(foe, Buff::Blindness).size(), 1u);
  EXPECT_FLOAT_EQ(Given(foe, Buff::Blindness)[0].duration, 4);
}

// The row gives a heal of 2 and an armour bonus of 20, which goes on both defences: 40 becomes 60
// and 60 becomes 80. The HP steps walk across the line: 500 of 1000 is still inside, 400 stays
// inside, and 501 is outside and must take the bonus off again.
TEST_F(Ant_1100_1301Test, Ant1200HealsWhileHurtAndHoldsItsArmourAtHalfHpOrLess) {
  Row(1200, "DEFENDER", "2/20");
  Start(Status::E_CHANGE_CARD);
  auto* ant = Make<Ant_1200>(1200);
  ant->Near_AttackEvent(true);
  EXPECT_TRUE(Given(ant, Buff::Heal).empty());  // at full HP
  ant->Add_Hp(-500, false, AType::E_AD);        // exactly 50 %
  EXPECT_TRUE(ant->Get_IsArmorUp());
  EXPECT_FLOAT_EQ(ant->Get_Curr_Defense(AI_Base::eDefenseType::E_PHYSICAL), 60);
  EXPECT_FLOAT_EQ(ant->Get_Curr_Defense(AI_Base::eDefenseType::E_MAGICAL), 80);
  ant->Add_Hp(-100, false, AType::E_AD);  // lower still: the bonus is not added twice
  EXPECT_FLOAT_EQ(ant->Get_Curr_Defense(AI_Base::eDefenseType::E_PHYSICAL), 60);
  ant->Near_AttackEvent(false);
  ASSERT_EQ(Given(ant, Buff::Heal).size(), 1u);
  EXPECT_FLOAT_EQ(Given(ant, Buff::Heal)[0].ability, 2);
  ant->Add_Hp(101, false, AType::E_AD);  // 50.1 %
  EXPECT_FALSE(ant->Get_IsArmorUp());
  EXPECT_FLOAT_EQ(ant->Get_Curr_Defense(AI_Base::eDefenseType::E_PHYSICAL), 40);
  EXPECT_FLOAT_EQ(ant->Get_Curr_Defense(AI_Base::eDefenseType::E_MAGICAL), 60);
}

TEST_F(Ant_1100_1301Test, Ant1202sAreaAddsAShareOfEachUnitsMissingHpIgnoringDefence) {
  Row(1202, "DEFENDER", "100/300/10");
  Start(Status::E_CHANGE_CARD);
  auto* ant = Make<Ant_1202>(1202, Dir::E_RIGHT, Area::Ant_1202);
  HitLog* wounded = Foe_At(1, Class::E_ATTACKER, Dir::E_LEFT, 2000);
  wounded->Set_Curr_Hp(1000);
  // High enough that the blow would fall clearly short of the expected 220 if this defence were
  // counted.
  wounded->Set_Init_Defense(AI_Base::eDefenseType::E_PHYSICAL, 150);
  // Stands behind the ant and is not its target, which shows that the area hits by position. At
  // full HP it misses nothing, so it takes only the base 120.
  HitLog* whole = Foe_At(-0.5f);
  ant->Set_Target(wounded);
  ant->Skill();
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(1000 - wounded->Get_Curr_Hp(), 300 * 0.4f + 1000 * 0.1f);  // 300 % of defence 40, 10 % of 1000
  EXPECT_FLOAT_EQ(1000 - whole->Get_Curr_Hp(), 120);
  Ant_1202_Skill* area = ant->Get_Area();
  // Together with the 0.1 seconds above this makes 4.9 seconds, just before the area's end; the
  // next 0.2 lead to 5.1, just after it.
  Seconds(4.8f);
  EXPECT_TRUE(area->Get_IsOn());
  Seconds(0.2f);
  EXPECT_FALSE(area->Get_IsOn());
  ant->Skill();
  ant->Release(nullptr);
  EXPECT_FALSE(area->Get_IsOn());
}

// The row's values are, after the first, the heal of 10, the Recycling strength of 5 and the
// strike's 150 % of attack 100. Each cast must ask for exactly one effect, whichever way the
// choice falls.
TEST_F(Ant_1100_1301Test, Ant1300StrikesOrHealsAboutHalfTheTimeEach) {
  Row(1300, "DEFENDER", "100/10/5/150");
  Start(Status::E_CHANGE_CARD);
  auto* log = hub->gameObject()->AddComponent<SkillLog>();
  auto* ant = Make<Ant_1300>(1300);
  HitLog* foe = Foe_At(1);
  ant->Set_Target(foe);
  constexpr int kCasts = 400;
  for (int i = 0; i < kCasts; ++i) ant->Skill();
  ASSERT_EQ(log->calls.size(), static_cast<size_t>(kCasts));
  int strikes = 0;
  for (const SkillLog::Call& call : log->calls) {
    EXPECT_EQ(call.skill, Skill_Base::eSkill::HOLYLIGHT);
    // Only a strike names an enemy, so this pointer tells the two kinds of cast apart; the heal
    // goes to the ants' layer instead.
    if (call.enemy) {
      ++strikes;
      EXPECT_EQ(call.layer, engine::Layers::kEnemy);
      EXPECT_FLOAT_EQ(call.hit->m_fDmg, 150);
    } else {
      EXPECT_EQ(call.layer, engine::Layers::kAnt);
      EXPECT_FLOAT_EQ(call.ability, 10);
      EXPECT_EQ(call.buff, Buff::Recycling);
      EXPECT_FLOAT_EQ(call.buffDuration, 3);
      EXPECT_FLOAT_EQ(call.buffAbility, 5);
    }
  }
  // The bounds are 160 and 240 strikes. For an even chance 200 are expected with a standard
  // deviation of 10, so a fair choice leaves this range only very rarely.
  EXPECT_GT(strikes, kCasts * 4 / 10);
  EXPECT_LT(strikes, kCasts * 6 / 10);
}

class Ant_1301Test : public Ant_1100_1301Test {
 protected:
  // Keeps the order used by the other tests here: the rows first, then Start, then Make.
  void SetUp() override {
    Ant_1100_1301Test::SetUp();
    Row(1301, "DEFENDER", "100/5/150");
    Start(Status::E_CHANGE_CARD);
    ant = Make<Open<Ant_1301>>(1301);
  }
  Open<Ant_1301>* ant = nullptr;
};

// The unit at 9 must win although 9.5 and 9.8 are closer to the spawn point at 10, because one of
// those faces right and the other is released. The boss at the same x shows that a tie keeps the
// unit met first.
TEST_F(Ant_1301Test, ItTargetsTheEnemyOrBossNearestTheSpawnPointWithoutPassingIt) {
  Enlist(Foe_At(1.2f), 0);  // in front of it
  HitLog* farthest = Enlist(Foe_At(9), 1);
  Enlist(Foe_At(9, Class::E_BOSS), 0, true);  // the same x, met later
  Enlist(Foe_At(11), 1);                      // beyond the spawn point at 10
  Enlist(Foe_At(9.5f, Class::E_ATTACKER, Dir::E_RIGHT), 2);
  Enlist(Foe_At(9.8f), 2)->Release(nullptr);
  EXPECT_TRUE(ant->Choose_Skill());
  EXPECT_EQ(ant->Get_Target(), farthest);
}

TEST_F(Ant_1301Test, WithoutAnEligibleUnitItHasNoTargetForThatAttack) {
  Enlist(Foe_At(11), 0);
  // A target from before, which is not enlisted. The failed choice must clear it, or the ant would
  // go on attacking a unit it may not choose.
  ant->Set_Target(Foe_At(1.2f));
  EXPECT_FALSE(ant->Choose_Skill());
  EXPECT_EQ(ant->Get_Target(), nullptr);
}

TEST_F(Ant_1301Test, ItHealsItselfAndItsMeteorFallsOnTheTargetAndBlindsIt) {
  HitLog* target = Enlist(Foe_At(6), 0);
  // With 150 defence, the full 150 damage expected below can only arrive if the hit really ignores
  // defence.
  target->Set_Init_Defense(AI_Base::eDefenseType::E_PHYSICAL, 150);
  ASSERT_TRUE(ant->Choose_Skill());
  ant->Skill();
  ASSERT_EQ(Given(ant, Buff::Heal).size(), 1u);
  EXPECT_FLOAT_EQ(Given(ant, Buff::Heal)[0].ability, 5);
  Seconds(0.45f);
  EXPECT_TRUE(target->taken.empty());  // still falling
  Seconds(0.1f);
  ASSERT_EQ(target->taken.size(), 1u);
  EXPECT_FLOAT_EQ(1000 - target->Get_Curr_Hp(), (40 + 60) * 1.5f);  // both defences, through its defence
  EXPECT_TRUE(target->taken[0].hit.Has(AttackInfo::E_IGNORE_DEFENSE));
  const auto blind = Given(target, Buff::Blindness);
  ASSERT_EQ(blind.size(), 1u);
  EXPECT_FLOAT_EQ(blind[0].duration, 5);
  EXPECT_FLOAT_EQ(blind[0].ability, 50);

  // The next meteor reuses the free one; it still falls when its target has died meanwhile.
  ant->Skill();
  // Released while the second meteor is in the air, so the blindness counted below has to come
  // from a landing on a dead target.
  target->Release(nullptr);
  Seconds(0.6f);
  // Still one projectile after two casts: the second cast took the landed one instead of making
  // another.
  EXPECT_EQ(ant->Get_SpecificSkill()->Get_Projectiles().size(), 1u);
  EXPECT_EQ(Given(target, Buff::Blindness).size(), 2u);
}

}  // namespace
}  // namespace hgtest
