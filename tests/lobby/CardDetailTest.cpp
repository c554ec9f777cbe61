// The card detail: the twelve stat texts from the battle bonus tables, the level tiles, the buttons by
// ownership and level, the weapon button's refusals, and the swipe between cards.
#include <gtest/gtest.h>

#include "core/data/LanguageManager.h"
#include "core/player/SceneMoveDataManager.h"
#include "engine/Format.h"
#include "engine/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/CardSceneFixture.h"
#include "lobby/card/LevelEffectObject.h"
#include "lobby/card/LobbyCardStatsPanel.h"

namespace {

using hgtest::CardSceneTest;
using eLE = LobbyCardController::eLevelEffect;
using eTarget = LobbyCardController::eLevelEffect_Target;
using eEqMain = EquipmentController::eMainOption;
using eEqSub = EquipmentController::eSubOption;
using eRuMain = RuneController::eMainOption;
using eRuSub = RuneController::eSubOption;

class LobbyCardDetailTest : public CardSceneTest {
 protected:
  static std::vector<std::string> StatTexts() {
    std::vector<std::string> texts;
    for (LobbyCardStatsPanel* panel : Right().m_arrStatsPanel) texts.push_back(panel->m_abText->text);
    return texts;
  }
  static std::string Bonus(const char* base, const char* bonus, const char* sign = "") {
    return engine::Format("{0} <color=#448744>(+{1})</color>{2}", base, bonus, sign);
  }
  /// A touch that goes down and lifts at two screen points; with no camera the lobby's view is 10
  /// world units high about the screen's centre, so 72 pixels are one unit on the default screen.
  void Swipe(engine::Vec2 from, engine::Vec2 to) {
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
    Frames(1);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, to);
    Frames(1);
  }
  static constexpr engine::Vec2 kCentre{640, 360};
};

TEST_F(LobbyCardDetailTest, StatTextsAddTheBonusTablesToTheChartValues) {
  OpenLobby();
  SceneMoveDataManager& tables = SceneMoveDataManager::Instance();
  // Ant 0: an E_AD attacker with Hp 300, AtkSpd 1.1, Atk 36, Def 9,4, CriDmg 50, CriProb 10, MoveSpd 1.3,
  // Evasion 3, AtkRange 0.8.
  auto& me = tables.m_dicAntLevelEffect_Me[0];
  me[eLE::E_HP_PERCENT] = 10;
  me[eLE::E_HP_CONST] = 20;
  me[eLE::E_ATK_PERCENT] = 50;
  me[eLE::E_PHYSICS_DEF_PERCENT] = 100;
  me[eLE::E_ALL_DEF_CONST] = 1;
  me[eLE::E_CRI_DMG_PERCENT] = 7;
  me[eLE::E_ATK_SPEED_PERCENT] = 10;
  me[eLE::E_EVASION_PERCENT] = 2;
  tables.m_dicAntLevelEffect_Public[eTarget::E_ATTACKER][eLE::E_MOVE_SPEED_PERCENT] = 10;
  tables.m_dicAntLevelEffect_Public[eTarget::E_ALL][eLE::E_CRI_PROB_PERCENT] = 3;
  tables.m_dicAntLevelEffect_Public[eTarget::E_ALL][eLE::E_RECOVERY_PERCENT] = -5;  // not above 0: no colour
  tables.m_dicEquipmentMainAb[0][static_cast<int>(eEqMain::E_HP)] = {10, 30};
  tables.m_dicEquipmentSubAb[0][static_cast<int>(eEqSub::E_MAGICAL_DEF_CONST)] = 2;
  tables.m_listRuneStat_MainAb[static_cast<int>(eRuMain::E_ATK)] = {0, 4};
  tables.m_fArrRuneStat_SubAb[static_cast<int>(eRuSub::E_ATK_RANGE)] = 50;
  Open_Detail(0);
  const std::vector<std::string> expected = {
      Bonus("300", "110"),   // HP: (0.1 + 0.1) x 300 + 20 + 30
      Bonus("1.1", "0.11"),  // ATKSPD
      Bonus("36", "22"),     // P_ATK: 0.5 x 36 + the rune's flat 4
      "0",                   // M_ATK of a physical ant
      Bonus("9", "10"),      // P_DEF: 1 x 9 + the all-defence 1
      Bonus("4", "3"),       // M_DEF: the all-defence 1 + the equipment's sub 2
      Bonus("50", "7", "%"),
      Bonus("10", "3", "%"),  // CRIPROB from the all-ants entry
      Bonus("1.3", "0.13"),   // MOVESPD from the attackers' entry
      Bonus("3", "2", "%"),
      Bonus("0.8", "0.4"),  // ATKRANGE: the rune's 50% of 0.8
      "0",                  // RECOVERY
  };
  EXPECT_EQ(StatTexts(), expected);
}

TEST_F(LobbyCardDetailTest, WithoutBonusesEachStatShowsItsBaseAloneAndAMagicalAntItsAttackAsMagical) {
  OpenLobby();
  Open_Detail(2301);  // an E_AP supporter: Hp 576, AtkSpd 0.81, Atk 90, Def 21,15
  const std::vector<std::string> expected = {"576", "0.81", "0", "90", "21", "15", "80%", "14%", "1.1", "9%", "4.9", "0"};
  EXPECT_EQ(StatTexts(), expected);
  EXPECT_EQ(LobbyCardStatsPanel::Get_Bonus(2301, "NOT_A_STAT", 5), std::nullopt);
  EXPECT_FALSE(Right().m_arrStatsPanel[0]->m_abText->outline);
}

TEST_F(LobbyCardDetailTest, LevelTilesAreLitUpToTheCardsLevelAndTheButtonsFollowOwnershipAndLevel) {
  Own(0, 7, 0);
  Own(1, 10, 0);
  OpenLobby();
  Open_Detail(0);
  ASSERT_EQ(Right().m_arrLevelEffectObject.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const LevelEffectObject& tile = *Right().m_arrLevelEffectObject[i];
    const bool reached = i + 1 <= 7;
    EXPECT_EQ(tile.m_panelImage->sprite, reached ? "CharacteristicPanel_1" : "CharacteristicPanel_0");
    const engine::Color color = reached ? engine::Color::Black() : engine::Color{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1};
    EXPECT_EQ(tile.m_levelText->color, color);
    EXPECT_EQ(tile.m_expText->color, color);
    EXPECT_EQ(tile.m_levelText->text, "Lv." + std::to_string(i + 1));
    EXPECT_EQ(tile.m_expText->text, ItemCodeManager::Get_Ant_LevelEffect_Explanation(0, i));
  }
  struct Case {
    int code;
    bool upgrade, purchase;
  };
  for (const Case& c : {Case{0, true, false}, Case{2, false, true}, Case{1, false, false}}) {
    SCOPED_TRACE(c.code);
    List().OnClick_Close_DetailPanel();
    Tile(c.code).OnClick_Select();
    EXPECT_EQ(Left().m_upgradeBtnobj->activeSelf(), c.upgrade);
    EXPECT_EQ(Left().m_purchaseBtnObj->activeSelf(), c.purchase);
  }
  EXPECT_EQ(Left().m_expProgressText->text, "MAX");
}

TEST_F(LobbyCardDetailTest, TheWeaponButtonRefusesACardNotOwnedALowAccountAndNoEquipment) {
  Own(1, 0, 0);
  OpenLobby();
  LanguageManager::m_dicLanguage[LanguageManager::Get_Nation_Name()][518] = "from account level {0}";
  Open_Detail(0);
  Click(std::string(kLeft) + "/Weapon");
  List().OnClick_Close_DetailPanel();
  Tile(1).OnClick_Select();
  P().m_nAccountExp = 0;  // account level 0, below the level that may wear equipment
  Click(std::string(kLeft) + "/Weapon");
  while (P().Get_AccountLevel() < ItemCodeManager::Get_Equipment_MinEquipLevel()) P().m_nAccountExp += 100;
  Click(std::string(kLeft) + "/Weapon");
  const std::vector<std::string> expected = {
      LanguageManager::Get_Text(191), "from account level 1", LanguageManager::Get_Text(1215)};
  EXPECT_EQ(Toasts(), expected);
  EXPECT_TRUE(Shown(std::string(kLeft) + "/Weapon/Unequipped"));
  EXPECT_EQ(Left().m_weapon_Gradepanel->sprite, "GradePanel_0");
}

TEST_F(LobbyCardDetailTest, ASwipeOfTwoAndAHalfUnitsPagesAndShorterMissedOrEdgeSwipesDoNot) {
  OpenLobby();
  const int last = ItemCodeManager::Get_Ant_IndexToCode(44);
  struct Case {
    const char* what;
    int from_code;
    engine::Vec2 from, to;
    int to_code;
  };
  const Case cases[] = {
      {"2.4 units left", 1, kCentre, {640 - 172.8f, 360}, 1},
      {"2.5 units left: the next card", 1, kCentre, {640 - 180, 360}, 2},
      {"2.5 units right: the previous card", 1, kCentre, {640 + 180, 360}, 0},
      {"begins on no collider", 1, {640, 700}, {640 - 300, 700}, 1},
      {"right on the first card", 0, kCentre, {640 + 300, 360}, 0},
      {"left on the last card", last, kCentre, {640 - 300, 360}, last},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int flips = Plays("Sound_Flip");
    if (Window().Get_IsOpen()) Window().Close();
    Open_Detail(c.from_code);
    Swipe(c.from, c.to);
    EXPECT_EQ(Left().Get_AntCode(), c.to_code);
    EXPECT_EQ(Right().Get_AntCode(), c.to_code);
    EXPECT_TRUE(List().Get_IsDetailOpen());
    EXPECT_EQ(Plays("Sound_Flip") - flips, c.to_code != c.from_code ? 1 : 0);
    EXPECT_TRUE(Left().Get_IsDragPaging());
  }
  List().OnClick_Close_DetailPanel();  // a closed detail never pages
  EXPECT_FALSE(Left().Get_IsDragPaging());
}

}  // namespace
