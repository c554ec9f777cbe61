// The rewarded-video flow of the lobby.
#include "server/AdsManager.h"

#include "engine/Time.h"

void AdsManager::Awake() { RequestRewardedVideo(); }

void AdsManager::Update() {
  // The simulated ad's clock runs in real time, like a video does.
  if (m_rewardAd) m_rewardAd->Advance(engine::Time::unscaledDeltaTime());
  // A closed ad asks for the next one here, once its own event has returned.
  if (m_isReloadAfterClose) {
    m_isReloadAfterClose = false;
    RequestRewardedVideo();
  }
}

void AdsManager::RequestRewardedVideo() {
  m_rewardAd = std::make_unique<platform::RewardedAd>(s_sAdUnitId);
  m_rewardAd->OnUserEarnedReward = [this] {
    m_isRewardPending = true;
    StartCoroutine(Co_Reward());
  };
  // Once the reward is earned the holder stays "showing" until the reward routine ends, so that a request
  // during the 2-s wait (no wait panel blocks it outside the lobby) cannot clear the action of the reward
  // on its way.
  m_rewardAd->OnAdClosed = [this] {
    if (!m_isRewardPending) m_isAds = false;
    m_isReloadAfterClose = true;
  };
  // A video that cannot be shown never closes: without this the holder would stay "showing" for good and
  // refuse every later request. The action is dropped; the next request finds no loaded video.
  m_rewardAd->OnAdFailedToShow = [this](const std::string&) {
    m_isAds = false;
    m_showAdsSuccessMethod = nullptr;
  };
  m_rewardAd->LoadAd();
}

void AdsManager::ShowAds(void_void obj) {
  if (m_isAds) return;
  m_showAdsSuccessMethod = nullptr;
  if (!m_rewardAd || !m_rewardAd->IsLoaded()) {
    RequestRewardedVideo();
    return;
  }
  m_isAds = true;
  m_showAdsSuccessMethod = std::move(obj);
  m_rewardAd->Show();
}

engine::Routine AdsManager::Co_Reward() {
  if (m_waitPanel) m_waitPanel->Open_WaitPanel_BlackAlpha();
  co_await engine::WaitRealtime(2.0f);
  if (m_waitPanel) m_waitPanel->Close_WaitPanel_BlackAlpha();
  if (m_showAdsSuccessMethod) {
    void_void action = std::move(m_showAdsSuccessMethod);
    m_showAdsSuccessMethod = nullptr;
    action();
  }
  m_isRewardPending = false;
  m_isAds = false;
}
