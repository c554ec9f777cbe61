/*
 * Shows what a box can contain and hands the escape action back on closing. Both Open overloads
 * end in the one taking type, grade and level, which fills the texts from the charts and odds
 * tables, keeps the caller's escape action and installs its own. OnClick_Confirm undoes this, so
 * each Open should be matched by one confirm before the next. References left null are skipped,
 * except the elements of the two odds lists.
 */
#include "shop/BoxMoreInformation.h"

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/ItemCodeManagerDetail.h"
#include "core/data/LanguageManager.h"
#include "core/ui/CanvasGroupController.h"
#include "engine/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/Box_Base.h"
#include "shop/ShopUi.h"

namespace {

constexpr int kFirstGradeText = 100;
constexpr int kUpperGradeText = 102;  // grades 4 and 5 read texts 106 and 107
constexpr int kFirstTypeText = 300;
constexpr float kFadeSpeed = 3;

/// Element i as "{0:0.##}%"; a text beyond the odds reads 0.
void Set_Odds(const std::vector<engine::Text*>& texts, const std::vector<float>& odds) {
  // The loop follows the texts, so surplus odds are not shown. Each element must be a set
  // reference, as it is used without a null test.
  for (size_t i = 0; i < texts.size(); ++i)
    texts[i]->text = itemcode_detail::TwoDecimalText(i < odds.size() ? odds[i] : 0.0f) + "%";
}

int RangeEnd(int level, const char* column, int grade) {
  const std::vector<int> ends = ChartCell::IntList(ChartManager::Instance().GetChart("Box_Info"), level, column);
  // The negative test comes before the cast to size_t, which would turn -1 into a huge index. A
  // grade past the end of the list reads 0.
  return grade >= 0 && grade < static_cast<int>(ends.size()) ? ends[static_cast<size_t>(grade)] : 0;
}

}  // namespace

void BoxMoreInformation::Awake() { shop_ui::Bind(m_confirmButton, [this] { OnClick_Confirm(); }); }

void BoxMoreInformation::Open(const Box_Base& box, UtilManager::void_void escapeMethod) {
  Open(box.Get_Box_Type(), box.Get_Grade(), box.Get_Level(), std::move(escapeMethod));
}

std::string BoxMoreInformation::Get_GradeText(int nGrade, int nLevel) {
  // The codes are not continuous: grade 3 reads 100 + 3 = 103, while grade 4 reads 102 + 4 = 106.
  const int code = nGrade <= 3 ? kFirstGradeText + nGrade : kUpperGradeText + nGrade;
  return engine::Format("[Lv.{0}]  {1}", nLevel, LanguageManager::Get_Text(code));
}

std::string BoxMoreInformation::Get_RangeText(int nLevel, int nGrade, const char* minColumn, const char* maxColumn) {
  return engine::Format("{0} ~ {1}", UtilManager::CalcMoneyToString(RangeEnd(nLevel, minColumn, nGrade)),
                        UtilManager::CalcMoneyToString(RangeEnd(nLevel, maxColumn, nGrade)));
}

void BoxMoreInformation::Open(BoxController::eType nType, int nGrade, int nLevel,
                              UtilManager::void_void escapeMethod) {
  // The enumerator's number picks both the name and the picture: type 2 reads text 302 and sprite
  // "BoxSymbol_2". Reordering the enum would change both.
  const int type = static_cast<int>(nType);
  if (m_gradeText) m_gradeText->text = Get_GradeText(nGrade, nLevel);
  if (m_nameText) m_nameText->text = LanguageManager::Get_Text(kFirstTypeText + type);
  if (m_symbolImage) m_symbolImage->sprite = engine::Format("BoxSymbol_{0}", type);
  Set_Odds(m_arrItemProbText, ItemCodeManager::Get_Box_Probability_ItemType_Array(nType));
  Set_Odds(m_arrGradeProbText, ItemCodeManager::Get_Box_Probability_ItemGrade_Array(nGrade));
  if (m_goldText) m_goldText->text = Get_RangeText(nLevel, nGrade, "Min_Gold", "Max_Gold");
  if (m_RBJText) m_RBJText->text = Get_RangeText(nLevel, nGrade, "Min_RBJ", "Max_RBJ");
  m_escapeMethod = std::move(escapeMethod);
  // Escape now takes the same path as the confirm button, so either way of closing restores the
  // action kept just above.
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &BoxMoreInformation::OnClick_Confirm));
  // OnClick_Confirm must branch on the same test, or the popup would be shown one way and hidden
  // the other.
  if (m_cgc) m_cgc->Alpha_Up(kFadeSpeed);
  else gameObject()->SetActive(true);
}

void BoxMoreInformation::OnClick_Confirm() {
  UtilManager::Instance().Set_CurrEscape(m_escapeMethod);
  if (m_cgc) m_cgc->Direct_Alpha_Down();
  else gameObject()->SetActive(false);
}

bool BoxMoreInformation::SetProperty(const std::string& name, const nlohmann::json& value) {
  using namespace engine::prop;
  if (name == "m_cgc") return ReadRef(value, m_cgc);
  if (name == "m_gradeText") return ReadRef(value, m_gradeText);
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_symbolImage") return ReadRef(value, m_symbolImage);
  if (name == "m_arrItemProbText") return ReadRefs(value, m_arrItemProbText);
  if (name == "m_arrGradeProbText") return ReadRefs(value, m_arrGradeProbText);
  if (name == "m_goldText") return ReadRef(value, m_goldText);
  if (name == "m_RBJText") return ReadRef(value, m_RBJText);
  if (name == "m_confirmButton") return ReadRef(value, m_confirmButton);
  return Behaviour::SetProperty(name, value);
}
