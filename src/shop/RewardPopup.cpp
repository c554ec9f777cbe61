// Which reward popup is in use.
#include "shop/RewardPopup.h"

#include "engine/Log.h"

namespace {
RewardPopup* s_current = nullptr;
}

/// Stands in while no lobby popup lives: a grant then has nowhere to credit, so each entry is logged.
class NoRewardPopup final : public RewardPopup {
 public:
  NoRewardPopup() : RewardPopup(Unregistered{}) {}
  void Add_Item(eItem item, const std::string& data) override {
    engine::Log::Warning("no reward popup: entry {0} \"{1}\" is dropped", static_cast<int>(item), data);
  }
};

RewardPopup::RewardPopup() { s_current = this; }

RewardPopup::~RewardPopup() {
  if (s_current == this) s_current = nullptr;
}

RewardPopup& RewardPopup::Get() {
  static NoRewardPopup none;
  return s_current ? *s_current : none;
}
