/*
 * Carries one reinforcement from selection to save. Picked materials and stone clicks only change
 * counters, which Set_ExpText turns into a previewed level; nothing is paid until
 * OnClick_Reinforce takes the gold and stones and calls Reinforce. That repeats the preview's sum,
 * lets the family's overrides raise the target and use up the materials, then clears the counters,
 * redraws and starts the save. Open_Panel has to come first, since it fetches the chart both sums
 * read. The preview also sets m_isMaxLevel, so a change to the counters must be followed by
 * Set_ExpText.
 */
#include "lobby/gear/GearReinforceBase.h"

#include <cmath>
#include <cstdio>

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/LanguageManager.h"
#include "core/services/ServerLink.h"
#include "core/services/SoundManager.h"
#include "core/ui/CanvasGroupController.h"
#include "core/ui/NoticeController.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "lobby/LobbyManager.h"

namespace {

constexpr float kFadeSpeed = 3.0f;

void Set(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

void Toast(int code) {
  if (NoticeController* notices = NoticeController::Instance()) notices->Set_Notice(LanguageManager::Get_Text(code));
}

/// "24.0": the share in percent with one decimal.
std::string Percent(float fill) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(fill) * 100.0);
  return text;
}

const char* StoneName(Player::eReinforceStone kind) {
  switch (kind) {
    case Player::eReinforceStone::E_EQUIPMENTS: return "E_EQUIPMENTS";
    case Player::eReinforceStone::E_RELIC: return "E_RELIC";
    case Player::eReinforceStone::E_RUNE: return "E_RUNE";
    default: return "E_TOTAL";
  }
}

}  // namespace

void GearReinforceBase::Awake() {
  if (m_reinforceButton) m_reinforceButton->onClick.AddListener([this] { OnClick_Reinforce(); });
  if (m_closeButton) m_closeButton->onClick.AddListener([this] { OnClick_Close(); });
  // Buttons and steps are paired by index, so a button without a step gets no listener. The step
  // is copied into the listener, and later changes to m_nArrStoneStep don't reach it.
  for (size_t i = 0; i < m_arrStoneButton.size() && i < m_nArrStoneStep.size(); ++i) {
    const int step = m_nArrStoneStep[i];
    m_arrStoneButton[i]->onClick.AddListener([this, step] { OnClick_Add_ReinforceStone(step); });
  }
  for (size_t g = 0; g < m_arrDecomToggle.size(); ++g)
    m_arrDecomToggle[g]->onValueChanged.AddListener(
        [this, g](bool) { OnValueChanged_BatchReinforce(static_cast<int>(g)); });
  if (m_dropDown_Sort) {
    // Taken before the first list is built, so the opening order matches what the dropdown shows.
    m_eSortOrder = m_dropDown_Sort->value();
    m_dropDown_Sort->onValueChanged.AddListener([this](int) { OnValueChanged_Sort(*m_dropDown_Sort); });
  }
}

void GearReinforceBase::Open_Panel() {
  if (!m_jd_Reinforce) m_jd_Reinforce = ChartManager::Instance().GetChart(m_family.sChart);
  // The panel's template starts hidden, so it wakes only when first shown.
  if (!m_cgc) m_cgc = gameObject()->GetComponent<CanvasGroupController>();
  // The counters are cleared before the texts are written because the gold, stone and experience
  // texts read them. The list is rebuilt first, so picks from an earlier opening don't outlive
  // their counters.
  Init_Toggle();
  Rebuild_List();
  Reset_Selection();
  Refresh_Texts();
  if (m_cgc)
    m_cgc->Alpha_Up(kFadeSpeed);
  else
    gameObject()->SetActive(true);
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &GearReinforceBase::OnClick_Close));
}

void GearReinforceBase::Reset_Selection() {
  m_nUseReinforceStoneNum = 0;
  m_nNeedGoldNum = 0;
  m_nAddExp = 0;
  m_isMaxLevel = false;
}

void GearReinforceBase::Refresh_Texts() {
  Show_Lines(0);
  Set_PossessionGoldText();
  Set_PossessionReinforceStoneText();
  Set_NeedGoldText();
  Set_ExpText();
}

int GearReinforceBase::Chart_Int(int row, const char* column) const {
  return ChartCell::Int(m_jd_Reinforce, row, column);
}

// With a base of 25 at level 3, a tenth is 2.5, times 3 is 7.5, floored to 7, giving 32. The floor
// applies to the whole bonus, not to the tenth, which would give 31.
int GearReinforceBase::Material_Exp(int baseExp, int level) {
  const float tenth = static_cast<float>(baseExp) * 0.1f;
  return baseExp + static_cast<int>(std::floor(tenth * static_cast<float>(level)));
}

bool GearReinforceBase::Add_Material(int grade, int level) {
  // The flag describes the selection before this pick. The material that reaches the cap is
  // therefore still accepted, and the next one is refused.
  if (m_isMaxLevel) return false;
  m_nAddExp += Material_Exp(Chart_Int(grade, "Add_Exp"), level);
  Set_ExpText();
  m_nNeedGoldNum += Chart_Int(grade, "Consume_Gold");
  Set_NeedGoldText();
  return true;
}

// Subtracts what Add_Material added, so it needs the same grade and level to cancel out. It has no
// cap check: taking a material back must work at the cap, and Set_ExpText then clears the flag if
// the preview drops below it.
void GearReinforceBase::Remove_Material(int grade, int level) {
  m_nAddExp -= Material_Exp(Chart_Int(grade, "Add_Exp"), level);
  Set_ExpText();
  m_nNeedGoldNum -= Chart_Int(grade, "Consume_Gold");
  Set_NeedGoldText();
}

void GearReinforceBase::OnClick_Add_ReinforceStone(int n) {
  const int held = Player::Instance().Get_ReinforceStone(m_family.eStone);
  const int next = m_nUseReinforceStoneNum + n;
  // A step that doesn't fit is dropped whole, not trimmed: with 12 stones held and 5 put in, a
  // step of 10 leaves 5. Negative steps stay allowed at the cap. The player's stones are untouched
  // until payment.
  if (held < next || next < 0 || (n > 0 && m_isMaxLevel)) return;
  m_nUseReinforceStoneNum = next;
  Set_PossessionReinforceStoneText();
  Set_ExpText();
}

// The experience runs through the levels' needs until it falls short of one or the cap is reached.
void GearReinforceBase::Set_ExpText() {
  const std::optional<stTarget> target = Target();
  if (!target) return;
  // A target already at the cap has no next level to preview, so the chart is not read and the
  // added level stays blank.
  if (target->nLevel >= kMaxLevel) {
    Show_Cap();
    Show_Lines(0);
    Set(m_addLevelText, "");
    return;
  }
  int total = target->nExp + m_nAddExp + Chart_Int(target->nGrade, "Add_Exp_ReinforceStone") * m_nUseReinforceStoneNum;
  int added = 0;
  int need = 0;
  // Each pass pays for one level and carries the rest over. If rows 48 and 49 need 100 and 120, a
  // level 48 target with 150 gains one level and shows "50 / 120 (41.7%)"; with 230 it gains two,
  // reaches 50 and shows the cap.
  do {
    need = Chart_Int(target->nLevel + added, "Need_Exp");
    if (total < need) break;
    ++added;
    total -= need;
  } while (target->nLevel + added < kMaxLevel);
  if (target->nLevel + added < kMaxLevel) {
    // Here need belongs to the level the loop stopped at, the one still being filled. The need
    // test also keeps a zero out of the division.
    const float fill = total == 0 || need <= 0 ? 0.0f : static_cast<float>(total) / static_cast<float>(need);
    if (m_expProgressImg) m_expProgressImg->setFillAmount(fill);
    Set(m_expText, engine::Format("{0} / {1} ({2}%)", total, need, Percent(fill)));
    m_isMaxLevel = false;
  } else {
    Show_Cap();
  }
  Set(m_addLevelText, added > 0 ? engine::Format("+{0}", added) : "");
  Show_Lines(added);
}

// Changes state as well as display: the flag set here is what Add_Material and
// OnClick_Add_ReinforceStone check.
void GearReinforceBase::Show_Cap() {
  if (m_expProgressImg) m_expProgressImg->setFillAmount(1.0f);
  Set(m_expText, "MAX");
  m_isMaxLevel = true;
}

void GearReinforceBase::Set_PossessionGoldText() {
  Set(m_possessionGoldText, UtilManager::CalcMoneyToString(Player::Instance().Get_Gold()));
}

void GearReinforceBase::Set_PossessionReinforceStoneText() {
  Set(m_PossessionReinforceStoneText,
      engine::Format("{0} / {1}", m_nUseReinforceStoneNum, Player::Instance().Get_ReinforceStone(m_family.eStone)));
}

void GearReinforceBase::Set_NeedGoldText() { Set(m_needGoldText, UtilManager::CalcMoneyToString(m_nNeedGoldNum)); }

void GearReinforceBase::OnClick_Reinforce() {
  const std::optional<stTarget> target = Target();
  if (!target) return;
  if (target->nLevel >= kMaxLevel) return Toast(kMaxLevelText);
  // Nothing has been put in, so the click ends without a message.
  if (m_nNeedGoldNum <= 0 && m_nUseReinforceStoneNum < 1) return;
  Player& player = Player::Instance();
  // Gold goes first because it can be refused; returning here leaves stones, materials and target
  // as they were.
  if (!player.Minus_Gold(m_nNeedGoldNum)) return Toast(kNoGoldText);
  player.Minus_ReinforceStone(m_family.eStone, m_nUseReinforceStoneNum);
  // Has to run before Reinforce, which resets the gold and stone counts these events report. The
  // gold balance sent is the one left after payment.
  Send_Payment_Events(Target_Name());
  Reinforce();
}

void GearReinforceBase::Send_Payment_Events(const std::string& targetName) {
  ServerLink& link = ServerLink::Get();
  platform::AnalyticsEvent& events = link.Get_AnalyticsEvent();
  const std::string player = link.Get_UserIndate();
  events.CurrencyUse(player, "Gold", static_cast<float>(m_nNeedGoldNum),
                     static_cast<float>(Player::Instance().Get_Gold()), platform::ReferenceKind::Items, "Level Up",
                     targetName);
  events.ItemUse(player, platform::ItemCategory::Material, engine::Format("Stone_{0}", StoneName(m_family.eStone)),
                 static_cast<float>(m_nUseReinforceStoneNum), platform::ReferenceKind::Items, "Level Up", targetName);
}

void GearReinforceBase::Send_ItemUse(const std::string& material, const std::string& targetName) const {
  ServerLink& link = ServerLink::Get();
  link.Get_AnalyticsEvent().ItemUse(link.Get_UserIndate(), m_family.eItemCategory, material, 1.0f,
                                    platform::ReferenceKind::Items, m_family.sMaterialCategory, targetName);
}

// Experience beyond the cap is lost: the target stops at 50 with none.
void GearReinforceBase::Reinforce() {
  // A copy of the numbers, not a view of the item, so nLevel still holds the old level after
  // Raise_Target. The closing analytics event relies on that to report both levels.
  const std::optional<stTarget> target = Target();
  if (!target) return;
  const std::string name = Target_Name();
  // The same sum as in Set_ExpText; change both together, or the commit will give something other
  // than the preview promised.
  int total = target->nExp + m_nAddExp + Chart_Int(target->nGrade, "Add_Exp_ReinforceStone") * m_nUseReinforceStoneNum;
  int added = 0;
  while (target->nLevel + added < kMaxLevel) {
    const int need = Chart_Int(target->nLevel + added, "Need_Exp");
    if (total < need) break;
    total -= need;
    ++added;
  }
  Raise_Target(added, target->nLevel + added < kMaxLevel ? total : 0);
  // The picks must be consumed before Rebuild_List refills the tiles, and the total above must be
  // computed before Reset_Selection clears its inputs.
  Consume_Picked(name);
  Init_Toggle();
  Rebuild_List();
  Reset_Selection();
  Refresh_Texts();
  After_Commit();
  // Progress counts levels gained, not clicks. The quest section joins the save only when this
  // returns more than 0.
  const bool isRecorded = Player::Instance().Add_Achievement_Progress(m_family.nAchievementCode, added) > 0;
  SoundManager::Instance().Play_EffectSound("Upgrade", true);
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Open_WaitPanel();
  const std::string sections = engine::Format("Money/{0}{1}", m_family.sSection, isRecorded ? "/Quest" : "");
  // The wait panel opened above is closed by this callback.
  ServerLink::Get().Async_Start_DataSave(sections, UtilManager::void_void(this, &GearReinforceBase::Success_DataSave),
                                         true);
  ServerLink& link = ServerLink::Get();
  link.Get_AnalyticsEvent().ItemLevelUp(link.Get_UserIndate(), name, m_family.eItemCategory, target->nLevel + added,
                                        target->nLevel);
}

void GearReinforceBase::Success_DataSave() {
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Close_WaitPanel();
}

void GearReinforceBase::OnClick_Close() {
  if (m_cgc)
    m_cgc->Direct_Alpha_Down();
  else
    gameObject()->SetActive(false);
  // The back key was pointed at this panel by Open_Panel; it now goes to whatever the family's
  // Close_Window returns.
  UtilManager::Instance().Set_CurrEscape(Close_Window());
}

void GearReinforceBase::OnValueChanged_Sort(const engine::Dropdown& dropdown) {
  m_eSortOrder = dropdown.value();
  Sort_List();
}

void GearReinforceBase::OnValueChanged_BatchReinforce(int grade) {
  // The toggle's own state is read instead of being passed in, so the index must be valid for
  // m_arrDecomToggle.
  if (grade < 0 || static_cast<size_t>(grade) >= m_arrDecomToggle.size()) return;
  Batch(grade, m_arrDecomToggle[static_cast<size_t>(grade)]->isOn());
}

void GearReinforceBase::Init_Toggle() {
  // A notifying change would run OnValueChanged_BatchReinforce and so Batch on the material list,
  // in the middle of opening or committing.
  for (engine::Toggle* toggle : m_arrDecomToggle) toggle->SetIsOnWithoutNotify(false);
}

bool GearReinforceBase::Get_IsOpen() const { return gameObject()->activeSelf(); }

bool GearReinforceBase::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  using engine::prop::ReadRefs;
  if (name == "m_contentTr") return ReadRef(value, m_contentTr);
  if (name == "m_possessionGoldText") return ReadRef(value, m_possessionGoldText);
  if (name == "m_PossessionReinforceStoneText") return ReadRef(value, m_PossessionReinforceStoneText);
  if (name == "m_needGoldText") return ReadRef(value, m_needGoldText);
  if (name == "m_expText") return ReadRef(value, m_expText);
  if (name == "m_levelText") return ReadRef(value, m_levelText);
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_addLevelText") return ReadRef(value, m_addLevelText);
  if (name == "m_selectBGImage") return ReadRef(value, m_selectBGImage);
  if (name == "m_selectImage") return ReadRef(value, m_selectImage);
  if (name == "m_expProgressImg") return ReadRef(value, m_expProgressImg);
  if (name == "m_arrDecomToggle") return ReadRefs(value, m_arrDecomToggle);
  if (name == "m_arrStoneButton") return ReadRefs(value, m_arrStoneButton);
  if (name == "m_nArrStoneStep") {
    // Steps are read as floats and cut to whole numbers. The old steps are cleared only after a
    // successful read, so a bad value leaves them in place.
    std::vector<float> steps;
    if (!engine::prop::Read(value, steps)) return false;
    m_nArrStoneStep.clear();
    for (float step : steps) m_nArrStoneStep.push_back(static_cast<int>(step));
    return true;
  }
  if (name == "m_reinforceButton") return ReadRef(value, m_reinforceButton);
  if (name == "m_closeButton") return ReadRef(value, m_closeButton);
  if (name == "m_dropDown_Sort") return ReadRef(value, m_dropDown_Sort);
  return Behaviour::SetProperty(name, value);
}
