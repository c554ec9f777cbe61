/*
 * Runs stage choice, clear rewards and battle start around two pointers, the chosen main-stage
 * tile and the chosen sub-stage tile. Choosing a main stage fills the sub-stage list and picks the
 * frontier tile; starting asks for the client version first and enters the stage from the answer.
 * Most actions return at once when the choice they need is null, so clearing both pointers is
 * enough to disarm the panel. Each change of the main choice also resets what the escape action
 * does.
 */
#include "lobby/stage/DefensePanel.h"

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/player/SceneMoveDataManager.h"
#include "core/player/StageEntry.h"
#include "core/player/TimeManager.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/SceneLoadManager.h"
#include "core/services/ServerLink.h"
#include "core/services/UtilManager.h"
#include "core/ui/CanvasGroupController.h"
#include "core/ui/ContentSizeController.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyManager.h"
#include "lobby/RelicController.h"
#include "lobby/gear/RelicEquipObject.h"
#include "lobby/root/BattleController.h"
#include "lobby/root/LobbyGetItemController.h"
#include "lobby/root/LobbyNotice.h"
#include "lobby/stage/StageClearReward.h"
#include "lobby/stage/StageClearRewardObject.h"
#include "lobby/stage/StageInformation.h"
#include "lobby/stage/StageProgress.h"
#include "lobby/stage/StageSelectContent.h"
#include "lobby/stage/SubStageSelectContent.h"
#include "platform/Analytics.h"
#include "server/BackendManager.h"

namespace {

void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

void SetText(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

// Stage indices count from zero and are shown from one: main 0, sub 4 reads "1 - 5".
std::string StageNumText(int main, int sub) { return engine::Format("{0} - {1}", main + 1, sub + 1); }

const nlohmann::json* StageChart() { return ChartManager::Instance().GetChart("Stage_Info"); }

// Gives an empty action when there is no battle window.
UtilManager::void_void CloseBattleWindow() {
  BattleController* window = BattleController::Instance();
  return window ? UtilManager::void_void(window, &BattleController::OnClick_Close_BattlePanel)
                : UtilManager::void_void();
}

}  // namespace

void DefensePanel::Awake() {
  if (m_startButton) m_startButton->onClick.AddListener([this] { OnClick_Start_Defense(); });
  if (m_speedMode_Button) m_speedMode_Button->onClick.AddListener([this] { OnClick_Select_Mode(1); });
  for (StageClearRewardObject* reward : m_arrClearRewardObj) reward->m_defensePanel = this;
  if (m_stageInformationButton) m_stageInformationButton->onClick.AddListener([this] { OnClick_StageInformation(); });
  // The card is made once and reused for every sub-stage. Without a template m_stageInformation
  // stays null and the information button does nothing; the error below is only for a template
  // that lacks the component.
  engine::Object* card = m_stageInformationPrefab ? m_stageInformationPrefab->Instantiate(gameObject()) : nullptr;
  m_stageInformation = card ? card->GetComponent<StageInformation>() : nullptr;
  if (m_stageInformationPrefab && !m_stageInformation) engine::Log::Error("the stage information template has no card");
}

void DefensePanel::Init() {
  if (m_isBuilt) return;
  // Set before the tiles are made, so a missing template is reported once and not tried again on a
  // later call.
  m_isBuilt = true;
  const int rows = ChartCell::RowCount(StageChart());
  for (int i = 0; i < rows; ++i) {
    engine::Object* made = m_stageSelectContent ? m_stageSelectContent->Instantiate(m_contentTr) : nullptr;
    auto* tile = made ? made->GetComponent<StageSelectContent>() : nullptr;
    if (!tile) {
      engine::Log::Error("the stage panel has no main-stage tile template");
      return;
    }
    tile->m_defensePanel = this;
    tile->Init(i);
    m_listStageSelectContent.push_back(tile);
  }
}

bool DefensePanel::Check_EqualSelectStage(const StageSelectContent* tile) const {
  return m_curr_MainStageContent && m_curr_MainStageContent == tile;
}

// Takes the tile out of the list and puts it in the chosen position. The tile must not be null. A
// tile chosen earlier goes back first, while its pointer is still held.
void DefensePanel::Select_Stage(StageSelectContent* tile) {
  if (m_curr_MainStageContent) Place_InList(m_curr_MainStageContent);
  m_curr_MainStageContent = tile;
  // The stage code serves as chart row, list position and number of the background image: code 3
  // reads row 3 and shows "StageBlur_3".
  const int main = tile->Get_StageCode();
  SetText(m_stageNameText, ChartCell::Text(StageChart(), main, "Name_" + LanguageManager::Get_Nation_Name()));
  if (m_stagePanelLerpPos) {
    tile->gameObject()->SetParent(m_stagePanelLerpPos);
    tile->gameObject()->localPosition = {};
  }
  engine::Tween::Scale(tile->gameObject(), kChosenScale, kTweenSeconds);
  if (m_dummyObj) {
    // The dummy takes the sibling index that the chosen tile left, so the tiles after it keep
    // their places.
    m_dummyObj->SetActive(true);
    m_dummyObj->SetSiblingIndex(main);
  }
  if (m_subStagePanel) m_subStagePanel->Direct_AlphaUp();
  // Both this call and the reward refresh read m_curr_MainStageContent, so they have to come after
  // it is assigned.
  Set_SubStage();
  Refresh_ClearReward();
  if (BattleController* window = BattleController::Instance())
    window->Set_BattlePanelBGImage(engine::Format("StageBlur_{0}", main));
  // From here on escape drops the stage choice instead of closing the battle window.
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &DefensePanel::Unselect_Stage));
}

void DefensePanel::Place_InList(StageSelectContent* tile) {
  engine::Tween::Scale(tile->gameObject(), 1.0f, kTweenSeconds);
  // The parent is set before the index, because a sibling index counts among the children of the
  // current parent.
  if (m_contentTr) tile->gameObject()->SetParent(m_contentTr);
  tile->gameObject()->SetSiblingIndex(tile->Get_StageCode());
}

// Undoes Select_Stage and hands escape back to the battle window. It is also given to the
// information card and the reward popup as their follow-up action, so it may run when nothing is
// chosen; the first test makes that harmless.
void DefensePanel::Unselect_Stage() {
  if (!m_curr_MainStageContent) return;
  Show(m_dummyObj, false);
  Place_InList(m_curr_MainStageContent);
  m_curr_MainStageContent = nullptr;
  m_curr_SubStageContent = nullptr;
  if (m_subStagePanel) m_subStagePanel->Direct_Alpha_Down();
  UtilManager::Instance().Set_CurrEscape(CloseBattleWindow());
}

// Tiles are made on demand and kept for reuse: with two in the list, index 4 makes 2, 3 and 4. The
// list never shrinks, so a tile pointer stays valid when another main stage is shown. Gives null
// when the template is missing; index must not be negative.
SubStageSelectContent* DefensePanel::SubStageTile(int index) {
  while (static_cast<int>(m_listSubStageSelectContent.size()) <= index) {
    engine::Object* made =
        m_subStageSelectContentPrefab ? m_subStageSelectContentPrefab->Instantiate(m_subStageContentTr) : nullptr;
    auto* tile = made ? made->GetComponent<SubStageSelectContent>() : nullptr;
    if (!tile) {
      engine::Log::Error("the stage panel has no sub-stage tile template");
      return nullptr;
    }
    tile->m_defensePanel = this;
    m_listSubStageSelectContent.push_back(tile);
  }
  return m_listSubStageSelectContent[index];
}

// Needs a chosen main stage, which it reads without a test. Each tile's Init returns a tile when
// it is the one to preselect, and null otherwise; if several do, the last one wins.
void DefensePanel::Set_SubStage() {
  const int main = m_curr_MainStageContent->Get_StageCode();
  const int count = StageProgress::Get_SubStageNum(main);
  SubStageSelectContent* frontier = nullptr;
  for (int s = 0; s < count; ++s)
    if (SubStageSelectContent* tile = SubStageTile(s))
      if (SubStageSelectContent* found = tile->Init(main, s)) frontier = found;
  // Tiles left from a longer stage are released: after ten sub-stages, a stage with six releases 6
  // to 9. The max keeps a negative count from turning into a huge unsigned start, which would
  // release none.
  for (size_t s = std::max(count, 0); s < m_listSubStageSelectContent.size(); ++s)
    m_listSubStageSelectContent[s]->Release();
  if (m_subStageVirticalContentSizeCtlr) m_subStageVirticalContentSizeCtlr->Resize(count);
  // Chosen only after the list has been resized, since choosing a tile scrolls the list to it.
  if (frontier) frontier->OnClick_Select();
}

// Makes this tile the only selected one and redraws what depends on it: number, stamina price and
// double-speed lock.
void DefensePanel::Select_SubStage(SubStageSelectContent* tile) {
  m_curr_SubStageContent = tile;
  for (SubStageSelectContent* other : m_listSubStageSelectContent)
    if (other != tile) other->UnSelect();
  SetText(m_stageNumText, StageNumText(tile->Get_MainStage(), tile->Get_SubStage()));
  SetText(m_staminaText, std::to_string(Get_StaminaPrice(tile->Get_MainStage(), tile->Get_SubStage())));
  Refresh_SpeedMode();
  // Before the first choice the list has not been laid out yet: it is centred a frame later.
  if (m_isInit) Center_SubStage(tile);
  else StartCoroutine(Co_Delay_ScrollView_Contect(tile));
  m_isInit = true;
}

engine::Routine DefensePanel::Co_Delay_ScrollView_Contect(SubStageSelectContent* tile) {
  co_await engine::NextFrame();
  // Another tile may have been chosen during the frame of waiting; scrolling to the old one would
  // then undo the newer position.
  if (tile == m_curr_SubStageContent) Center_SubStage(tile);
}

void DefensePanel::Center_SubStage(SubStageSelectContent* tile) {
  if (!m_subStageContentTr || !m_subStageScrollRect) return;
  auto* content = engine::RectTransform::Of(m_subStageContentTr);
  auto* view = engine::RectTransform::Of(m_subStageScrollRect->gameObject());
  auto* shown = engine::RectTransform::Of(tile->gameObject());
  if (!content || !view || !shown) return;
  // Moves the content up by the tile's depth, less half the view's height. A tile at y -500 in a
  // view 400 high gives 500 - 200 = 300, which leaves the tile 200 below the view's top, in the
  // middle. The x position is kept.
  content->setAnchoredPosition({content->anchoredPosition().x, -shown->anchoredPosition().y - 0.5f * view->size().y});
}

int DefensePanel::Get_StaminaPrice(int nMain, int nSub) { return StageEntry::Get_StaminaPrice(nMain, nSub); }

void DefensePanel::OnClick_Start_Defense() {
  if (!m_curr_SubStageContent) return;
  Refresh_SpeedMode();
  // The speed choice is not offered before the battle: the start button starts at normal speed, and
  // double speed is the battle's own option.
  OnClick_Select_Mode(0);
}

// Double speed is open only for a sub-stage already cleared at least once.
void DefensePanel::Refresh_SpeedMode() {
  // With no sub-stage chosen this is false, so the button is locked as well.
  const bool cleared = m_curr_SubStageContent && StageProgress::Get_IsCleared(m_curr_SubStageContent->Get_MainStage(),
                                                                              m_curr_SubStageContent->Get_SubStage());
  if (m_speedMode_Button) m_speedMode_Button->interactable = cleared;
  Show(m_speedMode_LockPanel, !cleared);
}

// Starts a request and returns; the battle is entered from the callback, and only when the version
// passes.
void DefensePanel::OnClick_Select_Mode(int nIndex) {
  if (!m_curr_SubStageContent) return;
  // The version is asked on the backend's worker; the panel waits for the answer behind the wait panel.
  engine::ObjectRef self = gameObject()->ref();
  const bool asked = BackendManager::Instance().Async_Check_ClientVersion([this, self, nIndex](auto answer) {
    // Closed before the live test, so the lobby is not left blocked when this panel is gone by the
    // time the answer comes.
    if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Close_WaitPanel();
    // The callback holds a plain this, so no member may be touched until the reference shows that
    // the object still exists.
    if (!self.live()) return;
    switch (answer) {
      case BackendManager::eVersionCheck::E_PASSED: return Enter_Stage(nIndex);
      case BackendManager::eVersionCheck::E_OLD_VERSION: return Lobby_Notice(kOldVersionText);
      case BackendManager::eVersionCheck::E_NO_ANSWER: return Lobby_Notice(kNoServerText);
    }
  });
  if (!asked) return;  // a tap while the answer is on its way
  // Opened only for an accepted request, so each opening has its closing in the callback. This
  // relies on the answer arriving after this point; an answer given inside the call would close
  // the wait panel before it opens.
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Open_WaitPanel();
}

void DefensePanel::Enter_Stage(int nIndex) {
  // Tested again because the choice may have been dropped while the version answer was on its way.
  if (!m_curr_SubStageContent) return;
  const int main = m_curr_SubStageContent->Get_MainStage();
  const int sub = m_curr_SubStageContent->Get_SubStage();
  const bool entered = StageEntry::Enter(main, sub, [] {
    if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Open_WaitPanel();
  });
  // A refused entry is told as a lack of stamina, and the time scale is left alone, so a failed
  // start does not speed up the lobby.
  if (!entered) {
    Lobby_Notice(kNoStaminaText);
    OnClick_Close_ModePanel();
    return;
  }
  // Mode 1 gives 2.0 and mode 0 gives 1.0; any other value keeps the current scale.
  if (nIndex == 0 || nIndex == 1) TimeManager::Set_TimeScale(nIndex == 1 ? 2.0f : 1.0f);
}

void DefensePanel::OnClick_Close_ModePanel() {
  Show(m_selectModePanel, false);
  // Escape goes back to dropping the stage choice, as Select_Stage had set it.
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &DefensePanel::Unselect_Stage));
}

void DefensePanel::Refresh_ClearReward() {
  if (!m_curr_MainStageContent) return;
  const int main = m_curr_MainStageContent->Get_StageCode();
  // The position in the array is the reward's index, and the sub-stage tied to it comes from
  // StageClearReward, so the order of the scene references matters.
  for (size_t i = 0; i < m_arrClearRewardObj.size(); ++i)
    m_arrClearRewardObj[i]->Init(static_cast<int>(i), main, StageClearReward::Get_SubStage(static_cast<int>(i)));
}

// Hands out the reward, marks it as claimed and then saves both. The popup is emptied first so
// that it lists this reward alone, and it is opened later, by Success_Get_Reward. Without a popup
// the entries are credited directly.
void DefensePanel::Get_ClearReward(int nIndex, int nMain, const std::string& sRewardData) {
  LobbyGetItemController* popup = LobbyGetItemController::Instance();
  const StageClearReward::stGrant grant = StageClearReward::Get_Grant(sRewardData);
  if (popup) popup->Clear();
  for (const auto& [item, data] : grant.entries) {
    if (popup) popup->Add_Item(item, data);
    else LobbyGetItem::Credit(item, data);
  }
  Player& player = Player::Instance();
  // A main stage may have no record yet, so one is added before the flag is set. The flag goes on
  // the record looked up again from the player, not on the local one.
  if (!player.Get_StageInfo(nMain)) {
    Stage_Info record;
    record.Set_Stage(nMain);
    player.Add_StageInfo(record);
  }
  player.Get_StageInfo(nMain)->Set_IsClearReward(nIndex, true);
  LobbyManager* lobby = LobbyManager::Instance();
  // Stays open until the save's callback closes it, on both paths below.
  if (lobby) lobby->Open_WaitPanel();
  if (grant.sSection.empty()) {
    // A kind the table does not know grants nothing: the claim is kept, and there is no popup to show.
    engine::Log::Warning("clear reward {0} of stage {1}: unknown kind in '{2}'", nIndex, nMain, sRewardData);
    // Nothing was granted, but the claim flag still has to be saved, and the callback has only the
    // wait panel to close.
    ServerLink::Get().Async_Start_DataSave("Battle", [] {
      if (LobbyManager* root = LobbyManager::Instance()) root->Close_WaitPanel();
    }, true);
    return;
  }
  // The granted items and the claim flag go out in one save: a section "Money" gives
  // "Money/Battle". Saving them apart could keep one without the other.
  ServerLink::Get().Async_Start_DataSave(grant.sSection + "/Battle", UtilManager::void_void(this, [this] { Success_Get_Reward(); }), true);
}

void DefensePanel::OnClick_StageInformation() {
  if (!m_curr_SubStageContent || !m_stageInformation) return;
  m_stageInformation->Open(m_curr_SubStageContent->Get_MainStage(), m_curr_SubStageContent->Get_SubStage(),
                           UtilManager::void_void(this, &DefensePanel::Unselect_Stage));
}

void DefensePanel::OnEnable() {
  for (RelicEquipObject* slot : m_arrEquipRelicObj) slot->Refresh();
}

void DefensePanel::Open_Relic_MoreInformation(const Relic& relic) {
  RelicController* relics = RelicController::Instance();
  if (!relics) return;
  // The follow-up action matches the panel's present state: drop the stage choice if there is one,
  // otherwise close the battle window. This is the same pair that Select_Stage and Unselect_Stage
  // set for escape.
  relics->Open_RelicMoreInformation(relic.Get_UUID(), m_curr_MainStageContent
                                                          ? UtilManager::void_void(this, &DefensePanel::Unselect_Stage)
                                                          : CloseBattleWindow());
}

// Ends the claim begun in Get_ClearReward, whose entries already wait in the popup. The wait panel
// goes first so that it does not cover the popup.
void DefensePanel::Success_Get_Reward() {
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Close_WaitPanel();
  if (LobbyGetItemController* popup = LobbyGetItemController::Instance())
    popup->Open(UtilManager::void_void(this, &DefensePanel::Unselect_Stage), true);
}

bool DefensePanel::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  // Templates are given by name and loaded here, unlike the scene references below. False means
  // only that the value was not a readable name; a template that comes back null shows up later,
  // as the errors logged by Init and SubStageTile.
  auto readTemplate = [&value](std::shared_ptr<const engine::ObjectTemplate>& out) {
    std::string templateName;
    if (!engine::prop::Read(value, templateName)) return false;
    out = AssetBundleManager::Instance().LoadGameObject(templateName);
    return true;
  };
  if (name == "m_stageSelectContent") return readTemplate(m_stageSelectContent);
  if (name == "m_subStageSelectContentPrefab") return readTemplate(m_subStageSelectContentPrefab);
  if (name == "m_stageInformationPrefab") return readTemplate(m_stageInformationPrefab);
  if (name == "m_stageInformationButton") return ReadRef(value, m_stageInformationButton);
  if (name == "m_contentTr") return ReadRef(value, m_contentTr);
  if (name == "m_dummyObj") return ReadRef(value, m_dummyObj);
  if (name == "m_stagePanelLerpPos") return ReadRef(value, m_stagePanelLerpPos);
  if (name == "m_stageNameText") return ReadRef(value, m_stageNameText);
  if (name == "m_subStagePanel") return ReadRef(value, m_subStagePanel);
  if (name == "m_subStageScrollRect") return ReadRef(value, m_subStageScrollRect);
  if (name == "m_subStageContentTr") return ReadRef(value, m_subStageContentTr);
  if (name == "m_subStageVirticalContentSizeCtlr") return ReadRef(value, m_subStageVirticalContentSizeCtlr);
  if (name == "m_stageNumText") return ReadRef(value, m_stageNumText);
  if (name == "m_staminaText") return ReadRef(value, m_staminaText);
  if (name == "m_arrClearRewardObj") return engine::prop::ReadRefs(value, m_arrClearRewardObj);
  if (name == "m_arrEquipRelicObj") return engine::prop::ReadRefs(value, m_arrEquipRelicObj);
  if (name == "m_selectModePanel") return ReadRef(value, m_selectModePanel);
  if (name == "m_selectMode_StageText") return ReadRef(value, m_selectMode_StageText);
  if (name == "m_speedMode_Button") return ReadRef(value, m_speedMode_Button);
  if (name == "m_speedMode_LockPanel") return ReadRef(value, m_speedMode_LockPanel);
  if (name == "m_startButton") return ReadRef(value, m_startButton);
  // Names not listed above are left to the base class.
  return Behaviour::SetProperty(name, value);
}
