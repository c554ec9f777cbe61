// The rune-page tab: making pages (free first, then paid; the limit; ids and default names; colours and
// names), renaming, slot locks, the page editor with its rune chooser, equipping and deleting pages, the
// summed stats text and the battle's rune totals.
#include <gtest/gtest.h>

#include "core/player/SceneMoveDataManager.h"
#include "engine/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "lobby/gear/GearSceneFixture.h"
#include "lobby/gear/RuneOfRunePageObject.h"
#include "lobby/gear/RunePageObject.h"
#include "lobby/gear/RunePagePanel.h"
#include "lobby/gear/SelectRunePagePanel.h"

namespace hgtest {
namespace {

using eMain = RuneController::eMainOption;
using eSub = RuneController::eSubOption;

// The language tables are static and outlive a test, so the fixture snapshots them on the way in
// and restores them on the way out. The static helpers reach the panels through the open scene and
// dereference without a check, so a test has to open the lobby before it uses them.
class RunePageTest : public GearSceneTest {
 protected:
  void SetUp() override {
    GearSceneTest::SetUp();
    // Copied after the base set-up, so whatever that put into the tables belongs to the state
    // restored later.
    savedTexts_ = LanguageManager::m_dicLanguage;
  }
  void TearDown() override {
    // UseShippedTexts changes both the nation code and the dictionary, so both are put back.
    // Leaving either would let the texts of one test leak into the next in the same process.
    LanguageManager::m_nNationCode = 0;
    LanguageManager::m_dicLanguage = savedTexts_;
    GearSceneTest::TearDown();
  }
  /// The shipped English texts and chart names, so toasts and captions read as a player sees them.
  static void UseShippedTexts() {
    LanguageManager::m_nNationCode = 1;
    const auto rows = engine::ParseJson(ReadFile(std::string(HG_SOURCE_DIR) + "/data/LanguagePack.json")).value;
    // Codes are stored as strings in the file, so "509" becomes the integer key 509. An entry
    // already under that key is overwritten, and entries the file does not name stay.
    for (const auto& row : rows)
      LanguageManager::m_dicLanguage["Eng"][std::stoi(row["Code"].get<std::string>())] = row["Eng"].get<std::string>();
  }

  static RunePagePanel& Pages() { return *Runes().m_runePagePanel; }
  static SelectRunePagePanel& Editor() { return *Pages().m_selectRunePagePanel; }
  static std::string Text(int code) { return LanguageManager::Get_Text(code); }
  // Gives the newest toast of the whole test, so an equal text shown earlier could satisfy a later
  // check. The placeholder avoids calling back() on an empty vector and makes a missing toast
  // readable in the failure output.
  static std::string LastToast() {
    const std::vector<std::string> toasts = Toasts();
    return toasts.empty() ? "(no toast)" : toasts.back();
  }
  // Keeps the order of the player's list, so comparing the result checks the order of the pages as
  // well as which ones exist.
  static std::vector<int> PageIds() {
    std::vector<int> ids;
    for (const RunePage& page : P().Get_List_RunePage()) ids.push_back(page.Get_UUID());
    return ids;
  }
  // Searches the tiles on show in the list and gives nullptr when the page has none; the tile
  // still belongs to the panel.
  static RunePageObject* Tile(int uuid) {
    for (RunePageObject* tile : Pages().Get_ShownTiles())
      if (tile->Get_UUID() == uuid) return tile;
    return nullptr;
  }
  static std::vector<int> Candidates() {
    std::vector<int> ids;
    for (RuneOfRunePageObject* tile : Editor().Get_ShownTiles()) ids.push_back(tile->Get_UUID());
    return ids;
  }
  static RuneOfRunePageObject* Candidate(int uuid) {
    for (RuneOfRunePageObject* tile : Editor().Get_ShownTiles())
      if (tile->Get_UUID() == uuid) return tile;
    return nullptr;
  }
  // Works as a toggle, as a tap does: picking the chosen rune again clears the choice. A failed
  // ASSERT leaves just this helper, so the calling test runs on after it.
  static void Pick(int uuid) {
    RuneOfRunePageObject* tile = Candidate(uuid);
    ASSERT_NE(tile, nullptr) << uuid;
    tile->OnClick_Select();
  }
  /// A level-0 rune with a flat or percentage main value and its sub options.
  static Rune& AddOptionRune(int uuid, int form, eMain main, float mainValue, bool isConst,
                             std::vector<std::pair<eSub, float>> subs = {}, int grade = 0) {
    Rune& r = AddRune(uuid, grade, 0, form, static_cast<int>(main));
    r.Set_RuneMainOptionAbility(mainValue);
    r.Set_IsConst(isConst);
    // The pairs are split into two parallel vectors in which the index ties a kind to its value:
    // {ATK_CONST, 3}, {CRI_PROB, 0.25} gives two kinds and the values {3, 0.25}.
    std::vector<eSub> kinds;
    std::vector<float> values;
    for (auto [kind, value] : subs) kinds.push_back(kind), values.push_back(value);
    r.Set_E_RuneSubOption(kinds);
    r.Set_RuneSubOptionAbility(values);
    return r;
  }
  /// A page as the loader would give it, filled with the runes by form.
  static RunePage& AddPage(const std::vector<int>& colors, const std::vector<std::pair<int, int>>& formAndRune = {}) {
    // Adds the page to the player data directly, without the creation dialog, then looks it up by
    // the new id so the caller gets the stored page. A listed rune must already exist, since the
    // lookup below is dereferenced unchecked.
    const int uuid = P().Add_RunePage("page", colors);
    RunePage& page = *P().Get_RunePageOfUUID(uuid);
    for (auto [form, rune] : formAndRune) {
      // The link has two halves, the rune id in the page's slot and the flag on the rune.
      // Equipping through the editor changes both, so a page built by hand needs both to be in the
      // same state.
      page.Set_EquipRune(form, rune);
      P().Get_RuneOfUUID(rune)->Set_IsEquipped(true);
    }
    return page;
  }
  /// The rune window on its page tab, drawn.
  void OpenPages() {
    OpenLobby();
    // The texts go in before the rune window is opened, so the captions it draws on opening
    // already use them.
    UseShippedTexts();
    Click("LobbyCanvas/RuneButton");
    Click("LobbyCanvas/RunePanel/Tabs/Tab_1");
    Frames(1);
  }
  /// Goes through the creation dialog: a colour per listed slot, then the name when one is given.
  static void MakePage(const std::vector<int>& colors, const std::optional<std::string>& name = std::nullopt) {
    // Nothing here checks that the dialog opened, so gold and the page limit must allow a page.
    // With colours {1}, slot 0 gets colour 1, the other four slots are stepped past unchosen, and
    // a sixth Next on the name step creates the page.
    Pages().OnClick_Open_AddRunePage();
    for (int step = 0; step < RunePagePanel::kSlotNum; ++step) {
      if (step < static_cast<int>(colors.size())) Pages().OnClick_Select_AddRuneColor(colors[static_cast<size_t>(step)]);
      Pages().OnClick_Next_AddRune();
    }
    // An absent name keeps the default one the dialog filled in, while an empty string overwrites
    // it. The optional keeps these two cases apart.
    if (name) Pages().m_runeNameInput->setText(*name);
    Pages().OnClick_Next_AddRune();
  }
  // Needs the page's tile in the list, so an editor already open on another page is closed first.
  // As in Pick, a failed ASSERT ends the helper and not the test.
  void OpenEditor(int uuid) {
    RunePageObject* tile = Tile(uuid);
    ASSERT_NE(tile, nullptr) << uuid;
    tile->OnClick_Select();
    ASSERT_TRUE(Editor().Get_IsOpen());
  }
  // Asks for a main option, hence E_NONE as the sub option. With isConst true it reads the flat
  // total, with false the percentage one; the two are summed separately.
  static float Totals(eMain main, bool isConst) {
    return SceneMoveDataManager::Instance().Get_RuneAbility(main, eSub::E_NONE, isConst, false);
  }

  // Language name, then text code, then text.
  std::map<std::string, std::map<int, std::string>> savedTexts_;
};

TEST_F(RunePageTest, TheFirstPageIsFreeAndEachLaterOneCostsTenThousandGold) {
  OpenPages();
  // While the free page is unused the price caption shows a text in place of a number; once it is
  // taken the same caption reads 10,000.
  EXPECT_EQ(Pages().m_priceText->text, Text(509));
  EXPECT_EQ(Pages().m_storageText->text, "0 / 10");

  Pages().OnClick_Open_AddRunePage();
  ASSERT_TRUE(Pages().Get_IsAddRunePageOpen()) << "the free page needs no gold";
  EXPECT_EQ(Pages().m_addRuneNoticeText->text, Text(1001));
  EXPECT_EQ(Pages().m_nextButtonText->text, Text(510));
  // The suggested number is the count of pages held plus one, so 0 pages give 1.
  EXPECT_EQ(Pages().m_runeNameInput->text(), Text(204) + " 1");
  Pages().OnClick_Select_AddRuneColor(4);
  EXPECT_EQ(Pages().m_arrAddRuneSlotImage[0]->sprite, "RuneEmpty_4_0");
  EXPECT_EQ(Pages().m_arrAddRuneColorImage[4]->color, engine::Color::White());
  EXPECT_NE(Pages().m_arrAddRuneColorImage[0]->color, engine::Color::White());
  // Steps 1 to 4 are the remaining colour slots and step 5 is the name, so the notice runs from
  // text 1002 to 1006. Text 1006 is also the toast for an empty name on a rename.
  for (int step = 1; step <= 5; ++step) {
    Pages().OnClick_Next_AddRune();
    EXPECT_EQ(Pages().m_addRuneNoticeText->text, Text(1001 + step));
  }
  EXPECT_EQ(Pages().m_nextButtonText->text, Text(511));
  EXPECT_FALSE(Pages().m_addRuneColorObj->activeSelf());
  EXPECT_TRUE(Pages().m_runeNameInput->gameObject()->activeSelf());
  Pages().m_runeNameInput->setText("Attack");
  EXPECT_EQ(Pages().m_runeNamePreviewText->text, "Attack");
  // Cleared right before the last click, so the list checked below holds just what the creation
  // itself saves.
  link_.saves.clear();
  Pages().OnClick_Next_AddRune();

  // Fatal on purpose: the next line takes front() of the list, which is undefined when no page was
  // made.
  ASSERT_EQ(PageIds(), std::vector<int>{0});
  const RunePage& first = P().Get_List_RunePage().front();
  EXPECT_EQ(first.Get_Name(), "Attack");
  EXPECT_EQ(first.Get_Array_SlotColor(), (std::array<int, 5>{4, 0, 0, 0, 0})) << "an unchosen colour is 0";
  EXPECT_EQ(first.Get_EquippedRuneNum(), 0);
  // This counter decides whether the next page is paid. The following test sets it to 1 itself to
  // make its first page cost gold.
  EXPECT_EQ(P().Get_RunePageFreeCount(), 1);
  // A single save carries the time, the gold and the runes together, not three separate ones.
  EXPECT_EQ(link_.saves, std::vector<std::string>{"SaveTime/Money/Rune"});
  EXPECT_FALSE(Pages().Get_IsAddRunePageOpen());
  EXPECT_FALSE(LobbyManager::Instance()->m_waitPanel->activeSelf());
  EXPECT_EQ(Pages().m_priceText->text, "10,000");
  EXPECT_EQ(Pages().m_storageText->text, "1 / 10");
  ASSERT_NE(Tile(0), nullptr);
  EXPECT_EQ(Tile(0)->m_nameText->text, "Attack");

  // One gold short of the price. The refusal comes on opening, before any step of the dialog is
  // shown.
  P().m_nGold = 9999;
  Pages().OnClick_Open_AddRunePage();
  EXPECT_EQ(LastToast(), Text(156));
  EXPECT_FALSE(Pages().Get_IsAddRunePageOpen());

  // 25,000 less one price of 10,000 leaves 15,000. No colour is picked this time, so the five
  // slots come out as 0, and the name ends in 2 because one page was held.
  P().m_nGold = 25000;
  MakePage({});
  EXPECT_EQ(PageIds(), (std::vector<int>{0, 1}));
  EXPECT_EQ(P().Get_Gold(), 15000);
  EXPECT_EQ(P().Get_List_RunePage().back().Get_Name(), Text(204) + " 2");
  EXPECT_EQ(P().Get_List_RunePage().back().Get_Array_SlotColor(), (std::array<int, 5>{}));
}

// The dialog checks the gold when it opens; gold spent while it is open must not give a page for nothing.
TEST_F(RunePageTest, APaidPageIsRefusedWhenTheGoldRunsShortWhileTheDialogIsOpen) {
  P().Set_RunePageFreeCount(1);
  // Exactly the price, which is enough: the dialog must open at 10,000 and not ask for more.
  P().m_nGold = 10000;
  OpenPages();
  Pages().OnClick_Open_AddRunePage();
  ASSERT_TRUE(Pages().Get_IsAddRunePageOpen());
  // Five steps lead past the colour slots to the name step; the page is not made until the sixth
  // Next.
  for (int step = 0; step < 5; ++step) Pages().OnClick_Next_AddRune();
  P().m_nGold = 500;
  link_.saves.clear();
  Pages().OnClick_Next_AddRune();
  EXPECT_EQ(LastToast(), Text(156));
  EXPECT_TRUE(PageIds().empty());
  EXPECT_EQ(P().Get_Gold(), 500);
  EXPECT_TRUE(link_.saves.empty());
  EXPECT_EQ(Pages().Get_AddRuneStep(), 5) << "the name step stays, to try again";

  // The refused click left the dialog where it was, so one more Next is enough to create the page.
  // The price then takes the gold from 10,000 to 0.
  P().m_nGold = 10000;
  Pages().OnClick_Next_AddRune();
  EXPECT_EQ(PageIds(), std::vector<int>{0});
  EXPECT_EQ(P().Get_Gold(), 0);
}

TEST_F(RunePageTest, TenPagesAreTheLimitAndANewPageTakesOneAboveTheHighestId) {
  // Eleven pages are made in this test, at most 110,000 gold, so a refusal below can come from the
  // page limit and not from the price.
  P().m_nGold = 1000000;
  OpenPages();
  MakePage({});
  MakePage({});
  OpenEditor(0);
  Editor().OnClick_DeleteRune();
  NoticeController::Instance()->OnClick_Yes();
  EXPECT_FALSE(Editor().Get_IsOpen());
  EXPECT_EQ(PageIds(), std::vector<int>{1});
  // Opened just to read the suggested name and closed again; closing must not leave a page behind,
  // as the ids checked next would show.
  Pages().OnClick_Open_AddRunePage();
  EXPECT_EQ(Pages().m_runeNameInput->text(), Text(204) + " 2") << "pages held + 1";
  Pages().OnClick_Close_AddRunePange();
  MakePage({});
  // The highest id held is 1, so the new page gets 2 and the freed 0 is not used again.
  EXPECT_EQ(PageIds(), (std::vector<int>{1, 2}));
  // Page 1 was also made while one page was held, so both carry the same default name. Names need
  // not be unique; the id tells pages apart.
  EXPECT_EQ(P().Get_List_RunePage().back().Get_Name(), Text(204) + " 2");

  while (P().Get_RunePageNum() < 10) MakePage({});
  // The ids now run from 1 to 10, which is why page 5 can be opened further down.
  EXPECT_EQ(Pages().m_storageText->text, "10 / 10");
  EXPECT_EQ(Pages().Get_ShownTiles().size(), 10u);
  Pages().OnClick_Open_AddRunePage();
  EXPECT_EQ(LastToast(), Text(1218));
  EXPECT_FALSE(Pages().Get_IsAddRunePageOpen());

  OpenEditor(5);
  Editor().OnClick_DeleteRune();
  NoticeController::Instance()->OnClick_Yes();
  // Deleting a page at the limit frees a place at once: nine tiles remain and the dialog opens
  // again.
  EXPECT_EQ(Pages().Get_ShownTiles().size(), 9u);
  Pages().OnClick_Open_AddRunePage();
  EXPECT_TRUE(Pages().Get_IsAddRunePageOpen());
}

TEST_F(RunePageTest, AnEmptyNameIsTakenOnCreationButRefusedOnRename) {
  OpenPages();
  MakePage({}, "");
  ASSERT_EQ(PageIds(), std::vector<int>{0});
  EXPECT_EQ(P().Get_List_RunePage().front().Get_Name(), "");

  OpenEditor(0);
  // The editor works on the list's own tile object, not on a copy, so this reference stays good
  // after the editor closes and the last check finds the same object back in the list.
  RunePageObject& tile = *Editor().Get_RunePageObject();
  ASSERT_TRUE(tile.m_editNameButton->gameObject()->activeSelf());
  // One handler does both halves of a rename: the first call shows the input, the next one takes
  // what it holds. Here the input still has the empty name, so the second call is refused.
  tile.OnClick_EditName();
  ASSERT_TRUE(tile.m_nameInput->gameObject()->activeSelf());
  tile.OnClick_EditName();
  EXPECT_EQ(LastToast(), Text(1006));
  EXPECT_TRUE(tile.m_nameInput->gameObject()->activeSelf()) << "the input stays for a name";

  // A rename goes out as a blocking save, which is recorded in a list apart from the one used by
  // page creation.
  link_.blockingSaves.clear();
  tile.m_nameInput->setText("Defence");
  tile.OnClick_EditName();
  EXPECT_FALSE(tile.m_nameInput->gameObject()->activeSelf());
  EXPECT_EQ(P().Get_List_RunePage().front().Get_Name(), "Defence");
  EXPECT_EQ(tile.m_nameText->text, "Defence");
  EXPECT_EQ(link_.blockingSaves, std::vector<std::string>{"Rune"});

  // Opening the input again loads the current name. Confirming it as it stands must add no save,
  // so the count stays at 1.
  tile.OnClick_EditName();
  EXPECT_EQ(tile.m_nameInput->text(), "Defence");
  tile.OnClick_EditName();
  EXPECT_EQ(link_.blockingSaves.size(), 1u) << "an unchanged name is not saved";

  Editor().OnClick_Confirm();
  EXPECT_FALSE(tile.m_editNameButton->gameObject()->activeSelf());
  EXPECT_EQ(Pages().Get_ShownTiles(), std::vector<RunePageObject*>{&tile});
}

TEST_F(RunePageTest, ALockedSlotAndOwningNoRuneRefuseTheChooser) {
  OpenPages();
  MakePage({});
  OpenEditor(0);
  RunePageObject& tile = *Editor().Get_RunePageObject();
  // Read from the panel instead of written as a number, so a change to the shipped levels does not
  // break the test. The ASSERT makes sure slot 4 really is locked, without which the toast below
  // would be another one.
  const int lockedLevel = Pages().Get_UnLockAccountLevel(4);
  ASSERT_GT(lockedLevel, P().Get_AccountLevel()) << "the shipped slot levels lock the last slot for a new player";
  EXPECT_EQ(tile.m_arrPlusImage[4]->sprite, Pages().Get_LockSprite());
  EXPECT_EQ(tile.m_arrPlusImage[0]->sprite, Pages().Get_PlusSprite());

  // No rune is owned yet, still the toast is about the account level: the lock is checked before
  // the owned runes.
  tile.OnClick_RuneSlot(4);
  EXPECT_EQ(LastToast(), engine::Format(Text(518), lockedLevel));
  tile.OnClick_RuneSlot(0);
  EXPECT_EQ(LastToast(), Text(1011));
  EXPECT_FALSE(Editor().Get_IsEquipRunePanelOpen());

  // Owning any rune lifts the refusal, even one that cannot go here. This rune has form 1 and slot
  // 0 takes form 0, so the chooser opens with nothing to offer.
  AddOptionRune(1, 1, eMain::E_HP, 10, true);
  tile.OnClick_RuneSlot(0);
  ASSERT_TRUE(Editor().Get_IsEquipRunePanelOpen()) << "a form without free runes opens with an empty list";
  EXPECT_TRUE(Candidates().empty());
  EXPECT_FALSE(tile.gameObject()->activeSelf());
  // The back key closes one layer at a time: first the chooser, which brings the page tile back,
  // then the editor, while the rune window stays open.
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(Editor().Get_IsEquipRunePanelOpen());
  EXPECT_TRUE(tile.gameObject()->activeSelf());
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(Editor().Get_IsOpen());
  EXPECT_TRUE(Runes().Get_IsOpen());
}

TEST_F(RunePageTest, TheChooserOffersFreeRunesOfTheSlotsFormAndSwapsThem) {
  AddOptionRune(1, 0, eMain::E_ATK, 10, true, {}, 1);
  AddOptionRune(2, 0, eMain::E_HP, 20, true, {}, 3);
  AddOptionRune(3, 1, eMain::E_ATK, 30, true);  // another form
  AddOptionRune(4, 0, eMain::E_ATK, 40, true, {}, 2);
  AddOptionRune(5, 0, eMain::E_ATK, 50, true);
  AddPage({0}, {{0, 5}});  // rune 5 is in another page
  OpenPages();
  MakePage({1});
  OpenEditor(1);
  Editor().Get_RunePageObject()->OnClick_RuneSlot(0);
  EXPECT_EQ(Candidates(), (std::vector<int>{2, 4, 1})) << "by grade, highest first";
  EXPECT_EQ(Editor().m_slotSide.nameText->text, Text(516));
  EXPECT_EQ(Editor().m_candidateSide.nameText->text, Text(1012));
  EXPECT_FALSE(Editor().m_equipOrChangeButton->gameObject()->activeSelf());
  EXPECT_FALSE(Editor().m_unequipRuneButton->gameObject()->activeSelf());

  // Rune 4 has an attack main value and slot 0 was given colour 1, which matches attack. The
  // preview therefore shows 40 twice, as 80, in red and with the match mark after the name.
  Pick(4);
  const std::string match = " <color=#ff2020>(" + Text(517) + ")</color>";
  EXPECT_EQ(Editor().m_candidateSide.nameText->text, "[Lv.0] Rune of Might" + match);
  EXPECT_EQ(Editor().m_candidateSide.mainText->text, "<color=#ff2020>Attack + 80</color>") << "the slot doubles it";
  EXPECT_EQ(Editor().m_equipOrChangeButtonText->text, Text(514));
  // A new pick replaces the old one. HP does not match the slot's colour, so the value stays at 20
  // and has no colour tag.
  Pick(2);
  EXPECT_FALSE(Candidate(4)->Get_IsCheck());
  EXPECT_EQ(Editor().m_candidateSide.mainText->text, "HP + 20");
  Pick(2);
  EXPECT_EQ(Editor().Get_SelectRuneUUID(), -1) << "a second tap clears the choice";
  EXPECT_EQ(Editor().m_candidateSide.gradeImage->sprite, "GradePanel_0");

  Pick(4);
  link_.saves.clear();
  Editor().OnClick_EquipOrChage_Rune();
  const RunePage& page = *P().Get_RunePageOfUUID(1);
  EXPECT_EQ(page.Get_EquipRuneUUID(0), 4);
  EXPECT_TRUE(P().Get_RuneOfUUID(4)->Get_IsEquipped());
  EXPECT_EQ(Candidates(), (std::vector<int>{2, 1}));
  EXPECT_EQ(Editor().m_slotSide.nameText->text, "Rune of Might" + match);
  EXPECT_EQ(Editor().m_slotSide.levelText->text, "[Lv.0]");
  EXPECT_TRUE(Editor().m_unequipRuneButton->gameObject()->activeSelf());
  EXPECT_EQ(Editor().Get_RunePageObject()->m_arrRuneImage[0]->sprite, "Rune_1_0");
  EXPECT_EQ(link_.saves, std::vector<std::string>{"SaveTime/Rune"});

  // The slot is filled now, so the button's caption changes from equip (514) to change (515), and
  // the same handler performs a swap.
  Pick(1);
  EXPECT_EQ(Editor().m_equipOrChangeButtonText->text, Text(515));
  Editor().OnClick_EquipOrChage_Rune();
  EXPECT_EQ(page.Get_EquipRuneUUID(0), 1);
  EXPECT_FALSE(P().Get_RuneOfUUID(4)->Get_IsEquipped()) << "the replaced rune is free again";
  EXPECT_EQ(Candidates(), (std::vector<int>{2, 4}));

  Pick(2);
  Editor().OnClick_UnequipRune();
  EXPECT_EQ(page.Get_EquipRuneUUID(0), -1);
  EXPECT_FALSE(P().Get_RuneOfUUID(1)->Get_IsEquipped());
  EXPECT_EQ(Candidates(), (std::vector<int>{2, 4, 1}));
  EXPECT_EQ(Editor().Get_SelectRuneUUID(), 2) << "the choice stays";
  for (RuneOfRunePageObject* tile : Editor().Get_ShownTiles()) EXPECT_FALSE(tile->Get_IsCheck());
  // One save each for the equip, the swap and the take-off since the list was cleared.
  EXPECT_EQ(link_.saves.size(), 3u);
}

TEST_F(RunePageTest, OnePageIsEquippedAndOnlyItGivesTheBattleTotals) {
  AddOptionRune(1, 0, eMain::E_ATK, 10, true);
  AddOptionRune(2, 0, eMain::E_ATK, 7, true);
  AddOptionRune(3, 1, eMain::E_ATK, 5, true);
  AddPage({1}, {{0, 1}});  // page 0: the colour matches
  AddPage({0}, {{0, 2}});  // page 1
  AddPage({});             // page 2: empty
  OpenPages();
  // A new player has the later slots locked. Zero levels open all five, so slot 1 can be filled
  // below; this has to follow OpenPages because the panel must exist.
  Pages().m_nArrUnlockAccountLevel.assign(5, 0);

  // A page without runes cannot be equipped, and the equipped id stays at -1, meaning none.
  OpenEditor(2);
  Editor().OnClick_EquipRunePage();
  EXPECT_EQ(LastToast(), Text(1010));
  EXPECT_EQ(P().Get_EquippedRunePageUUID(), -1);
  Editor().OnClick_Confirm();

  OpenEditor(0);
  EXPECT_EQ(Editor().m_equipPageButtonText->text, Text(514));
  link_.saves.clear();
  Editor().OnClick_EquipRunePage();
  EXPECT_EQ(P().Get_EquippedRunePageUUID(), 0);
  EXPECT_EQ(Editor().m_equipPageButtonText->text, Text(533));
  EXPECT_EQ(Totals(eMain::E_ATK, true), 20) << "a matching colour counts the main value twice";
  EXPECT_EQ(link_.saves, std::vector<std::string>{"SaveTime/Rune"});
  Editor().OnClick_Confirm();
  EXPECT_TRUE(Tile(0)->Get_IsEquipped());

  OpenEditor(1);
  // Page 1 gets its second rune while page 0 is still the equipped one, so the total must not move
  // from 20.
  Editor().Get_RunePageObject()->OnClick_RuneSlot(1);
  Pick(3);
  Editor().OnClick_EquipOrChage_Rune();
  EXPECT_EQ(Totals(eMain::E_ATK, true), 20) << "a page not equipped leaves the totals";
  Editor().Close_EquipRunePanel();
  // Equipping page 1 replaces page 0 without taking that off first. Neither of its slots matches,
  // so the total is 7 + 5 = 12.
  Editor().OnClick_EquipRunePage();
  EXPECT_EQ(P().Get_EquippedRunePageUUID(), 1);
  EXPECT_EQ(Totals(eMain::E_ATK, true), 12) << "the totals come from the equipped page alone";
  Editor().OnClick_Confirm();
  EXPECT_FALSE(Tile(0)->Get_IsEquipped());
  EXPECT_TRUE(Tile(1)->Get_IsEquipped());

  OpenEditor(1);
  Editor().Get_RunePageObject()->OnClick_RuneSlot(1);
  Editor().OnClick_UnequipRune();
  EXPECT_EQ(Totals(eMain::E_ATK, true), 7) << "a change to the equipped page rebuilds the totals";
  Editor().Close_EquipRunePanel();
  // The same button takes the equipped page off again: the id returns to -1 and the total to 0.
  Editor().OnClick_EquipRunePage();
  EXPECT_EQ(P().Get_EquippedRunePageUUID(), -1);
  EXPECT_EQ(Editor().m_equipPageButtonText->text, Text(514));
  EXPECT_EQ(Totals(eMain::E_ATK, true), 0);
}

TEST_F(RunePageTest, APageIsDeletedOnlyWhenEmptyAndAnEmptyEquippedPageLeavesNoneEquipped) {
  AddOptionRune(1, 0, eMain::E_HP, 10, true);
  AddPage({}, {{0, 1}});
  P().Set_EquippedRunePageUUID(0);
  OpenPages();
  OpenEditor(0);
  // A page that still holds a rune is refused with a toast before the question is even asked, so
  // the notice panel stays closed.
  Editor().OnClick_DeleteRune();
  EXPECT_EQ(LastToast(), Text(1025));
  EXPECT_FALSE(NoticeController::Instance()->m_noticePanel->activeSelf());

  Editor().Get_RunePageObject()->OnClick_RuneSlot(0);
  Editor().OnClick_UnequipRune();
  Editor().Close_EquipRunePanel();
  EXPECT_EQ(P().Get_EquippedRunePageUUID(), 0) << "an emptied page stays equipped";
  Editor().OnClick_DeleteRune();
  ASSERT_TRUE(NoticeController::Instance()->m_noticePanel->activeSelf());
  EXPECT_EQ(NoticeController::Instance()->m_noticePanelNoticeText->text, Text(1026));
  NoticeController::Instance()->OnClick_Cancel();
  EXPECT_EQ(PageIds(), std::vector<int>{0});

  // The question was cancelled, so it is asked again. Saves are cleared here because taking the
  // rune off above already recorded one.
  Editor().OnClick_DeleteRune();
  link_.saves.clear();
  NoticeController::Instance()->OnClick_Yes();
  EXPECT_TRUE(PageIds().empty());
  EXPECT_EQ(P().Get_EquippedRunePageUUID(), -1);
  EXPECT_TRUE(Pages().Get_ShownTiles().empty());
  EXPECT_EQ(link_.saves, std::vector<std::string>{"SaveTime/Rune"});
  // One press closes the whole rune window, which shows that deleting the page had already closed
  // the editor and left no layer behind.
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(Runes().Get_IsOpen());
}

TEST_F(RunePageTest, TheStatsTextSumsByNameAndMarkInOrder) {
  // Slot 0 is coloured attack, so rune 1's flat attack counts twice; it adds up with rune 2's flat attack
  // sub, rune 1's percentage HP sub with rune 2's percentage HP main, and the two critical chance subs.
  AddOptionRune(1, 0, eMain::E_ATK, 10, true, {{eSub::E_HP_PERSENT, 1.5f}, {eSub::E_ATK_PERSENT, 2}, {eSub::E_CRI_PROB, 0.5f}});
  // The HP main value sits in a slot coloured for attack, so 4 counts once.
  AddOptionRune(2, 1, eMain::E_HP, 4, false, {{eSub::E_ATK_CONST, 3}, {eSub::E_CRI_PROB, 0.25f}});
  AddPage({1, 1}, {{0, 1}, {1, 2}});
  AddPage({});
  OpenPages();
  OpenEditor(1);
  EXPECT_EQ(Editor().m_statsText->text, Text(516));
  Editor().OnClick_Confirm();
  OpenEditor(0);
  // Flat attack is 10 x 2 + 3 = 23, HP is 1.5 + 4 = 5.5 and critical chance is 0.5 + 0.25 = 0.75.
  // Percentage and flat attack keep separate lines, whole numbers show no decimals, and the last
  // line ends in a newline too.
  EXPECT_EQ(Editor().m_statsText->text,
            "Attack <color=#32E632>+ 2%</color>\n"
            "Attack <color=#32E632>+ 23</color>\n"
            "Critical chance <color=#32E632>+ 0.75%</color>\n"
            "HP <color=#32E632>+ 5.5%</color>\n");
}

// A person's path through the window: the rune button, the page tab, the add button and the dialog's
// buttons, the new tile, a slot, a candidate, the chooser's buttons and the back key.
TEST_F(RunePageTest, APlayerMakesAPageFillsItAndEquipsItThroughTheWindow) {
  AddOptionRune(7, 0, eMain::E_CRI_DMG, 12, false, {}, 1);
  OpenPages();
  const std::string root = "LobbyCanvas/RunePanel/Pages/Page_1/RunePagePanel";
  Click(root + "/Add");
  Click(root + "/AddPage/Box/Colors/Color_5");
  // Five clicks pass the slots and the sixth accepts the default name and creates the page.
  for (int i = 0; i < 6; ++i) Click(root + "/AddPage/Box/Next");
  EXPECT_FALSE(Pages().Get_IsAddRunePageOpen());
  ASSERT_EQ(PageIds(), std::vector<int>{0});

  Click(root + "/List/Content/RunePageObject");
  ASSERT_TRUE(Editor().Get_IsOpen());
  Click(root + "/Editor/Panel/RunePageObject/Slot_0");
  ASSERT_TRUE(Editor().Get_IsEquipRunePanelOpen());
  Click(root + "/Editor/Panel/Chooser/List/Content/RuneOfRunePageObject");
  Click(root + "/Editor/Panel/Chooser/CandidateSide/EquipOrChange");
  EXPECT_EQ(P().Get_RunePageOfUUID(0)->Get_EquipRuneUUID(0), 7);
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(Editor().Get_IsEquipRunePanelOpen());
  Click(root + "/Editor/Panel/EquipPage");
  EXPECT_EQ(P().Get_EquippedRunePageUUID(), 0);
  // Colour 5 matches the critical damage rune, so its 12 counts twice.
  EXPECT_EQ(Totals(eMain::E_CRI_DMG, false), 24);
  Click(root + "/Editor/Panel/Confirm");
  EXPECT_FALSE(Editor().Get_IsOpen());
  EXPECT_TRUE(Find(root + "/List/Content/RunePageObject/Equipped")->activeSelf());
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(Runes().Get_IsOpen());
}

}  // namespace
}  // namespace hgtest
