// The storage lists of the three gear families: grade tabs, the storage text over all grades, the sort
// with the equipped and locked items first, the drop-down and grade tab against the selection, the tile
// pool, and finding tiles.
#include <gtest/gtest.h>

#include "core/data/ItemCodeManager.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "lobby/gear/GearSceneFixture.h"

namespace {

using hgtest::GearSceneTest;
// Drives the storage lists through their buttons, drop-downs and tiles, then compares the shown
// ids, texts and selection with hand-worked results. Items are given to the player before the
// lobby opens, so each list already has them when its window is first opened. Where the families
// behave alike, one loop over Families() covers all three; the type orders and detail texts use
// items made with family-specific values. The list's grade tab, sort order and selection persist
// between steps, so the order of clicks inside a test matters.
class GearStorageTest : public GearSceneTest {};

TEST_F(GearStorageTest, TheStorageTextCountsEveryGradeAndAnEmptyGradeShowsTheEmptyDetail) {
  for (const auto& f : Families()) {
    // Ids 0 to 149 get grade 0 and 150 to 199 get grade 1, which makes 200 in total, exactly the
    // storage limit. The same ids can serve all three families because each has its own
    // collection.
    for (int i = 0; i < 150; ++i) f.add(i, 0, 0, false, false);
    for (int i = 150; i < 200; ++i) f.add(i, 1, 0, false, false);
  }
  OpenLobby();
  for (const auto& f : Families()) {
    SCOPED_TRACE(f.name);
    Open(f);
    GearStorageBase* list = f.list();
    EXPECT_EQ(list->Get_MaxStorage(), 200);
    for (int grade = 0; grade < 4; ++grade) {
      SCOPED_TRACE(grade);
      // Invoking the button's own event also checks that each tab image is wired to its grade.
      list->m_arrGradeBtnImg[grade]->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
      // The text stays at 200 / 200 on every tab while the tile count follows the grade: 150, 50,
      // 0 and 0.
      EXPECT_EQ(list->m_storeageText->text, LanguageManager::Get_Text(54) + " : 200 / 200");
      EXPECT_EQ(f.shown().size(), grade == 0 ? 150u : grade == 1 ? 50u : 0u);
      const engine::Color grey(0.5f, 0.5f, 0.5f, 1);
      for (int g = 0; g < 4; ++g) EXPECT_EQ(list->m_arrGradeBtnImg[g]->color, g == grade ? grey : engine::Color::White());
    }
    // The loop ends on grade 3, which holds no items, so the detail panel must now be in its empty
    // state. Ending on grade 0 or 1 would break these checks.
    EXPECT_TRUE(f.detail()->Get_IsEmpty());
    EXPECT_FALSE(f.detail()->m_selectObj->activeSelf());
    EXPECT_TRUE(f.detail()->m_emptyTxtObj->activeSelf());
  }
}

// By level alone the order would be 10, 8, 5, 3. The equipped 3 goes to the front, then the locked
// pair, which appears as 5, 10 and not 10, 5, and the plain 8 comes last. Two locked items are
// needed to show the reversal inside a group.
TEST_F(GearStorageTest, EquippedThenLockedItemsComeFirstEachGroupReversed) {
  // Levels 10 (locked), 8, 5 (locked), 3 (equipped); ids are the levels.
  for (const auto& f : Families()) {
    f.add(10, 0, 10, true, false);
    f.add(8, 0, 8, false, false);
    f.add(5, 0, 5, true, false);
    f.add(3, 0, 3, false, true);
    f.add(7, 1, 7, false, false);  // another grade
  }
  OpenLobby();
  for (const auto& f : Families()) {
    SCOPED_TRACE(f.name);
    Open(f);
    EXPECT_EQ(f.shown(), (std::vector<int>{3, 5, 10, 8}));
    // The display follows the pool: the content's children are in the same order.
    std::vector<int> drawn;
    for (const auto& child : f.list()->m_contentTr->children())
      if (child->activeSelf()) drawn.push_back(child->GetComponent<GearTileBase>()->Get_UUID());
    EXPECT_EQ(drawn, (std::vector<int>{3, 5, 10, 8}));
  }
}

// Every item is grade 0, so tab 0 shows all three and tab 1 is empty. The ids are assigned so that
// each type order gives a sequence different from 1, 2, 3.
TEST_F(GearStorageTest, TypeOrdersAndTheDropDownKeepTheSelectionWhileTheGradeTabClearsIt) {
  AddEquipment(1, 0, 0, 0), AddEquipment(2, 0, 0, 100), AddEquipment(3, 0, 0, 2);
  AddRune(1, 0, 0, 3, 2), AddRune(2, 0, 0, 0, 6), AddRune(3, 0, 0, 1, 0);
  AddRelic(1, 0, 1, 5), AddRelic(2, 0, 0, 1), AddRelic(3, 0, 2, 3);  // by level: 3, 1, 2
  OpenLobby();
  struct Case {
    const hgtest::GearFamilyView& family;
    int order;
    std::vector<int> ids;
  };
  const auto& fs = Families();
  const Case cases[] = {
      {fs[0], 1, {2, 3, 1}},  // ant code highest first: 100, 2, 0
      {fs[1], 1, {2, 3, 1}},  // shape lowest first: 0, 1, 3
      {fs[1], 2, {3, 1, 2}},  // colour lowest first: 0, 2, 6
      {fs[2], 1, {2, 3, 1}},  // relic code lowest first: 1, 3, 5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.family.name) + " order " + std::to_string(c.order));
    Open(c.family);
    GearStorageBase* list = c.family.list();
    // Each case ends on grade tab 1, and the runes run twice, so the list is brought back to the
    // tab that has items.
    list->m_arrGradeBtnImg[0]->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    GearTileBase* chosen = list->m_contentTr->child(0)->GetComponent<GearTileBase>();
    chosen->OnClick_Select();
    // The id is read before sorting, so the later comparison does not depend on which item the
    // tile shows afterwards.
    const int id = chosen->Get_UUID();
    list->m_dropDown_Order->setValue(c.order);
    EXPECT_EQ(c.family.shown(), c.ids);
    EXPECT_EQ(c.family.detail()->Get_SelectUUID(), id) << "the drop-down keeps the selection";
    EXPECT_EQ(list->m_checkImageTr->parent(), chosen->gameObject());
    EXPECT_TRUE(list->m_checkImageTr->activeSelf());
    list->m_arrGradeBtnImg[1]->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(c.family.detail()->Get_SelectUUID(), -1) << "the grade tab clears it";
    EXPECT_FALSE(list->m_checkImageTr->activeSelf());
    // Put back to order 0 so that the second rune case starts from the same order as the first.
    list->m_dropDown_Order->setValue(0);
  }
  // An order outside the enum leaves the tiles in the order the collection gives them.
  PossessionRelicPanel& relics = *Relics().m_possessionRelicPanel;
  // The field is set directly and the grade tab then redraws the list. The relics have levels 1,
  // 0, 2 and codes 5, 1, 3, so a level sort would give 3, 1, 2 and a code sort 2, 3, 1; getting 1,
  // 2, 3 shows that neither ran.
  relics.m_eSortOrder = 9;
  relics.OnClick_GradeTab(0);
  EXPECT_EQ(fs[2].shown(), (std::vector<int>{1, 2, 3}));
}

// Grade 0 has three items and grade 1 has one, so changing tabs first shrinks the shown set and
// then grows it again.
TEST_F(GearStorageTest, FindLooksOnlyAtShownTilesAndThePoolOnlyGrows) {
  Equipment& a = AddEquipment(1, 0, 0);
  AddEquipment(2, 0, 0), AddEquipment(3, 0, 0);
  Equipment& b = AddEquipment(4, 1, 0);
  OpenLobby();
  Open(Families()[0]);
  PossessionEquipment& list = *Equipments().m_possessionEquipment;
  ASSERT_NE(list.Find_EquipmentObject(&a), nullptr);
  EXPECT_EQ(list.Find_EquipmentObject(&a)->Get_Equipment(), &a);
  EXPECT_EQ(list.Find_EquipmentObject(&b), nullptr) << "another grade";
  EXPECT_EQ(list.Find_EquipmentObject(nullptr), nullptr);
  list.OnClick_Tab(1);
  // Grade 1 needs one tile; the other two are hidden but stay in the vector, so its size is still
  // 3.
  EXPECT_EQ(list.Get_Tiles().size(), 3u);
  EXPECT_EQ(list.Find_EquipmentObject(&b), list.Get_Tiles()[0]);
  EXPECT_EQ(list.Find_EquipmentObject(&a), nullptr) << "a hidden tile still remembers the item it last showed";
  list.OnClick_Tab(0);
  EXPECT_EQ(list.Get_Tiles().size(), 3u) << "tiles are reused";
}

// From a base of 10 the main value stays 10 at level 4 and is 10.5 at levels 5 and 9. The sub
// value reads 10.4, 10.9 and 11.3, which fits 0.1 for an ordinary level and 0.5 for level 5: 0.4,
// then 0.4 + 0.5, then 0.9 + 0.4. The const flag removes the percent sign from the main value
// only.
TEST_F(GearStorageTest, ATappedTileFillsTheDetailWithValuesAtTheItemsLevel) {
  struct Case {
    int level;
    bool isConst;
    const char* level_text;
    const char* main;
    const char* sub;
  };
  const Case cases[] = {
      {4, false, "[Lv.4]", "HP + 10%", "HP + 10.4%"},
      {5, true, "[Lv.5]", "HP + 10.5", "HP + 10.9%"},
      {9, false, "[Lv.9]", "HP + 10.5%", "HP + 11.3%"},
  };
  for (int i = 0; i < 3; ++i) {
    Equipment& e = AddEquipment(i, 0, cases[i].level, 1);
    e.Set_IsConst(cases[i].isConst), e.Set_EquipmentMainOptionAbility(10.0f);
    // The option list and the ability list are matched by position, so both get one entry.
    e.Set_E_EquipmentSubOption({EquipmentController::eSubOption::E_HP_PERSENT});
    e.Set_EquipmentSubOptionAbility({10.0f});
    Rune& r = AddRune(i, 0, cases[i].level);
    r.Set_IsConst(cases[i].isConst), r.Set_RuneMainOptionAbility(10.0f);
    r.Set_E_RuneSubOption({RuneController::eSubOption::E_HP_PERSENT});
    r.Set_RuneSubOptionAbility({10.0f});
  }
  AddRelic(0, 0, 0, 0).Set_Ability({9.0f});
  OpenLobby();
  Open(Families()[0]);
  Open(Families()[1]);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(cases[i].level);
    // The tile is found by its item, not by position, because the list is sorted and index i need
    // not be item i.
    EquipmentObject* tile = Equipments().m_possessionEquipment->Find_EquipmentObject(P().Get_EquipmentOfUUID(i));
    ASSERT_NE(tile, nullptr);
    tile->OnClick_Select();
    EquipmentDetailPanel& d = *Equipments().m_possessionEquipment->Get_DetailPanel();
    EXPECT_EQ(TextOf(d.m_levelText), cases[i].level_text);
    EXPECT_EQ(TextOf(d.m_nameText), ItemCodeManager::Get_AntName(1) + " " + LanguageManager::Get_Text(186));
    EXPECT_EQ(TextOf(d.m_mainOptiontext), cases[i].main);
    EXPECT_EQ(TextOf(d.m_arrSubOptionText[0]), cases[i].sub);
    EXPECT_EQ(TextOf(d.m_arrSubOptionText[1]), "") << "the item has one sub option";
    EXPECT_EQ(d.m_itemImage->sprite, "Weapon_1_0");
    EXPECT_EQ(d.m_antIconImage->sprite, "Icon_Ant_1");
    EXPECT_EQ(Equipments().Get_MainOptionMark(i), cases[i].isConst ? "" : "%");

    RuneObject* rune = Runes().m_possessionRunePanel->Find_RuneObject(P().Get_RuneOfUUID(i));
    ASSERT_NE(rune, nullptr);
    rune->OnClick_Select();
    RuneDetailPanel& rd = *Runes().m_possessionRunePanel->Get_DetailPanel();
    EXPECT_EQ(TextOf(rd.m_nameText), "Rune of Life");
    EXPECT_EQ(TextOf(rd.m_mainOptiontext), cases[i].main) << "outside a rune page the main value is not doubled";
    EXPECT_EQ(TextOf(rd.m_arrSubOptionText[0]), cases[i].sub);
  }
  EXPECT_EQ(Equipments().Get_MainOptionMark(99), "%") << "an id not held";
  Click(Families()[2].button);
  Relics().m_possessionRelicPanel->Get_Tiles()[0]->OnClick_Select();
  RelicDetailPanel& rd = *Relics().m_possessionRelicPanel->Get_DetailPanel();
  EXPECT_EQ(TextOf(rd.m_nameText), "[Lv.0] " + ItemCodeManager::Get_Relic_Name(0));
  // The expected text is built from the same code and ability the relic was given, so this checks
  // that the panel passes the relic's own values on.
  EXPECT_EQ(TextOf(rd.m_expText), ItemCodeManager::Get_Relic_Explanation(0, {9.0f}, false));
  EXPECT_EQ(rd.m_itemImage->sprite, "Relic_0");
}

}  // namespace
