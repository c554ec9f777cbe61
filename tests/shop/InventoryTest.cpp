// The inventory: using a drink, a box or a ticket credits through the reward popup, removes one unit and
// saves the exact sections; storage refusals keep the unit; an unknown family is removed; the alarm dot,
// the row look, the information cards and the window clicked through.
#include "BoxPanelFixture.h"

#include "core/data/ItemCodeManager.h"
#include "shop/InventoryObject.h"

namespace {

using Type = BoxController::eType;
using Item = RewardPopup::eItem;

// Compared as one string, so both the sections and their order matter. Boxes and tickets share it,
// while a drink saves less.
constexpr const char* kGrantSave = "SaveTime/Inventory/Money/Ant/Equipment/Relic/Rune";

class InventoryTest : public hgtest::BoxPanelTest {
 protected:
  static void Give(const std::string& key, int n = 1) { P().Add_Inventory(n, key); }
  /// Confirms the use of the listed row of that key.
  static bool UseRow(const std::string& key) {
    Inventory()->Init();
    for (InventoryObject* row : Inventory()->Get_Rows()) {
      // A hidden row may still carry a key, so a matching key alone is not enough.
      if (row->m_sData != key || !row->gameObject()->activeSelf()) continue;
      row->OnClick_Check_Use();
      Inventory()->OnClick_Use();
      return true;
    }
    return false;
  }
  static void Capacity(int equipment, int relic, int rune) {
    // The numbers are captured by value because the callback is called after this function has
    // returned. Any family other than equipment and relic gets the rune figure.
    ItemCodeManager::Set_GearStorageCapacity([=](Type family) {
      return family == Type::EQUIPMENT ? equipment : family == Type::RELIC ? relic : rune;
    });
  }
  bool Dot() const { return Shown("Canvas/InventoryConrtoller/InventoryButton/New"); }
  /// Pieces in the card entries.
  int CardPieces() const {
    int pieces = 0;
    // The count follows the first slash, so an entry ending in "/5" adds 5 pieces.
    for (const std::string& data : popup_.Of(Item::E_CARD)) pieces += std::stoi(data.substr(data.find('/') + 1));
    return pieces;
  }
};

TEST_F(InventoryTest, ADrinkCreditsItsStaminaThroughThePopupAndSavesInventoryAndMoney) {
  Give("ENERGYDRINK/2", 2);
  Inventory()->OnClick_Open();
  // This reference is kept across the use below, which runs Init again. The later "x1" check
  // therefore also shows that the same row object is updated in place.
  const InventoryObject& row = *Inventory()->Get_Rows().at(0);
  EXPECT_EQ(row.m_numText->text, "x2");
  EXPECT_EQ(row.m_itemImage->sprite, "EnergyDrink_2");
  ASSERT_TRUE(UseRow("ENERGYDRINK/2"));
  EXPECT_EQ(popup_.entries, (std::vector<hgtest::RecordingPopup::Entry>{{Item::E_STAMINA, "120"}}));
  EXPECT_EQ(P().Get_Inventory_ItemNum("ENERGYDRINK/2"), 1);
  EXPECT_EQ(row.m_numText->text, "x1");
  EXPECT_EQ(Saves(), std::vector<std::string>{"SaveTime/Inventory/Money"});
  // One opening and one closing: a wait screen left open would show up as unequal counts.
  EXPECT_EQ(links_.waitOpens, 1);
  EXPECT_EQ(links_.waitCloses, 1);
  ASSERT_EQ(popup_.opens, 1);
  EXPECT_TRUE(popup_.isStart);
  // The popup is handed the inventory's own close as its escape action, so the back key still has
  // the window to close after the reward.
  EXPECT_EQ(popup_.escape, UtilManager::void_void(Inventory(), &InventoryConrtoller::OnClick_Close));
}

TEST_F(InventoryTest, ACardBoxNeedsNoRoomAndGivesGoldJellyThenItsItems) {
  // With no room for any gear, a storage check applied to this box would refuse it.
  Capacity(0, 0, 0);
  Give("BOX/1/0/0");
  EXPECT_TRUE(Dot());
  ASSERT_TRUE(Inventory()->Use("BOX/1/0/0"));
  // Asserted before the entries are indexed, and it also demands at least one item after the gold
  // and jelly.
  ASSERT_GE(popup_.entries.size(), 3u);
  EXPECT_EQ(popup_.entries[0].item, Item::E_GOLD);
  EXPECT_EQ(popup_.entries[1].item, Item::E_RAINBOW_JELLY);
  EXPECT_EQ(CardPieces(), 8 * 5) << "eight cards of five pieces";
  EXPECT_EQ(Saves(), std::vector<std::string>{kGrantSave});
  EXPECT_EQ(P().Get_Inventory_TotalNum(), 0);
  EXPECT_EQ(P().Get_Box_Num(), 0) << "the box never joins the player's boxes";
  EXPECT_FALSE(Dot()) << "the last key of all is gone";
  EXPECT_TRUE(Find(std::string(kInventory) + "/Empty")->activeSelf());
  EXPECT_FALSE(Find(std::string(kInventory) + "/List")->activeSelf());
}

TEST_F(InventoryTest, ASupplyBoxIsRefusedWhenAnyGearStorageIsFull) {
  // Relics and runes are both one short of the eight places needed, yet a single toast appears. It
  // names the runes, the later of the two.
  Capacity(200, 7, 7);
  Give("BOX/0/1/0");
  EXPECT_FALSE(Inventory()->Use("BOX/0/1/0"));
  EXPECT_EQ(Toasts(), std::vector<std::string>{Text(153) + " " + Text(55)}) << "the last full family, runes";
  EXPECT_EQ(P().Get_Inventory_ItemNum("BOX/0/1/0"), 1);
  EXPECT_TRUE(Saves().empty());
  EXPECT_EQ(popup_.opens, 0);
}

TEST_F(InventoryTest, TicketsDrawTheirCountAndGearTicketsNeedRoomForEightOnly) {
  Give("TICKET/CARD/33");
  ASSERT_TRUE(Inventory()->Use("TICKET/CARD/33"));
  EXPECT_EQ(CardPieces(), 33) << "one piece a draw";
  EXPECT_EQ(Saves().back(), kGrantSave);

  // Eight free places are enough for eleven draws: the room needed is a fixed eight, not the
  // ticket's count.
  Capacity(8, 200, 200);
  Give("TICKET/EQUIPMENT/11");
  ASSERT_TRUE(Inventory()->Use("TICKET/EQUIPMENT/11"));
  const size_t items = popup_.Of(Item::E_EQUIPMENT).size();
  EXPECT_EQ(static_cast<int>(items), P().Get_PossessionEquipmentNum());
  EXPECT_GE(items, 1u);
  // Gear and stone entries together may be fewer than the draws, so eleven is only an upper limit.
  EXPECT_LE(items + popup_.Of(Item::E_REINFORCE_STONE).size(), 11u);

  // One place below the limit refuses even a single draw, which alone would have fitted.
  Capacity(7, 200, 200);
  Give("TICKET/EQUIPMENT/1");
  EXPECT_FALSE(Inventory()->Use("TICKET/EQUIPMENT/1"));
  EXPECT_EQ(Toasts(), std::vector<std::string>{Text(151) + " " + Text(55)});
  EXPECT_EQ(P().Get_Inventory_ItemNum("TICKET/EQUIPMENT/1"), 1);
  // The two saves belong to the two tickets that were used; the refused one adds none.
  EXPECT_EQ(Saves().size(), 2u);
}

TEST_F(InventoryTest, AnUnknownFamilyIsRemovedAndDamagedBoxesAndTicketsAreKept) {
  Give("FOO/1");
  ASSERT_TRUE(Inventory()->Use("FOO/1"));
  EXPECT_EQ(P().Get_Inventory_ItemNum("FOO/1"), 0);
  EXPECT_EQ(Saves(), std::vector<std::string>{"SaveTime/Inventory"});
  // The popup opens even though nothing was granted, and the use counts as a success so that the
  // key goes away.
  EXPECT_EQ(popup_.opens, 1);
  EXPECT_TRUE(popup_.entries.empty());

  // The keys cover a box type out of range, a field that is not a number, missing fields and draw
  // counts of zero and two billion. The last still fits a 32-bit int, so it has to be refused for
  // its size and not for failing to parse.
  for (const char* key :
       {"BOX/7/0/0", "BOX/x/0/0", "BOX", "TICKET/CARD/2000000000", "TICKET/RUNE/0", "TICKET/CARD"}) {
    Give(key);
    EXPECT_FALSE(Inventory()->Use(key)) << key;
    EXPECT_EQ(P().Get_Inventory_ItemNum(key), 1) << key;
  }
  EXPECT_FALSE(Inventory()->Use("ENERGYDRINK/0")) << "a key not held grants nothing";
  // The single save is the one from FOO/1; no refusal writes anything.
  EXPECT_EQ(Saves().size(), 1u);
}

TEST_F(InventoryTest, RowsShowPictureCountSymbolAndLevelByKey) {
  struct Case {
    const char* key;
    const char* sprite;
    bool isBox;
    const char* symbol;
    const char* level;
  };
  // In BOX/3/4/2 the 3 picks the symbol, the 4 the box picture and the 2 the level text. Three
  // different numbers make a mix-up of the fields visible.
  const Case cases[] = {{"ENERGYDRINK/1", "EnergyDrink_1", false, "", ""},
                        {"BOX/3/4/2", "Box_4", true, "BoxSymbol_3", "LV 2"},
                        {"TICKET/RUNE/11", "Ticket_RUNE_11", false, "", ""},
                        {"FOO/1", "", false, "", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(InventoryConrtoller::Get_ItemSprite(c.key), c.sprite) << c.key;
    EXPECT_EQ(InventoryConrtoller::Enable_LeftTopImage(c.key), c.isBox) << c.key;
    EXPECT_EQ(InventoryConrtoller::Enable_LeftBottomText(c.key), c.isBox) << c.key;
    EXPECT_EQ(InventoryConrtoller::Get_LeftTopSprite(c.key), c.symbol) << c.key;
    EXPECT_EQ(InventoryConrtoller::Get_LeftBottomText(c.key), c.level) << c.key;
  }
  Give("BOX/3/4/2");
  Inventory()->OnClick_Open();
  const InventoryObject& row = *Inventory()->Get_Rows().at(0);
  EXPECT_TRUE(row.m_leftTopImage->gameObject()->activeSelf());
  EXPECT_EQ(row.m_leftBottomText->text, "LV 2");
}

TEST_F(InventoryTest, InformationCardsOpenByFamilyWithTheCloseToRestore) {
  const std::string ticket = std::string(kInventory) + "/TicketInformation";
  Inventory()->OnClick_Open();
  Inventory()->Open_MoreInformation("TICKET/RELIC/11");
  EXPECT_TRUE(Shown(ticket));
  EXPECT_EQ(TextOf(ticket + "/Name"), Text(152) + " x 11 " + Text(451));
  EXPECT_EQ(SpriteOf(ticket + "/Item"), "Ticket_RELIC_11");
  // The five shares add up to 100%, with the relic's own at index 2. The card ticket further down
  // has its whole share at index 0.
  const std::vector<std::string> items = {"0%", "0%", "99.2%", "0%", "0.8%"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(TextOf(ticket + "/Item_" + std::to_string(i)), items[i]) << i;
  EXPECT_EQ(TextOf(ticket + "/Grade_0"), "63.9%");
  EXPECT_EQ(TextOf(ticket + "/Grade_3"), "1.6%");
  // The back key closes only the card and puts the window's close back as the escape action, so a
  // second press would close the inventory.
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(Shown(ticket));
  EXPECT_EQ(UtilManager::Instance().OnCurrEscape,
            UtilManager::void_void(Inventory(), &InventoryConrtoller::OnClick_Close));

  Inventory()->Open_MoreInformation("TICKET/CARD/3");
  EXPECT_EQ(TextOf(ticket + "/Item_0"), "100%");
  EXPECT_EQ(TextOf(ticket + "/Item_4"), "0%");
  Inventory()->Open_MoreInformation("ENERGYDRINK/1");
  EXPECT_EQ(links_.energyDrinkCards, std::vector<int>{1});
  Inventory()->Open_MoreInformation("BOX/2/1/0");
  EXPECT_TRUE(Shown("Canvas/BoxController/MoreInformation"));
  EXPECT_EQ(TextOf("Canvas/BoxController/MoreInformation/Name"), Text(302));
}

TEST_F(InventoryTest, APersonOpensTheInventoryAndUsesAnItem) {
  Give("ENERGYDRINK/0");
  Give("BOX/2/0/0", 2);
  Inventory()->Check_Alarm();
  EXPECT_TRUE(Dot());
  ASSERT_TRUE(engine::UI::Click("Canvas/InventoryConrtoller/InventoryButton"));
  // 30 frames of 0.02 seconds give the fade 0.6 seconds.
  Frames(30, 0.02f);  // the window fades in
  EXPECT_TRUE(Shown(kInventory));
  EXPECT_FALSE(Shown(std::string(kInventory) + "/Empty"));
  // Rows stand for keys, not units: three units under two keys make two rows.
  ASSERT_EQ(Inventory()->Get_Rows().size(), 2u);
  const InventoryObject* box = Inventory()->Get_Rows()[0];
  // Keys sort as text, so BOX comes before ENERGYDRINK although it was given second.
  ASSERT_EQ(box->m_sData, "BOX/2/0/0") << "the map's order";
  box->m_useButton->onClick.Invoke();
  EXPECT_TRUE(Shown(std::string(kInventory) + "/CheckUse"));
  ASSERT_TRUE(engine::UI::Click(std::string(kInventory) + "/CheckUse/Use"));
  EXPECT_FALSE(Shown(std::string(kInventory) + "/CheckUse"));
  EXPECT_EQ(P().Get_Inventory_ItemNum("BOX/2/0/0"), 1);
  EXPECT_EQ(box->m_numText->text, "x1");
  EXPECT_FALSE(popup_.Of(Item::E_EQUIPMENT).empty());
  EXPECT_EQ(Saves(), std::vector<std::string>{kGrantSave});
  ASSERT_TRUE(engine::UI::Click(std::string(kInventory) + "/Close"));
  EXPECT_FALSE(Shown(kInventory));
}

}  // namespace
