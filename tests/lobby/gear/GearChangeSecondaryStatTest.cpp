// The re-roll panels, reached through the window as a person would: which items are offered as material,
// the single pick and its price by grade, the payment that stands whichever values are kept, the
// colours of the after values, and the change that copies them, rebuilds the battle bonus and saves.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "core/player/SceneMoveDataManager.h"
#include "engine/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "lobby/gear/EquipmentChangeSecondaryStat.h"
#include "lobby/gear/GearSceneFixture.h"
#include "lobby/gear/GearTile.h"
#include "lobby/gear/RuneChangeSecondaryStat.h"
#include "shop/GearOptionRolls.h"
#include "support/RecordingAnalyticsSink.h"

namespace hgtest {
namespace {

using eSub = EquipmentController::eSubOption;
using eRuneSub = RuneController::eSubOption;

/// A server link that holds each asynchronous save's completion until the test lets it run.
class HeldServerLink final : public ServerLink {
 public:
  // Takes over as the installed link for its own lifetime. The link given here is put back by the
  // destructor, so it has to outlive this object.
  explicit HeldServerLink(ServerLink& after) : after_(after) { Install(this); }
  ~HeldServerLink() override {
    // This link withdraws itself first and the earlier one is installed after it, so once the
    // scope ends later saves reach that link again.
    Uninstall(this);
    Install(&after_);
  }
  // Records the sections and keeps the completion instead of running it, which leaves the code
  // under test in the middle of its save. The save time flag shows up as a prefix: "Money/Rune"
  // with the flag set is stored as "SaveTime/Money/Rune".
  void Async_Start_DataSave(const std::string& sections, void_void done, bool withSaveTime) override {
    asyncSaves.push_back(withSaveTime ? "SaveTime/" + sections : sections);
    held.push_back(std::move(done));
  }
  // A blocking save finishes before it returns, so its completion runs here and is not held. An
  // empty completion is allowed.
  void Start_DataSave(const std::string& sections, void_void done) override {
    blockingSaves.push_back(sections);
    if (done) done();
  }
  void Async_Insert_Log(const std::string&, nlohmann::json) override {}
  TimePoint Get_ServerTime() override { return {}; }
  std::string Get_UserIndate() const override { return "test-player"; }
  platform::AnalyticsEvent& Get_AnalyticsEvent() override { return event; }
  /// Runs the held completions, oldest first.
  void Complete() {
    // The list is swapped out before it is walked. A completion that starts another save then
    // appends to the emptied list instead of growing the vector being iterated, and that new save
    // stays held until the next call.
    std::vector<void_void> now;
    now.swap(held);
    for (auto& done : now)
      if (done) done();
  }

  std::vector<std::string> asyncSaves;
  std::vector<std::string> blockingSaves;
  std::vector<void_void> held;
  platform::AnalyticsEvent event;

 private:
  // Not owned; kept just to be installed again in the destructor.
  ServerLink& after_;
};

// Helpers that drive both families' panels by taps on the screen, so a button that is hidden or
// covered fails a test where a direct call to its handler would pass.
class GearChangeSecondaryStatTest : public GearSceneTest {
 protected:
  void SetUp() override {
    GearSceneTest::SetUp();
    // Prices unlike each other and unlike the other family's, so a wrong row or chart shows.
    ChartManager::Instance().SetChart("Equip_SecondaryStat", PriceChart({11, 22, 33, 44}));
    // With these charts a grade 2 material costs 33 as equipment and 77 as a rune, so the number
    // alone tells which chart and which row were read.
    ChartManager::Instance().SetChart("Rune_SecondaryStat", PriceChart({55, 66, 77, 88}));
  }
  // Builds one row per price, using the index as the grade. Every cell is wrapped as {"S": text},
  // so {11, 22} gives a second row with Grade "1" and Consume_Gold "22".
  static nlohmann::json PriceChart(const std::vector<int>& prices) {
    nlohmann::json rows = nlohmann::json::array();
    for (size_t g = 0; g < prices.size(); ++g)
      rows.push_back({{"Grade", {{"S", std::to_string(g)}}}, {"Consume_Gold", {{"S", std::to_string(prices[g])}}}});
    return {{"rows", rows}};
  }
  /// Every sub option of the family rolls exactly its code + 1 at every grade, so a re-roll is known.
  static void FixRolls(const char* chart) {
    // Starts from the default chart and overwrites just the four ability cells of each row,
    // leaving the other columns as they were. The row index serves as the option code: row 3
    // becomes "4/4", a range with equal ends, so code 3 can draw nothing but 4.
    nlohmann::json c = DefaultChart(chart);
    for (size_t code = 0; code < c["rows"].size(); ++code)
      for (int g = 0; g < 4; ++g)
        c["rows"][code]["Ability_" + std::to_string(g)]["S"] = engine::Format("{0}/{0}", static_cast<int>(code) + 1);
    // The tests call this before OpenLobby, so the lobby starts with the fixed ranges in place.
    ChartManager::Instance().SetChart(chart, c);
  }

  // The two lists run in parallel: values[i] belongs to subs[i], so they need the same length.
  // Leaving both out gives a weapon without sub options, which is enough for a material. The
  // returned reference lets a test chain the level, lock or worn flag.
  static Equipment& AddWeapon(int uuid, int grade, int antCode, const std::vector<eSub>& subs = {},
                              const std::vector<float>& values = {}) {
    Equipment& e = AddEquipment(uuid, grade, 0, antCode);
    e.Set_E_EquipmentSubOption(subs);
    e.Set_EquipmentSubOptionAbility(values);
    return e;
  }
  static EquipmentDetailPanel& EquipmentDetail() { return *Equipments().m_possessionEquipment->Get_DetailPanel(); }
  static RuneDetailPanel& RuneDetail() { return *Runes().m_possessionRunePanel->Get_DetailPanel(); }
  static EquipmentChangeSecondaryStat& EquipmentPanel() { return *EquipmentDetail().m_equipmentChangeSecondaryStat; }
  static RuneChangeSecondaryStat& RunePanel() { return *RuneDetail().m_runeChangeSecondaryStat; }

  /// Taps the middle of a shown button as a person would; false when something else takes the tap.
  static bool Press(engine::Object* o) {
    // A null object, one without a button and one that is inactive in the hierarchy all give false
    // rather than a crash, so callers can wrap the call in ASSERT_TRUE.
    auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
    if (!button || !o->activeInHierarchy()) return false;
    // The layout is brought up to date before the rectangle is read. Tiles that were just created
    // or moved could otherwise be tapped at an old position.
    engine::UI::RefreshLayout();
    return engine::UI::ClickAt(engine::RectTransform::Of(o)->ScreenRect().center()) == button;
  }
  template <class Widget>
  static bool Press(const Widget* w) {
    return w && Press(w->gameObject());
  }
  /// Opens the family's window, its grade tab, the item's tile and the re-roll button.
  void OpenOn(const GearFamilyView& f, int uuid, int grade) {
    // The window is opened just when it is closed, so a test can go from one target to the next
    // inside the same window. ASSERT in a helper leaves that helper alone: the calling test runs
    // on after a failure here.
    if (!f.window()->Get_IsOpen()) ASSERT_TRUE(engine::UI::Click(f.button));
    ASSERT_TRUE(Press(f.list()->m_arrGradeBtnImg[static_cast<size_t>(grade)]));
    // Tiles waiting in the pool stay children of the content object and may still carry a uuid, so
    // they are skipped.
    GearTileBase* tile = nullptr;
    for (const auto& child : f.list()->m_contentTr->children())
      if (auto* t = child->GetComponent<GearTileBase>(); t && !t->Get_IsPool() && t->Get_UUID() == uuid) tile = t;
    ASSERT_NE(tile, nullptr) << uuid;
    ASSERT_TRUE(Press(tile));
    // Confirms that the tap reached the detail panel. The re-roll button pressed next works on
    // whichever item is selected there.
    ASSERT_EQ(f.detail()->Get_SelectUUID(), uuid);
  }
  // Family 0 is equipment and family 1 runes, the same numbering that ChangeCase uses.
  void OpenEquipment(int uuid, int grade) {
    OpenOn(Families()[0], uuid, grade);
    ASSERT_TRUE(Press(EquipmentDetail().m_changeSecondaryStatButton));
    ASSERT_TRUE(EquipmentPanel().Get_IsOpen());
  }
  void OpenRune(int uuid, int grade) {
    OpenOn(Families()[1], uuid, grade);
    ASSERT_TRUE(Press(RuneDetail().m_changeSecondaryStatButton));
    ASSERT_TRUE(RunePanel().Get_IsOpen());
  }

  template <class Panel>
  static std::vector<int> Listed(const Panel& panel) {
    // Keeps the order in which the panel shows its tiles, so comparing the result checks sorting
    // as well as membership.
    std::vector<int> ids;
    for (auto* tile : panel.Get_ShownTiles()) ids.push_back(tile->Get_UUID());
    return ids;
  }
  template <class Panel>
  static bool Pick(const Panel& panel, int uuid) {
    // Taps the material's tile and reports whether the tap landed. The tap toggles: a second call
    // with the same uuid takes the pick back. A uuid that is not listed records a failure of its
    // own, naming the missing item.
    for (auto* tile : panel.Get_ShownTiles())
      if (tile->Get_UUID() == uuid) return Press(tile);
    ADD_FAILURE() << "no material tile for " << uuid;
    return false;
  }
  // Puts the picked count behind the language text, for example "(0 / 1)" before a pick and "(1 /
  // 1)" after it.
  static std::string Explanation(int code, int picked) {
    return engine::Format("{0} ({1} / 1)", LanguageManager::Get_Text(code), picked);
  }
  // Formats the expected line with the same helper and name tables as the lobby code, so the tests
  // check which option and value are shown and do not depend on the language.
  static std::string Line(const EquipmentController& names, int option, float value) {
    return gear_text::OptionLine(names.Get_SubOptionAbilityName(option), value, names.Get_SubOptionMark(option));
  }
  static bool IsWaiting() { return LobbyManager::Instance()->m_waitPanel->activeSelf(); }
};

// Each weapon that must stay out of the list breaks one condition: 5 has another grade, 6 is
// locked, 7 is worn and 1 is the target. That leaves 2, 3 and 4 with ant codes 3, 9 and 7, hence
// the order 3, 4, 2.
TEST_F(GearChangeSecondaryStatTest, MaterialsAreFreeItemsOfTheTargetsGradeForAnyAntListedByAntCodeHighestFirst) {
  OpenLobby();
  Equipment& target = AddWeapon(1, 2, 5, {eSub::E_HP_CONST}, {20.0f});
  target.Set_IsEquipped(true);  // a worn target is re-rolled all the same
  AddWeapon(2, 2, 3);
  AddWeapon(3, 2, 9);
  AddWeapon(4, 2, 7);
  AddWeapon(5, 1, 8);
  AddWeapon(6, 2, 6).Set_IsLock(true);
  AddWeapon(7, 2, 4).Set_IsEquipped(true);
  P().Add_Gold(1234);
  OpenEquipment(1, 2);
  EXPECT_EQ(EquipmentDetail().Get_SelectContent(), EquipmentDetailPanel::eSelectContent::E_CHANGE_SECONDARY_STAT);
  EXPECT_EQ(Listed(EquipmentPanel()), (std::vector<int>{3, 4, 2}));
  EXPECT_EQ(TextOf(EquipmentPanel().m_possessionGoldText), "1,234");
  // Without a material there is no price yet, so the field shows 0 and not the row of the target's
  // grade.
  EXPECT_EQ(TextOf(EquipmentPanel().m_needGoldText), "0");
  EXPECT_EQ(TextOf(EquipmentPanel().m_explanationText), Explanation(1206, 0));
  EXPECT_EQ(EquipmentPanel().m_selectBGImage->sprite, "GradePanel_2");
  EXPECT_EQ(EquipmentPanel().m_antIconImage->sprite, "Icon_Ant_5");
  // E_HP_CONST has code 1, the number passed to Line. The target has a single sub option, so the
  // second text must be empty.
  EXPECT_EQ(TextOf(EquipmentPanel().m_arrSubOptionText[0]), Line(Equipments(), 1, 20.0f));
  EXPECT_EQ(TextOf(EquipmentPanel().m_arrSubOptionText[1]), "");
  EXPECT_TRUE(Press(EquipmentPanel().m_closeButton));
  EXPECT_FALSE(EquipmentPanel().Get_IsOpen());
  // The re-roll panel was closed by its own button, so this one back key is left for the window
  // behind it.
  UtilManager::Instance().Press_BackKey();
  ASSERT_FALSE(Equipments().Get_IsOpen());

  // Runes keep the collection's order; the target's main value never counts a page's colour.
  Rune& rune = AddRune(11, 1, 0, 0, 0);
  rune.m_fMainOptionAbility = 10.0f;
  rune.Set_IsEquipped(true);
  // The target sits in slot 0 of a page whose colours are 0 as well, a setup in which a colour
  // bonus could apply. The main line checked below must still show the plain 10 with the mark for
  // false.
  const int page = P().Add_RunePage("page", {0, 0, 0, 0, 0});
  P().Get_RunePageOfUUID(page)->Set_EquipRune(0, 11);
  // Added out of order on purpose: the list must read 12, 13, 14, not the order of adding. Runes
  // 15, 16 and 17 are left out for their grade, lock and worn flag.
  for (int uuid : {14, 12, 13}) AddRune(uuid, 1, 0);
  AddRune(15, 0, 0);
  AddRune(16, 1, 0).Set_IsLock(true);
  AddRune(17, 1, 0).Set_IsEquipped(true);
  OpenRune(11, 1);
  EXPECT_EQ(RuneDetail().Get_SelectContent(), RuneDetailPanel::eSelectContent::E_CHANGE_SECONDARY_STAT);
  EXPECT_EQ(Listed(RunePanel()), (std::vector<int>{12, 13, 14}));
  EXPECT_EQ(TextOf(RunePanel().m_explanationText), Explanation(1019, 0));
  EXPECT_EQ(TextOf(RunePanel().m_mainOptionText),
            gear_text::OptionLine(Runes().Get_MainOptionAbilityName(0), 10.0f, gear_text::MainMark(false)));
}

// Each grade gets a target and two materials with uuids of its own, such as 30, 31 and 32 for
// grade 2, where the price is 11 * 3 = 33. The player has no gold here, which shows that picking
// needs none.
TEST_F(GearChangeSecondaryStatTest, ASecondPickUnpicksTheFirstAndThePriceIsTheMaterialGradesRow) {
  OpenLobby();
  for (int grade = 0; grade < 4; ++grade) {
    SCOPED_TRACE(grade);
    const int base = 10 * (grade + 1);
    for (int k = 0; k < 3; ++k) AddWeapon(base + k, grade, 1);
    OpenEquipment(base, grade);
    EquipmentChangeSecondaryStat& panel = EquipmentPanel();
    ASSERT_TRUE(Pick(panel, base + 1));
    EXPECT_EQ(panel.Get_NeedGold(), 11 * (grade + 1));
    EXPECT_EQ(TextOf(panel.m_needGoldText), std::to_string(11 * (grade + 1)));
    EXPECT_EQ(TextOf(panel.m_explanationText), Explanation(1206, 1));
    // The second material is tapped while the first is still picked. Exactly one tile may be
    // marked afterwards, and the panel's own material must agree with it.
    ASSERT_TRUE(Pick(panel, base + 2));
    for (auto* tile : panel.Get_ShownTiles()) EXPECT_EQ(tile->Get_IsSelect(), tile->Get_UUID() == base + 2);
    EXPECT_EQ(panel.Get_SelectMaterial()->Get_UUID(), base + 2);
    // Tapping the picked tile once more clears the pick, and the price and the count have to fall
    // back with it.
    ASSERT_TRUE(Pick(panel, base + 2));
    EXPECT_EQ(panel.Get_SelectMaterial(), nullptr);
    EXPECT_EQ(panel.Get_NeedGold(), 0);
    EXPECT_EQ(TextOf(panel.m_needGoldText), "0");
    EXPECT_EQ(TextOf(panel.m_explanationText), Explanation(1206, 0));
    // Closes the re-roll panel and leaves the window open, so the next grade starts from the
    // storage list.
    UtilManager::Instance().Press_BackKey();
    EXPECT_FALSE(panel.Get_IsOpen());
  }
  // The equipment window has to go before the rune window is opened by its button.
  UtilManager::Instance().Press_BackKey();
  AddRune(1, 2, 0);
  AddRune(2, 2, 0);
  OpenRune(1, 2);
  ASSERT_TRUE(Pick(RunePanel(), 2));
  EXPECT_EQ(RunePanel().Get_NeedGold(), 77) << "the rune chart's row";
}

// Follows one payment through three presses: without a material, with 21 gold against a price of
// 22, and with 30 gold, which leaves 8.
TEST_F(GearChangeSecondaryStatTest, TheGoldAndTheMaterialAreSpentAndSavedEvenWhenTheOldValuesAreKept) {
  RecordedAnalytics analytics;
  FixRolls("Equipment_SubOption");
  OpenLobby();
  AddWeapon(1, 1, 5, {eSub::E_HP_CONST, eSub::E_ATK_CONST}, {20.0f, 3.0f});
  // The raised level makes this material differ from a fresh one; the price still comes from the
  // grade 1 row.
  AddWeapon(2, 1, 7).Add_Level(3);
  P().Add_Gold(21);
  OpenEquipment(1, 1);
  ASSERT_TRUE(Press(EquipmentPanel().m_changeSecondaryStatButton)) << "no material: nothing happens";
  EXPECT_EQ(P().Get_Gold(), 21);
  EXPECT_FALSE(EquipmentPanel().Get_IsChangePanelOpen());

  ASSERT_TRUE(Pick(EquipmentPanel(), 2));
  ASSERT_TRUE(Press(EquipmentPanel().m_changeSecondaryStatButton));
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), LanguageManager::Get_Text(156)) << "22 gold is needed";
  EXPECT_EQ(P().Get_Gold(), 21);
  EXPECT_NE(P().Get_EquipmentOfUUID(2), nullptr);
  EXPECT_FALSE(EquipmentPanel().Get_IsChangePanelOpen());
  // The refused payment must leave no trace: gold, material and save list are all as before.
  EXPECT_TRUE(link_.blockingSaves.empty());

  // 21 + 9 = 30, and 30 - 22 = 8. The material stays picked after the refusal, so the button can
  // be pressed again without a new pick.
  P().Add_Gold(9);
  ASSERT_TRUE(Press(EquipmentPanel().m_changeSecondaryStatButton));
  EXPECT_EQ(P().Get_Gold(), 8);
  EXPECT_EQ(P().Get_EquipmentOfUUID(2), nullptr);
  EXPECT_TRUE(Listed(EquipmentPanel()).empty());
  EXPECT_EQ(EquipmentPanel().Get_SelectMaterial(), nullptr);
  EXPECT_EQ(TextOf(EquipmentPanel().m_possessionGoldText), "8");
  EXPECT_EQ(TextOf(EquipmentPanel().m_needGoldText), "0");
  EXPECT_EQ(TextOf(EquipmentPanel().m_explanationText), Explanation(1206, 0));
  EXPECT_TRUE(EquipmentPanel().Get_IsChangePanelOpen());
  // Codes 1 and 3 draw 2 and 4 from the fixed chart. These values belong to the panel for now; the
  // target still holds 20 and 3.
  EXPECT_EQ(EquipmentPanel().Get_AfterSubAbility(), (std::vector<float>{2.0f, 4.0f})) << "the kinds stay, in order";
  // Gold and equipment go out in a single save, before the player has chosen between the old and
  // the new values.
  EXPECT_EQ(link_.blockingSaves, std::vector<std::string>{"Money/Equipment"});
  EXPECT_EQ(EquipmentDetail().Get_SelectUUID(), 1) << "the storage list selects the target again";
  // The storage list may record events too, so the payment and the used material are looked up
  // from the end. Names are built as family, ant code and grade: "Equipment_7_1" is the material,
  // and "Equipment_5_1" is the target named as the reason in both events.
  const auto events = analytics.Recorded();
  ASSERT_GE(events.size(), 2u);
  const auto& pay = events[events.size() - 2];
  const auto& use = events.back();
  EXPECT_EQ(pay["event"], "currency use");
  EXPECT_EQ(pay["values"][1], "Gold");
  EXPECT_EQ(pay["values"][2], 22);
  EXPECT_EQ(pay["values"][3], 8);
  EXPECT_EQ(pay["values"].back(), "Equipment_5_1");
  EXPECT_EQ(use["event"], "item use");
  EXPECT_EQ(use["values"][2], "Equipment_7_1");
  EXPECT_EQ(use["values"][3], 1);
  EXPECT_EQ(use["values"].back(), "Equipment_5_1");

  UtilManager::Instance().Press_BackKey();  // the back key means Keep
  EXPECT_FALSE(EquipmentPanel().Get_IsChangePanelOpen());
  EXPECT_TRUE(EquipmentPanel().Get_IsOpen());
  EXPECT_EQ(P().Get_EquipmentOfUUID(1)->m_fArrSubAbility, (std::vector<float>{20.0f, 3.0f}));
  // Called directly because the button went away with its panel and cannot be tapped. A late call
  // must not copy values that were already turned down.
  EquipmentPanel().OnClick_Change();
  EXPECT_EQ(P().Get_EquipmentOfUUID(1)->m_fArrSubAbility, (std::vector<float>{20.0f, 3.0f}))
      << "the drawn values are gone with their panel";
  // The back key peels off one layer at a time: first the before and after view, then the re-roll
  // panel, then the window.
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(EquipmentPanel().Get_IsOpen());
  EXPECT_TRUE(Equipments().Get_IsOpen());
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(Equipments().Get_IsOpen());
}

// Covers both sides of the comparison. The drawn 2 equals the stored 2 and counts as not below, so
// it is green; the drawn 4 is below 4.5 and is red.
TEST_F(GearChangeSecondaryStatTest, AnAfterValueNotBelowTheOneBeforeIsGreenAndABelowOneRed) {
  FixRolls("Equipment_SubOption");
  OpenLobby();
  const int level = 7;
  // Code 1 rolls 2 and code 3 rolls 4: the first stays equal, the second falls.
  AddWeapon(1, 0, 5, {eSub::E_HP_CONST, eSub::E_ATK_CONST}, {2.0f, 4.5f}).Add_Level(level);
  AddWeapon(2, 0, 5);
  P().Add_Gold(100);
  OpenEquipment(1, 0);
  ASSERT_TRUE(Pick(EquipmentPanel(), 2));
  ASSERT_TRUE(Press(EquipmentPanel().m_changeSecondaryStatButton));
  EquipmentChangeSecondaryStat& panel = EquipmentPanel();
  // The lines show values adjusted for the target's level, not the stored ones. The drawn 4
  // therefore goes through Get_Change_SubAbility, so that both sides are compared at level 7.
  const Equipment& target = *P().Get_EquipmentOfUUID(1);
  const float hp = target.Get_SubAbility(0), atkBefore = target.Get_SubAbility(1);
  const float atkAfter = target.Get_Change_SubAbility(4.0f);
  EXPECT_EQ(TextOf(panel.m_arrBeforeSubOptionText[0]), Line(Equipments(), 1, hp));
  EXPECT_EQ(TextOf(panel.m_arrAfterSubOptionText[0]), "<color=#32ff32>" + Line(Equipments(), 1, hp) + "</color>");
  EXPECT_EQ(TextOf(panel.m_arrBeforeSubOptionText[1]), Line(Equipments(), 3, atkBefore));
  EXPECT_EQ(TextOf(panel.m_arrAfterSubOptionText[1]), "<color=#ff3232>" + Line(Equipments(), 3, atkAfter) + "</color>");
  // The target has two sub options; the remaining lines on both sides must be blank.
  for (size_t i = 2; i < panel.m_arrAfterSubOptionText.size(); ++i) {
    EXPECT_EQ(TextOf(panel.m_arrBeforeSubOptionText[i]), "");
    EXPECT_EQ(TextOf(panel.m_arrAfterSubOptionText[i]), "");
  }
}

// What one family is expected to save. The family number picks both the entry of Families() and
// the reader in atk; the two reroll lists separate saves that wait from saves that block.
struct ChangeCase {
  int family;
  std::vector<std::string> rerollAsync;
  std::vector<std::string> rerollBlocking;
  const char* changeSave;
};

TEST_F(GearChangeSecondaryStatTest, ChangeCopiesTheDrawnValuesRebuildsTheBattleBonusAndSavesBehindTheWaitPanel) {
  FixRolls("Equipment_SubOption");
  FixRolls("Rune_SubOption");
  OpenLobby();
  // The ant, the worn weapon and the bonus queries share code 5, so the weapon's attack value
  // counts for this ant.
  Ant_Info ant;
  ant.Init(5, 0, 1, 0, 1, true);
  P().Add_AntInfo(ant);
  AddWeapon(1, 0, 5, {eSub::E_ATK_CONST}, {1.0f}).Set_IsEquipped(true);
  AddWeapon(2, 0, 9);
  Rune& rune = AddRune(11, 0, 0);
  rune.Set_E_RuneSubOption({eRuneSub::E_ATK_CONST});
  rune.Set_RuneSubOptionAbility({1.0f});
  rune.Set_IsEquipped(true);
  // A worn rune needs more than its flag to count: it is put into slot 0 of a page, and that page
  // is made the equipped one.
  const int page = P().Add_RunePage("page", {1, 1, 1, 1, 1});
  P().Get_RunePageOfUUID(page)->Set_EquipRune(0, 11);
  P().Set_EquippedRunePageUUID(page);
  AddRune(12, 0, 0);
  SceneMoveDataManager& bonus = SceneMoveDataManager::Instance();
  // Builds the bonus from the old values first. Otherwise a later 4 would not prove that the
  // change itself rebuilt it.
  bonus.Refresh_Equipment_Stats(5);
  bonus.Refresh_Rune_Stats();
  using eEquipmentMain = EquipmentController::eMainOption;
  using eRuneMain = RuneController::eMainOption;
  // Functions rather than stored numbers, because the same bonus is read before the choice and
  // again after it. Indexed by family.
  const std::function<float()> atk[] = {
      [&bonus] { return bonus.Get_EquipmentAbility(5, eEquipmentMain::E_NONE, eSub::E_ATK_CONST, true, false); },
      [&bonus] { return bonus.Get_RuneAbility(eRuneMain::E_NONE, eRuneSub::E_ATK_CONST, true, false); }};
  ASSERT_EQ(atk[0](), 1.0f);
  ASSERT_EQ(atk[1](), 1.0f);
  P().Add_Gold(1000);

  // Equipment pays with a blocking save and runes with an asynchronous one that includes the save
  // time. The save after the change is asynchronous for both and leaves out the money, which was
  // stored with the payment.
  const ChangeCase cases[] = {{0, {}, {"Money/Equipment"}, "SaveTime/Equipment"},
                              {1, {"SaveTime/Money/Rune"}, {}, "SaveTime/Rune"}};
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(Families()[c.family].name);
    // Created anew for each family, so the recorded lists start empty, and gone at the end of the
    // round, which hands saving back to the fixture's link.
    HeldServerLink held(link_);
    GearChangeSecondaryStatBase* panel = nullptr;
    if (c.family == 0) {
      OpenEquipment(1, 0);
      ASSERT_TRUE(Pick(EquipmentPanel(), 2));
      panel = &EquipmentPanel();
    } else {
      OpenRune(11, 0);
      ASSERT_TRUE(Pick(RunePanel(), 12));
      panel = &RunePanel();
    }
    ASSERT_TRUE(Press(panel->m_changeSecondaryStatButton));
    EXPECT_EQ(held.blockingSaves, c.rerollBlocking);
    EXPECT_EQ(held.asyncSaves, c.rerollAsync);
    EXPECT_EQ(IsWaiting(), !c.rerollAsync.empty()) << "a rune's re-roll saves behind the wait panel";
    // Lets the rune's save finish so that the wait panel closes; it would take the next tap
    // otherwise. For equipment nothing is held and this does nothing.
    held.Complete();
    EXPECT_FALSE(IsWaiting());
    EXPECT_EQ(atk[c.family](), 1.0f) << "nothing changes before the choice";

    // Drops the rune's payment save, so the comparison below sees just what the change button
    // causes.
    held.asyncSaves.clear();
    ASSERT_TRUE(Press(panel->m_changeButton));
    EXPECT_FALSE(panel->Get_IsChangePanelOpen());
    EXPECT_TRUE(panel->Get_IsOpen());
    const std::vector<float> now = c.family == 0 ? P().Get_EquipmentOfUUID(1)->m_fArrSubAbility
                                                 : P().Get_RuneOfUUID(11)->m_fArrSubAbility;
    EXPECT_EQ(now, std::vector<float>{4.0f}) << "the drawn value of code 3";
    // Read while the save is still held, so the bonus cannot depend on the save having finished.
    EXPECT_EQ(atk[c.family](), 4.0f) << "the battle bonus holds the new value at once";
    EXPECT_EQ(held.asyncSaves, std::vector<std::string>{c.changeSave});
    EXPECT_TRUE(IsWaiting());
    held.Complete();
    EXPECT_FALSE(IsWaiting());
    const std::string newLine =
        c.family == 0 ? Line(Equipments(), 3, 4.0f)
                      : gear_text::OptionLine(Runes().Get_SubOptionAbilityName(3), 4.0f, Runes().Get_SubOptionMark(3));
    EXPECT_EQ(TextOf(panel->m_arrSubOptionText[0]), newLine) << "the target view shows the new value";
    // One back key for the re-roll panel and one for the window, so the next family opens from the
    // plain lobby.
    UtilManager::Instance().Press_BackKey();
    UtilManager::Instance().Press_BackKey();
  }
}

// With nothing to draw, the payment and the choice still run their full course. The gold equals
// the grade 3 price of 88 exactly, which also shows that an exact amount is accepted and leaves 0.
TEST_F(GearChangeSecondaryStatTest, ATargetWithoutSubOptionsStillPaysAndShowsNoLines) {
  OpenLobby();
  AddRune(1, 3, 0);
  AddRune(2, 3, 0);
  P().Add_Gold(88);
  OpenRune(1, 3);
  ASSERT_TRUE(Pick(RunePanel(), 2));
  ASSERT_TRUE(Press(RunePanel().m_changeSecondaryStatButton));
  EXPECT_EQ(P().Get_Gold(), 0);
  EXPECT_EQ(P().Get_RuneOfUUID(2), nullptr);
  EXPECT_TRUE(RunePanel().Get_IsChangePanelOpen());
  for (size_t i = 0; i < RunePanel().m_arrAfterSubOptionText.size(); ++i) {
    EXPECT_EQ(TextOf(RunePanel().m_arrBeforeSubOptionText[i]), "");
    EXPECT_EQ(TextOf(RunePanel().m_arrAfterSubOptionText[i]), "");
  }
  // Accepting an empty draw copies nothing, yet it still ends in the usual save of the runes.
  ASSERT_TRUE(Press(RunePanel().m_changeButton));
  EXPECT_TRUE(P().Get_RuneOfUUID(1)->m_fArrSubAbility.empty());
  EXPECT_EQ(link_.saves.back(), "SaveTime/Rune");
}

}  // namespace
}  // namespace hgtest
