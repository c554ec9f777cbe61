/*
 * Draws one reward tile and passes its claim on to the stage panel. Init keeps the indices it is
 * given, reads the reward text from the chart and derives the tile's state from the player's
 * record and the stage progress. A press hands the stored indices and the text to the panel, then
 * runs Init again, so the tile keeps no claimed flag of its own.
 */
#include "lobby/stage/StageClearRewardObject.h"

#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/stage/DefensePanel.h"
#include "lobby/stage/StageClearReward.h"
#include "lobby/stage/StageProgress.h"

namespace {

void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void StageClearRewardObject::Awake() {
  if (m_getButton) m_getButton->onClick.AddListener([this] { OnClick_Get(); });
}

void StageClearRewardObject::Init(int nIndex, int nMain, int nSub) {
  m_nIndex = nIndex;
  m_nMain = nMain;
  m_nSub = nSub;
  const std::string reward = StageClearReward::Get_RewardData(nMain, nSub);
  if (m_itemImage) m_itemImage->sprite = ItemCodeManager::Get_Reward_ItemSprite(reward);
  // Stage indices count from 0 and are shown from 1: main 0 with sub 4 reads "1 - 5".
  if (m_nameText)
    m_nameText->text = engine::Format("{0} - {1}{2}", nMain + 1, nSub + 1, LanguageManager::Get_Text(kNameText));
  if (m_numText) m_numText->text = ItemCodeManager::Get_Reward_NumText(reward, true);
  const bool isBox = ItemCodeManager::Get_Reward_Enable_LeftTopText(reward, true);
  if (m_leftTopText) {
    m_leftTopText->gameObject()->SetActive(isBox);
    m_leftTopText->text = ItemCodeManager::Get_Reward_LeftTopText(reward, true);
  }
  if (m_leftBottomImage) {
    m_leftBottomImage->gameObject()->SetActive(ItemCodeManager::Get_Reward_Enable_LeftBottomImage(reward));
    m_leftBottomImage->sprite = ItemCodeManager::Get_Reward_LeftBottomImage(reward);
  }
  const Stage_Info* record = Player::Instance().Get_StageInfo(nMain);
  // A main stage without a record counts as not taken.
  const bool taken = record && record->Get_IsClearReward(nIndex);
  const bool cleared = StageProgress::Get_IsCleared(nMain, nSub);
  // Taken wins over the lock, so both panels are never on together; with both off the reward is
  // claimable, and only then does the button react.
  Show(m_checkPanel, taken);
  Show(m_lockPanel, !taken && !cleared);
  if (m_getButton) m_getButton->interactable = !taken && cleared;
}

void StageClearRewardObject::OnClick_Get() {
  if (m_defensePanel)
    m_defensePanel->Get_ClearReward(m_nIndex, m_nMain, StageClearReward::Get_RewardData(m_nMain, m_nSub));
  // The record is read again here, so the tile turns to taken only if the panel's claim has marked
  // it.
  Init(m_nIndex, m_nMain, m_nSub);
}

// m_defensePanel has no branch here, and a press without it claims nothing.
bool StageClearRewardObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_itemImage") return ReadRef(value, m_itemImage);
  if (name == "m_numText") return ReadRef(value, m_numText);
  if (name == "m_leftTopText") return ReadRef(value, m_leftTopText);
  if (name == "m_leftBottomImage") return ReadRef(value, m_leftBottomImage);
  if (name == "m_lockPanel") return ReadRef(value, m_lockPanel);
  if (name == "m_checkPanel") return ReadRef(value, m_checkPanel);
  if (name == "m_getButton") return ReadRef(value, m_getButton);
  return Behaviour::SetProperty(name, value);
}
