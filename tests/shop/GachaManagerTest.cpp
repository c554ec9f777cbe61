// The draw engine with a fixed seed: card draws and their gold, gear draws with their stone pair and
// fallbacks, the options and ids of new items, the count toward the free legend claim and box draws.
#include <algorithm>
#include <cmath>
#include <set>

#include "core/data/ItemCodeManager.h"
#include "core/services/SceneLoadManager.h"
#include "engine/Log.h"
#include "shop/BoxFactory.h"
#include "shop/Box_FreeRegend.h"
#include "shop/GachaManager.h"
#include "shop/GearOptionRolls.h"
#include "ShopFixture.h"

namespace {

using hgtest::GradeOf;
using hgtest::kAnts;
using hgtest::kReturnGold;
using CardDraws = GachaManager::CardDraws;

// Tables hold one percentage per outcome, indexed by grade. An outcome with a share of 0 cannot be
// picked, so rolls on this one can only give grade 0.
const std::vector<float> kOnlyGrade0 = {100.0f, 0.0f, 0.0f, 0.0f};
// The shares total 0, so no roll finds a grade. This differs from a fixed grade, which skips the
// table.
const std::vector<float> kNoGrade = {0.0f, 0.0f, 0.0f, 0.0f};
// In the stone-or-item tables index 0 is a stone and index 1 an item.
const std::vector<float> kOnlyItems = {0.0f, 100.0f};
const std::vector<float> kOnlyStones = {100.0f, 0.0f};

// Asks for the instance on each call instead of keeping a reference, because the engine's scene
// object can be destroyed and made again, as the last test of this fixture does.
GachaManager& G() { return GachaManager::Instance(); }

class GachaManagerTest : public hgtest::ShopTest {};

// ---------------- Cards ----------------

TEST_F(GachaManagerTest, TenDrawsAtGradeThreeWithEveryAntMaxedGiveOnlyGold) {
  MaxOutGrade(3);
  // All ten draws merge into one pair. The key -1 marks gold, and its amount is the grade's return
  // gold times the number of draws.
  EXPECT_EQ(G().Gacha_Card(10, {}, 3, false, 1), (CardDraws{{-1, 10 * kReturnGold[3]}}));
  EXPECT_EQ(Pieces(40) + Pieces(41), 0);
  EXPECT_EQ(P().Get_Gold(), 0) << "the gold is the caller's to credit";
}

// The expected list is built by replaying the random numbers by hand, so the test depends on how
// many numbers a draw takes and in which order. An extra roll inside Gacha_Card would shift every
// later draw and break the comparison.
TEST_F(GachaManagerTest, CardsComeInFirstDrawnOrderWithPiecesAddedAndGoldOncePerMaxedDraw) {
  // Puts ant 11 at its top level, so drawing it gives gold while the other two grade-0 ants still
  // collect pieces.
  P().Get_AntInfo(11)->Add_Level(10);
  // The draws at a fixed grade take one number each: row 0 to 2 of the grade-0 run.
  CardDraws expected;
  for (int i = 0; i < 12; ++i) {
    const int code = kAnts[static_cast<size_t>(engine::Random::Range(0, 3))].first;
    const int key = code == 11 ? -1 : code;
    // A linear search with an insert at the end keeps the order of first appearance, which a
    // sorted map would lose.
    auto it = std::find_if(expected.begin(), expected.end(), [key](auto& e) { return e.first == key; });
    if (it == expected.end()) it = expected.insert(expected.end(), {key, 0});
    // An ant drawn twice ends at 10 pieces. A maxed draw adds the return gold once and does not
    // multiply it by the 5 pieces per draw.
    it->second += code == 11 ? kReturnGold[0] : 5;
  }
  // Rewinds the generator so that the engine sees the numbers the loop has just used. This works
  // only because the loop itself started from kSeed.
  engine::Random::InitState(kSeed);
  const CardDraws draws = G().Gacha_Card(12, {}, 0, false, 5);
  EXPECT_EQ(draws, expected);
  EXPECT_EQ(draws.size(), 3u);  // the seed draws all three
  for (auto [code, pieces] : draws)
    if (code != -1) {
      // Pieces are already stored when the call returns, unlike gold, so a caller that added them
      // again would double them.
      EXPECT_EQ(Pieces(code), pieces);
    }
  EXPECT_EQ(Pieces(11), 0);
}

TEST_F(GachaManagerTest, ARolledGradeThatMatchesNoneDrawsNoCard) {
  // A fixed grade of -1 means the grade is rolled on the table. Any grade from 0 up is used as it
  // stands.
  EXPECT_TRUE(G().Gacha_Card(20, kNoGrade, -1, false, 1).empty());
  EXPECT_TRUE(G().Gacha_Card(20, {}, -1, false, 1).empty());
  for (auto [code, grade] : kAnts) EXPECT_EQ(Pieces(code), 0);

  // Half the rolls land beyond a table that totals 50: those draws give nothing.
  int pieces = 0;
  // With one piece per draw, the sum of pieces equals the number of draws that found a grade.
  for (auto [code, n] : G().Gacha_Card(200, {50.0f, 0.0f, 0.0f, 0.0f}, -1, false, 1)) {
    EXPECT_EQ(GradeOf(code), 0);
    pieces += n;
  }
  // About 100 of the 200 draws should match, with a standard deviation of sqrt(200 * 0.5 * 0.5),
  // about 7. The bounds lie 40 away on each side, so they tolerate another seed but catch a table
  // scaled up to 100.
  EXPECT_GT(pieces, 60);
  EXPECT_LT(pieces, 140);
}

TEST_F(GachaManagerTest, TheAdGradeTableNeverGivesGradeThree) {
  // 2000 draws make even a small leftover share for grade 3 likely to show up.
  for (auto [code, n] : G().Gacha_Card(2000, ItemCodeManager::Get_Gacha_GradeProbability_OnlyAds(), -1, false, 1))
    EXPECT_NE(GradeOf(code), 3) << code;
}

// ---------------- Gear ----------------

/// Every family's draw in one shape, answering (stone count, item grade or -1) pairs.
struct Family {
  const char* name;
  // A plain function pointer, so the lambdas in kFamilies must capture nothing. Its parameter
  // types also settle the auto parameters of those lambdas.
  std::vector<std::pair<int, int>> (*draw)(int n, const std::vector<float>& stones, const std::vector<float>& grades,
                                           int fixed, bool count);
  int (*held)();
};

// Brings the differently typed results of the families to one comparable form. An entry without an
// item is the stone pair and gets grade -1, so a grade of 0 or more is enough to recognise an
// item.
template <class Item>
std::vector<std::pair<int, int>> Flatten(const GachaManager::GearDraws<Item>& draws) {
  std::vector<std::pair<int, int>> out;
  for (const auto& [stones, item] : draws) out.emplace_back(stones, item ? item->Get_Grade() : -1);
  return out;
}

// The order matters: the test of the claim count takes equipment, relic and rune from here by
// index 0, 1 and 2.
const Family kFamilies[] = {
    {"equipment",
     [](int n, const auto& s, const auto& g, int f, bool c) { return Flatten(G().Gacha_Equipment(n, s, g, f, c)); },
     [] { return Player::Instance().Get_PossessionEquipmentNum(); }},
    {"relic",
     [](int n, const auto& s, const auto& g, int f, bool c) { return Flatten(G().Gacha_Relic(n, s, g, f, c)); },
     [] { return Player::Instance().Get_PossessionRelic_Num(); }},
    {"rune", [](int n, const auto& s, const auto& g, int f, bool c) { return Flatten(G().Gacha_Rune(n, s, g, f, c)); },
     [] { return Player::Instance().Get_PossessionRuneNum(); }},
};

TEST_F(GachaManagerTest, GearDrawsGiveItemsThenAtMostOneStonePairLast) {
  for (const Family& f : kFamilies) {
    for (const auto& table :
         std::vector<std::vector<float>>{{50.0f, 50.0f}, ItemCodeManager::Get_Gacha_StoneOrItem_Probability()}) {
      // The second table draws on top of what the first one stored, so only the difference counts.
      const int before = f.held();
      const auto draws = f.draw(40, table, kOnlyGrade0, -1, false);
      int items = 0, stones = 0;
      for (size_t i = 0; i < draws.size(); ++i) {
        if (draws[i].second >= 0) {
          EXPECT_EQ(draws[i].first, 0) << f.name;
          ++items;
        } else {
          EXPECT_EQ(i, draws.size() - 1) << f.name << ": the stone pair is last";
          stones += draws[i].first;
        }
      }
      // Each draw yields one item or one stone, and the stones are summed in the single pair. 25
      // items and 15 stones would come back as 26 entries.
      EXPECT_EQ(items + stones, 40) << f.name;
      EXPECT_EQ(f.held() - before, items) << f.name << ": every item is stored, the stones are not";
      // The other table has a stone share of 0.8 %, so 40 draws give 0.32 stones on average and
      // often none. Only the even table can be expected to show some.
      if (table[0] == 50.0f) {
        EXPECT_GT(stones, 0) << f.name;
      }
    }
    EXPECT_EQ(P().Get_ReinforceStone_Array(), (std::array<int, 3>{}))
        << f.name << ": stones are the caller's to credit";
  }
}

TEST_F(GachaManagerTest, AFixedGradeGivesExactlyThatManyItemsAndNoStones) {
  for (const Family& f : kFamilies) {
    // If the tables were read, the first would turn every draw into a stone and the second would
    // leave items without a grade. Seven items therefore show that the fixed grade skips both
    // rolls.
    const auto draws = f.draw(7, kOnlyStones, kNoGrade, 2, false);  // both tables are left unused
    EXPECT_EQ(draws, (std::vector<std::pair<int, int>>(7, {0, 2}))) << f.name;
    EXPECT_EQ(f.held(), 7) << f.name;
  }
}

TEST_F(GachaManagerTest, TheBoxStoneOrItemOddsGiveOnlyItems) {
  for (const Family& f : kFamilies) {
    // The four equal shares total 100, so no item is lost for want of a grade and all 50 draws
    // return one.
    const auto draws = f.draw(50, kOnlyItems, {25.0f, 25.0f, 25.0f, 25.0f}, -1, false);
    EXPECT_EQ(draws.size(), 50u) << f.name;
    EXPECT_TRUE(std::all_of(draws.begin(), draws.end(), [](auto& d) { return d.first == 0 && d.second >= 0; }));
  }
}

TEST_F(GachaManagerTest, RollsThatMatchNothingFallBack) {
  for (const Family& f : kFamilies) {
    // No stone-or-item outcome ever matches: the first draw falls back to stone, the others to the one before.
    EXPECT_EQ(f.draw(9, {0.0f, 0.0f}, kOnlyGrade0, -1, false), (std::vector<std::pair<int, int>>{{9, -1}})) << f.name;
    // Only an item can match: once one is drawn, every later fallback repeats it, so stones can only
    // lead (with a fallback to stone every draw would give stones half the time).
    const auto draws = f.draw(300, {0.0f, 50.0f}, kOnlyGrade0, -1, false);
    // The stone pair comes last whenever there is one, so looking at the last entry is enough.
    const int stones = draws.back().second < 0 ? draws.back().first : 0;
    // Each stone needs another miss before the first item, at a chance of one half, so 20 in a row
    // would be about one in a million.
    EXPECT_LT(stones, 20) << f.name;
    // Takes the pair out of the entry count and puts its stones in. With 2 stones there are 298
    // items and 299 entries: 299 - 1 + 2 = 300.
    EXPECT_EQ(static_cast<int>(draws.size()) - (stones ? 1 : 0) + stones, 300) << f.name;
    // An item grade that matches nothing gives no item and no pair.
    const int held = f.held();
    // The item outcome was already chosen, so a missing grade does not turn the draw back into a
    // stone; the draw is simply lost.
    EXPECT_TRUE(f.draw(5, kOnlyItems, kNoGrade, -1, false).empty()) << f.name;
    EXPECT_EQ(f.held(), held) << f.name;
  }
}

/// A whole number of hundredths, as the rolls floor their values.
bool IsHundredths(float v) { return std::fabs(v * 100.0f - std::round(v * 100.0f)) < 1e-3f; }

TEST_F(GachaManagerTest, NewEquipmentHasDistinctSubOptionsByGradeAndFlatMainsOnlyWhereAllowed) {
  // Indexed by grade: a grade-0 item has no sub options and a grade-3 item has four.
  const int counts[] = {0, 2, 3, 4};
  for (int grade = 0; grade < 4; ++grade) {
    for (const auto& [stones, item] : G().Gacha_Equipment(40, {}, {}, grade, false)) {
      const std::vector<int> subs = item->Get_Array_SubOptionToInt();
      EXPECT_EQ(static_cast<int>(subs.size()), counts[grade]);
      EXPECT_EQ(std::set<int>(subs.begin(), subs.end()).size(), subs.size()) << "sub options are distinct";
      for (int i = 0; i < item->Get_SubOptionNum(); ++i) {
        const float v = item->Get_SubAbility_Origin(i);
        // The expected range follows from the option's own code: option 7 must roll between 7 and
        // 7.5. A value taken from another option's row would fall outside.
        EXPECT_GE(v, subs[static_cast<size_t>(i)]);
        EXPECT_LE(v, subs[static_cast<size_t>(i)] + 0.5f);
        EXPECT_TRUE(IsHundredths(v)) << v;
      }
      if (item->Get_MainOptionToInt() >= 5) {
        EXPECT_FALSE(item->Get_IsMainConst()) << "that option has no flat form";
      }
      const float main = item->Get_MainAbility_Origin();
      // The flat form rolls 10 to 20 and the other form 1 to 2. The ranges do not overlap, so a
      // mix-up of the two forms is caught.
      EXPECT_TRUE(item->Get_IsMainConst() ? main >= 10.0f && main <= 20.0f : main >= 1.0f && main <= 2.0f) << main;
      EXPECT_TRUE(IsHundredths(main)) << main;
      EXPECT_NE(std::find_if(kAnts.begin(), kAnts.end(), [&](auto& a) { return a.first == item->Get_AntCode(); }),
                kAnts.end());
    }
  }
}

TEST_F(GachaManagerTest, NewRunesHaveAFormDistinctSubOptionsAndNewRelicsTheirGradesCode) {
  std::set<int> forms, mainsFlat;
  for (const auto& [stones, rune] : G().Gacha_Rune(60, {}, {}, 3, false)) {
    const std::vector<int> subs = rune->Get_Array_SubOptionToInt();
    EXPECT_EQ(subs.size(), 4u);
    EXPECT_EQ(std::set<int>(subs.begin(), subs.end()).size(), 4u);
    EXPECT_TRUE(std::all_of(subs.begin(), subs.end(), [](int s) { return s >= 0 && s < 25; }));
    forms.insert(rune->Get_RuneFormToInt());
    if (rune->Get_IsMainConst()) mainsFlat.insert(rune->Get_MainOptionToInt());
  }
  // Comparing whole sets demands that each of the five forms turns up in the 60 draws and that no
  // other code does.
  EXPECT_EQ(forms, (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(std::all_of(mainsFlat.begin(), mainsFlat.end(), [](int m) { return m < 3; }));

  std::set<int> codes;
  for (const auto& [stones, relic] : G().Gacha_Relic(30, {}, {}, 3, false)) {
    codes.insert(relic->Get_Code());
    EXPECT_EQ(relic->Get_Ability_Origin_Array().size(), 1u);
    EXPECT_EQ(relic->Get_Level(), 0);
    EXPECT_FALSE(relic->Get_IsEquipped());
  }
  EXPECT_EQ(codes, (std::set<int>{301, 302}));
}

TEST_F(GachaManagerTest, NewIdsAreTheHighestHeldPlusOneAndZeroWhenNoneIsHeld) {
  EXPECT_EQ(G().Gacha_Equipment(1, {}, {}, 0, false)[0].second->Get_UUID(), 0);
  EXPECT_EQ(G().Gacha_Rune(1, {}, {}, 0, false)[0].second->Get_UUID(), 0);
  EXPECT_EQ(G().Gacha_Relic(1, {}, {}, 0, false)[0].second->Get_UUID(), 0);
  EXPECT_EQ(G().Gacha_Box(1, BoxController::eType::CARD, {}, 0, 0)[0]->Get_UUID(), 0);
  // Together with the first draws, ids 0, 1 and 5 are now held. The next must be 6, not 3 as a
  // count of the items would give, nor 2 as the first gap would.
  for (int uuid : {1, 5}) {
    Equipment e;
    e.Set_UUID(uuid);
    P().Add_Equipment(e);
    Rune r;
    r.Set_UUID(uuid);
    P().Add_Rune(r);
    Relic relic;
    relic.Set_UUID(uuid);
    P().Add_Relic(relic);
    P().Add_Box(std::make_unique<hgtest::TestBox>(uuid, false, false));
  }
  EXPECT_EQ(G().Gacha_Equipment(1, {}, {}, 0, false)[0].second->Get_UUID(), 6);
  EXPECT_EQ(G().Gacha_Rune(1, {}, {}, 0, false)[0].second->Get_UUID(), 6);
  EXPECT_EQ(G().Gacha_Relic(1, {}, {}, 0, false)[0].second->Get_UUID(), 6);
  EXPECT_EQ(G().Gacha_Box(1, BoxController::eType::CARD, {}, 0, 0)[0]->Get_UUID(), 6);
}

// ---------------- The count toward the free legend claim ----------------

/// A claim panel that notes the family's count, and how many items were already stored, at each redraw.
struct RecordingClaim : Box_FreeRegend {
  std::vector<std::pair<int, int>> refreshes;
  // Must be set before the first redraw, because Refresh calls it without a check.
  int (*stored)() = nullptr;
  void Refresh() override { refreshes.emplace_back(Player::Instance().Get_TotalGachaCount(m_eGachaType), stored()); }
};

TEST_F(GachaManagerTest, TheCountIsAddedBeforeTheDrawsAndRedrawsOnlyThatFamilysPanelsInTheLobby) {
  using T = Player::eGachaType;
  struct Case {
    T type;
    void (*draw)(bool count);
    int (*stored)();
  };
  auto pieces = [] {
    int n = 0;
    for (auto [code, grade] : kAnts) n += Player::Instance().Get_AntInfo(code)->Get_Piece();
    return n;
  };
  const Case cases[] = {
      {T::E_CARD, [](bool c) { G().Gacha_Card(3, kOnlyGrade0, -1, c, 1); }, +pieces},
      {T::E_EQUIPMENT, [](bool c) { G().Gacha_Equipment(3, kOnlyItems, kOnlyGrade0, -1, c); }, kFamilies[0].held},
      {T::E_RELIC, [](bool c) { G().Gacha_Relic(3, kOnlyItems, kOnlyGrade0, -1, c); }, kFamilies[1].held},
      {T::E_RUNE, [](bool c) { G().Gacha_Rune(3, kOnlyItems, kOnlyGrade0, -1, c); }, kFamilies[2].held},
  };
  std::vector<RecordingClaim*> panels;
  for (const Case& c : cases) {
    RecordingClaim* panel = Make<RecordingClaim>();
    panel->m_eGachaType = c.type;
    panel->stored = c.stored;
    panels.push_back(panel);
  }
  SceneLoadManager::Instance().Load_Scene("Lobby");
  for (size_t i = 0; i < std::size(cases); ++i) {
    // The uncounted draw stores 3 items and leaves the count at 0. The counted one raises the
    // count to 3 and redraws before storing its own, so the panel notes (3, 3); a redraw after the
    // draws would note (3, 6).
    cases[i].draw(false);
    cases[i].draw(true);
    EXPECT_EQ(P().Get_TotalGachaCount(cases[i].type), 3);
    for (size_t j = 0; j < panels.size(); ++j) {
      // The redraw saw the new count and only the draws of the uncounted call.
      const auto expected = i == j ? std::vector<std::pair<int, int>>{{3, 3}} : std::vector<std::pair<int, int>>{};
      EXPECT_EQ(panels[j]->refreshes, expected) << i << " " << j;
    }
    // Empties the notes so that the next family's pass, which checks all the panels, starts clean.
    panels[i]->refreshes.clear();
  }

  // Outside the lobby the draws still count, whatever they yield, and no panel is redrawn.
  SceneLoadManager::Instance().Load_Scene("Game");
  // No item comes out of this call, yet its 4 draws join the 3 counted before, which makes 7.
  G().Gacha_Equipment(4, kOnlyItems, kNoGrade, -1, true);
  EXPECT_EQ(P().Get_TotalGachaCount(T::E_EQUIPMENT), 7);
  for (RecordingClaim* panel : panels) EXPECT_TRUE(panel->refreshes.empty());
}

// ---------------- Boxes ----------------

TEST_F(GachaManagerTest, BoxDrawsStoreWaitingBoxesOfTheTypeLevelAndGrade) {
  // Stops the clock at a known moment, which new boxes must carry as their finish time.
  TimeManager::Instance().m_dateTime = TimeManager::Parse_DateTime("2026-03-04 05:06:07").value();
  const std::vector<Box_Base*> boxes = G().Gacha_Box(3, BoxController::eType::RELIC, {0.0f, 0.0f, 100.0f}, 2, -1);
  ASSERT_EQ(boxes.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    Box_Base* box = boxes[static_cast<size_t>(i)];
    EXPECT_NE(dynamic_cast<Box_RELIC*>(box), nullptr);
    // The returned pointers refer to the boxes the player holds, not to copies, and the ids rise
    // from 0 in draw order.
    EXPECT_EQ(box, P().Get_Box_OfUUID(i));
    EXPECT_EQ(box->Get_Box_Type(), BoxController::eType::RELIC);
    EXPECT_EQ(box->Get_Level(), 2);
    EXPECT_EQ(box->Get_Grade(), 2);
    EXPECT_FALSE(box->Get_IsOpening());
    EXPECT_EQ(box->Get_FinishTimeToString(), "2026-03-04 05:06:07");
  }
  // The table could only give grade 1, so grade 4 shows that a fixed grade wins here too.
  EXPECT_EQ(G().Gacha_Box(1, BoxController::eType::SUPPLY, {0.0f, 100.0f}, 0, 4)[0]->Get_Grade(), 4);
  EXPECT_EQ(G().Gacha_Box(1, BoxController::eType::CARD, kNoGrade, 0, -1)[0]->Get_Grade(), 0) << "no match: grade 0";
  // A value outside the box types yields an empty list and stores nothing, which is why the total
  // below is 3 + 1 + 1 = 5.
  EXPECT_TRUE(G().Gacha_Box(1, static_cast<BoxController::eType>(7), {}, 0, 0).empty());
  EXPECT_EQ(P().Get_Box_Num(), 5);
}

TEST_F(GachaManagerTest, TheEngineIsMadeAgainAfterItsSceneObjectIsGone) {
  GachaManager* first = &G();
  EXPECT_EQ(&G(), first);
  // After this line first dangles, so it is not used again. Its address is not compared with the
  // new one either, as memory may be reused.
  engine::Object::DestroyImmediate(first->gameObject());
  EXPECT_NE(G().gameObject(), nullptr);
  EXPECT_EQ(G().gameObject()->name(), "GachaManager");
}

}  // namespace

namespace {

// Builds on the player fixture instead of the shop fixture, so the draws run without the shop's
// charts.
class GachaWithoutChartsTest : public hgtest::PlayerTestBase {};

TEST_F(GachaWithoutChartsTest, DrawsOnMissingChartsGivePlainItemsAndLogInsteadOfFailing) {
  // Drops earlier messages, so the one looked for at the end must come from these draws.
  engine::Log::ClearCaptured();
  // No ant chart: the card is row 0's fallback code 0, whose record is made for it.
  EXPECT_EQ(G().Gacha_Card(2, {}, 1, false, 3), (CardDraws{{0, 6}}));
  EXPECT_EQ(P().Get_AntInfo(0)->Get_Piece(), 6);
  const auto& equipment = G().Gacha_Equipment(1, {}, {}, 3, false);
  ASSERT_EQ(equipment.size(), 1u);
  EXPECT_EQ(equipment[0].second->Get_MainAbility_Origin(), 0.0f);
  // Grade 3 normally brings four sub options; without the chart that gives their number there are
  // none.
  EXPECT_EQ(equipment[0].second->Get_SubOptionNum(), 0);
  EXPECT_EQ(G().Gacha_Relic(1, {}, {}, 2, false)[0].second->Get_Ability_Origin_Array().size(), 0u);
  EXPECT_EQ(G().Gacha_Rune(1, {}, {}, 0, false).size(), 1u);
  EXPECT_TRUE(engine::Log::CapturedContains("SubOptionNum"));
}

}  // namespace
