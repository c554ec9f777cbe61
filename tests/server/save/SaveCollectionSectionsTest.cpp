// The sections that mirror the player's own collections (runes and pages, relics, ant cards, boxes and
// gacha offers, equipment): placeholders, number texts, tolerant and failing reads, and ids that name
// nothing held.
#include <gtest/gtest.h>

#include "core/player/Player.h"
#include "engine/Log.h"
#include "shop/BoxFactory.h"
#include "support/SaveSectionFixture.h"

namespace {

using hgtest::FirstTime;
using hgtest::Read;
using hgtest::SectionTest;
using hgtest::Written;
using nlohmann::json;

Player& P() { return Player::Instance(); }

bool Logged(const std::string& text) { return engine::Log::CapturedContains(text); }

// Builds the fields that runes and equipment share; extra carries the one that differs, "Form" for
// a rune or "AntCode" for equipment. The number texts close each value with a slash, so two sub
// options need a text such as "1.5/3/". A text with fewer values than subs makes an entry the rune
// reader must refuse.
json Gear(int uuid, std::vector<int> subs, const char* values, json extra) {
  extra.update({{"Level", 3}, {"Exp", 40}, {"Grade", 2}, {"UUID", uuid}, {"MainOption", 1}, {"IsConst", true},
                {"MainOptionAbility", "12.5"}, {"SubOptions", subs}, {"SubOptionAbilitys", values},
                {"IsEquipped", false}, {"IsLock", true}});
  return extra;
}

// A page may list fewer slots than the five a loaded page has. The five default colors are
// accepted, while six make the read fail.
json Page(int uuid, std::vector<int> slots, std::vector<int> colors = {0, 1, 2, 3, 4}) {
  return {{"UUID", uuid}, {"Name", "공격 🗡"}, {"SlotColors", colors}, {"EquipRuneUUID", slots}};
}

json Runes(json runes, json pages) {
  return {{"DicRune", runes}, {"DicRunePage", pages}, {"m_nEquipRunePageUUID", 0}, {"RunePageFreeCount", 2}};
}

// A player with no runes still writes one entry per dictionary, with UUID -100, and reading that
// entry back must not create a rune or page.
TEST_F(SectionTest, RunesAndPagesWithTheirPlaceholdersAndSlots) {
  json none = Written("Rune");
  EXPECT_EQ(none["DicRune"]["Rune_0"]["UUID"], -100);
  EXPECT_EQ(none["DicRune"]["Rune_0"]["SubOptions"], json::array());
  EXPECT_EQ(none["DicRunePage"]["RunePage_0"]["UUID"], -100);
  EXPECT_EQ(none["m_nEquipRunePageUUID"], -1);
  EXPECT_EQ(FirstTime("Rune"), none);
  ASSERT_EQ(Read("Rune", none), "");
  // Neither count can be negative, so a sum of 0 shows that both are 0.
  EXPECT_EQ(P().Get_PossessionRuneNum() + P().Get_RunePageNum(), 0);
  EXPECT_EQ(P().Get_EquippedRunePageUUID(), -1);

  // Clears the log so that the line about rune 99 can only come from the read below.
  engine::Log::ClearCaptured();
  json stored = Runes({{"Rune_0", Gear(7, {2, 5}, "1.5/3/", {{"Form", 3}})},
                       {"Rune_1", Gear(8, {}, "", {{"Form", 0}})}},
                      {{"RunePage_0", Page(0, {7, 99, 8})}});
  // Gear stores IsLock as true, so the unlocked result below can only come from the reader's
  // default for an absent field.
  stored["DicRune"]["Rune_1"].erase("IsLock");
  ASSERT_EQ(Read("Rune", stored), "");
  Rune* rune = P().Get_RuneOfUUID(7);
  ASSERT_NE(rune, nullptr);
  EXPECT_EQ(rune->Get_Array_SubOptionToInt(), (std::vector<int>{2, 5}));
  // "1.5/3/" gives 1.5 at index 0 and 3 at index 1. Both have exact float values, so plain
  // equality is enough.
  EXPECT_EQ(rune->Get_SubAbility_Origin(0), 1.5f);
  EXPECT_EQ(rune->Get_SubAbility_Origin(1), 3.0f);
  EXPECT_EQ(rune->Get_RuneFormToInt(), 3);
  EXPECT_EQ(rune->Get_Level(), 3);
  EXPECT_EQ(P().Get_RuneOfUUID(8)->Get_SubOptionNum(), 0);
  EXPECT_FALSE(P().Get_RuneOfUUID(8)->Get_IsLock()) << "no lock stored: unlocked";
  const RunePage& page = P().Get_List_RunePage().front();
  // Slot positions are kept: 7 stays first, 99 turns into -1 in place, 8 stays third, and the two
  // slots that were not stored are filled with -1.
  EXPECT_EQ(page.Get_Aray_EquipRuneUUID(), (std::array<int, 5>{7, -1, 8, -1, -1}))
      << "three stored slots, the second naming a rune not held";
  EXPECT_TRUE(Logged("rune 99, which is not held"));
  EXPECT_EQ(P().Get_RunePageFreeCount(), 2);

  json saved = Written("Rune");
  // The text must come back unchanged: 3 is written without decimals, the closing slash stays, and
  // a rune without sub options writes an empty text.
  EXPECT_EQ(saved["DicRune"]["Rune_0"]["SubOptionAbilitys"], "1.5/3/");
  EXPECT_EQ(saved["DicRune"]["Rune_1"]["SubOptionAbilitys"], "");
  EXPECT_EQ(saved["DicRunePage"]["RunePage_0"]["Name"], "공격 🗡");

  // The cases are two sub options with only one value, two runes sharing UUID 1, and a page with
  // six slot colors. The other dictionary is the placeholder already read successfully above, so
  // it is not what fails.
  for (json bad : {Runes({{"Rune_0", Gear(1, {2, 5}, "1.5/", {{"Form", 0}})}}, none["DicRunePage"]),
                   Runes({{"Rune_0", Gear(1, {}, "", {{"Form", 0}})}, {"Rune_1", Gear(1, {}, "", {{"Form", 0}})}},
                         none["DicRunePage"]),
                   Runes(none["DicRune"], {{"RunePage_0", Page(0, {-1}, {0, 1, 2, 3, 4, 5})}})}) {
    engine::Engine::Reset();
    EXPECT_NE(Read("Rune", bad), "") << bad.dump();
  }
}

// IsEquipped is true on each relic built here, yet the slots follow the EquippedRelic list: relic
// 5 carries the flag and still ends up in no slot.
json Relic(int uuid, int code, const char* ability) {
  return {{"Level", 1}, {"Exp", 5}, {"Code", code}, {"Grade", 1}, {"UUID", uuid}, {"Ability", ability},
          {"IsEquipped", true}, {"IsLock", false}};
}

TEST_F(SectionTest, RelicAbilitiesBelowTheMinimumAreRolledAgainAndSlotsNameHeldRelics) {
  json first = FirstTime("Relic");
  EXPECT_EQ(first["DicRelic"]["Relic_0"]["UUID"], -100);
  EXPECT_EQ(first["EquippedRelic"], json(std::vector<int>(6, -1)));

  // Code 3's bounds are 2..4 and 10..20.
  engine::Log::ClearCaptured();
  // Relic 4 has one value below its minimum (1 < 2) and one above its maximum (25 > 20), relic 5
  // sits exactly on both minimums, and relic 6 has no abilities.
  ASSERT_EQ(Read("Relic", {{"DicRelic", {{"Relic_0", Relic(4, 3, "1/25/")}, {"Relic_1", Relic(5, 3, "2/10/")},
                                          {"Relic_2", Relic(6, 0, "")}}},
                           {"EquippedRelic", {4, 77, -1, 6, -1, -1}}}),
            "");
  const std::vector<float>& rolled = P().Get_RelicOfUUID(4)->Get_Ability_Origin_Array();
  ASSERT_EQ(rolled.size(), 2u);
  // The new value is rolled, so only its range can be checked, not an exact number.
  EXPECT_GE(rolled[0], 2.0f);
  EXPECT_LE(rolled[0], 4.0f);
  EXPECT_EQ(rolled[1], 25.0f) << "at or above the minimum stays, even above the maximum";
  // A value equal to the minimum is kept; only a smaller one is rolled again.
  EXPECT_EQ(P().Get_RelicOfUUID(5)->Get_Ability_Origin_Array(), (std::vector<float>{2.0f, 10.0f}));
  EXPECT_TRUE(P().Get_RelicOfUUID(6)->Get_Ability_Origin_Array().empty());
  // Relic 77 leaves -1 in its own slot, so relic 6 stays at index 3 instead of moving up.
  EXPECT_EQ(P().Get_Array_EquippedRelic(), (std::vector<int>{4, -1, -1, 6, -1, -1}));
  EXPECT_TRUE(Logged("relic 77, which is not held"));
  EXPECT_EQ(Written("Relic")["DicRelic"]["Relic_1"]["Ability"], "2/10/");

  // The charts are loaded again after the reset because the relic reads depend on the ability
  // bounds they hold.
  engine::Engine::Reset();
  hgtest::LoadChartFolder(hgtest::SaveChartFolder());
  ASSERT_EQ(Read("Relic", {{"DicRelic", first["DicRelic"]}, {"EquippedRelic", {-1, -1, -1}}}), "");
  // Three stored slots give three, not the six of a new player: the stored list sets the length.
  EXPECT_EQ(P().Get_Array_EquippedRelic(), std::vector<int>(3, -1)) << "slots load after the placeholder";
  EXPECT_NE(Read("Relic", {{"DicRelic", {{"Relic_0", Relic(1, 0, "9/9/")}}}, {"EquippedRelic", json::array()}}), "")
      << "more abilities than the chart bounds";
  EXPECT_NE(Read("Relic", {{"DicRelic", {{"Relic_0", Relic(2, 0, "x/")}}}, {"EquippedRelic", json::array()}}), "");
}

// WeaponUUID 11 and the nonzero levels differ from the chart defaults (-1 and 0), so a test can
// tell a stored value from a default.
json Ant(int code, int grade, int level) {
  return {{"Code", code}, {"Grade", grade}, {"Level", level}, {"Piece", 3}, {"WeaponUUID", 11}, {"IsPossession", true}};
}

// Entry keys count positions, not codes: the save has Ant_0 to Ant_3, while the codes include 1000
// and 2000.
TEST_F(SectionTest, AntCardsMissingFromTheSaveComeFromTheChart) {
  json first = FirstTime("Ant")["DicAnt"];
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(first["Ant_0"], (json{{"Code", 0}, {"Grade", 0}, {"Level", 0}, {"Piece", 0}, {"WeaponUUID", -1},
                                  {"IsPossession", true}}));
  EXPECT_EQ(first["Ant_1"]["IsPossession"], false);
  EXPECT_EQ(first["Ant_2"]["IsPossession"], true);

  // Ant_1 has no code: its values are not read; after the loop every chart code not held gets its default.
  json stored = {{"Ant_0", Ant(0, 1, 5)}, {"Ant_1", Ant(1, 2, 7)}, {"Ant_2", Ant(1000, 3, 9)}};
  stored["Ant_1"].erase("Code");
  ASSERT_EQ(Read("Ant", {{"DicAnt", stored}}), "");
  EXPECT_EQ(P().Get_AntInfo(0)->Get_Level(), 5);
  EXPECT_EQ(P().Get_AntInfo(1000)->Get_Level(), 9) << "stored values kept";
  // The stored entry for code 1 had level 7 and weapon 11. Level 0 and weapon -1 show that the
  // entry without its code was passed over and the chart default took its place.
  EXPECT_EQ(P().Get_AntInfo(1)->Get_Level(), 0);
  EXPECT_EQ(P().Get_AntInfo(1)->Get_WeaponUUID(), -1);
  ASSERT_NE(P().Get_AntInfo(2000), nullptr) << "a row the save never had";
  EXPECT_EQ(P().Get_AntInfo(2000)->Get_Grade(), 3);
  // Codes 0 and 1000 from the save plus 1 and 2000 from the chart make four.
  EXPECT_EQ(Written("Ant")["DicAnt"].size(), 4u);

  engine::Engine::Reset();
  hgtest::LoadChartFolder(hgtest::SaveChartFolder());
  // A missing "Code" skips the entry, but once the code is there, a missing "Piece" fails the
  // whole read.
  stored = {{"Ant_0", Ant(0, 1, 5)}};
  stored["Ant_0"].erase("Piece");
  EXPECT_NE(Read("Ant", {{"DicAnt", stored}}), "") << "a code without its other fields";
}

json Box(int uuid, int type) {
  return {{"UUID", uuid}, {"Type", type}, {"Level", 2}, {"Grade", 4}, {"IsOpening", true},
          {"FinishTime", "2024-05-01 10:20:30"}};
}

// Takes the box by value and swaps its finish time for text that is not a date, which the reader
// must refuse.
json Late(json box) {
  box["FinishTime"] = "later";
  return box;
}

// Only the card offers vary; the other three offer lists stay empty. The first total, 4, belongs
// to the cards, and six keys is the accepted number.
json Boxes(json offers, json boxes, json keys = {1, 2, 3, 4, 5, 6}) {
  return {{"DicGacha_Card", offers},
          {"DicGacha_Equipment", json::object()},
          {"DicGacha_Relic", json::object()},
          {"DicGacha_Rune", json::object()},
          {"TotalChachaCount", {4, 3, 2, 1}},
          {"DicBox", boxes},
          {"BoxKeys", keys}};
}

TEST_F(SectionTest, BoxesAreRebuiltByClassAndOffersMatchedByPosition) {
  json first = FirstTime("Box");
  EXPECT_EQ(first["DicGacha_Card"], (json{{"Gacha_0", {{"OnedayLimit", 5}, {"RemainTime", 0}}},
                                          {"Gacha_1", {{"OnedayLimit", 0}, {"RemainTime", 0}}}}));
  EXPECT_EQ(first["DicGacha_Rune"].size(), 2u);
  EXPECT_EQ(first["DicBox"], (json{{"Box_0", {{"UUID", -100}, {"Type", 0}, {"Level", 0}, {"Grade", 0},
                                              {"IsOpening", false}}}}));
  EXPECT_EQ(first["BoxKeys"], json(std::vector<int>(6, 0)));
  EXPECT_EQ(Written("Box")["DicBox"], first["DicBox"]);

  // Counting 10 draws before the read tells adding from replacing: 10 + 4 gives 14, while a
  // replaced count would be 4.
  P().Add_TotalGachaCount(Player::eGachaType::E_CARD, 10);
  json boxes;
  // Gives types 0 to 4 the UUIDs 10 to 14, so the type of a loaded box can be told from its id: 13
  // is type 3.
  for (int type = 0; type < 5; ++type) boxes[SaveFormat::EntryKey("Box", type)] = Box(10 + type, type);
  ASSERT_EQ(Read("Box", Boxes({{"Gacha_0", {{"OnedayLimit", 2}, {"RemainTime", 12}}}}, boxes)), "");
  const std::vector<Gacha>& offers = P().Get_Gacha_List(Player::eGachaType::E_CARD);
  // The chart has two card offers but the save holds one, and the loaded list follows the save.
  // Gacha_0 takes its maximum and cooldown from the first chart row.
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].Get_MaxOnedayLimit(), 5) << "the daily maximum and cooldown come from the chart row";
  EXPECT_EQ(offers[0].Get_TimeInterval(), 600);
  EXPECT_EQ(offers[0].Get_OnedayLimit(), 2);
  EXPECT_EQ(P().Get_TotalGachaCount(Player::eGachaType::E_CARD), 14) << "the stored count is added";
  EXPECT_EQ(P().Get_BoxKey(5), 6);
  // The index in this list is the stored "Type" number, so the order matters.
  const char* classes[] = {"Box_SUPPLY", "Box_CARD", "Box_EQUIPMENT", "Box_RELIC", "Box_RUNE"};
  for (int type = 0; type < 5; ++type) {
    Box_Base* box = P().Get_Box_OfUUID(10 + type);
    ASSERT_NE(box, nullptr) << type;
    // typeid on the dereferenced pointers compares the exact runtime classes; a dynamic_cast alone
    // would also accept a derived class.
    EXPECT_EQ(typeid(*box), typeid(*BoxFactory::Create(classes[type]))) << classes[type];
    EXPECT_EQ(box->Get_Level(), 2);
    EXPECT_EQ(box->Get_Grade(), 4);
    EXPECT_TRUE(box->Get_IsOpening());
    EXPECT_EQ(box->Get_FinishTimeToString(), "2024-05-01 10:20:30");
  }
  EXPECT_NE(dynamic_cast<Box_RELIC*>(P().Get_Box_OfUUID(13)), nullptr);

  // 12.9 must be saved as 12: the fraction is cut off, not rounded up to 13.
  P().Get_Gacha_List(Player::eGachaType::E_CARD)[0].m_fRemainTime = 12.9f;
  json saved = Written("Box");
  EXPECT_EQ(saved["DicGacha_Card"]["Gacha_0"]["RemainTime"], 12);
  EXPECT_EQ(saved["DicBox"]["Box_3"]["UUID"], 13);
  EXPECT_EQ(saved["DicBox"].size(), 5u);

  json noBox = first["DicBox"];
  // The cases are a box type outside 0 to 4, seven keys instead of six, three card offers against
  // two chart rows, and a finish time that is no date.
  for (json bad : {Boxes(json::object(), {{"Box_0", Box(1, 7)}}), Boxes(json::object(), noBox, {1, 2, 3, 4, 5, 6, 7}),
                   Boxes({{"Gacha_0", {{"OnedayLimit", 1}, {"RemainTime", 0}}},
                          {"Gacha_1", {{"OnedayLimit", 1}, {"RemainTime", 0}}},
                          {"Gacha_2", {{"OnedayLimit", 1}, {"RemainTime", 0}}}},
                         noBox),
                   Boxes(json::object(), {{"Box_0", Late(Box(1, 1))}})}) {
    engine::Engine::Reset();
    hgtest::LoadChartFolder(hgtest::SaveChartFolder());
    EXPECT_NE(Read("Box", bad), "") << bad.dump();
  }
  // An unknown class name gives a null pointer, so a caller has to check the result before using
  // it.
  EXPECT_EQ(BoxFactory::Create("Box_PET"), nullptr);
}

// Two sections store equipment. The loop checks that both write a single placeholder for a player
// without any, and the rest shows that items read through "Equipment_2" are written back only
// there.
TEST_F(SectionTest, EquipmentEntriesKeepTheirSubOptionValues) {
  for (const char* name : {"Equipment", "Equipment_2"}) {
    EXPECT_EQ(FirstTime(name)["DicEquipment"]["Equipment_0"]["UUID"], -100) << name;
    EXPECT_EQ(Written(name)["DicEquipment"].size(), 1u) << name;
  }
  json stored = {{"DicEquipment", {{"Equipment_0", Gear(3, {1, 4, 6}, "1.5/20/0.75/", {{"AntCode", 1000}})},
                                   {"Equipment_1", Gear(4, {}, "", {{"AntCode", 0}})}}}};
  stored["DicEquipment"]["Equipment_1"].erase("IsLock");
  ASSERT_EQ(Read("Equipment_2", stored), "");
  Equipment* item = P().Get_EquipmentOfUUID(3);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Get_AntCode(), 1000);
  EXPECT_EQ(item->Get_SubAbility_Origin(1), 20.0f);
  EXPECT_EQ(item->Get_SubAbility_Origin(2), 0.75f);
  EXPECT_FALSE(P().Get_EquipmentOfUUID(4)->Get_IsLock());
  json saved = Written("Equipment_2")["DicEquipment"];
  EXPECT_EQ(saved["Equipment_0"]["SubOptionAbilitys"], "1.5/20/0.75/");
  EXPECT_EQ(saved["Equipment_1"]["SubOptions"], json::array());
  EXPECT_EQ(Written("Equipment")["DicEquipment"]["Equipment_0"]["UUID"], -100) << "the older layout never holds it";
  // The main option is a number text as well, so a word in it must fail the read, here through the
  // "Equipment" section.
  stored["DicEquipment"]["Equipment_0"]["MainOptionAbility"] = "much";
  EXPECT_NE(Read("Equipment", stored), "");
}

}  // namespace
