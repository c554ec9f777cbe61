// The battle's relic slots and detail popup: filled, empty, stale and locked slots, the popup's level,
// explanation and experience, and the back key while it is open.
#include "battle_systems/InGameRelicPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_systems/InGameRelicScreen.h"
#include "battle_systems/InGameRelic_EquipObject.h"
#include "battle_systems/InGameRelic_MoreInformation.h"
#include "core/data/ChartManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/UtilManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "support/PlayerFixture.h"

namespace {

// The player data gives the slots different things to show. Slot 0 has a level 1 relic part way
// through its experience, slots 1 and 5 are empty, slot 2 names a uuid with no relic behind it,
// slot 3 has a level 0 relic and slot 4 a level 50 one.
class InGameRelicWidgetTest : public hgtest::PlayerTestBase {
 protected:
  void SetUp() override {
    PlayerTestBase::SetUp();
    LanguageManager::m_nNationCode = 1;
    LanguageManager::m_dicLanguage["Eng"][516] = "No relic";
    nlohmann::json info = {{"rows", nlohmann::json::array()}};
    for (const char* code : {"117", "301"})
      info["rows"].push_back({{"Code", {{"S", code}}},
                              {"Name_Eng", {{"S", std::string("Relic ") + code}}},
                              {"Ability_Min", {{"S", "1"}}},
                              {"Exp_Eng", {{"S", "{0}% to copy"}}}});
    ChartManager::Instance().SetChart("Relic_Info", info);
    // The row position is the relic's level: row 0 asks 120 and row 1 asks 60. No row is given for
    // level 50, whose popup is expected to show MAX.
    nlohmann::json reinforce = {{"rows", nlohmann::json::array()}};
    for (const char* need : {"120", "60"}) reinforce["rows"].push_back({{"Need_Exp", {{"S", need}}}});
    ChartManager::Instance().SetChart("Relic_Reinforce", reinforce);
    P().Set_AccountExp(25);
    // The lock expectations rest on this level. A failed ASSERT here also keeps googletest from
    // running the test body.
    ASSERT_EQ(P().Get_AccountLevel(), 2);
    Hold(5, 117, 2, 1, 45, 12.5f);
    Hold(6, 301, 3, 0, 0, 30);
    Hold(7, 301, 1, 50, 0, 30);
    P().Set_Array_EquippedRelic({5, -1, 9, 6, 7, -1});  // relic 9 is not held
    panel = Build_RelicScreen();
  }
  // A new relic starts at level 0, so Add_Level(level) gives it exactly that level. The value a1
  // fills the {0} of the explanation text.
  void Hold(int uuid, int code, int grade, int level, int exp, float a1) {
    Relic relic;
    relic.Set_Code(code);
    relic.Set_UUID(uuid);
    relic.Set_Grade(grade);
    relic.Add_Level(level);
    relic.Set_Exp(exp);
    relic.Set_Ability({a1});
    P().Add_Relic(relic);
  }
  InGameRelic_EquipObject* Slot(int i) const { return panel->m_arrEquipRelicObject[static_cast<size_t>(i)]; }
  InGameRelic_MoreInformation* Popup() const { return panel->m_ingameRelicMoreInformation; }

  InGameRelicPanel* panel = nullptr;
};

TEST_F(InGameRelicWidgetTest, SlotsShowTheirRelicsTheEmptyLookAndTheLock) {
  // Clearing first means that the warning matched below can only come from opening the panel, not
  // from the setup.
  engine::Log::ClearCaptured();
  ASSERT_TRUE(engine::UI::Click("AidButtonCanvas/RelicBtn"));
  InGameRelic_EquipObject* filled = Slot(0);
  // The background follows the relic's grade and the picture its code, so grade 2 with code 117
  // gives GradePanel_2 and Relic_117. Slots without a relic use GradePanel_0.
  EXPECT_EQ(filled->m_bgImage->sprite, "GradePanel_2");
  EXPECT_EQ(filled->m_relicImage->sprite, "Relic_117");
  EXPECT_EQ(filled->m_levelText->text, "[Lv.1]");
  EXPECT_EQ(filled->m_nameText->text, "Relic 117");
  EXPECT_TRUE(filled->m_moreInfoButton->gameObject()->activeSelf());
  EXPECT_FALSE(filled->m_lockPanel->activeSelf());
  for (int empty : {1, 2}) {  // an empty slot, and one naming a relic the player no longer holds
    EXPECT_EQ(Slot(empty)->Get_EquippedRelic(), nullptr) << empty;
    EXPECT_EQ(Slot(empty)->m_bgImage->sprite, "GradePanel_0") << empty;
    EXPECT_EQ(Slot(empty)->m_nameText->text, "No relic") << empty;
    EXPECT_FALSE(Slot(empty)->m_moreInfoButton->gameObject()->activeSelf()) << empty;
    EXPECT_FALSE(Slot(empty)->m_relicImage->gameObject()->activeSelf()) << empty;
    EXPECT_FALSE(Slot(empty)->m_levelText->gameObject()->activeSelf()) << empty;
  }
  EXPECT_TRUE(engine::Log::CapturedContains("relic slot 2 names relic 9"));
  // Slots 3 and up open at account levels 4, 6 and 8; the lock covers whatever the slot shows.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Slot(i)->m_lockPanel->activeSelf(), i >= 3) << i;
  EXPECT_EQ(Slot(3)->m_nameText->text, "Relic 301");
  // The handler is called directly, past the hidden button, so it has to refuse an empty slot by
  // itself.
  Slot(1)->OnClick_MoreInformation();
  EXPECT_FALSE(Popup()->Get_IsOpen());
}

TEST_F(InGameRelicWidgetTest, ThePopupShowsExperienceAndTakesTheBackKey) {
  ASSERT_TRUE(engine::UI::Click("AidButtonCanvas/RelicBtn"));
  // The fill is held experience over the level's need, 45 / 60 = 0.75, and a relic at the top
  // level shows a full bar. Slots 3 and 4 are locked, yet their popup opens through the handler.
  struct Case {
    int slot;
    std::string level, exp;
    float fill;
  } cases[] = {{0, "[Lv.1]", "45 / 60 (75.0%)", 0.75f}, {3, "[Lv.0]", "0 / 120 (0.0%)", 0}, {4, "[Lv.50]", "MAX", 1}};
  for (const Case& c : cases) {
    Slot(c.slot)->OnClick_MoreInformation();
    ASSERT_TRUE(Popup()->Get_IsOpen()) << c.slot;
    EXPECT_EQ(Popup()->m_levelText->text, c.level);
    EXPECT_EQ(Popup()->m_expText->text, c.exp);
    EXPECT_FLOAT_EQ(Popup()->m_progressImage->fillAmount(), c.fill);
    UtilManager::Instance().OnCurrEscape();  // the back key closes the popup, not the panel
    EXPECT_FALSE(Popup()->Get_IsOpen());
    EXPECT_TRUE(panel->gameObject()->activeSelf());
  }
  Slot(0)->OnClick_MoreInformation();
  EXPECT_EQ(Popup()->m_nameText->text, "Relic 117");
  EXPECT_EQ(Popup()->m_bgImage->sprite, "GradePanel_2");
  EXPECT_EQ(Popup()->m_explanationText->text, "12.5% to copy");
  // Closing by the button must also give up the popup's claim on the back key. Otherwise the next
  // press would be spent on the closed popup and the panel would stay open.
  ASSERT_TRUE(engine::UI::Click("RelicCanvas/RelicPanel/RelicMoreInformation/ConfirmBtn"));
  UtilManager::Instance().OnCurrEscape();  // now the panel's own close
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
