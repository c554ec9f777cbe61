/*
 * Turns a pile's records into grouped entries and fills the detail view for one of them. Open
 * releases the old entries, passes each record through Add_Ant, sorts the result and fades the
 * panel in. Open and OnClick_Close belong together: the first stops the camera and takes over the
 * escape key, the second gives both back. Entries hold a pointer to the panel.
 */
#include "battle_systems/CardInfoPanel.h"

#include <algorithm>
#include <string>

#include "battle/GameManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/TextColor.h"
#include "core/services/UtilManager.h"
#include "core/ui/CanvasGroupController.h"
#include "engine/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/card/CardFigure.h"
#include "lobby/card/CardFrame.h"
#include "units/StatsManager.h"

namespace {

void SetText(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

std::string Grouped(float value) { return UtilManager::CalcMoneyToString(value); }

}  // namespace

// The component is looked up on first use and then kept; while none is found, each call looks
// again and the callers switch the object on or off directly.
CanvasGroupController* CardInfoPanel::Fader() {
  if (!m_canvasGroupController) m_canvasGroupController = gameObject()->GetComponent<CanvasGroupController>();
  return m_canvasGroupController;
}

void CardInfoPanel::Set_CameraCanMove(bool on) {
  if (GameManager* hub = GameManager::Instance()) hub->Set_CameraAndUnitInfo(on);
}

// ---------------- The list ----------------

void CardInfoPanel::Open(const std::vector<CardInfoPtr>& _listCardInfo, const std::string& _sCaptionName,
                         int _nCaptionSprite, bool _isEnableNumText, bool /*_isEnableRemoveCard*/) {
  // Leaves before the camera or the escape key is touched. A list holding only null records is not
  // empty, so it still opens, without entries from them.
  if (_listCardInfo.empty()) return;
  // An index outside the sprite array leaves the caption's current icon in place.
  if (m_captionImage && _nCaptionSprite >= 0 && _nCaptionSprite < static_cast<int>(m_arrCaptionIconSprite.size()))
    m_captionImage->sprite = m_arrCaptionIconSprite[static_cast<size_t>(_nCaptionSprite)];
  SetText(m_captionText, _sCaptionName);
  // Has to come before the new records, so that grouping does not start from the last pile's
  // entries.
  card_groups::Release_All(m_listAntInfoContent);
  for (const CardInfoPtr& card : _listCardInfo)
    if (card) Add_Ant(card->m_nAntCode, card->m_nStar, card->m_nWeaponCode, card->m_nCost, _isEnableNumText);
  card_groups::Sort_ByCode(m_listAntInfoContent);
  Set_CameraCanMove(false);
  UtilManager::Instance().Set_CurrEscape([this] { OnClick_Close(); });
  if (CanvasGroupController* fader = Fader()) fader->Alpha_Up(kOpenSpeed);
  else gameObject()->SetActive(true);
  // Closing does not hide the detail, so a card left showing last time is put away here.
  if (m_cardDetailPanel) m_cardDetailPanel->SetActive(false);
}

void CardInfoPanel::Add_Ant(int _nCode, int _nLevel, int _nWeaponCode, int _Cost, bool _isEnableNumText) {
  // Code and star together form the key, so one ant at stars 1 and 2 gives two entries. Init runs
  // only when Take hands back an entry.
  if (AntInfoContent* entry = card_groups::Take<AntInfoContent>(m_listAntInfoContent, _nCode, _nLevel,
                                                                [this] { return Make_Entry(); }))
    entry->Init(_nCode, _nLevel, _nWeaponCode, _Cost, _isEnableNumText);
}

AntInfoContent* CardInfoPanel::Make_Entry() {
  AntInfoContent* entry = m_rowMaker ? m_rowMaker(m_contentTr) : nullptr;
  // Without a row template the list still groups its records, in entries that show nothing.
  if (!entry) entry = engine::Object::Create("AntInfoContent", m_contentTr)->AddComponent<AntInfoContent>();
  entry->m_cardInfoPanel = this;
  return entry;
}

void CardInfoPanel::OnClick_Close() {
  Set_CameraCanMove(true);
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
  if (CanvasGroupController* fader = Fader()) fader->Alpha_Down(kCloseSpeed);
  else gameObject()->SetActive(false);
}

// ---------------- The detail ----------------

void CardInfoPanel::Open_CardDetailInfo(int _nCode, int _nStar, int _nWeaponCode, int _nCost) {
  Fill_DetailImages(_nCode, _nStar);
  Fill_DetailTexts(_nCode, _nStar, _nCost);
  card_view::Show_Figure(m_skeletonGraphic, m_cardDetail_SkeletonUIPos, "UI_Ant", _nCode,
                         ItemCodeManager::Get_Ant_CalcStar(_nStar), _nWeaponCode);
  if (m_cardDetailPanel) m_cardDetailPanel->SetActive(true);
}

void CardInfoPanel::Fill_DetailImages(int code, int star) {
  const auto& images = m_arrCardImage;
  // The order of the pictures is a contract with Build_Detail: background, name bar, population,
  // unit background, skill background, with the attack type at index 5.
  card_view::Show_Frame({images[0], images[1], images[2], images[3], images[4]},
                        std::to_string(ItemCodeManager::Get_AntGrade(code)));
  if (images[5]) images[5]->sprite = card_view::Get_AtkPointSprite(code);
  if (m_detailClassImage)
    m_detailClassImage->sprite = engine::Format("Icon_Class_{0}", static_cast<int>(ItemCodeManager::Get_Ant_Class(code)));
  // The card's star is first mapped to a mark index, and only the mark at that index is active:
  // index 2 shows three asterisks. An index outside 0 to 3 shows none.
  const int shownStar = ItemCodeManager::Get_Ant_CalcStar(star);
  for (size_t i = 0; i < m_arrDetailStarObj.size(); ++i)
    if (m_arrDetailStarObj[i]) m_arrDetailStarObj[i]->SetActive(static_cast<int>(i) == shownStar);
}

void CardInfoPanel::Fill_DetailTexts(int code, int star, int cost) {
  using Def = AI_Base::eDefenseType;
  const AI_Base::eClassType cls = ItemCodeManager::Get_Ant_Class(code);
  auto& texts = m_arrCardText;
  SetText(texts[0], engine::Format("<color=#{0}>Lv.{1}</color>", TextColor::Get_LevelColorToString(star),
                                   ItemCodeManager::Get_Ant_LevelToString(star)));
  SetText(texts[1], engine::Format("<color=#{0}>{1}</color>",
                                   TextColor::Get_GradeColorToSting(ItemCodeManager::Get_AntGrade(code)),
                                   ItemCodeManager::Get_AntName(code)));
  SetText(texts[2], std::to_string(ItemCodeManager::Get_Ant_Population(code)));
  SetText(texts[3], ItemCodeManager::Get_Ant_SkillExp(code, star));
  SetText(texts[4], ItemCodeManager::Get_ClassToString(cls));
  GameManager* hub = GameManager::Instance();
  // Without a stat calculator these four labels keep the text they had; the other labels are still
  // written.
  if (const StatsManager* stats = hub ? hub->m_statsManager : nullptr) {
    // The star's coefficient raises hit points and attack only; both defences are shown without
    // it.
    SetText(texts[5], Grouped(stats->Get_Ant_Hp(cls, code) * StatsManager::Get_Ant_StarCoefficient(star)));
    SetText(texts[6], Grouped(stats->Get_Ant_AttackPoint(cls, code) * StatsManager::Get_Ant_StarCoefficient(star)));
    SetText(texts[7], Grouped(stats->Get_Ant_Def(Def::E_PHYSICAL, cls, code)));
    SetText(texts[8], Grouped(stats->Get_Ant_Def(Def::E_MAGICAL, cls, code)));
  }
  // Shows the cost handed in with the entry; nothing is recalculated here.
  SetText(texts[9], UtilManager::CalcMoneyToString(cost));
}
