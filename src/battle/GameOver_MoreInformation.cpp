/*
 * Fills the battle statistics popup from the totals kept by the battle hub. The first opening runs
 * one fill pass over the money labels, the kill labels and the ant and scroll rows; after that the
 * popup is only shown and hidden. Without a hub the labels show zero and no rows are made.
 */
#include "battle/GameOver_MoreInformation.h"

#include "battle/GameManager.h"
#include "battle/GameOver_MoreInformation_Ant.h"
#include "battle/GameOver_MoreInformation_Scroll.h"
#include "battle/MoneyController.h"
#include "core/data/LanguageManager.h"
#include "core/services/UtilManager.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace {

void SetMoney(engine::Text* label, int value) {
  if (label) label->text = UtilManager::CalcMoneyToString(value);
}

}  // namespace

void GameOver_MoreInformation::Open() {
  if (!m_isInit) Init();
  gameObject()->SetActive(true);
}

void GameOver_MoreInformation::OnClick_Close() { gameObject()->SetActive(false); }

void GameOver_MoreInformation::Init() {
  // Set before the fills and not cleared again, so the popup keeps the figures of its first
  // opening, even if no hub was there to read.
  m_isInit = true;
  Init_Money();
  Init_Kills();
  Init_Ants();
  Init_Scrolls();
}

void GameOver_MoreInformation::Init_Money() {
  GameManager* hub = GameManager::Instance();
  const MoneyController* money = hub ? hub->m_moneyController : nullptr;
  SetMoney(m_useRedJellyText, money ? money->Get_Used_RJ() : 0);
  SetMoney(m_obtainRedJellyText, money ? money->Get_Obtain_RJ() : 0);
  SetMoney(m_useJellyPieceText, money ? money->Get_Used_JP() : 0);
  SetMoney(m_obtainJellyPieceText, money ? money->Get_Obtain_JP() : 0);
}

void GameOver_MoreInformation::Init_Kills() {
  GameManager* hub = GameManager::Instance();
  for (size_t i = 0; i < m_arrKillText.size(); ++i) {
    if (!m_arrKillText[i]) continue;
    // The index picks both the enemy kind and its name, so kKillTexts must follow the order of
    // eEnemyType: i = 1 joins text 4006 to the count of type 1.
    const int kills = hub ? hub->Get_Accumulate_EnemyDieCount_Type(static_cast<GameManager::eEnemyType>(i)) : 0;
    m_arrKillText[i]->text = engine::Format("- {0} : {1}", LanguageManager::Get_Text(kKillTexts[i]), kills);
  }
}

void GameOver_MoreInformation::Init_Ants() {
  GameManager* hub = GameManager::Instance();
  if (!hub || !m_antRowFactory) return;
  // The index into counts is the star: counts of 2, 0, 1 make two rows, star 0 with x2 and star 2
  // with x1.
  for (const auto& [code, counts] : hub->Get_Accumulate_UseAnt_Dictionary())
    for (size_t star = 0; star < counts.size(); ++star)
      if (counts[star] > 0)
        if (GameOver_MoreInformation_Ant* row = m_antRowFactory(m_antContent))
          row->Init(code, static_cast<int>(star), counts[star]);
}

void GameOver_MoreInformation::Init_Scrolls() {
  GameManager* hub = GameManager::Instance();
  if (!hub || !m_scrollRowFactory) return;
  for (const auto& [code, count] : hub->Get_Accumulate_UseScroll_Dictionary())
    if (count > 0)
      if (GameOver_MoreInformation_Scroll* row = m_scrollRowFactory(m_scrollContent)) row->Init(code, count);
}
