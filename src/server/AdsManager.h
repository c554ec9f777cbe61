// The lobby's rewarded video: keeps one ad loaded, shows it on request and runs the caller's action two
// seconds after the reward, behind the lobby's dark wait panel. From the reward until its action has run
// no other ad is shown.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Service.h"
#include "platform/Ads.h"

/// The lobby's dark wait panel, which blocks touches and the back key while it is open.
class IAdsWaitPanel {
 public:
  virtual ~IAdsWaitPanel() = default;
  virtual void Open_WaitPanel_BlackAlpha() = 0;
  virtual void Close_WaitPanel_BlackAlpha() = 0;
};

class AdsManager : public engine::Behaviour, public engine::SceneSingleton<AdsManager> {
 public:
  using void_void = std::function<void()>;

  /// The ad unit id, a setting of the game.
  static inline std::string s_sAdUnitId = "hillguard-rewarded-lobby";

  void Set_WaitPanel(IAdsWaitPanel* panel) { m_waitPanel = panel; }
  void RequestRewardedVideo();
  void ShowAds(void_void obj);

  bool m_isAds = false;
  std::unique_ptr<platform::RewardedAd> m_rewardAd;
  void_void m_showAdsSuccessMethod;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine Co_Reward();
  IAdsWaitPanel* m_waitPanel = nullptr;
  bool m_isReloadAfterClose = false;
  bool m_isRewardPending = false;  // the reward is earned and its routine has not ended
};
