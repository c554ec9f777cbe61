// The gear information cards: the experience text and bar toward the next level, "MAX" at the top, the
// family's name and lines, and the back key handed back to the opener.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Image.h"
#include "lobby/gear/GearMoreInformations.h"
#include "lobby/gear/GearSceneFixture.h"

namespace hgtest {
namespace {

// Checks the cards in two steps: the static text and fill functions on plain numbers, then each
// family's card opened on a known item. The expected texts of the equipment and relic cards are
// built with the same Exp_Text that the first test pins down, so the second test is about the
// right item and chart reaching the widgets. A callback given to each opener records when the back
// key is its own again.
class GearMoreInformationTest : public GearSceneTest {};

TEST(GearMoreInformationText, ExperienceReadsItsShareInTenthsOfAPercentAndMaxAtTheTop) {
  // The last two arguments are the level and the cap; 120 / 500 is 0.24, shown as 24.0%.
  EXPECT_EQ(GearMoreInformation::Exp_Text(120, 500, 12, 50), "120 / 500 (24.0%)");
  EXPECT_FLOAT_EQ(GearMoreInformation::Exp_Fill(120, 500, 12, 50), 0.24f);
  EXPECT_EQ(GearMoreInformation::Exp_Text(1, 3, 0, 50), "1 / 3 (33.3%)");
  // At level 50 of 50 the same 120 and 500 no longer matter: the text is MAX and the bar is full.
  EXPECT_EQ(GearMoreInformation::Exp_Text(120, 500, 50, 50), "MAX");
  EXPECT_FLOAT_EQ(GearMoreInformation::Exp_Fill(120, 500, 50, 50), 1.0f);
  EXPECT_EQ(GearMoreInformation::Exp_Text(0, 0, 3, 50), "0 / 0 (0.0%)") << "a chart without a need divides nothing";
}

TEST_F(GearMoreInformationTest, EachFamilysCardShowsTheItemAndHandsTheBackKeyBack) {
  OpenLobby();
  // The three items have different grades, 2, 1 and 3, so a card showing another family's item
  // would show the wrong background.
  AddEquipment(1, 2, 12, 0).Set_Exp(120);
  AddRune(1, 1, 50);
  AddRelic(1, 3, 4, 0).Set_Exp(7);
  struct Case {
    const char* name;
    GearMoreInformation* card;
    std::function<void(UtilManager::void_void)> open;
    std::string exp;
    std::string grade;
  };
  const Case cases[] = {
      {"equipment", Equipments().m_equipmentMoreInformation, [](auto back) { Equipments().Open_MoreInformation(1, back); },
       GearMoreInformation::Exp_Text(120, EquipmentController::Get_NeedExp(12), 12, 50), "GradePanel_2"},
      {"rune", Runes().m_runeMoreInformation, [](auto back) { Runes().Open_RuneMoreInformation(1, back); }, "MAX",
       "GradePanel_1"},
      {"relic", Relics().m_relicMoreInformation, [](auto back) { Relics().Open_RelicMoreInformation(1, back); },
       GearMoreInformation::Exp_Text(7, RelicController::Get_NeedExp(4), 4, 50), "GradePanel_3"},
  };
  UtilManager& util = UtilManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.card, nullptr);
    bool isBack = false;
    // The callback stands for the opener's own back action: the first press must leave isBack
    // false, the second must set it.
    c.open(UtilManager::void_void([&isBack] { isBack = true; }));
    EXPECT_TRUE(c.card->Get_IsOpen());
    EXPECT_EQ(c.card->m_expText->text, c.exp);
    EXPECT_EQ(c.card->m_bgImage->sprite, c.grade);
    EXPECT_FALSE(c.card->m_nameText->text.empty());
    util.Press_BackKey();
    EXPECT_FALSE(c.card->Get_IsOpen());
    EXPECT_FALSE(isBack) << "the back key closes the card only";
    util.Press_BackKey();
    EXPECT_TRUE(isBack) << "then the opener's action is current again";
  }
  EXPECT_EQ(Runes().m_runeMoreInformation->m_progressImage->fillAmount(), 1.0f);
  EXPECT_FALSE(Equipments().m_equipmentMoreInformation->m_mainOptionText->text.empty());
}

}  // namespace
}  // namespace hgtest
