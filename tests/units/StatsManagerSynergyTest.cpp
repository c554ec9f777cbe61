// Re-applying a synergy to the ants on the field.
#include "units/StatsManagerFixture.h"

namespace hgtest {
namespace {

// Puts recording ants on the field, sets a value in the synergy table, asks the calculator to
// apply it and reads what reached the ants' initial-value setters. The tests cover the arithmetic,
// the choice of ants, the setters each ability touches and agreement with the spawn-time getter.
// The table entry and the amount passed to Activate_Synergy_Ability are kept equal.
class StatsManagerSynergyTest : public StatsTest {
 protected:
  void SetUp() override {
    StatsTest::SetUp();
    StartStats();
  }
};

TEST_F(StatsManagerSynergyTest, AnHpSynergyRaisesTheInitialHpAndKeepsTheDamageTaken) {
  StatUnit* ant = AddAnt(kAttacker, Class::E_ATTACKER);
  // Written directly, not through the setter, to start with 50 damage taken. Raising the initial
  // HP from 100 to 120 then adds the same 20 to the current HP, giving 70.
  ant->initHp = 100, ant->currHp = 50;
  synergy->values[{Target::E_ALL_CLASS, Ability::E_HP_PERCENT}] = 20;
  stats->Activate_Synergy_Ability(Target::E_ALL_CLASS, Ability::E_HP_PERCENT, 20);
  EXPECT_FLOAT_EQ(ant->initHp, 120);
  EXPECT_FLOAT_EQ(ant->currHp, 70);
}

// Star n multiplies coefficients 0 through n, so star 2 gives 1 * 1.1 * 1.2 = 1.32. Attack 20 with
// 50 percent is 30, then 39.6; HP has no table entry and becomes 132.
TEST_F(StatsManagerSynergyTest, HpAndAttackTakeTheProductOfTheStarCoefficients) {
  StatUnit* ant = AddAnt(kAttacker, Class::E_ATTACKER, 2);
  synergy->values[{Target::E_ATTACKER, Ability::E_ATK_PERCENT}] = 50;
  stats->Activate_Synergy_Ability(Target::E_ATTACKER, Ability::E_ATK_PERCENT, 50);
  stats->Activate_Synergy_Ability(Target::E_ATTACKER, Ability::E_HP_PERCENT, 0);
  EXPECT_FLOAT_EQ(ant->set["Atk"], 30 * 1.0f * 1.1f * 1.2f);
  EXPECT_FLOAT_EQ(ant->initHp, 100 * 1.0f * 1.1f * 1.2f);
  EXPECT_FLOAT_EQ(StatsManager::Get_Ant_StarCoefficient(3), 1.0f * 1.1f * 1.2f * 1.5f);
}

TEST_F(StatsManagerSynergyTest, OnlyLiveAntsOfTheTargetClassAreRecomputed) {
  StatUnit* attacker = AddAnt(kAttacker, Class::E_ATTACKER);
  StatUnit* defender = AddAnt(kDefender, Class::E_DEFENDER);
  StatUnit* dead = AddAnt(kAttacker, Class::E_ATTACKER);
  // Only sets the death flag; the ant stays in the hub's registry, so the calculator itself has to
  // pass over it.
  dead->Kill();
  synergy->values[{Target::E_ATTACKER, Ability::E_ATK_SPEED}] = 50;
  stats->Activate_Synergy_Ability(Target::E_ATTACKER, Ability::E_ATK_SPEED, 50);
  // Base speed 2 raised by 50 percent. The checks below use count, since indexing the map would
  // insert the missing key.
  EXPECT_FLOAT_EQ(attacker->set["AtkSpd"], 3);
  EXPECT_FALSE(defender->set.count("AtkSpd"));
  EXPECT_FALSE(dead->set.count("AtkSpd"));
}

TEST_F(StatsManagerSynergyTest, EachAbilityReachesItsOwnSetters) {
  struct Case {
    Ability ability;
    std::vector<std::string> setters;
  };
  // Setter names are in alphabetical order because the recording map iterates that way. The last
  // two abilities touch no ant stat.
  const Case cases[] = {
      {Ability::E_ALL_DEF_PERCENT, {"DefM", "DefP"}}, {Ability::E_ALL_DEF_CONST, {"DefM", "DefP"}},
      {Ability::E_PHYSICAL_DEF_PERCENT, {"DefP"}},    {Ability::E_PHYSCIAL_DEF_CONST, {"DefP"}},
      {Ability::E_MAGICAL_DEF_PERCENT, {"DefM"}},     {Ability::E_MAGICAL_DEF_CONST, {"DefM"}},
      {Ability::E_CRI_DMG, {"CriDmg"}},               {Ability::E_CRI_PROB, {"CriProb"}},
      {Ability::E_MOVE_SPEED, {"MoveSpd"}},           {Ability::E_EVASION, {"Evasion"}},
      {Ability::E_RECOVERY, {"Recovery"}},            {Ability::E_ATK_RANGE_CONST, {"AtkRange"}},
      {Ability::E_INCREASE_POPULATION, {}},           {Ability::E_SUMMON_COST_DISCOUNT, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ability));
    // A new ant per case, as recorded names would otherwise pile up. The table is empty, yet the
    // setters must still be called.
    StatUnit* ant = AddAnt(kDefender, Class::E_DEFENDER);
    stats->Set_Synergy_Ability(ant, c.ability);
    std::vector<std::string> setters;
    for (const auto& [name, value] : ant->set) setters.push_back(name);
    EXPECT_EQ(setters, c.setters);
    ant->Kill();
  }
}

TEST_F(StatsManagerSynergyTest, ARecomputedDefenceIsWhatAFreshSpawnWouldGet) {
  StatUnit* ant = AddAnt(kSupporter, Class::E_SUPPORT);
  synergy->values[{Target::E_SUPPORTER, Ability::E_ALL_DEF_CONST}] = 5;
  stats->Activate_Synergy_Ability(Target::E_SUPPORTER, Ability::E_ALL_DEF_CONST, 5);
  // Compares the two paths with each other; the literals below pin the result itself, 10 + 5 and
  // 30 + 5 from the chart's "10,30".
  EXPECT_FLOAT_EQ(ant->set["DefP"], stats->Get_Ant_Def(Def::E_PHYSICAL, Class::E_SUPPORT, kSupporter));
  EXPECT_FLOAT_EQ(ant->set["DefP"], 15);
  EXPECT_FLOAT_EQ(ant->set["DefM"], 35);
}

}  // namespace
}  // namespace hgtest
