// What follows a paid purchase or upgrade dialog: the card record changes at once, the detail, its stats
// and the card's tile are refreshed, the change is saved behind the wait panel, and a show follows.
#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "core/player/SceneMoveDataManager.h"
#include "core/services/AnimationController.h"
#include "core/services/SoundManager.h"
#include "engine/Format.h"
#include "lobby/LobbyManager.h"
#include "lobby/card/LobbyCardDetail_Left.h"
#include "lobby/card/LobbyCardDetail_Right.h"
#include "lobby/card/LobbyCard_Purchase_AnimPanel.h"
#include "lobby/card/PossessionCard.h"
#include "core/services/ServerLink.h"
#include "platform/Analytics.h"

namespace {

constexpr int kUpgradeAchievement = 5;
constexpr int kLevelupFrames = 7;
const char* const kPurchaseCategory = "Purchase Lobby Card";

std::string PlayerId() { return ServerLink::Get().Get_UserIndate(); }

void Open_Wait() {
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Open_WaitPanel();
}

void Close_Wait() {
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Close_WaitPanel();
}

}  // namespace

// LobbyCardPurchase::Paid calls this after the dialog has closed. Closing switches the swipe on,
// so the first step here switches it off again before the purchase show.
void LobbyCardDetail_Left::Purchase_Success() {
  Set_IsDragPaging(false);
  Ant_Info* info = Get_AntInfo();
  if (!info) return;
  // The record changes before Init_Piece and before the save is started, so the save is requested
  // with the card already owned.
  info->isPossession = true;
  Init_Piece();
  Open_Wait();
  // Start_PurchaseAnim is handed over as the save's callback; it closes the wait panel opened just
  // above and only then starts the show.
  ServerLink::Get().Async_Start_DataSave("Money/Ant", UtilManager::void_void(this, &LobbyCardDetail_Left::Start_PurchaseAnim), true);
  const std::string ant = engine::Format("Ant_{0}", m_nAntCode);
  ServerLink::Get().Get_AnalyticsEvent().CharacterGet(PlayerId(), ant, ItemCodeManager::Get_Ant_ClassToString(m_nAntCode),
                                             kPurchaseCategory, platform::ReferenceKind::Trades, ant);
}

void LobbyCardDetail_Left::Start_PurchaseAnim() {
  Close_Wait();
  if (m_purchaseAnimPanel) m_purchaseAnimPanel->Init(m_nAntCode);
}

// The upgrade dialog has already taken the gold; this method spends the pieces, raises the level
// and brings the views and the save up to date.
void LobbyCardDetail_Left::Upgrade_Success() {
  Ant_Info* info = Get_AntInfo();
  if (!info) return;
  // The cost has to be read before Add_Level, since it depends on the level being left: going from
  // 3 to 4 uses the cost looked up for level 3.
  const int need = ItemCodeManager::Get_Ant_NeedExp(info->nLevel, info->nGrade);
  info->Add_Level(1);
  info->Add_Piece(-need);
  Player& player = Player::Instance();
  // At the top level further pieces have no use, so what remains after paying is turned into gold
  // at the grade's rate. With 12 pieces left and a rate of 100, the player gets 1200 gold and the
  // piece count becomes 0.
  if (info->nLevel == ItemCodeManager::m_nAntMaxLevel) {
    const int leftover = info->nPiece;
    info->Set_Piece(0);
    player.Add_Gold(leftover * ChartCell::Int(ChartManager::Instance().GetChart("Card_Reinforce"), info->nGrade,
                                              "MaxLevel_ReturnGold"));
  }
  // The stat lines read their level bonus from SceneMoveDataManager, so the new level's effect
  // must be entered here before Init_AntStats runs below, or they would show the old bonus.
  SceneMoveDataManager::Instance().Add_Ant_LevelEffect(m_nAntCode, info->nLevel);
  Init_LevelAndExp();
  Init_Piece();
  if (m_cardDetail_Right) {
    m_cardDetail_Right->Init_AntStats();
    m_cardDetail_Right->Init_AntLevelEffective();
  }
  if (m_possessionCard) m_possessionCard->Refresh_LobbyCardObject(ItemCodeManager::Get_Ant_CodeToIndex(m_nAntCode));
  // Only a result of exactly 1 adds the quest part to the save that follows.
  const bool achieved = player.Add_Achievement_Progress(kUpgradeAchievement, 1) == 1;
  Open_Wait();
  ServerLink::Get().Async_Start_DataSave(achieved ? "Money/Ant/Quest" : "Money/Ant",
                                                  UtilManager::void_void(this, &LobbyCardDetail_Left::Success_DataSave), true);
  const std::string ant = engine::Format("Ant_{0}", m_nAntCode);
  ServerLink::Get().Get_AnalyticsEvent().ItemUse(PlayerId(), platform::ItemCategory::Material, ant, static_cast<float>(need),
                                        platform::ReferenceKind::CharacterArchetypes, "Level Up", ant);
  // The record already holds the new level, so the level before it is derived by subtracting 1: 4
  // and 3 after a rise from 3.
  ServerLink::Get().Get_AnalyticsEvent().CharacterLevelUp(PlayerId(), ant, info->nLevel, info->nLevel - 1);
}

void LobbyCardDetail_Left::Success_DataSave() {
  Close_Wait();
  SoundManager::Instance().Play_EffectSound("Upgrade", true);
  Play_LevelupAnimation();
}

void LobbyCardDetail_Left::Play_LevelupAnimation() {
  // The frame names LevelUp_0 to LevelUp_6 are built on the first play and reused afterwards.
  if (m_arrLevelupSprite.empty())
    for (int i = 0; i < kLevelupFrames; ++i) m_arrLevelupSprite.push_back(engine::Format("LevelUp_{0}", i));
  if (m_levelupAnimation) m_levelupAnimation->Play(m_arrLevelupSprite);
}
