/*
 * Runs the opening of a battle as a chain of taps, timed waits and fade callbacks. The OK step
 * freezes the choice, waits for the result tile's animation and then builds the deck, the unique
 * characteristics and the skill buttons. The confirm step shows the stage title, waits again,
 * fades the choice screen out and only then runs the opening effects and deals the hand. The
 * stages share the selected code and the chart pointer, which the deck step loads, so the deck
 * step has to run before the skills and stats are set up.
 */
#include "battle_systems/CommanderController.h"

#include <memory>
#include <string>

#include "battle/GameManager.h"
#include "battle/InGameTutorialController.h"
#include "battle/MoneyController.h"
#include "battle_systems/CardController.h"
#include "battle_systems/CommandPanel.h"
#include "battle_systems/CommanderDetailPanel.h"
#include "battle_systems/CommanderSkillButton.h"
#include "battle_systems/InGameRelicController.h"
#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/ServerLink.h"
#include "core/services/SoundManager.h"
#include "core/ui/CanvasGroupController.h"
#include "core/ui/ContentSizeController.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "units/CastleController.h"
#include "units/StatsManager.h"

namespace {

constexpr int kStageText = 3059;
constexpr engine::Vec3 kResultPos{0, 65, 0};
// CommanderDetailPanel.cpp keeps the same step for its icons; the two values have to agree, or the
// icons light for other levels than the battle honours.
constexpr int kUniqueLevelStep = 5;

// Relic triggers of the opening.
constexpr int kRelicBeforeDeal = 6;
constexpr int kRelicBeforeDeal_2 = 208;
constexpr int kRelicAfterDeal = 100;
constexpr int kRelicCommander = 309;

// Levels 5, 10 and 30 pass, level 7 does not.
bool Is_UniqueLevel(int level) { return level % kUniqueLevelStep == 0; }

CardInfoPtr Make_Card(int code) { return std::make_shared<CardInfo>(code, 0, ItemCodeManager::Get_Ant_Population(code)); }

std::string Character_Id(int code) { return engine::Format("Ant_{0}_{1}", code, 0); }

const char* GameMode_Name(GameManager::eGameMode mode) {
  return mode == GameManager::eGameMode::E_STAGE ? "E_STAGE" : "E_NONE";
}

// Does nothing when there is no hub or relic controller, so the opening can call it without checks
// of its own.
void Use_Relic(GameManager* hub, int trigger, const std::string& context = "") {
  if (hub && hub->m_relicController) hub->m_relicController->Check_UseRelic(trigger, context);
}

}  // namespace

GameManager* CommanderController::Hub() const { return GameManager::Instance(); }

// ---------------- The choice screen ----------------

void CommanderController::Init() {
  if (m_commanderSelectPanel) m_commanderSelectPanel->gameObject()->SetActive(true);
  // The bound is inclusive: a highest code of 3 makes four tiles, 0 to 3.
  for (int code = 0; code <= ItemCodeManager::Get_MaxCommanderCode(); ++code) {
    CommandPanel* tile = m_tileFactory ? m_tileFactory(m_commandPanelParent) : nullptr;
    if (!tile) continue;
    // Set before Init so that the tile can report taps as soon as it is set up.
    tile->m_commanderController = this;
    tile->Init(code);
    m_listCommnadPanel.push_back(tile);
  }
  // The container is sized by the tiles really made, not by the number of codes.
  if (m_commandPanelParent)
    if (auto* sizer = m_commandPanelParent->GetComponent<HorizontalContentSizeController>())
      sizer->Resize(static_cast<int>(m_listCommnadPanel.size()));
  // Code 0 is preselected whether or not the player owns it, so OK may start out disabled.
  Refresh_OkButton();
}

// The tapped tile has already coloured itself before it calls this, so only the others need
// changing here.
void CommanderController::OnClick_SelectCommander(int _nCommanderCode) {
  m_nSelectCommander = _nCommanderCode;
  for (CommandPanel* tile : m_listCommnadPanel)
    if (tile->Get_CommanderCode() != _nCommanderCode) tile->Unselect();
  Refresh_OkButton();
}

// Both the look of the button and the press itself go through this test, so the two cannot follow
// different rules.
bool CommanderController::Get_IsOkEnabled() const {
  return !m_isOkPressed && Player::Instance().Contains_Commander(m_nSelectCommander);
}

void CommanderController::Refresh_OkButton() {
  if (!m_okBtnObj) return;
  if (auto* button = m_okBtnObj->GetComponent<engine::Button>()) button->interactable = Get_IsOkEnabled();
}

void CommanderController::Open_Commander_Detail(int code) {
  if (m_commanderDetailPanel) m_commanderDetailPanel->Init(code);
}

// ---------------- OK: the result tile and the build ----------------

void CommanderController::OnClick_CommanderSelect_Ok() {
  // A commander the player does not own must never reach the deck, whatever the button showed.
  if (!Get_IsOkEnabled()) return;
  // Set before the animation starts and not cleared in this class: a second press finds
  // Get_IsOkEnabled false and cannot build the deck twice.
  m_isOkPressed = true;
  if (m_commandListPanel) m_commandListPanel->Alpha_Down(kListFadeSpeed);
  engine::Object* chosen = nullptr;
  // The commander code doubles as the index into the tile list, which holds as long as the factory
  // returned a tile for every code.
  if (m_nSelectCommander >= 0 && m_nSelectCommander < static_cast<int>(m_listCommnadPanel.size())) {
    CommandPanel* tile = m_listCommnadPanel[m_nSelectCommander];
    chosen = tile->gameObject();
    tile->SetActive(false);
  }
  // The spacer takes the hidden tile's place in the row, so that the remaining tiles do not close
  // the gap.
  if (m_spaceTile) {
    m_spaceTile->SetActive(true);
    m_spaceTile->SetSiblingIndex(m_nSelectCommander);
  }
  if (m_resultTile) {
    // The result tile starts exactly where the chosen tile stood and moves from there to the
    // centre position.
    if (chosen) m_resultTile->setPosition(chosen->position());
    if (m_resultImage) m_resultImage->sprite = "Commander_" + std::to_string(m_nSelectCommander);
    m_resultTile->SetActive(true);
    engine::Tween::LocalMove(m_resultTile, kResultPos, kResultWait);
    engine::Tween::Scale(m_resultTile, kResultScale, kResultWait);
    // One full turn around the vertical axis, ending in the orientation it started from if that
    // was unrotated. Move, scale and turn share one duration, which is also the wait of the
    // coroutine started below.
    engine::Tween::Rotate(m_resultTile, {0, 360, 0}, kResultWait).SetEase(engine::Ease::InOutBack);
  }
  if (m_okBtnObj) m_okBtnObj->SetActive(false);
  StartCoroutine(Co_Complete_SelectResultPanel());
}

engine::Routine CommanderController::Co_Complete_SelectResultPanel() {
  co_await engine::WaitSeconds(kResultWait);
  Complete_CommanderPanel();
}

void CommanderController::Complete_CommanderPanel() {
  if (m_confirmBtnObj) m_confirmBtnObj->SetActive(true);
  if (m_resultPanel) m_resultPanel->Set_BlockRayCast(true);
  // This comes first because it loads m_jd_Commander, which the skill buttons and the stats
  // manager receive further down. Called later, they would be handed a null chart.
  Init_CommanderAnt();
  Init_Commander_Unique_Characteristic();
  Init_CommanderSkill();
  if (GameManager* hub = Hub(); hub && hub->m_statsManager)
    hub->m_statsManager->Init_Commander_Characteristic(m_nSelectCommander, m_jd_Commander);
  // Raised only after the buttons were initialised, since from the next frame on Update passes
  // every frame to them.
  m_isUpdateCommaderSkill = true;
  if (auto* tutorial = InGameTutorialController::Instance(); tutorial && tutorial->Get_IsTutorial(2))
    tutorial->End_Tutorial();
}

void CommanderController::Init_CommanderAnt() {
  // Checked again because this method is public and can be called without the OK step. Returning
  // here also leaves the chart pointer as it was.
  if (!Player::Instance().Contains_Commander(m_nSelectCommander)) {
    engine::Log::Error("commander {0} is not owned: it builds no deck", m_nSelectCommander);
    return;
  }
  // Stored before the hand is looked up, so the skills get their chart even when there is no card
  // controller.
  m_jd_Commander = ChartManager::Instance().GetChart("Commander_" + std::to_string(m_nSelectCommander));
  GameManager* hub = Hub();
  CardController* hand = hub ? hub->m_cardController : nullptr;
  if (!hand) return;
  ServerLink& link = ServerLink::Get();
  // The list is comma separated and unreadable entries are skipped: "3,x,7" adds cards 3 and 7. A
  // code listed twice gives two cards.
  for (const std::string& entry : ChartCell::Split(ChartCell::Text(m_jd_Commander, 0, "Card"), ',')) {
    int code = 0;
    if (!ChartCell::ParseInt(entry, code)) continue;
    hand->Add_Deck_Ant(Make_Card(code), false);
    link.Get_AnalyticsEvent().CharacterGet(link.Get_UserIndate(), Character_Id(code),
                                           ItemCodeManager::Get_Ant_ClassToString(code), "",
                                           platform::ReferenceKind::Other, "");
  }
  // The record is used below without a null check; the ownership test at the top of the method is
  // what this relies on.
  Commander* record = Player::Instance().Get_CommanderOfCode(m_nSelectCommander);
  // Both numbers stay zero-based here, unlike in the stage title: main stage 0 and sub stage 2 are
  // reported as "0-2" but shown as "1 - 3".
  const std::string stage = engine::Format("{0}-{1}", hub->Get_MainStage(), hub->Get_SubStage());
  // Start cards come on top of the chart cards, with negative codes skipped. They are reported as
  // played in this stage, while the chart cards above are reported as obtained.
  for (int code : record->Get_StartCard_Array()) {
    if (code < 0) continue;
    hand->Add_Deck_Ant(Make_Card(code), false);
    link.Get_AnalyticsEvent().CharacterPlay(link.Get_UserIndate(), Character_Id(code),
                                            GameMode_Name(hub->Get_GameMode()), platform::ReferenceKind::Stages,
                                            stage);
  }
}

// Keeps only the levels that are multiples of five; which choice was taken at such a level is not
// recorded. With levels 3, 5 and 10 chosen, the map ends up with 5 and 10. Without a record the
// map exists but stays empty.
void CommanderController::Init_Commander_Unique_Characteristic() {
  if (!m_dicUniqueCharacteristic) m_dicUniqueCharacteristic.emplace();
  const Commander* record = Player::Instance().Get_CommanderOfCode(m_nSelectCommander);
  const Commander::CharacteristicMap* chosen = record ? record->Get_Dic_Characteristic() : nullptr;
  if (!chosen) return;
  for (const auto& [level, index] : *chosen)
    if (Is_UniqueLevel(level)) (*m_dicUniqueCharacteristic)[level] = true;
}

// Answers false for any commander but the selected one, and also before the map is built. A caller
// that asks earlier than the OK step therefore gets "no" and has to ask again later, as the castle
// does in the opening.
bool CommanderController::Check_Commander_Unique_Characteristic(int _nCommanderCode, int _nLevel) const {
  if (_nCommanderCode != m_nSelectCommander || !m_dicUniqueCharacteristic) return false;
  auto found = m_dicUniqueCharacteristic->find(_nLevel);
  if (found == m_dicUniqueCharacteristic->end()) return false;
  engine::Log::Debug("Commander_{0} Level_{1} Unique Characteristic Invoke", _nCommanderCode, _nLevel);
  return found->second;
}

// ---------------- Confirm, the stage title and the opening ----------------

void CommanderController::OnClick_SelectCommander_Result_Comfirm() {
  // Hidden at once so that a second tap cannot start the stage coroutine again during the fade.
  if (m_confirmBtnObj) m_confirmBtnObj->SetActive(false);
  if (m_resultPanel) m_resultPanel->Alpha_Down(kListFadeSpeed);
  if (GameManager* hub = Hub()) {
    if (m_stageNumText)
      m_stageNumText->text = engine::Format(LanguageManager::Get_Text(kStageText) + " {0} - {1}", hub->Get_MainStage() + 1, hub->Get_SubStage() + 1);
    if (m_stageNameText) m_stageNameText->text = hub->Get_StageName();
  }
  if (m_stageTitlePanel) m_stageTitlePanel->Alpha_Up(kTitleFadeSpeed);
  StartCoroutine(Co_StartStage());
}

engine::Routine CommanderController::Co_StartStage() {
  co_await engine::WaitSeconds(kTitleWait);
  // The opening waits for the end of the fade. Without a panel there is no callback to wait for,
  // so it is called directly and the battle still starts.
  if (m_commanderSelectPanel)
    m_commanderSelectPanel->Alpha_Down(kListFadeSpeed, [this] { Complete_CommanderSelectPanel_AlphaDown(); });
  else
    Complete_CommanderSelectPanel_AlphaDown();
}

// The order of these steps matters: two relic triggers and the passive skill act before the hand
// is initialised, two more triggers after it. Moving the hand's Init would change which effects
// are in place when it runs.
void CommanderController::Complete_CommanderSelectPanel_AlphaDown() {
  GameManager* hub = Hub();
  Use_Relic(hub, kRelicBeforeDeal);
  Use_Relic(hub, kRelicBeforeDeal_2);
  // Takes effect only when commander 0 was chosen and the skill on its first button is passive.
  Use_Commander_Passive_Skill(0, 0);
  if (hub && hub->m_cardController) hub->m_cardController->Init();
  Use_Relic(hub, kRelicAfterDeal);
  // The chosen code travels as text in the context argument, so the relic check can tell
  // commanders apart.
  Use_Relic(hub, kRelicCommander, std::to_string(m_nSelectCommander));
  // Asks for commander 0 with its level 5 characteristic; other commanders get false here and no
  // pieces.
  if (Check_Commander_Unique_Characteristic(0, 5) && hub && hub->m_moneyController)
    hub->m_moneyController->Add_JellyPiece(kOpeningJellyPiece);
  // The castle's stats ask for these characteristics, which were unknown when the castle was set up.
  for (int level : {5, 30})
    if (Check_Commander_Unique_Characteristic(1, level) && hub && hub->m_castleController)
      hub->m_castleController->Reset_Stats();
  // The stage number is zero-based in the music name too, and without a hub it falls back to
  // "Stage_0".
  const int mainStage = hub ? hub->Get_MainStage() : 0;
  SoundManager::Instance().Play_BGM("Stage_" + std::to_string(mainStage), true, true);
}

void CommanderController::Update() {
  if (m_isUpdateCommaderSkill) Update_Skill();
}

// ---------------- Skills ----------------

void CommanderController::Init_CommanderSkill() {
  for (CommanderSkillButton* button : m_arrSkillBtn)
    if (button) button->Init(m_nSelectCommander, m_jd_Commander);
}

// A wrong commander, an index outside the two buttons, an empty button or an active skill all end
// in doing nothing, so callers may ask without knowing the choice.
void CommanderController::Use_Commander_Passive_Skill(int _nCommanderCode, int _nIndex) {
  if (_nCommanderCode != m_nSelectCommander || _nIndex < 0 || _nIndex >= static_cast<int>(m_arrSkillBtn.size())) return;
  CommanderSkillButton* button = m_arrSkillBtn[static_cast<size_t>(_nIndex)];
  if (button && button->Get_Skill() && !button->Get_IsActiveSkill()) button->Use();
}

void CommanderController::Update_Skill() {
  for (CommanderSkillButton* button : m_arrSkillBtn)
    if (button) button->Update_Skill();
}
