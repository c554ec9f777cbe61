// Equipment saved in the older layout moves into the current one over a load and a save, and is never
// lost on the way: not when the player has no row for the current layout, not when the table-by-table
// fallback fails to write it, not when an id is held in both layouts.
#include <gtest/gtest.h>

#include "backend/TypedValue.h"
#include "core/player/Player.h"
#include "support/SaveFixture.h"

namespace {

using nlohmann::json;

Player& P() { return Player::Instance(); }

json Item(int uuid, int level) {
  return {{"Level", level}, {"Exp", 0}, {"Grade", 1}, {"UUID", uuid}, {"AntCode", 0}, {"MainOption", 0},
          {"IsConst", false}, {"MainOptionAbility", "5"}, {"SubOptions", {1}}, {"SubOptionAbilitys", "2.5/"},
          {"IsEquipped", false}, {"IsLock", false}};
}

std::string ListText(const json& list) {
  std::string text;
  backend::AppendTypedText(json{{"Equipment", {{"DicEquipment", list}}}}, text);
  return text;
}

class EquipmentMoveTest : public hgtest::SaveTest {
 protected:
  /// A player whose equipment is in the older layout and who has no row for the current one.
  void OlderLayout(const json& list) {
    NewPlayer();
    Damage("Equipment", ListText(list));
    DropCurrentRow();
  }
  void DropCurrentRow() { Rows("DELETE FROM row_data WHERE tbl = 'item_2' AND owner = ?", {S().userIndate}); }
  size_t CurrentRows() { return Rows("SELECT 1 FROM row_data WHERE tbl = 'item_2' AND owner = ?", {S().userIndate}).size(); }
  json StoredList(const char* section) { return Stored(section)["M"]["Equipment"]["M"]["DicEquipment"]["M"]; }
  void Reload() {
    Restart();
    backend::BackendResult r = S().Load();
    ASSERT_TRUE(r.isSuccess) << r.ToString();
  }
};

TEST_F(EquipmentMoveTest, TheOlderLayoutMovesOverOneLoadAndOneSave) {
  OlderLayout({{"Equipment_0", Item(3, 2)}, {"Equipment_1", Item(8, 5)}});
  ASSERT_NO_FATAL_FAILURE(Reload());
  EXPECT_EQ(P().Get_PossessionEquipmentNum(), 2);
  EXPECT_EQ(CurrentRows(), 1u) << "the load made the row, holding the placeholder";
  EXPECT_EQ(StoredList("Equipment_2")["Equipment_0"]["M"]["UUID"]["N"], "-100");

  ASSERT_TRUE(S().SaveAndWait("Money"));
  EXPECT_EQ(StoredList("Equipment")["Equipment_1"]["M"]["UUID"]["N"], "8") << "a save without equipment";
  ASSERT_TRUE(S().SaveAndWait("Equipment"));
  EXPECT_EQ(StoredList("Equipment").size(), 1u);
  EXPECT_EQ(StoredList("Equipment")["Equipment_0"]["M"]["UUID"]["N"], "-100");
  EXPECT_EQ(StoredList("Equipment_2").size(), 2u);

  ASSERT_NO_FATAL_FAILURE(Reload());
  EXPECT_EQ(P().Get_PossessionEquipmentNum(), 2);
  EXPECT_EQ(P().Get_EquipmentOfUUID(8)->Get_Level(), 5);
  EXPECT_EQ(CurrentRows(), 1u);
}

// The fallback writes each table on its own. Were the older section emptied and the current one not
// written, the list would be gone; the current one goes first, and the older one keeps its list when
// that write failed.
TEST_F(EquipmentMoveTest, AFailedWriteOfTheCurrentLayoutInTheFallbackKeepsTheOlderList) {
  OlderLayout({{"Equipment_0", Item(3, 2)}});
  ASSERT_NO_FATAL_FAILURE(Reload());
  DropCurrentRow();  // the transaction and the table's own write both fail: the save fails for good
  S().Manager().Async_Start_DataSave("Equipment", nullptr);
  ASSERT_TRUE(S().PumpUntil([&] { return !Driver().m_isInserting_DataSave_Async; }));
  EXPECT_EQ(StoredList("Equipment")["Equipment_0"]["M"]["UUID"]["N"], "3");
  ASSERT_NO_FATAL_FAILURE(Reload());
  EXPECT_NE(P().Get_EquipmentOfUUID(3), nullptr) << "no equipment lost";
}

TEST_F(EquipmentMoveTest, AnIdHeldInBothLayoutsLoadsOnceFromTheCurrentOne) {
  NewPlayer();
  Damage("Equipment", ListText(json{{"Equipment_0", Item(3, 2)}, {"Equipment_1", Item(4, 1)}}));
  Damage("Equipment_2", ListText(json{{"Equipment_0", Item(3, 9)}}));
  ASSERT_NO_FATAL_FAILURE(Reload());
  EXPECT_EQ(P().Get_PossessionEquipmentNum(), 2);
  EXPECT_EQ(P().Get_EquipmentOfUUID(3)->Get_Level(), 9);
}

TEST_F(EquipmentMoveTest, TheMissingRowIsInsertedWithAFewAttemptsOrTheLoadFails) {
  NewPlayer();
  DropCurrentRow();
  S().Service().Faults().FailNext("Insert", 2, "500");
  ASSERT_NO_FATAL_FAILURE(Reload());
  EXPECT_EQ(CurrentRows(), 1u);
  P().Add_Gold(5);
  ASSERT_TRUE(S().SaveAndWait("Equipment"));
  EXPECT_EQ(S().Manager().m_broSaveNLoad_Async.isSuccess, true) << "later saves write into the new row";

  DropCurrentRow();
  Restart();
  S().Service().Faults().FailNext("Insert", 3, "500");
  backend::BackendResult r = S().Load();
  EXPECT_FALSE(r.isSuccess);
  EXPECT_NE(r.message.find("\"Equipment_2\""), std::string::npos) << r.message;
  EXPECT_EQ(CurrentRows(), 0u);
}

}  // namespace
