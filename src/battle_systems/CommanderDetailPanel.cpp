/*
 * Fills the panel from two sources: the player's record gives level, experience and chosen
 * characteristics, the commander's chart gives texts and the card list. Init stores the code
 * first, because the later steps and the explanation taps read it, and shows the panel only once
 * it is filled. The start-card objects get a pointer back to the panel, through which they can ask
 * about and raise each other's counts. The explanation bubbles are filled when opened and closed
 * by the next press.
 */
#include "battle_systems/CommanderDetailPanel.h"

#include <string>

#include "battle/InGameTutorialController.h"
#include "battle_systems/CommanderExplanation.h"
#include "battle_systems/CommanderStartCardObject.h"
#include "battle_systems/CommanderUnitDetail.h"
#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "core/services/UtilManager.h"
#include "core/ui/LevelExpBlock.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kUniqueLevelStep = 5;
constexpr int kExplainedChoice = 1;  // the unique characteristic's texts stand in choice 1
// A dark grey tint; setting white instead shows the icon in its own colours.
const engine::Color kUnlit{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1};

const nlohmann::json* Commander_Chart(int code) {
  return ChartManager::Instance().GetChart("Commander_" + std::to_string(code));
}

// Ends the tutorial only if it stands at exactly this step, so opening or closing the panel at
// other times leaves it alone.
void End_Tutorial_Step(int step) {
  if (auto* tutorial = InGameTutorialController::Instance(); tutorial && tutorial->Get_IsTutorial(step))
    tutorial->End_Tutorial();
}

}  // namespace

void CommanderDetailPanel::Init(int _nCommanderCode) {
  m_nCommanderCode = _nCommanderCode;
  Init_Base();
  Init_UniqueCharacteristic();
  Init_StartCard();
  // The escape action runs the same close method as the button, so the tutorial step ends either
  // way.
  UtilManager::Instance().Set_CurrEscape([this] { OnClick_Close(); });
  gameObject()->SetActive(true);
  End_Tutorial_Step(0);
}

void CommanderDetailPanel::Init_Base() {
  if (m_commanderImage) m_commanderImage->sprite = "Commander_" + std::to_string(m_nCommanderCode);
  const Commander* record = Player::Instance().Get_CommanderOfCode(m_nCommanderCode);
  // A commander without a record, such as one not owned, is shown at level 1 with no experience.
  const int level = record ? record->Get_Level() : 1;
  const int exp = record ? record->Get_Exp() : 0;
  const int max = ItemCodeManager::Get_Commander_MaxLevel();
  LevelExpBlock::Make(level, max, exp, ItemCodeManager::Get_Commander_Prev_Level_Exp(level),
                      ItemCodeManager::Get_Commander_NeedExp(level))
      .Show(m_levelText, m_expPercentText, m_expProgressText, m_expProgressImage);
  for (size_t i = 0; i < m_arrSkillImage.size(); ++i)
    if (m_arrSkillImage[i]) m_arrSkillImage[i]->sprite = engine::Format("CommanderSkill_{0}_{1}", m_nCommanderCode, i);
}

void CommanderDetailPanel::Init_UniqueCharacteristic() {
  // Every icon is dimmed first, since the panel is reused and may still show the lit icons of
  // another commander.
  for (size_t i = 0; i < m_arrUniqueCharacteristicImage.size(); ++i) {
    engine::Image* icon = m_arrUniqueCharacteristicImage[i];
    icon->sprite = engine::Format("Characteristic_Private_{0}_{1}", m_nCommanderCode, i);
    icon->color = kUnlit;
  }
  const Commander* record = Player::Instance().Get_CommanderOfCode(m_nCommanderCode);
  const Commander::CharacteristicMap* chosen = record ? record->Get_Dic_Characteristic() : nullptr;
  if (!chosen) return;
  for (const auto& [level, index] : *chosen) {
    // Levels off the five-step are ordinary characteristics without an icon here. Level 0 would
    // pass the remainder test but give index -1, hence the separate check.
    if (level <= 0 || level % kUniqueLevelStep != 0) continue;
    // Level 5 gives icon 0 and level 30 gives icon 5. A level of 35 gives 6, which the size check
    // drops when there are six icons.
    const size_t icon = static_cast<size_t>(level / kUniqueLevelStep - 1);
    if (icon < m_arrUniqueCharacteristicImage.size()) m_arrUniqueCharacteristicImage[icon]->color = engine::Color::White();
  }
}

// The objects are made on the first opening and reused afterwards, so their number stays as it was
// then. If none could be made, the list stays empty and the next opening tries again.
void CommanderDetailPanel::Init_StartCard() {
  const int total = ItemCodeManager::Get_Commander_BaseStartCardNum() + ItemCodeManager::Get_Commander_AddStartCardNum();
  if (m_listStartCardObj.empty()) {
    for (int i = 0; i < total && m_startCardFactory; ++i)
      if (CommanderStartCardObject* card = m_startCardFactory(m_startCardParent)) {
        card->m_detailPanel = this;
        m_listStartCardObj.push_back(card);
      }
  } else {
    // All codes are reset in a pass of their own before the first Init below; otherwise
    // Check_Containts_StartCard could match a code left from the commander shown before.
    for (CommanderStartCardObject* card : m_listStartCardObj) card->Reset_AntCode();
  }
  const std::string cardList = ChartCell::Text(Commander_Chart(m_nCommanderCode), 0, "Card");
  for (size_t i = 0; i < m_listStartCardObj.size(); ++i)
    m_listStartCardObj[i]->Init(static_cast<int>(i), m_nCommanderCode, cardList);
}

// The asking object is left out of the search, or it would find its own code and count as a
// duplicate of itself.
bool CommanderDetailPanel::Check_Containts_StartCard(int _nAntCode, const CommanderStartCardObject* _obj) const {
  for (const CommanderStartCardObject* card : m_listStartCardObj)
    if (card != _obj && card->Get_AntCode() == _nAntCode) return true;
  return false;
}

// Stops at the first match so that one duplicate raises one count only. Without a match nothing
// changes, so callers can test with Check_Containts_StartCard first.
void CommanderDetailPanel::Add_StartCard_Num(int _nAntCode, const CommanderStartCardObject* _obj) {
  for (CommanderStartCardObject* card : m_listStartCardObj)
    if (card != _obj && card->Get_AntCode() == _nAntCode) {
      card->Add_Num(1);
      return;
    }
}

void CommanderDetailPanel::Open_UnitDetail(int _nAntCode) {
  if (!m_commanderUnitDetail) return;
  // Handed over before Init, so the unit detail can already reach this panel while it sets itself
  // up.
  m_commanderUnitDetail->m_detailPanel = this;
  m_commanderUnitDetail->Init(_nAntCode, m_nCommanderCode);
}

void CommanderDetailPanel::OnClick_Close() {
  gameObject()->SetActive(false);
  // Init pointed escape at this panel, so the handler has to change once the panel is hidden.
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
  End_Tutorial_Step(1);
}

// ---------------- Explanations ----------------

void CommanderDetailPanel::OnClick_Skill(int _nIndex) {
  // Besides the range, the image itself is checked, because the bubble is placed at its position.
  if (_nIndex < 0 || _nIndex >= static_cast<int>(m_arrSkillImage.size()) || !m_arrSkillImage[_nIndex]) return;
  Open_Skill_Explanation(m_arrSkillImage[_nIndex]->gameObject()->position(), _nIndex);
}

void CommanderDetailPanel::Open_Skill_Explanation(engine::Vec3 position, int _nIndex) {
  commander_explanation::Fill_Skill(Commander_Chart(m_nCommanderCode), _nIndex, m_skillNameText, m_skillExpText,
                                    m_arrSkillCostText);
  commander_explanation::Show_Beside(m_skillExpPanel, position);
}

void CommanderDetailPanel::OnClick_Characteristic(int _nIndex) {
  if (_nIndex < 0 || _nIndex >= static_cast<int>(m_arrUniqueCharacteristicImage.size())) return;
  // The reverse of the icon calculation in Init_UniqueCharacteristic: icon 0 asks for level 5,
  // icon 5 for level 30.
  Open_Characteristic_Explanation(m_arrUniqueCharacteristicImage[_nIndex]->gameObject()->position(),
                                  kUniqueLevelStep * _nIndex + kUniqueLevelStep, kExplainedChoice);
}

void CommanderDetailPanel::Open_Characteristic_Explanation(engine::Vec3 position, int _nLevel, int _nIndex) {
  if (m_characteristicExpText)
    m_characteristicExpText->text =
        commander_explanation::Characteristic_Text(Commander_Chart(m_nCommanderCode), _nLevel, _nIndex);
  commander_explanation::Show_Beside(m_characteristicExpPanel, position);
}

void CommanderDetailPanel::Close_Skill_Explanation() {
  if (m_skillExpPanel) m_skillExpPanel->SetActive(false);
}

void CommanderDetailPanel::Close_Characteristic_Explanation() {
  if (m_characteristicExpPanel) m_characteristicExpPanel->SetActive(false);
}

// Runs every frame while the panel is active; both bubbles are passed, and closed ones are left
// alone.
void CommanderDetailPanel::Update() {
  commander_explanation::Close_OnPress({m_skillExpPanel, m_characteristicExpPanel});
}
