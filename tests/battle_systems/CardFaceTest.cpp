// The ant card faces of the battle, opened with the shipped charts and package: the dealt hand cards and
// the commander detail's unit card each show the ant's figure dressed for its star and weapon, the five
// frame pieces of its grade, its attack-type icon and its two defences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameSceneFixture.h"
#include "battle_systems/Card.h"
#include "battle_systems/CommanderController.h"
#include "battle_systems/CommanderDetailPanel.h"
#include "battle_systems/CommanderStartCardObject.h"
#include "battle_systems/CommanderUnitDetail.h"
#include "core/data/ItemCodeManager.h"
#include "core/services/UtilManager.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace {

using CardFaceTest = hgtest::GameSceneFixture;

const char* kPrefixes[] = {"Card_BG_", "Card_Name_", "Card_Population_", "Card_Unit_BG_", "Card_Exp_BG_"};

std::string Sprite(const engine::Image* image) { return image ? image->sprite : "(none)"; }
std::string Shown(const engine::Text* text) { return text ? text->text : "(none)"; }

/// The chart's physical (part 0) or magical (part 1) defence as a face shows it.
std::string ChartDef(int code, int part) {
  return UtilManager::CalcMoneyToString(ItemCodeManager::Get_Ant_Stats(code, "Def", ',', part));
}

/// Checks a figure: one under its holder, the ant's skeleton, a skin of that star and weapon, the scale.
void Expect_Figure(engine::Object* figure, engine::Object* holder, int code, int star, int weapon, float scale) {
  ASSERT_NE(figure, nullptr) << "ant " << code << " has no figure";
  EXPECT_EQ(figure->parent(), holder);
  EXPECT_EQ(holder->children().size(), 1u) << "one figure per view";
  auto* skeleton = figure->GetComponent<engine::SkeletonAnimation>();
  ASSERT_NE(skeleton, nullptr);
  EXPECT_EQ(skeleton->skeletonDataName, engine::Format("Ant_{0}_SkeletonData", code));
  EXPECT_TRUE(skeleton->valid()) << "the package holds the skeleton of ant " << code;
  EXPECT_EQ(skeleton->skeleton().skin().name(), "Custom Skin");
  EXPECT_EQ(skeleton->skeleton().skin().parts(),
            (std::vector<std::string>{engine::Format("Level/Level_{0}", star), engine::Format("Weapon/Weapon_{0}", weapon)}));
  EXPECT_FLOAT_EQ(figure->localScale.x, scale);
  EXPECT_FLOAT_EQ(figure->localScale.y, scale);
}

TEST_F(CardFaceTest, DealtHandCardsShowTheirAntGradeFrameAttackTypeAndDefences) {
  Open_Stage();
  bool sawHigherGrade = false;
  bool sawMagical = false;
  for (Card* card : hub->m_cardController->Get_Hand()) {
    const int code = card->Get_AntCode();
    SCOPED_TRACE("ant " + std::to_string(code));
    Expect_Figure(card->Get_Figure(), card->m_skeletonUIPOs, code, ItemCodeManager::Get_Ant_CalcStar(card->Get_Star()),
                  card->Get_WeaponCode(), ItemCodeManager::Get_Ant_Card_UI_Scale(code) / 1.2f);
    const std::string grade = ItemCodeManager::Get_AntGrade_ToString(code);
    const engine::Image* frame[] = {card->m_cardBGImage, card->m_nameBGImage, card->m_populationImage,
                                    card->m_unitBGImage, card->m_expBGImage};
    for (size_t i = 0; i < std::size(frame); ++i) EXPECT_EQ(Sprite(frame[i]), kPrefixes[i] + grade);
    const int attack = static_cast<int>(ItemCodeManager::Get_Ant_AttackType(code));
    EXPECT_EQ(Sprite(card->m_atkPointIconImage), "Icon_AtkPoint_" + std::to_string(attack));
    // No bonus holds at the first wave: the chart's defences, with no star factor.
    EXPECT_EQ(Shown(card->m_defText[0]), ChartDef(code, 0));
    EXPECT_EQ(Shown(card->m_defText[1]), ChartDef(code, 1));
    sawHigherGrade |= grade != "0";
    sawMagical |= attack == 1;
  }
  EXPECT_TRUE(sawHigherGrade && sawMagical) << "the dealt hand tells grades and attack types apart";
}

TEST_F(CardFaceTest, TheCommandersUnitCardShowsItsAntGradeFrameAttackTypeAndDefences) {
  engine::SceneManager::LoadSceneImmediate(GameScene::kSceneName);
  ASSERT_TRUE(RunUntil(
      [] { return engine::UI::Click("CommanderCanvas/CommanderSelectPanel/CommandList/Tiles/CommandPanel/DetailBtn"); }));
  hub = GameManager::Instance();
  CommanderDetailPanel* panel = hub->m_commanderController->m_commanderDetailPanel;
  ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
  CommanderUnitDetail* unit = panel->m_commanderUnitDetail;
  // Each start card of the shipped commander 0 in turn; a second opening reuses the first figure.
  std::vector<int> seen;
  for (CommanderStartCardObject* start : panel->Get_StartCards()) {
    if (!start->gameObject()->activeSelf()) continue;
    ASSERT_TRUE(RunUntil([start] {
      return engine::UI::ClickAt(engine::RectTransform::Of(start->gameObject())->ScreenRect().center()) != nullptr;
    }));
    ASSERT_TRUE(unit->gameObject()->activeSelf());
    const int code = start->Get_AntCode();
    SCOPED_TRACE("ant " + std::to_string(code));
    seen.push_back(code);
    Expect_Figure(unit->Get_Figure(), unit->m_skeletonHolder, code, 0, 0, ItemCodeManager::Get_Ant_Card_UI_Scale(code));
    const std::string grade = std::to_string(ItemCodeManager::Get_AntGrade(code));
    const engine::Image* frame[] = {unit->m_cardBgImage, unit->m_nameBgImage, unit->m_populationBgImage,
                                    unit->m_unitBgImage, unit->m_expBgImage};
    for (size_t i = 0; i < std::size(frame); ++i) EXPECT_EQ(Sprite(frame[i]), kPrefixes[i] + grade);
    EXPECT_EQ(Sprite(unit->m_attackTypeImage),
              "Icon_AtkPoint_" + std::to_string(static_cast<int>(ItemCodeManager::Get_Ant_AttackType(code))));
    EXPECT_EQ(Shown(unit->m_phyDefText), ChartDef(code, 0));
    EXPECT_EQ(Shown(unit->m_magDefText), ChartDef(code, 1));
    ASSERT_TRUE(engine::UI::Click("CommanderCanvas/CommanderSelectPanel/DetailPanel/UnitDetail/CloseBtn"));
  }
  EXPECT_GE(seen.size(), 3u);
}

}  // namespace
