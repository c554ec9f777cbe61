/*
 * Fills one reusable card with a ticket's name, icon and odds, then fades it in. Open rewrites the
 * texts on each call, keeps the back-key handler given by the caller and installs its own close in
 * its place; OnClick_Confirm puts the caller's handler back. The confirm button and the back key
 * therefore take the same way out.
 */
#include "shop/TicketMoreInformation.h"

#include "core/data/ItemCodeManager.h"
#include "core/data/ItemCodeManagerDetail.h"
#include "core/data/LanguageManager.h"
#include "core/ui/CanvasGroupController.h"
#include "engine/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopUi.h"

namespace {

// The family names are consecutive texts in the order of Get_KindIndex, so RELIC (2) uses text
// 152.
constexpr int kFirstFamilyText = 150;
constexpr int kTicketWordText = 451;
// Slot of the reinforce stone in m_arrItemProbText, right after the four kinds at 0 to 3.
constexpr size_t kStoneText = 4;
constexpr float kFadeSpeed = 3;

std::string Percent(float value) { return itemcode_detail::TwoDecimalText(value) + "%"; }

// An index past the end is ignored, so a card with fewer text slots still works.
void Set(const std::vector<engine::Text*>& texts, size_t i, const std::string& text) {
  if (i < texts.size()) texts[i]->text = text;
}

}  // namespace

void TicketMoreInformation::Awake() { shop_ui::Bind(m_confirmButton, [this] { OnClick_Confirm(); }); }

int TicketMoreInformation::Get_KindIndex(const std::string& sType) {
  const char* kinds[] = {"CARD", "EQUIPMENT", "RELIC", "RUNE"};
  for (int i = 0; i < 4; ++i)
    if (sType == kinds[i]) return i;
  return -1;
}

void TicketMoreInformation::Open(const std::string& sType, int nNum, UtilManager::void_void escapeMethod) {
  const int kind = Get_KindIndex(sType);
  // An unknown kind is -1 and is raised to 0 here: it shows the first family's name, while its
  // item odds all stay at 0%.
  if (m_nameText)
    m_nameText->text = engine::Format("{0} x {1} {2}", LanguageManager::Get_Text(kFirstFamilyText + std::max(kind, 0)),
                                      nNum, LanguageManager::Get_Text(kTicketWordText));
  if (m_itemImage) m_itemImage->sprite = engine::Format("Ticket_{0}_{1}", sType, nNum);
  // Clears what the previous ticket left, since only one or two slots are written below.
  for (engine::Text* text : m_arrItemProbText) text->text = "0%";
  // A CARD ticket shows 100% in its own slot and leaves the stone at 0%.
  if (kind == 0) {
    Set(m_arrItemProbText, 0, Percent(100));
  } else if (kind > 0) {
    // Element 0 is the stone's chance and 1 the item's, read without a size check. With {30, 70} a
    // RELIC ticket puts 70 in slot 2 and 30 in slot 4.
    const std::vector<float> stoneOrItem = ItemCodeManager::Get_Gacha_StoneOrItem_Probability();
    Set(m_arrItemProbText, static_cast<size_t>(kind), Percent(stoneOrItem[1]));
    Set(m_arrItemProbText, kStoneText, Percent(stoneOrItem[0]));
  }
  const std::vector<float> grades = ItemCodeManager::Get_Gacha_GradeProbability();
  // Driven by the text slots: a slot without a grade shows zero, and grades beyond the last slot
  // are not shown.
  for (size_t i = 0; i < m_arrGradeProbText.size(); ++i)
    m_arrGradeProbText[i]->text = Percent(i < grades.size() ? grades[i] : 0.0f);
  m_escapeMethod = std::move(escapeMethod);
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &TicketMoreInformation::OnClick_Confirm));
  if (m_cgc) m_cgc->Alpha_Up(kFadeSpeed);
}

void TicketMoreInformation::OnClick_Confirm() {
  UtilManager::Instance().Set_CurrEscape(m_escapeMethod);
  if (m_cgc) m_cgc->Direct_Alpha_Down();
}

bool TicketMoreInformation::SetProperty(const std::string& name, const nlohmann::json& value) {
  using namespace engine::prop;
  if (name == "m_cgc") return ReadRef(value, m_cgc);
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_itemImage") return ReadRef(value, m_itemImage);
  if (name == "m_arrItemProbText") return ReadRefs(value, m_arrItemProbText);
  if (name == "m_arrGradeProbText") return ReadRefs(value, m_arrGradeProbText);
  if (name == "m_confirmButton") return ReadRef(value, m_confirmButton);
  return Behaviour::SetProperty(name, value);
}
