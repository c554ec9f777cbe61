// The rewarded-video ad layer: a short simulated video with every event of the real flow (loaded, failed to
// load, opening, failed to show, reward earned, closed). Its clock advances only through Advance, which
// the owner calls each frame. Settings make it fail to load or show, or be closed before the reward.
#pragma once

#include <functional>
#include <string>

namespace platform {

class RewardedAd {
 public:
  struct Settings {
    float loadSeconds = 0.5f;
    float videoSeconds = 3.0f;
    bool failLoad = false;
    bool failShow = false;
    bool closeBeforeReward = false;  // the viewer closes the video half-way
  };
  /// The settings every new ad takes (tests change them).
  static Settings& Defaults();

  explicit RewardedAd(std::string adUnitId);

  std::function<void()> OnAdLoaded, OnAdOpening, OnAdClosed, OnUserEarnedReward;
  std::function<void(const std::string&)> OnAdFailedToLoad, OnAdFailedToShow;

  void LoadAd();
  bool IsLoaded() const { return state_ == State::Loaded; }
  void Show();
  /// Moves the simulated ad on by real seconds, firing the events that fall due.
  void Advance(float seconds);
  const std::string& AdUnitId() const { return unitId_; }

 private:
  enum class State { Idle, Loading, Loaded, Showing, Done, Failed };
  static void Fire(const std::function<void()>& f) {
    if (f) f();
  }

  std::string unitId_;
  Settings settings_;
  State state_ = State::Idle;
  float elapsed_ = 0;
};

}  // namespace platform
