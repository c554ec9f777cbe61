/*
 * Runs a re-roll from opening to save: a picked material sets the price, paying spends gold and
 * material and draws new values, and the player then keeps the old values or takes the drawn ones.
 * The picked tile, its price and the drawn values are the state that the steps hand to each other,
 * so each step must read them before a later one clears them. The family's overrides supply the
 * target, the list and the texts. The back key follows the state: it closes the panel, or keeps
 * the old values while the comparison is open.
 */
#include "lobby/gear/GearChangeSecondaryStatBase.h"

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/ServerLink.h"
#include "core/services/SoundManager.h"
#include "core/ui/CanvasGroupController.h"
#include "core/ui/NoticeController.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyManager.h"
#include "lobby/gear/GearDetailObject.h"

namespace {

constexpr float kFadeSpeed = 3.0f;
/// The reference category of the re-roll's analytics events.
constexpr const char* kReferenceCategory = "Change Secondary Stat";

// A label that the template leaves unset is skipped, so a layout may omit one of these texts.
void Set(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void GearChangeSecondaryStatBase::Awake() {
  if (m_changeSecondaryStatButton)
    m_changeSecondaryStatButton->onClick.AddListener([this] { OnClick_ChangeSecondaryStat(); });
  if (m_maintainButton) m_maintainButton->onClick.AddListener([this] { OnClick_Maintain(); });
  if (m_changeButton) m_changeButton->onClick.AddListener([this] { OnClick_Change(); });
  if (m_closeButton) m_closeButton->onClick.AddListener([this] { OnClick_Close(); });
}

// Chart and fader are looked up on the first opening and then kept. The comparison is hidden and
// the drawn values are dropped here, since closing the panel does not drop them. The chart has to
// be set before a pick, because Set_Price reads it.
void GearChangeSecondaryStatBase::Open_Panel() {
  if (!m_jd_SecondaryStat) m_jd_SecondaryStat = ChartManager::Instance().GetChart(m_family.sChart);
  if (!m_cgc) m_cgc = gameObject()->GetComponent<CanvasGroupController>();
  Show_ChangePanel(false);
  m_fArrAfterSubAb.clear();
  Show_Target();
  Rebuild_List();
  // Runs after the list is rebuilt, as it only forgets the tile pointer and does not unselect the
  // tile itself.
  Clear_Material();
  if (m_cgc)
    m_cgc->Alpha_Up(kFadeSpeed);
  else
    gameObject()->SetActive(true);
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &GearChangeSecondaryStatBase::OnClick_Close));
}

// Only one material may be picked. The earlier tile is flipped back with Select, which toggles, so
// the Get_IsSelect test keeps an already unselected tile from being turned on. Select does not
// call On_Pick, so the flip does not come back here. With A picked, a tap on B unselects A and
// leaves B as the material; a second tap on B passes nullptr, and the price falls back to 0.
void GearChangeSecondaryStatBase::Add_Material(GearDetailObjectBase* tile) {
  if (tile && m_selectMaterial && m_selectMaterial != tile && m_selectMaterial->Get_IsSelect())
    m_selectMaterial->Select();
  m_selectMaterial = tile;
  Set_Price(tile ? tile->Get_Grade() : -1);
  Set_Explanation(tile ? 1 : 0);
}

void GearChangeSecondaryStatBase::Clear_Material() {
  m_selectMaterial = nullptr;
  Set_Price(-1);
  Set_PossessionGoldText();
  Set_Explanation(0);
}

// The material always has the target's grade, so its grade's row prices the re-roll.
void GearChangeSecondaryStatBase::Set_Price(int grade) {
  // A negative grade stands for no material: the price is 0 and the chart is not read. Otherwise
  // the grade is the row number.
  m_nNeedGold = grade < 0 ? 0 : ChartCell::Int(m_jd_SecondaryStat, grade, "Consume_Gold");
  Set(m_needGoldText, UtilManager::CalcMoneyToString(m_nNeedGold));
}

// Reads the player's gold at the moment of the call. A pick does not refresh it; opening and a
// paid re-roll do, through Clear_Material.
void GearChangeSecondaryStatBase::Set_PossessionGoldText() {
  Set(m_possessionGoldText, UtilManager::CalcMoneyToString(Player::Instance().Get_Gold()));
}

void GearChangeSecondaryStatBase::Set_Explanation(int picked) {
  // The count is 0 or 1, so the line ends in "(0 / 1)" or "(1 / 1)".
  Set(m_explanationText, engine::Format("{0} ({1} / 1)", LanguageManager::Get_Text(m_family.nExplanationText), picked));
}

void GearChangeSecondaryStatBase::Show_ChangePanel(bool on) {
  if (m_changePanelObj) m_changePanelObj->SetActive(on);
}

// The order matters. Payment and material events come first because they need the price and the
// picked tile, which Clear_Material resets, and the tile's id, which rebuilding the list releases.
// The values are drawn before Show_Compare, which reads them.
void GearChangeSecondaryStatBase::OnClick_ChangeSecondaryStat() {
  if (!m_selectMaterial || !Has_Target()) return;
  // When the gold does not suffice, only the notice appears: material, list and pick stay as they
  // were.
  if (!Player::Instance().Minus_Gold(m_nNeedGold)) {
    if (NoticeController* notices = NoticeController::Instance())
      notices->Set_Notice(LanguageManager::Get_Text(kNoGoldText));
    return;
  }
  const std::string targetName = Target_Name();
  Send_Payment(targetName);
  Consume_Material(targetName);
  Rebuild_List();
  Clear_Material();
  Show_ChangePanel(true);
  m_fArrAfterSubAb = Roll_SubAbility();
  Show_Compare();
  Refresh_Storage();
  // From here the back key means keeping the old values, so leaving the comparison that way never
  // applies the draw.
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &GearChangeSecondaryStatBase::OnClick_Maintain));
  SoundManager::Instance().Play_EffectSound("CoinCount", true);
  Save_AfterReroll();
}

// Called after the gold is taken, so the balance sent is the one left after the payment. It must
// run before Clear_Material, which sets the price to 0.
void GearChangeSecondaryStatBase::Send_Payment(const std::string& targetName) const {
  ServerLink& link = ServerLink::Get();
  link.Get_AnalyticsEvent().CurrencyUse(link.Get_UserIndate(), "Gold", static_cast<float>(m_nNeedGold),
                                        static_cast<float>(Player::Instance().Get_Gold()),
                                        platform::ReferenceKind::Items, kReferenceCategory, targetName);
}

void GearChangeSecondaryStatBase::Send_ItemUse(const std::string& material, const std::string& targetName) const {
  ServerLink& link = ServerLink::Get();
  link.Get_AnalyticsEvent().ItemUse(link.Get_UserIndate(), m_family.eItemCategory, material, 1.0f,
                                    platform::ReferenceKind::Items, kReferenceCategory, targetName);
}

// The gold and the material are gone whichever values the player keeps, so they are saved at once.
void GearChangeSecondaryStatBase::Save_AfterReroll() {
  // The path names two sections, since gold and gear both changed: for a section "X" it is
  // "Money/X".
  const std::string sections = engine::Format("Money/{0}", m_family.sSection);
  if (m_family.isRerollSaveBlocking)
    ServerLink::Get().Start_DataSave(sections, nullptr);
  else
    Save_Waiting(sections);
}

// The wait panel opens before the save starts, so the completion finds it open to close.
void GearChangeSecondaryStatBase::Save_Waiting(const std::string& sections) {
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Open_WaitPanel();
  ServerLink::Get().Async_Start_DataSave(
      sections, UtilManager::void_void(this, &GearChangeSecondaryStatBase::Success_DataSave), true);
}

void GearChangeSecondaryStatBase::Success_DataSave() {
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Close_WaitPanel();
}

// Gold and material are not given back; only the drawn values go. The back key closes the whole
// panel again.
void GearChangeSecondaryStatBase::OnClick_Maintain() {
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &GearChangeSecondaryStatBase::OnClick_Close));
  Show_ChangePanel(false);
  m_fArrAfterSubAb.clear();
}

// The battle bonus is rebuilt before the save, so a battle started next reads the new values.
void GearChangeSecondaryStatBase::OnClick_Change() {
  // Without an open comparison there is nothing to take. Taking the values hides the comparison,
  // so a second tap stops here.
  if (!Get_IsChangePanelOpen() || !Has_Target()) return;
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &GearChangeSecondaryStatBase::OnClick_Close));
  // The copy must come before the clear, which empties its source, and before Show_Target, which
  // then shows the new values.
  Copy_AfterToTarget();
  m_fArrAfterSubAb.clear();
  Show_Target();
  Show_ChangePanel(false);
  Rebuild_Bonus();
  Refresh_Storage();
  SoundManager::Instance().Play_EffectSound("Upgrade", true);
  // No gold moves in this step, so the family's section is saved alone.
  Save_Waiting(m_family.sSection);
}

// Hands the back key to whatever the family returns from Close_Window. Drawn values that were not
// taken stay unapplied, and the next opening drops them.
void GearChangeSecondaryStatBase::OnClick_Close() {
  if (m_cgc)
    m_cgc->Direct_Alpha_Down();
  else
    gameObject()->SetActive(false);
  UtilManager::Instance().Set_CurrEscape(Close_Window());
}

bool GearChangeSecondaryStatBase::Get_IsOpen() const { return gameObject()->activeSelf(); }

// False when the template has no comparison panel, in which case OnClick_Change does nothing.
bool GearChangeSecondaryStatBase::Get_IsChangePanelOpen() const {
  return m_changePanelObj && m_changePanelObj->activeSelf();
}

std::string GearChangeSecondaryStatBase::Colored_Line(const std::string& line, float before, float after) {
  // An equal value counts as better: 5 to 5 takes the better colour, 5 to 4.5 the worse one.
  return engine::Format("<color={0}>{1}</color>", before <= after ? kBetterColor : kWorseColor, line);
}

// Binds template fields by name; a name not listed here goes on to Behaviour. A new bound field
// needs its own line here.
bool GearChangeSecondaryStatBase::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  using engine::prop::ReadRefs;
  if (name == "m_contentTr") return ReadRef(value, m_contentTr);
  if (name == "m_selectBGImage") return ReadRef(value, m_selectBGImage);
  if (name == "m_selectImage") return ReadRef(value, m_selectImage);
  if (name == "m_levelText") return ReadRef(value, m_levelText);
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_mainOptionText") return ReadRef(value, m_mainOptionText);
  if (name == "m_arrSubOptionText") return ReadRefs(value, m_arrSubOptionText);
  if (name == "m_possessionGoldText") return ReadRef(value, m_possessionGoldText);
  if (name == "m_needGoldText") return ReadRef(value, m_needGoldText);
  if (name == "m_explanationText") return ReadRef(value, m_explanationText);
  if (name == "m_changePanelObj") return ReadRef(value, m_changePanelObj);
  if (name == "m_arrBeforeSubOptionText") return ReadRefs(value, m_arrBeforeSubOptionText);
  if (name == "m_arrAfterSubOptionText") return ReadRefs(value, m_arrAfterSubOptionText);
  if (name == "m_changeSecondaryStatButton") return ReadRef(value, m_changeSecondaryStatButton);
  if (name == "m_maintainButton") return ReadRef(value, m_maintainButton);
  if (name == "m_changeButton") return ReadRef(value, m_changeButton);
  if (name == "m_closeButton") return ReadRef(value, m_closeButton);
  return Behaviour::SetProperty(name, value);
}
