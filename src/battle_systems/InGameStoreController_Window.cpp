// The store window: opening and closing with the currency counters inside it, the labels of its
// buttons, the grade odds pop-up and the detail pages of an ant card and of a scroll.
#include <algorithm>
#include <cmath>
#include <string>

#include "battle/GameManager.h"
#include "battle/InGameTutorialController.h"
#include "battle/MoneyController.h"
#include "battle/MoveCamera.h"
#include "battle_systems/CardInfo.h"
#include "battle_systems/InGameStoreController.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/ItemCodeManagerDetail.h"
#include "core/data/LanguageManager.h"
#include "core/data/TextColor.h"
#include "core/services/UtilManager.h"
#include "core/ui/CanvasGroupController.h"
#include "engine/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/card/CardFigure.h"
#include "units/AI_Base.h"
#include "units/StatsManager.h"

namespace {

// The tutorial keeps the store shut before step 10. Opening the store ends step 10 and closing it
// ends step 13.
constexpr int kOpenStep = 10;
constexpr int kCloseStep = 13;
constexpr int kFreeRefreshText = 509;
constexpr int kGradeNameText = 100;
constexpr int kClassNameText = 3007;
const char* const kUnitCardSprites[] = {"Card_BG_", "Card_Name_", "Card_Population_", "Card_Unit_BG_", "Card_Exp_BG_"};

void SetText(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

// Floors before grouping, so 12.9 is shown as 12 and a stat is not rounded up.
std::string Grouped(float value) { return UtilManager::CalcMoneyToString(static_cast<int>(std::floor(value))); }

// Null when the battle has no GameManager, so callers test the result before they use it.
MoneyController* Money() {
  GameManager* hub = GameManager::Instance();
  return hub ? hub->m_moneyController : nullptr;
}

}  // namespace

void InGameStoreController::Set_CameraAndUnitInfo(bool on) {
  if (GameManager* hub = GameManager::Instance()) hub->Set_CameraAndUnitInfo(on);
}

// The tutorial test comes first, so a refused click leaves the panel, the camera and the escape
// action as they were.
void InGameStoreController::OnClick_Open_Store() {
  if (auto* tutorial = InGameTutorialController::Instance(); tutorial && tutorial->Get_IsTutorial(-1)) {
    if (tutorial->Get_Tutorial_Index() < kOpenStep) return;
    if (tutorial->Get_IsTutorial(kOpenStep)) tutorial->End_Tutorial();
  }
  if (m_storePanelCGC) m_storePanelCGC->Direct_AlphaUp();
  Set_CameraAndUnitInfo(false);
  // Escape now closes the store. The action holds a bare pointer to this controller, so it has to
  // be replaced before the controller goes away.
  UtilManager::Instance().Set_CurrEscape([this] { OnClick_Close_Store(); });
  // The counters move only when there is a panel to hold them. OnClick_Close_Store has to undo
  // this move.
  if (MoneyController* money = Money(); money && m_storePanelCGC) {
    money->Set_RJPanelParent(m_storePanelCGC->gameObject());
    money->Set_JPPanelParent(m_storePanelCGC->gameObject());
  }
}

// Undoes OnClick_Open_Store: the counters go back to their own parents, then the panel fades and
// the camera and escape action are handed back. Without the first step the counters would stay
// children of a closed panel.
void InGameStoreController::OnClick_Close_Store() {
  if (MoneyController* money = Money()) {
    money->Set_RJPanelParentToOrigin();
    money->Set_JPPanelParentToOrigin();
  }
  if (m_storePanelCGC) m_storePanelCGC->Direct_Alpha_Down();
  Set_CameraAndUnitInfo(true);
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
  if (auto* tutorial = InGameTutorialController::Instance(); tutorial && tutorial->Get_IsTutorial(kCloseStep))
    tutorial->End_Tutorial();
}

// ---------------- Labels ----------------

void InGameStoreController::Set_ItemUpdatePriceText() {
  // A held free refresh takes the place of the price: with two held, the label is text 509
  // followed by "x2". The label therefore depends on both the count and the price and must be set
  // again when either changes.
  if (m_nFreeItemUpdateCount > 0)
    SetText(m_itemUpdatePriceText, engine::Format("{0} x{1}", LanguageManager::Get_Text(kFreeRefreshText),
                                                  m_nFreeItemUpdateCount));
  else
    SetText(m_itemUpdatePriceText, UtilManager::CalcMoneyToString(m_nCurr_ItemUpdatePrice));
}

void InGameStoreController::Set_OpenNextSlotPriceText() {
  SetText(m_openNextSlotPriceText, UtilManager::CalcMoneyToString(m_nCurr_OpenNextSlotPrice));
}

// The cost list is indexed by the level to be reached: level 0 reads entry 1 and level 4 reads
// entry 5. The test for the top level keeps level 5 from reading entry 6, and the list must be
// filled before this is called.
void InGameStoreController::Set_GradeUpgradePriceText() {
  const bool isMax = m_nGradeUpgradeLevel >= m_nGradeUpgradeMaxLevel;
  SetText(m_gradeUpgradePriceText,
          isMax ? "MAX" : UtilManager::CalcMoneyToString(m_listGradeUpgradeCost[static_cast<size_t>(m_nGradeUpgradeLevel + 1)]));
}

void InGameStoreController::Set_GradeUpgradeLevelText() {
  SetText(m_gradeUpgradeLevelText, engine::Format("Lv.{0}", m_nGradeUpgradeLevel));
}

// The index in the odds is also the offset of the grade's name, so entry 2 is labelled with text
// 102. The line break goes before each row but the first, which leaves no empty last line.
void InGameStoreController::Set_GradeUpgradeInfoText() {
  std::string text;
  for (size_t grade = 0; grade < m_fArrGradeProb.size(); ++grade) {
    if (grade > 0) text += "\n";
    text += engine::Format("{0}  -  {1}%", LanguageManager::Get_Text(kGradeNameText + static_cast<int>(grade)),
                           itemcode_detail::ShortestText(m_fArrGradeProb[grade]));
  }
  SetText(m_gradeUpgradeInfoText, text);
}

// One button both opens and closes the pop-up. The text is built anew at each opening, so odds
// that changed while it was closed are picked up.
void InGameStoreController::OnClick_GradeUpgradeInformation() {
  if (!m_gradeUpgradeInfoPanel) return;
  if (m_gradeUpgradeInfoPanel->activeSelf()) {
    m_gradeUpgradeInfoPanel->SetActive(false);
    return;
  }
  Set_GradeUpgradeInfoText();
  m_gradeUpgradeInfoPanel->SetActive(true);
}

// ---------------- Detail pages ----------------

void InGameStoreController::OpenDetail(eItemType type, int code, int grade, int star) {
  // Both pages share one parent panel, so the page of the other type is hidden first; otherwise
  // the two would overlap after looking at a scroll and then at an ant.
  if (type == eItemType::E_SCROLL) {
    if (m_unit_DetailPanel) m_unit_DetailPanel->SetActive(false);
    Open_ScrollDetail(code, grade);
  } else {
    if (m_scroll_DetailPanel) m_scroll_DetailPanel->SetActive(false);
    Open_UnitDetail(code, grade, star);
  }
  if (m_detailPanel) m_detailPanel->SetActive(true);
  // Escape now leaves only the detail page. OnClick_Close_Detail points it back at closing the
  // store, which is still open underneath.
  UtilManager::Instance().Set_CurrEscape([this] { OnClick_Close_Detail(); });
}

void InGameStoreController::OnClick_Close_Detail() {
  if (m_detailPanel) m_detailPanel->SetActive(false);
  UtilManager::Instance().Set_CurrEscape([this] { OnClick_Close_Store(); });
}

void InGameStoreController::Open_ScrollDetail(int code, int grade) {
  SetText(m_arr_ScrollDetailText[0], ItemCodeManager::Get_Scroll_Name(code));
  SetText(m_arr_ScrollDetailText[1], LanguageManager::Get_Text(kGradeNameText + grade));
  SetText(m_arr_ScrollDetailText[2], ItemCodeManager::Get_Scroll_Exp(code));
  if (m_scroll_DetailPanel) m_scroll_DetailPanel->SetActive(true);
}

// The star mark, the figure and the level colour use the star clamped to 0 to 3, while the number,
// the skill text, the stats and the cost use the star as given. A star of 5 would read "5" beside
// the mark for 3.
void InGameStoreController::Open_UnitDetail(int code, int grade, int star) {
  const int shownStar = std::clamp(star, 0, 3);
  const std::string gradeText = std::to_string(grade);
  // The first five images take a prefix plus the grade, such as "Card_BG_2" for grade 2. The sixth
  // image is the attack type icon and does not depend on the grade.
  for (size_t i = 0; i < 5; ++i)
    if (m_arrUnitDetailImage[i]) m_arrUnitDetailImage[i]->sprite = kUnitCardSprites[i] + gradeText;
  if (m_arrUnitDetailImage[5])
    m_arrUnitDetailImage[5]->sprite =
        "Icon_AtkPoint_" + std::to_string(static_cast<int>(ItemCodeManager::Get_Ant_AttackType(code)));
  const AI_Base::eClassType cls = ItemCodeManager::Get_Ant_Class(code);
  if (m_classImage) m_classImage->sprite = "Icon_Class_" + std::to_string(static_cast<int>(cls));
  // Just one object is switched on, because each carries the full mark for its own star.
  for (size_t i = 0; i < m_arrUnitDetailStarObj.size(); ++i)
    if (m_arrUnitDetailStarObj[i]) m_arrUnitDetailStarObj[i]->SetActive(static_cast<int>(i) == shownStar);
  auto& texts = m_arr_UnitDtailText;
  SetText(texts[0], engine::Format("<color=#{0}>{1}</color>", TextColor::Get_LevelColorToString(shownStar), star));
  SetText(texts[1], engine::Format("<color=#{0}>{1}</color>", TextColor::Get_GradeColorToSting(grade),
                                   ItemCodeManager::Get_AntName(code)));
  SetText(texts[2], std::to_string(ItemCodeManager::Get_Ant_Population(code)));
  SetText(texts[3], LanguageManager::Get_Text(kClassNameText + static_cast<int>(cls)));
  SetText(texts[4], ItemCodeManager::Get_Ant_SkillExp(code, star));
  GameManager* hub = GameManager::Instance();
  // Without a stats manager the last five labels keep the text they had.
  if (StatsManager* stats = hub ? hub->m_statsManager : nullptr) {
    float starFactor = 1;
    // The coefficients multiply up from star 0 to the card's star. If they were 1, 2 and 1.5, a
    // card of star 2 would have a factor of 3. Health and attack take this factor; the two
    // defences are shown without it.
    for (int s = 0; s <= star; ++s) starFactor *= ItemCodeManager::Get_CardStar_Coefficient(s);
    SetText(texts[5], Grouped(stats->Get_Ant_Hp(cls, code) * starFactor));
    SetText(texts[6], Grouped(stats->Get_Ant_AttackPoint(cls, code) * starFactor));
    SetText(texts[7], Grouped(stats->Get_Ant_Def(AI_Base::eDefenseType::E_PHYSICAL, cls, code)));
    SetText(texts[8], Grouped(stats->Get_Ant_Def(AI_Base::eDefenseType::E_MAGICAL, cls, code)));
    SetText(texts[9], UtilManager::CalcMoneyToString(
                          CardInfo::Calc_Cost(ItemCodeManager::Get_Ant_Cost(code), star, stats->Get_Ant_CostDiscount(cls, code))));
  }
  card_view::Show_Figure(m_skeletonGraphic, m_skeletonUIPos, "UI_Ant", code, shownStar,
                         ItemCodeManager::Get_Curr_AntWeaponCode(code));
  if (m_unit_DetailPanel) m_unit_DetailPanel->SetActive(true);
}
