/*
 * Runs the result of a finished battle. GameOver_Stage stores the outcome once and starts
 * Co_Sequence, which waits for the victory or defeat animation, opens the panel, fills the account
 * bar and then the commander bar, reveals the rewards and counts up the gold. Four completion
 * flags are set along the way, and Update waits for them before the closing steps, logging and
 * saving among them, begin. The stored main and sub stage choose the chart cells for experience
 * and rewards. One bar object and one top-level flag serve both experience parts, so each part
 * must finish before the next starts.
 */
#include "battle/GameOverController.h"

#include <cmath>

#include "battle/GameManager.h"
#include "battle/GameOver_MoreInformation.h"
#include "battle/GameOver_RewardItem.h"
#include "battle/InGameTutorialController.h"
#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/ServerLink.h"
#include "core/services/SceneLoadManager.h"
#include "core/services/SoundManager.h"
#include "core/services/UtilManager.h"
#include "core/ui/CanvasGroupController.h"
#include "engine/Animator.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"

namespace {

// The subscription products that raise the experience of a result.
constexpr int kSubscriptions[] = {2000, 2001, 2002};
// The counter's coin sound comes every this many frames.
constexpr int kCoinSoundFrames = 8;

// A label the scene does not supply is skipped, so the sequence and its grants go on without it;
// Show does the same for objects.
void SetText(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

// One active product is enough, and holding several does not raise the bonus further.
bool IsSubscribed() {
  const Player& player = Player::Instance();
  for (int product : kSubscriptions)
    if (player.Enable_Subscribe(product)) return true;
  return false;
}

std::string NameOfNation(const nlohmann::json* chart, int row) {
  return ChartCell::Text(chart, row, "Name_" + LanguageManager::Get_Nation_Name());
}


// The result paces itself in unscaled time: the battle's speed setting and a pause do not reach it.
float FrameTime() { return engine::Time::unscaledDeltaTime(); }

// The level bounds are passed as functions rather than numbers because they depend on the level,
// which can rise while the bar fills.
GameOverExpBar::LevelExp AccountPrev() {
  return [](int level) { return ItemCodeManager::Get_Account_Prev_Level_Exp(level); };
}
GameOverExpBar::LevelExp AccountEnd() {
  return [](int level) { return Player::Instance().Get_AccountNeedExp(level); };
}
GameOverExpBar::LevelExp CommanderPrev() {
  return [](int level) { return ItemCodeManager::Get_Commander_Prev_Level_Exp(level); };
}
GameOverExpBar::LevelExp CommanderEnd() {
  return [](int level) { return ItemCodeManager::Get_Commander_NeedExp(level); };
}

}  // namespace

// ---------------- Pure rules ----------------

GameOverController::eRewardItem GameOverController::Get_StringToRewardItem(const std::string& text) {
  if (text == "RBJ") return eRewardItem::E_RBJ;
  if (text == "CARD") return eRewardItem::E_CARD;
  if (text == "BOX") return eRewardItem::E_BOX;
  // Any other text counts as gold, an unknown or misspelt one included.
  return eRewardItem::E_GOLD;
}

std::string GameOverController::Get_PlayTimeText(int t, bool isTutorial) {
  if (isTutorial) return "00";
  return UtilManager::CalcTimeToString(t);
}

std::string GameOverController::Get_GainText(const stExpGain& gain) {
  // A bonus below 1 is left out: 100 with a bonus of 20 reads "+ 100(+20)", without one "+ 100".
  if (gain.nBonus >= 1) return engine::Format("+ {0}(+{1})", gain.nAmount, gain.nBonus);
  return engine::Format("+ {0}", gain.nAmount);
}

// The cell holds the defeat range, then the victory range, as in "10,20/50,80": a win rolls 50 to
// 80 and a defeat 10 to 20. A missing part gives 0, and a single number or a reversed range gives
// its first number.
int GameOverController::Roll_Exp(const std::string& cell, bool isWin) {
  const std::vector<std::string> parts = ChartCell::Split(cell, '/');
  const size_t part = isWin ? 1 : 0;
  if (part >= parts.size()) return 0;
  const std::vector<std::string> range = ChartCell::Split(parts[part], ',');
  const int low = range.empty() ? 0 : ChartCell::TextInt("Exp", range[0]);
  const int high = range.size() < 2 ? low : ChartCell::TextInt("Exp", range[1]);
  return high > low ? engine::Random::Range(low, high + 1) : low;
}

GameOverController::stExpGain GameOverController::Add_SubscribeBonus(int amount, bool isSubscribed) {
  stExpGain gain;
  gain.nAmount = amount;
  // The bonus is rounded down, so a small amount can earn a subscriber none.
  gain.nBonus = isSubscribed ? static_cast<int>(std::floor(static_cast<float>(amount) * kSubscribeBonusRate)) : 0;
  return gain;
}

// Turns the chart's reward list into one entry per item, cards first. "GOLD,100/CARD,2,2" becomes
// two CARD entries followed by the gold.
std::vector<std::string> GameOverController::Expand_RewardList(const std::string& list) {
  const std::vector<std::string> entries = ChartCell::Split(list, '/');
  std::vector<std::string> out;
  for (const std::string& entry : entries) {
    const std::vector<std::string> fields = ChartCell::Split(entry, ',');
    if (fields.empty() || fields[0] != "CARD") continue;
    const int low = fields.size() > 1 ? ChartCell::TextInt("Reward", fields[1]) : 0;
    const int high = fields.size() > 2 ? ChartCell::TextInt("Reward", fields[2]) : low;
    const int draws = high > low ? engine::Random::Range(low, high + 1) : low;
    for (int i = 0; i < draws; ++i) out.push_back(entry);
    // Only the first CARD entry is drawn from; the loop below leaves out card entries altogether,
    // so a second one would add nothing.
    break;
  }
  for (const std::string& entry : entries)
    if (!entry.empty() && ChartCell::Split(entry, ',')[0] != "CARD") out.push_back(entry);
  return out;
}

std::string GameOverController::Get_GameModeName() {
  GameManager* hub = GameManager::Instance();
  // Without a battle hub the mode is taken to be the stage mode.
  const GameManager::eGameMode mode = hub ? hub->Get_GameMode() : GameManager::eGameMode::E_STAGE;
  return mode == GameManager::eGameMode::E_STAGE ? "E_STAGE" : "E_NONE";
}

// Uses the stored numbers, which start at 0, unlike the panel, which shows them raised by one.
std::string GameOverController::Get_StageText() const {
  return engine::Format("{0}-{1}", m_nMainStage, m_nSubStage);
}

const nlohmann::json* GameOverController::Stage_Chart() const {
  return ChartManager::Instance().GetChart(engine::Format("Stage_{0}_Info", m_nMainStage));
}

std::string GameOverController::Stage_Text(const char* column) const {
  return ChartCell::Text(Stage_Chart(), m_nSubStage, column);
}

const std::vector<float>& GameOverController::Stage_Floats(const char* column, std::optional<std::vector<float>>& cache) {
  // The cell is read on first use and kept. The getters below must therefore not be called before
  // GameOver_Stage has stored the stage, or the cache would keep another stage's row.
  if (!cache) cache = ChartCell::FloatList(Stage_Chart(), m_nSubStage, column);
  return *cache;
}

const std::vector<float>& GameOverController::Get_Card_Grade_Probability() {
  return Stage_Floats("Card_Grade_Probability", m_fCardGradeProbability);
}

const std::vector<float>& GameOverController::Get_Box_Grade_Probability() {
  return Stage_Floats("Box_Grade_Probability", m_fBoxGradeProbability);
}

// Both totals are only for this result. The gold has to be added before Co_CountGold starts, as it
// reads the total once.
void GameOverController::Add_TotalEarnGold(int n) { m_nTotalEarnGold += n; }
void GameOverController::Add_TotalEarnRBJ(int n) { m_nTotalEarnRBJ += n; }

// ---------------- Sequence ----------------

void GameOverController::GameOver_Stage(bool isWin, bool isQuit, int nMainStage, int nSubStage, int nClearWave,
                                        int nPlayTime, int nUseCommanderCode, int nUseCastle) {
  // A second call would roll and grant everything again and overwrite the outcome under the
  // running sequence.
  if (m_isStarted) return;
  m_isStarted = true;
  m_isWin = isWin;
  m_isQuit = isQuit;
  m_nMainStage = nMainStage;
  m_nSubStage = nSubStage;
  m_nClearWave = nClearWave;
  m_nPlayTime = nPlayTime;
  m_nUseCommanderCode = nUseCommanderCode;
  m_nUseCastle = nUseCastle;
  InGameTutorialController* tutorial = InGameTutorialController::Instance();
  m_isTutorial = tutorial && tutorial->Get_IsTutorial(-1);
  Show_Buttons(false);
  UtilManager& util = UtilManager::Instance();
  util.Set_IsEscape(false);
  Show(m_dimPanel, true);
  if (engine::Animator* animator = Result_Animator()) {
    animator->gameObject()->SetActive(true);
    animator->Play(m_isWin ? "Victory" : "Defeat");
  }
  if (SoundManager::HasInstance()) SoundManager::Instance().Play_EffectSound(m_isWin ? "Victory" : "Defeat", false);
  util.Jump_FinalEscape();
  StartCoroutine(Co_Sequence());
}

engine::Animator* GameOverController::Result_Animator() const { return m_isWin ? m_victoryAnimator : m_defeatAnimator; }

engine::Routine GameOverController::Co_Sequence() {
  if (engine::Animator* animator = Result_Animator()) {
    // A normalized time of 1 means the clip has played through once. The animator is captured as a
    // pointer, so it must outlive this wait.
    co_await engine::WaitUntil([animator] { return animator->GetCurrentAnimatorStateInfo().normalizedTime >= 1; });
    animator->gameObject()->SetActive(false);
  }
  Open_ResultPanel();
  Start_AccountExp();
  while (!m_expBar.Tick(FrameTime())) co_await engine::NextFrame();
  // The experience is granted here, after the bar has filled, and must be settled before
  // Start_CommanderExp reuses the bar and the top-level flag.
  Finish_AccountExp();
  Start_CommanderExp();
  while (!m_expBar.Tick(FrameTime())) co_await engine::NextFrame();
  Finish_CommanderExp();
  co_await Co_RewardItems();
  m_isComplete_RewardItem = true;
  co_await Co_CountGold();
  m_isComplete_CountGold = true;
}

void GameOverController::Update() {
  if (!(m_isComplete_Account && m_isComplete_Commander && m_isComplete_RewardItem && m_isComplete_CountGold)) return;
  // Cleared before the closing steps, so that they run once and not again on the next frame.
  m_isComplete_Account = m_isComplete_Commander = m_isComplete_RewardItem = m_isComplete_CountGold = false;
  End_Sequence();
}

// Comes after the experience and the reward entries, so what they added to the player is in place
// when saving starts.
void GameOverController::End_Sequence() {
  Check_NextStage();
  if (GameManager* hub = GameManager::Instance()) hub->Open_WaitPanel();
  Insert_Log();
  Start_Save();
}

void GameOverController::Open_ResultPanel() {
  if (m_resultPanel) m_resultPanel->Alpha_Up(kPanelFadeSpeed);
  Show(m_victoryObj, m_isWin);
  Show(m_defeatObj, !m_isWin);
  // Stages count from 0 inside and from 1 on screen: main 0, sub 2 reads "1 - 3".
  SetText(m_stageNumText, engine::Format("{0} - {1}", m_nMainStage + 1, m_nSubStage + 1));
  SetText(m_stageNameText, NameOfNation(ChartManager::Instance().GetChart("Stage_Info"), m_nMainStage));
  Record_PlayTime();
  SetText(m_playTimeText, Get_PlayTimeText(m_nPlayTime, m_isTutorial));
  Show_CommanderBlock();
}

void GameOverController::Show_CommanderBlock() {
  const GameOverExpView& view = m_commanderView;
  if (view.m_picture) view.m_picture->sprite = engine::Format("Commander_{0}", m_nUseCommanderCode);
  SetText(view.m_nameText,
          NameOfNation(ChartManager::Instance().GetChart(engine::Format("Commander_{0}", m_nUseCommanderCode)), 0));
  Show(view.m_levelUpMark, false);
  // Shows the level and experience from before the battle, as the gain is added only in
  // Finish_CommanderExp. Without a record the bar keeps its look.
  if (const Commander* commander = Player::Instance().Get_CommanderOfCode(m_nUseCommanderCode))
    GameOverExpBar::Show(view, commander->Get_Level(), commander->Get_Exp(), CommanderPrev(), CommanderEnd());
}

bool GameOverController::Get_IsEarnReward() const {
  // A defeat earns as well once enough waves are cleared: with Fail_Reward_Wave at 5, five cleared
  // waves earn and four do not.
  return m_isWin || m_nClearWave >= ChartCell::Int(Stage_Chart(), m_nSubStage, "Fail_Reward_Wave");
}

// Each call rolls anew, so the caller keeps the total and both the bar and the later grant use
// that one number. The tutorial and an early defeat earn 0.
GameOverController::stExpGain GameOverController::Earned_Exp(const char* column) const {
  if (m_isTutorial || !Get_IsEarnReward()) return {};
  return Add_SubscribeBonus(Roll_Exp(Stage_Text(column), m_isWin), IsSubscribed());
}

void GameOverController::Start_AccountExp() {
  Player& player = Player::Instance();
  const GameOverExpView& view = m_accountView;
  const stExpGain gain = Earned_Exp("Account_Exp");
  // The values from before the grant are kept: the bar starts from them, and Finish_AccountExp
  // compares the level with them.
  m_nAccount_PrevExp = player.Get_AccountExp();
  m_nAccount_TotalExp = gain.Total();
  m_nAccount_PrevLevel = player.Get_AccountLevel();
  if (view.m_picture) view.m_picture->sprite = engine::Format("ProfileIcon_{0}", player.Get_ProfileIcon());
  SetText(view.m_gainText, Get_GainText(gain));
  Show(view.m_levelUpMark, false);
  GameOverExpBar::Show(view, m_nAccount_PrevLevel, m_nAccount_PrevExp, AccountPrev(), AccountEnd());
  // At the top level the gain is still shown as text, but the bar reads MAX and nothing is
  // granted.
  m_isAtTopLevel = m_nAccount_PrevLevel >= player.Get_AccountMaxLevel();
  if (m_isAtTopLevel) Show_TopLevel(view);
  else m_expBar.Start(view, m_nAccount_PrevLevel, m_nAccount_PrevExp, m_nAccount_TotalExp, AccountPrev(), AccountEnd());
}

void GameOverController::Finish_AccountExp() {
  Player& player = Player::Instance();
  if (!m_isAtTopLevel) {
    player.Add_AccountExp(m_nAccount_TotalExp);
    const int reached = player.Get_AccountLevel();
    // One event covers the whole climb: going from level 4 to 6 reports 6 reached from 4.
    if (reached > m_nAccount_PrevLevel) {
      ServerLink& server = ServerLink::Get();
      server.Get_AnalyticsEvent().PlayerLevelUp(server.Get_UserIndate(), reached, m_nAccount_PrevLevel);
    }
  }
  // Runs at the top level too, where no experience was added.
  player.Check_Fill_Stamina();
  m_isComplete_Account = true;
}

void GameOverController::Start_CommanderExp() {
  const GameOverExpView& view = m_commanderView;
  const stExpGain gain = Earned_Exp("Commander_Exp");
  m_nCommander_TotalExp = gain.Total();
  SetText(view.m_gainText, Get_GainText(gain));
  const Commander* commander = Player::Instance().Get_CommanderOfCode(m_nUseCommanderCode);
  m_nCommander_PrevExp = commander ? commander->Get_Exp() : 0;
  m_nCommander_PrevLevel = commander ? commander->Get_Level() : 0;
  // Without the commander's record there is nothing to fill or grant.
  m_isAtTopLevel = !commander || m_nCommander_PrevLevel >= ItemCodeManager::Get_Commander_MaxLevel();
  if (!commander) return;
  if (m_isAtTopLevel) Show_TopLevel(view);
  else m_expBar.Start(view, m_nCommander_PrevLevel, m_nCommander_PrevExp, m_nCommander_TotalExp, CommanderPrev(),
                      CommanderEnd());
}

void GameOverController::Finish_CommanderExp() {
  // The commander is looked up again, since the bar has run over several frames since
  // Start_CommanderExp found it.
  Commander* commander = Player::Instance().Get_CommanderOfCode(m_nUseCommanderCode);
  if (commander && !m_isAtTopLevel) {
    commander->Add_Exp(m_nCommander_TotalExp);
    const int reached = commander->Get_Level();
    if (reached > m_nCommander_PrevLevel) {
      ServerLink& server = ServerLink::Get();
      server.Get_AnalyticsEvent().ItemLevelUp(server.Get_UserIndate(),
                                              engine::Format("Commander_{0}", m_nUseCommanderCode),
                                              platform::ItemCategory::Infrastructure, reached, m_nCommander_PrevLevel);
    }
  }
  m_isComplete_Commander = true;
}

void GameOverController::Show_TopLevel(const GameOverExpView& view) {
  SetText(view.m_progressText, "MAX");
  if (view.m_progressBar) view.m_progressBar->setFillAmount(1);
  m_expBar = GameOverExpBar();  // ended: its first tick answers true
}

// ---------------- Reward entries and the gold counter ----------------

std::vector<std::string> GameOverController::Get_RewardList() {
  // A won tutorial is paid its gold while the list is being built, so this must be called just
  // once per result. A lost one gets nothing.
  if (m_isTutorial) {
    if (!m_isWin) return {};
    // The tutorial's gold comes without an entry of its own.
    Player::Instance().Add_Gold(kTutorialGold);
    Add_TotalEarnGold(kTutorialGold);
    return {engine::Format("RBJ,{0}", kTutorialRainbowJelly)};
  }
  if (!Get_IsEarnReward()) return {};
  return Expand_RewardList(Stage_Text(m_isWin ? "Victory_Reward" : "Defeat_Reward"));
}

// Works in two passes. First every entry gets a hidden item whose Init grants it, then the kept
// items are revealed one at a time, so the grants do not depend on the reveal being watched to its
// end.
engine::Routine GameOverController::Co_RewardItems() {
  std::vector<GameOver_RewardItem*> kept;
  for (const std::string& entry : Get_RewardList()) {
    GameOver_RewardItem* item = m_rewardItemFactory ? m_rewardItemFactory(m_rewardContent) : nullptr;
    if (!item) {
      // Without a view the entry is still granted: a plain object carries it.
      item = engine::Object::Create("GameOver_RewardItem", m_rewardContent)->AddComponent<GameOver_RewardItem>();
    }
    item->gameObject()->SetActive(false);
    // An item whose Init answers false is destroyed here and takes no time in the reveal.
    if (item->Init(entry)) kept.push_back(item);
    else engine::Object::Destroy(item->gameObject());
  }
  for (GameOver_RewardItem* item : kept) {
    item->gameObject()->SetActive(true);
    co_await engine::WaitRealtime(kRewardRevealSeconds);
  }
}

engine::Routine GameOverController::Co_CountGold() {
  // Read once, after the reward items have added their gold. With 0 the loop is skipped and the
  // label shows "0".
  const int target = m_nTotalEarnGold;
  float value = 0;
  int frames = 0;
  while (value < static_cast<float>(target)) {
    // The step grows with the target, so any amount takes about one second: for 500 gold at 0.02
    // seconds a frame it is 10 a frame over 50 frames. The minimum stops the last step from
    // passing the target.
    value = std::min(static_cast<float>(target), value + static_cast<float>(target) * FrameTime());
    SetText(m_earnGoldText, std::to_string(static_cast<int>(value)));
    if (++frames % kCoinSoundFrames == 0 && SoundManager::HasInstance())
      SoundManager::Instance().Play_EffectSound("CoinCount", true);
    // No frame is waited for after the last step, so the final text replaces the plain count at
    // once.
    if (value < static_cast<float>(target)) co_await engine::NextFrame();
  }
  // While counting, the label shows plain digits; the money format is applied to the final amount
  // from 1000 upwards.
  SetText(m_earnGoldText, target >= 1000 ? UtilManager::CalcMoneyToString(target) : std::to_string(target));
}

// ---------------- Buttons ----------------

void GameOverController::OnClick_Retry() {
  // Buttons answer only once the result is finished and nothing is being left yet, so a tap cannot
  // cut off a running sequence or start a second scene change.
  if (!m_isFinished || m_isLeaving) return;
  Enter_Stage(m_nMainStage, m_nSubStage);
}

void GameOverController::OnClick_NextStage() {
  // Get_NextStage is asked last and changes these copies, so the stored stage of this result stays
  // as it was.
  int main = m_nMainStage, sub = m_nSubStage;
  if (!m_isFinished || m_isLeaving || !Get_NextStage(main, sub)) return;
  Enter_Stage(main, sub);
}

void GameOverController::OnClick_Home() {
  if (!m_isFinished || m_isLeaving) return;
  // Set before the load, so further taps on any of the three leaving buttons are ignored.
  m_isLeaving = true;
  SceneLoadManager::Instance().Load_Scene("Lobby");
}

void GameOverController::OnClick_NewStage_Confirm() { Show(m_newStagePanel, false); }

void GameOverController::OnClick_MoreInformation() {
  if (m_moreInformation) m_moreInformation->Open();
}
