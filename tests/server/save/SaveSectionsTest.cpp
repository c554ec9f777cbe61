// The nine save sections: what each record holds, what each reader does with stored values (the tolerant
// reads and the ones that fail), and a whole player saved and loaded back unchanged.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "backend/TypedValue.h"
#include "core/player/Player.h"
#include "platform/DeviceId.h"
#include "server/save/Cloud_Battle.h"
#include "server/save/Cloud_Castle.h"
#include "server/save/Cloud_Commander.h"
#include "server/save/SaveSections.h"
#include "shop/BoxFactory.h"
#include "support/SaveFixture.h"
#include "support/SaveSectionFixture.h"

namespace {

using nlohmann::json;
using hgtest::FirstTime;
using hgtest::Read;
using hgtest::ReadStored;
using hgtest::Typed;
using hgtest::Written;
using SectionTest = hgtest::SectionTest;

Player& P() { return Player::Instance(); }

TEST_F(SectionTest, EveryListedSectionIsRegisteredOnceWithItsInnerKeyAndLogName) {
  // Expected log name of each section, with an empty text for those that have none. Equipment and
  // Equipment_2 are separate sections that share the inner key Equipment, so a section's name and
  // its inner key must not be mixed up.
  std::map<std::string, std::string> logName = {
      {"SaveTime", ""},         {"Money", ""},           {"Inventory", "Inventory"}, {"Base", "Base"},
      {"Accumulate", "Accumulate"}, {"Attendance", "Attendance"}, {"Castle", "Castle"}, {"Battle", "Battle"},
      {"Commander", "Commander"}, {"Ant", "Ant"},         {"Synergy", "Synergy"},     {"Quest", "Quest"},
      {"Store", "Store"},       {"Box", "Box"},           {"Rune", "Rune"},           {"Relic", "Relic"},
      {"Equipment", ""},        {"Equipment_2", "Equipment"}};
  ASSERT_EQ(SaveSections::All().size(), logName.size());
  for (const auto& section : SaveSections::All()) {
    // Must stop the test for an unknown name, since the lookup with [] below would insert it with
    // an empty log name.
    ASSERT_TRUE(logName.count(section.name)) << section.name;
    EXPECT_EQ(section.logName, logName[section.name]) << section.name;
    EXPECT_EQ(section.innerKey, section.name == "Equipment_2" ? "Equipment" : section.name);
  }
  // Every row of the game's chart has its section.
  json chart = SaveFormat::ParseText(hgtest::ReadText(std::string(HG_SOURCE_DIR) + "/data/charts/CloudData_Column.json"));
  // Together with the count above, this ties three lists to the same length: the table here, the
  // registered sections and the chart rows. A new section has to be added to all of them.
  ASSERT_EQ(chart["rows"].size(), logName.size());
  for (const auto& row : chart["rows"]) EXPECT_NE(SaveSections::Find(row["Column"]["S"]), nullptr) << row.dump();
}

// Same device and account keep the device's clock; another device, another platform account or a forced
// reset fall back to the stored save time. The platform account seen last is remembered every time.
TEST_F(SectionTest, SaveTimePicksTheClockTheDayClockResumesFrom) {
  struct Case {
    const char* name;
    bool sameDevice;
    // The account seen now is os-now in each case, so this value decides whether the account
    // counts as changed; an absent one does not count as a change.
    const char* lastAccount;  // "OSID" on the device before the load; nullptr when absent
    json forced;              // the stored flag; null when absent
    const char* clock;        // the resulting "ST"
  };
  const std::vector<Case> cases = {
      {"same device and account", true, "os-now", false, "device clock"},
      {"another device", false, "os-now", false, "null"},
      {"first load on this device", true, nullptr, false, "device clock"},
      {"first load, another device", false, nullptr, false, "null"},
      {"another platform account", true, "os-before", false, "null"},
      {"forced reset", true, nullptr, true, "null"},
      {"forced reset as text", true, "os-now", "True", "null"},
      {"no flag stored", true, "os-now", json(), "device clock"},
      {"a flag that is not a truth value", true, "os-now", "maybe", "device clock"},
  };
  for (const auto& c : cases) {
    // The reader changes both ST and OSID, so each case sets the preferences up again instead of
    // inheriting what the case before left.
    platform::Prefs::UseMemory();
    platform::Prefs::SetString("ST", "device clock");
    if (c.lastAccount) platform::Prefs::SetString("OSID", c.lastAccount);
    json stored = Typed({{"SaveTime", {{"SaveTime", "2024-05-01 10:00:00"},
                                       {"LoginDevice_UniqueIdentifier",
                                        c.sameDevice ? platform::DeviceId::Get() : "another-device"}}}});
    // Put in by hand in the typed form, so that a text such as "True" or "maybe" can stand under
    // the BOOL tag. "True" counts as a forced reset, while "maybe" is ignored and the load still
    // succeeds. The key's spelling is the one the writer uses, and must match it.
    if (!c.forced.is_null()) stored["M"]["SaveTime"]["M"]["Foreced_Reset"] = {{"BOOL", c.forced}};
    EXPECT_EQ(ReadStored("SaveTime", stored), "") << c.name;
    // The clock is discarded by storing the text "null", not by deleting the key, so code that
    // reads ST has to compare with that text.
    EXPECT_EQ(platform::Prefs::GetString("ST"), c.clock) << c.name;
    EXPECT_EQ(platform::Prefs::GetString("OSID"), "os-now") << c.name;
    // The save time follows the clock that was picked: the device's ST if it was kept, otherwise
    // the SaveTime stored with the player.
    EXPECT_EQ(TimeManager::Instance().m_sSaveTime,
              std::string(c.clock) == "null" ? "2024-05-01 10:00:00" : "device clock") << c.name;
  }
  EXPECT_NE(Read("SaveTime", {{"SaveTime", "2024-05-01 10:00:00"}}), "") << "the device is needed";
  // With no clock on the device the stored save time is the only source left, so a section without
  // it fails even though the device matches.
  platform::Prefs::SetString("ST", "null");
  EXPECT_NE(Read("SaveTime", {{"LoginDevice_UniqueIdentifier", platform::DeviceId::Get()}}), "")
      << "the save time is needed when the device has no clock";

  json written = Written("SaveTime");
  EXPECT_EQ(written["Foreced_Reset"], false);
  EXPECT_EQ(written["LoginDevice_UniqueIdentifier"], platform::DeviceId::Get());
  EXPECT_TRUE(TimeManager::Parse_DateTime(written["SaveTime"].get<std::string>())) << written.dump();
}

// Reading Money adds to what the player already has: 10 gold plus 5 stored gives 15. Loading it
// twice without a reset therefore doubles the amounts, unlike the totals in Accumulate.
TEST_F(SectionTest, MoneyIsAddedAndEachStoneIsReadOnItsOwn) {
  P().Add_Gold(10);
  ASSERT_EQ(Read("Money", {{"Gold", 5}, {"RainbowJelly", 2}, {"Stamina", 3}, {"ReinforceStones", {1, 2, 3, 4}}}), "");
  EXPECT_EQ(P().Get_Gold(), 15);
  EXPECT_EQ(P().Get_RainbowJelly(), 2);
  EXPECT_EQ(P().Get_Stamina(), 3);
  EXPECT_EQ(P().Get_ReinforceStone_Array(), (std::array<int, 3>{1, 2, 3})) << "a fourth stone has no kind";

  json stored = Typed({{"Money", {{"Gold", 0}, {"RainbowJelly", 0}, {"Stamina", 0}, {"ReinforceStones", {1, 2, 3}}}}});
  // The second stone becomes text under the number tag, which Typed would not produce from a list
  // of numbers. Adding to the 1, 2, 3 read before gives 1+1=2, the second left at 2, and 3+3=6.
  stored["M"]["Money"]["M"]["ReinforceStones"]["L"][1] = {{"N", "two"}};
  EXPECT_EQ(ReadStored("Money", stored), "");
  EXPECT_EQ(P().Get_ReinforceStone_Array(), (std::array<int, 3>{2, 2, 6})) << "the unreadable second is skipped";

  // Stamina is left out here. The tolerance holds for single stones, not for the currents of the
  // section, nor for the list as such.
  EXPECT_NE(Read("Money", {{"Gold", 5}, {"RainbowJelly", 2}, {"ReinforceStones", json::array()}}), "");
  EXPECT_NE(Read("Money", {{"Gold", 5}, {"RainbowJelly", 2}, {"Stamina", 3}}), "") << "the stone list is needed";
  // The player holds gold and stones from the reads above, yet the first-time values show none of
  // them; stamina starts at 50.
  EXPECT_EQ(FirstTime("Money"),
            (json{{"Gold", 0}, {"RainbowJelly", 0}, {"Stamina", 50}, {"ReinforceStones", {0, 0, 0}}}));
}

// An empty inventory is still written with one entry, of number 0 and MetaData "-100". The reader
// recognises it and adds nothing, so the placeholder never turns into an item.
TEST_F(SectionTest, InventoryPlaceholderAndEntriesOfOneKey) {
  json empty = Written("Inventory");
  EXPECT_EQ(empty, (json{{"DicItem", {{"Item_0", {{"Number", 0}, {"MetaData", "-100"}}}}}}));
  EXPECT_EQ(FirstTime("Inventory"), empty);
  ASSERT_EQ(Read("Inventory", empty), "");
  EXPECT_TRUE(P().Get_Inventory_Dictionary().empty());

  ASSERT_EQ(Read("Inventory", {{"DicItem",
                                {{"Item_0", {{"Number", 2}, {"MetaData", "Key_1"}}},
                                 {"Item_1", {{"Number", 3}, {"MetaData", "Key_1"}}},
                                 {"Item_2", {{"Number", 1}, {"MetaData", "Ticket_0"}}}}}}),
            "");
  // Two entries of the same MetaData are summed, 2+3, rather than the later one replacing the
  // earlier.
  EXPECT_EQ(P().Get_Inventory_ItemNum("Key_1"), 5);
  EXPECT_EQ(P().Get_Inventory_ItemNum("Ticket_0"), 1);
  // Two entries are stored, so Item_0 and Item_1 are expected; Item_2 does not stand in for
  // Item_1.
  EXPECT_NE(Read("Inventory", {{"DicItem", {{"Item_0", {{"Number", 2}, {"MetaData", "A"}}},
                                            {"Item_2", {{"Number", 2}, {"MetaData", "B"}}}}}}),
            "")
      << "entries are read by position: a gap fails";
}

TEST_F(SectionTest, AccountTotalsAndAttendanceAreSetNotAddedAndStonesReadOnTheirOwn) {
  // The account values sit two levels deep, under Account within Account, and the writer must
  // reproduce exactly that nesting.
  json base = {{"Account",
                {{"Account", {{"Exp", 40}, {"ProfileIcon", 3}, {"LevelUpReward", 2}, {"LevelUpReward_Boost", 1},
                              {"IsEnableLevelUpReward_Boost", true}, {"TutorialLevel", 4}}}}}};
  json attendance = {{"Curr_Attendance", 5}, {"Prev_Attendance", 4}, {"Level", 1},
                     {"Event_Curr_Attendance", 2}, {"Event_Prev_Attendance", -1}, {"Event_Version", 7}};
  json accumulate = {{"Gold", 9}, {"RainbowJelly", 8}, {"Stamina", 7}, {"PlayTime", 600},
                     {"ReinforceStones", {1, 2, 3, 4}}};
  // Two passes tell setting from adding: with adding, Exp would be 80 and PlayTime 1200 after the
  // second one.
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_EQ(Read("Base", base), "");
    ASSERT_EQ(Read("Attendance", attendance), "");
    ASSERT_EQ(Read("Accumulate", accumulate), "");
  }
  EXPECT_EQ(Written("Base"), base) << "loading twice gives the same state";
  EXPECT_EQ(Written("Attendance"), attendance);
  // The fourth stone has no kind and is not kept, so it is taken out of the expected value before
  // comparing.
  accumulate["ReinforceStones"] = {1, 2, 3};
  EXPECT_EQ(Written("Accumulate"), accumulate);

  // Only two stones are stored. They replace the first two, and the third keeps the 3 of the
  // earlier reads instead of going to zero.
  ASSERT_EQ(Read("Accumulate", {{"Gold", 0}, {"RainbowJelly", 0}, {"Stamina", 0}, {"PlayTime", 0},
                                {"ReinforceStones", {5, 6}}}),
            "");
  EXPECT_EQ(P().Get_AccumulateReinforceStone_Array(), (std::array<int, 3>{5, 6, 3})) << "the third stays";
  EXPECT_EQ(FirstTime("Attendance"), (json{{"Curr_Attendance", 0}, {"Prev_Attendance", -1}, {"Level", 0},
                                           {"Event_Curr_Attendance", 0}, {"Event_Prev_Attendance", -1},
                                           {"Event_Version", 0}}));
  // One absent field is enough to fail the account section, as is a text in place of a number in
  // the attendance below.
  base["Account"]["Account"].erase("TutorialLevel");
  EXPECT_NE(Read("Base", base), "");
  attendance["Level"] = "one";
  EXPECT_NE(Read("Attendance", attendance), "");
}

TEST_F(SectionTest, CastlesAreOwnedOnceAndReadByPosition) {
  // The number in Castle_1 is its position in the list, not its code, which is 3 here.
  EXPECT_EQ(FirstTime("Castle"), (json{{"DicCastle", {{"Castle_0", {{"Code", 0}}}, {"Castle_1", {{"Code", 3}}}}},
                                       {"EquippedCastleCode", 0}}));
  // The equipped code is stored and read on its own and is not checked against the owned castles:
  // none is owned, and 2 still survives the round trip.
  P().Set_EquippedCastleCode(2);
  json none = Written("Castle");
  EXPECT_EQ(none, (json{{"DicCastle", json::object()}, {"EquippedCastleCode", 2}}));
  // Clears the equipped code set above, so that the 2 found after reading can only come from the
  // save.
  engine::Engine::Reset();
  ASSERT_EQ(Read("Castle", none), "");
  EXPECT_TRUE(P().Get_List_PossessionCastle().empty());
  EXPECT_EQ(P().Get_EquippedCastleCode(), 2);

  ASSERT_EQ(Read("Castle", {{"DicCastle", {{"Castle_0", {{"Code", 1}}}, {"Castle_1", {{"Code", 1}}}}},
                            {"EquippedCastleCode", 1}}),
            "");
  EXPECT_EQ(P().Get_List_PossessionCastle(), std::vector<int>{1}) << "a code stored twice is owned once";
  // One entry is stored, so Castle_0 is looked for; a map that starts at Castle_1 fails.
  EXPECT_NE(Read("Castle", {{"DicCastle", {{"Castle_1", {{"Code", 1}}}}}, {"EquippedCastleCode", 1}}), "");
}

// Builds one stored stage. The lists may be shorter or longer than the chart's sub stages, which
// is what the test below relies on.
json Stage(int code, std::vector<int> best, std::vector<int> commander, std::vector<int> play, std::vector<int> clears,
           std::vector<bool> flags) {
  return {{"StageCode", code},      {"BestPlayTimes", best}, {"BestPlayTimes_Commander", commander},
          {"AccumulatePlayTimes", play}, {"ClearCounts", clears}, {"IsClearRewards", flags}};
}

// A stage the chart gained since the last save loads as new; short lists leave their sub stages at the
// defaults; a stored stage that cannot be read fails the load.
TEST_F(SectionTest, StagesAreReadOneByOneWithDefaultsForStagesNotStoredAndDamagedOnesFailTheLoad) {
  // The first save already has a record for both chart stages. Stage 1 has five sub stages but
  // three clear rewards, so the flag list does not follow the number of sub stages.
  json first = FirstTime("Battle")["DicStage"];
  ASSERT_EQ(first.size(), 2u);
  // The default best time is the largest 32-bit int, so any real time compares as better.
  EXPECT_EQ(first["Stage_1"], Stage(1, std::vector<int>(5, 2147483647), std::vector<int>(5, 0),
                                    std::vector<int>(5, 0), std::vector<int>(5, 0), {false, false, false}));

  ASSERT_EQ(Read("Battle", {{"DicStage", {{"Stage_0", Stage(0, {30, 40}, {2}, {100}, {1, 1}, {true})}}}}), "");
  const Stage_Info* kept = P().Get_StageInfo(0);
  ASSERT_NE(kept, nullptr);
  // Stage 0 has three sub stages. Two times were stored, so the third keeps the default; each list
  // is filled up separately, as the single commander and the two clear counts below show.
  EXPECT_EQ(kept->Get_Best_PlayTime_Array(), (std::vector<int>{30, 40, 2147483647}));
  EXPECT_EQ(kept->Get_Best_PlayTime_Commander_Array(), (std::vector<int>{2, 0, 0}));
  EXPECT_EQ(kept->Get_ClearCount_Array(), (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(kept->Get_IsClearReward_Array(), (std::vector<bool>{true, false, false}));
  ASSERT_NE(P().Get_StageInfo(1), nullptr) << "a stage added to the chart since the save";
  EXPECT_EQ(P().Get_StageInfo(1)->Get_Best_PlayTime_Array(), std::vector<int>(5, 2147483647));

  // A stored stage that cannot be read whole fails the load: resetting it would lose its records for
  // good at the next save.
  json unreadable = Stage(0, {1, 2}, {0}, {0}, {0}, {});
  // A number followed by a letter is not read as 1; it makes the whole stage unreadable.
  unreadable["ClearCounts"] = {"1x"};
  json noClearCounts = Stage(0, {1}, {0}, {0}, {0}, {});
  noClearCounts.erase("ClearCounts");
  // Stage 0 has room for three values and three flags, so a fourth of either is an error and is
  // not cut off. In the last case the record is well formed, but its StageCode of 1 contradicts
  // its place as Stage_0.
  const std::pair<const char*, json> damaged[] = {
      {"more times than sub stages", Stage(0, {1, 2, 3, 4}, {0}, {9}, {9}, {true})},
      {"four flags", Stage(0, {1}, {0}, {0}, {0}, {true, true, true, true})},
      {"no clear counts", noClearCounts},
      {"an unreadable clear count", unreadable},
      {"another stage's code", Stage(1, {50}, {1}, {60}, {2}, {true})},
  };
  for (const auto& [what, stage] : damaged) {
    // Each case gets a fresh player and charts, so nothing left by the case before can influence
    // the result. Stage_1 is valid every time, which leaves Stage_0 as the only cause of a
    // failure.
    engine::Engine::Reset();
    hgtest::LoadChartFolder(hgtest::SaveChartFolder());
    EXPECT_NE(Read("Battle", {{"DicStage", {{"Stage_0", stage}, {"Stage_1", Stage(1, {50}, {1}, {60}, {2}, {true})}}}}), "")
        << what;
  }
  EXPECT_NE(Read("Battle", json::object()), "") << "the stage map itself is needed";
}

// Passing no start cards leaves the key out altogether. That differs from storing an unreadable
// list, although the reader ends up with ten empty slots in both cases.
json StoredCommander(int code, int exp, std::vector<std::string> characteristics, json startCards = nullptr) {
  json c = {{"Code", code}, {"Exp", exp}, {"LevelUpReward", 1}, {"LevelUpReward_Boost", 0},
            {"Characterisitcs", characteristics}};
  if (!startCards.is_null()) c["StartCards"] = startCards;
  return c;
}

// The number in the key is the position in the list: Commander_1 holds code 2. A list with the
// single text "null" means that no choices were made, and -1 marks an empty start card slot.
TEST_F(SectionTest, CommandersKeepTheirChoicesAndStartCardsAndAreOwnedOnce) {
  json first = FirstTime("Commander");
  EXPECT_EQ(first["DicCommander"]["Commander_0"]["Code"], 0);
  EXPECT_EQ(first["DicCommander"]["Commander_1"]["Code"], 2) << "price texts 0, 5000, 0: commanders 0 and 2";
  EXPECT_EQ(first["DicCommander"]["Commander_1"]["Characterisitcs"], json({"null"}));
  EXPECT_EQ(first["DicCommander"]["Commander_1"]["StartCards"], json(std::vector<int>(10, -1)));
  EXPECT_EQ(first["IsEnableLevelUpReward_Boost"], false);

  std::vector<int> cards = {1001, -1, 2000, -1, -1, -1, -1, -1, -1, 7};
  // Commander_2 repeats code 0 with other experience, to show that a later entry of an owned code
  // is passed over and neither replaces nor adds to the first.
  ASSERT_EQ(Read("Commander", {{"IsEnableLevelUpReward_Boost", true},
                               {"DicCommander",
                                {{"Commander_0", StoredCommander(0, 120, {"3/1", "7/0"}, cards)},
                                 {"Commander_1", StoredCommander(2, 5, {"null"})},
                                 {"Commander_2", StoredCommander(0, 999, {"null"}, cards)}}}}),
            "");
  EXPECT_TRUE(P().Get_Commander_IsEnableLevelUpReaward_Boost());
  Commander* zero = P().Get_CommanderOfCode(0);
  ASSERT_NE(zero, nullptr);
  EXPECT_EQ(zero->Get_Exp(), 120) << "the first entry of a code wins";
  // A choice is stored as two numbers around a slash, the first being the key: "3/1" gives 1 for
  // characteristic 3. A choice of 0, as in "7/0", is a real choice and is written back as such.
  EXPECT_EQ(zero->Get_Characteristic(3), 1);
  EXPECT_EQ(zero->Get_Characteristic(7), 0);
  EXPECT_EQ(zero->Get_StartCard_Array(), cards);
  Commander* two = P().Get_CommanderOfCode(2);
  ASSERT_NE(two, nullptr);
  // Without choices there is no map at all, rather than an empty one, so callers have to test the
  // pointer before using it.
  EXPECT_EQ(two->Get_Dic_Characteristic(), nullptr);
  EXPECT_EQ(two->Get_StartCard_Array(), std::vector<int>(10, -1)) << "no start cards stored: ten empty slots";

  json saved = Written("Commander")["DicCommander"];
  EXPECT_EQ(saved["Commander_0"]["Characterisitcs"], json({"3/1", "7/0"}));
  EXPECT_EQ(saved["Commander_1"]["Characterisitcs"], json({"null"}));

  // Wraps a single commander into an otherwise valid section, so that a failure is down to that
  // record.
  auto one = [](json c) {
    return json{{"IsEnableLevelUpReward_Boost", false}, {"DicCommander", {{"Commander_0", c}}}};
  };
  EXPECT_EQ(Read("Commander", one(StoredCommander(1, 0, {"null"}, {"x"}))), "") << "bad start cards are tolerated";
  EXPECT_EQ(P().Get_CommanderOfCode(1)->Get_StartCard_Array(), std::vector<int>(10, -1));
  // Commander 1 is already owned from the read above, and bad choices still fail the load. Choices
  // are strict where start cards are tolerant, and an empty list is an error because "no choices"
  // is written as "null".
  EXPECT_NE(Read("Commander", one(StoredCommander(1, 0, {}))), "") << "an empty choice list";
  EXPECT_NE(Read("Commander", one(StoredCommander(1, 0, {"3-1"}))), "") << "a choice without '/'";
  EXPECT_NE(Read("Commander", one(StoredCommander(1, 0, {"3/x"}))), "");
  EXPECT_NE(Read("Commander", {{"DicCommander", json::object()}}), "") << "the boost flag is needed";
}

// A player with every kind of record of every section, saved and loaded back in a new run, is the same
// player; texts in Korean and with emoji included. Relic abilities are within their chart bounds and
// cooldowns whole seconds, as the readers re-roll and floor the others.
class RoundTripTest : public hgtest::SaveTest {};

// Gives every section values that differ from a new player's, saves, restarts, loads, and compares
// what the writers produce before and after. A new field in a section should be set here too, or
// losing it would go unnoticed.
TEST_F(RoundTripTest, APlayerSavedAndLoadedBackIsTheSame) {
  NewPlayer();
  Player& p = P();
  p.Set_AccountExp(75), p.Set_ProfileIcon(4), p.Set_LevelUpReward(6), p.Set_LevelUpReward_Boost(2);
  p.Set_Account_IsEnableLevelUpReward_Boost(true), p.Set_Tutorial_Level(3);
  // These add to what a new player starts with. The totals do not matter, since the comparison
  // uses the state before the save and not fixed numbers.
  p.Add_Gold(123456), p.Add_RainbowJelly(789), p.Add_Stamina(17);
  p.Add_ReinforceStone(Player::eReinforceStone::E_RELIC, 12), p.Add_ReinforceStone(Player::eReinforceStone::E_RUNE, 3);
  p.Set_AccumulateGold(5000), p.Set_AccumulateRBJ(60), p.Set_AccumulateStamina(400), p.Set_PlayTime(98765);
  p.Set_AccumulateReinforceStone(Player::eReinforceStone::E_EQUIPMENTS, 8);
  p.Set_Attendance_Current(12), p.Set_Attendance_Previous(11), p.Set_Attendance_Level(2);
  p.Set_Event_Attendance_Current(3), p.Set_Event_Attendance_Previous(2), p.Set_Event_Attendance_Version(9);
  p.Add_Castle(2), p.Set_EquippedCastleCode(3);
  Stage_Info* stage = p.Get_StageInfo(1);
  // Covers all five sub stages of stage 1 with values that differ by position, so swapped or
  // shifted lists would show. The commander codes stay within 0 to 2.
  for (int sub = 0; sub < 5; ++sub) {
    stage->Set_Best_PlayTime(sub, 100 + sub), stage->Set_Best_PlayTime_Commander(sub, sub % 3);
    stage->Set_Accumulate_PlayTime(sub, 1000 * sub), stage->Set_ClearCount(sub, sub);
  }
  stage->Set_IsClearReward(2, true);
  p.Get_CommanderOfCode(0)->m_nExp = 250;
  p.Get_CommanderOfCode(0)->Set_Characteristic(5, 1);
  p.Get_CommanderOfCode(0)->Set_Characteristic(10, 2);
  p.Get_CommanderOfCode(0)->Set_StartCard(3, 1002);
  Commander bought;
  // This commander has neither choices nor start cards, next to commander 0, who has both, so both
  // stored forms are covered.
  bought.Init(1, 40, 1, 0, std::nullopt, std::vector<int>(10, -1));
  p.Add_Commander(bought);
  p.Set_Commander_IsEnableLevelUpReward_Boost(true);
  p.Add_Inventory(3, "Box_2_상자");
  p.Add_Inventory(1, "Ticket_🎟️_레전드");
  p.Add_Inventory(25, "EnergyDrink_0");
  // The weapon is equipment 6, which is added further down with the matching ant code 1.
  p.Get_AntInfo(1)->Set_IsPossession(true), p.Get_AntInfo(1)->Add_Level(4), p.Get_AntInfo(1)->Set_WeaponUUID(6);
  p.Get_Synergy(7)->Set_IsOpen(true);
  p.Find_Quest(2)->Set_Progress(8), p.Find_Quest(2)->Complete(), p.Find_Achievement(1)->Set_Level(3);
  p.Get_StoreItem_Normal(20)->Add_PurchaseCount(2), p.Set_PurchaseBounus(4), p.Set_IsEnablePurchaseBounus(true);
  // A whole number of seconds, because the reader floors cooldowns and a fraction would be lost in
  // the comparison.
  p.Get_Gacha_List(Player::eGachaType::E_RUNE)[1].m_fRemainTime = 42.0f;
  p.Add_TotalGachaCount(Player::eGachaType::E_RELIC, 17), p.Set_BoxKey(3, 2);
  // One box of each type, with numbers that vary by type and the flag set for type 3 alone, so
  // records or fields that change places are noticed.
  for (int type = 0; type < 5; ++type) {
    std::unique_ptr<Box_Base> box = BoxFactory::Create(BoxFactory::ClassNameOf(static_cast<BoxController::eType>(type)));
    box->Init(static_cast<BoxController::eType>(type), 4 + type * 5, type, 5 - type, type == 3,
              *TimeManager::Parse_DateTime("2024-05-01 10:20:30"));
    // The player takes over ownership here; box is empty afterwards and must not be used again.
    p.Add_Box(std::move(box));
  }
  Rune rune;
  rune.Set_UUID(6), rune.Set_E_RuneForm(RuneController::eRuneForm::E_SOUTH_WEST), rune.Add_Level(7);
  rune.Set_RuneMainOptionAbility(2.75f), rune.Set_IsLock(true);
  // Sub options and their abilities are two parallel lists matched by position, so both need the
  // same length, here two.
  rune.Set_E_RuneSubOption({RuneController::eSubOption{}, static_cast<RuneController::eSubOption>(3)});
  // 0.1f has no exact binary form, so writing and reading it back has to give the same nearest
  // float for the images to match.
  rune.Set_RuneSubOptionAbility({1.5f, 0.1f});
  p.Add_Rune(rune);
  p.Add_RunePage("룬 페이지 ✨", {4, 3, 2, 1, 0});
  // The page has to exist before it can be looked up, and 6 is the UUID of the rune added above.
  p.Get_RunePageOfUUID(0)->Set_EquipRune(3, 6);
  p.Set_EquippedRunePageUUID(0), p.Set_RunePageFreeCount(1);
  Relic relic;
  // Both abilities must lie within the chart's bounds; a value outside would be rolled again on
  // loading and the images would differ.
  relic.Set_Code(3), relic.Set_UUID(2), relic.Add_Exp(9), relic.Set_Ability({3.25f, 15.0f});
  p.Add_Relic(relic);
  // The first argument is the relic's UUID, not its code, so the relic is added before it is
  // equipped. The same order holds for the equipment below.
  p.Equip_Relic(2, 4);
  Equipment item;
  item.Set_UUID(6), item.Set_AntCode(1), item.Set_EquipmentMainOptionAbility(0.3f), item.Set_IsLock(true);
  item.Set_E_EquipmentSubOption({static_cast<EquipmentController::eSubOption>(2)});
  item.Set_EquipmentSubOptionAbility({20.0f});
  p.Add_Equipment(item);
  p.Equip_Equipment(6);

  // Every section through the writers, as plain values, is the comparison.
  auto image = [] {
    // Collects what the writers produce for the current player. SaveTime is left out because it
    // describes the moment and device of the save and not the player.
    json all = json::object();
    for (const SaveSection& section : SaveSections::All())
      if (section.name != "SaveTime") all[section.name] = Written(section.name);
    return all;
  };
  const json before = image();
  // Accumulate and Equipment_2 are not named here although the images compare them, so the save
  // has to bring them along with the named sections.
  ASSERT_TRUE(S().SaveAndWait(
      "Base/Money/Attendance/Castle/Battle/Commander/Inventory/Ant/Synergy/Quest/Store/Box/Rune/Relic/Equipment"));
  // Ends the run, so that the player compared below is built by the load and is not the one still
  // in memory.
  Restart();
  ASSERT_TRUE(S().Load().isSuccess);
  EXPECT_EQ(image(), before);
  // Looks the item up by its emoji key, which checks that the text came back byte for byte and
  // works as a key.
  EXPECT_EQ(P().Get_Inventory_ItemNum("Ticket_🎟️_레전드"), 1);
  EXPECT_EQ(P().Get_CommanderOfCode(0)->Get_Characteristic(10), 2);
}

}  // namespace
