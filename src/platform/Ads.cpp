// The simulated rewarded video.
#include "platform/Ads.h"

namespace platform {

// One static object shared by the whole program. The constructor copies it, so a change here
// reaches only the ads made afterwards.
RewardedAd::Settings& RewardedAd::Defaults() {
  static Settings s;
  return s;
}

RewardedAd::RewardedAd(std::string adUnitId) : unitId_(std::move(adUnitId)), settings_(Defaults()) {}

void RewardedAd::LoadAd() {
  // A finished ad stays Done and cannot load again; a failed one can.
  if (state_ != State::Idle && state_ != State::Failed) return;
  state_ = State::Loading;
  elapsed_ = 0;
}

void RewardedAd::Show() {
  if (state_ != State::Loaded) {
    if (OnAdFailedToShow) OnAdFailedToShow("the ad is not loaded");
    return;
  }
  if (settings_.failShow) {
    state_ = State::Failed;
    if (OnAdFailedToShow) OnAdFailedToShow("the ad could not be shown");
    return;
  }
  state_ = State::Showing;
  elapsed_ = 0;
  Fire(OnAdOpening);
}

// One call crosses at most one threshold, however large the step, and the time past it is not
// carried over.
void RewardedAd::Advance(float seconds) {
  elapsed_ += seconds;
  if (state_ == State::Loading && elapsed_ >= settings_.loadSeconds) {
    if (settings_.failLoad) {
      state_ = State::Failed;
      if (OnAdFailedToLoad) OnAdFailedToLoad("no ad to show");
    } else {
      state_ = State::Loaded;
      Fire(OnAdLoaded);
    }
  } else if (state_ == State::Showing) {
    // With the default 3 seconds an early close comes at 1.5, and then no reward fires.
    float end = settings_.closeBeforeReward ? settings_.videoSeconds * 0.5f : settings_.videoSeconds;
    if (elapsed_ < end) return;
    state_ = State::Done;
    if (!settings_.closeBeforeReward) Fire(OnUserEarnedReward);
    Fire(OnAdClosed);
  }
}

}  // namespace platform
