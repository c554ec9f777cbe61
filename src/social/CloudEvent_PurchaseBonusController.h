// The purchase bonus of the events window (chart "Event_PurchaseBonus", row 0): a product paid in cash,
// granted while the event runs, arms a one-time reward of the chart's version; the player claims it
// from this page. Each version can be armed and claimed once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "social/CloudEvent_Page.h"

class CloudEvent_PurchaseBonusObject;
namespace engine {
class ObjectTemplate;
}

class CloudEvent_PurchaseBonusController : public CloudEvent_Page {
 public:
  static constexpr int kNoEndText = 79;

  /// At lobby start: the switch, the version, the reward slots, the dot and the texts.
  void Init();
  /// After a product paid in cash has been granted: arms the bonus while the event is on and running
  /// and this version has not been claimed.
  virtual void Check_PurchaseBonus() { Arm(); }
  /// Check_PurchaseBonus's work; answers whether it armed.
  bool Arm();
  /// True for an event without an end; otherwise while its end date is later than the day clock.
  bool Check_EndDate() const;
  /// Redraws the slots and the dot and updates the window's dot.
  void Refresh();
  void OnClick_Get();
  int Get_Version() const { return m_nVersion; }
  const std::vector<CloudEvent_PurchaseBonusObject*>& Get_Slots() const { return m_arrBonusObj; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  // --- Scene references ---
  std::shared_ptr<const engine::ObjectTemplate> m_bonusObjPrefab;
  engine::Object* m_contentTr = nullptr;
  engine::Button* m_getButton = nullptr;

 protected:
  void Awake() override;

 private:
  void Build_Slots(const std::vector<std::string>& rewards);
  void Get_Reward();
  void Success_Get_Reward();

  int m_nVersion = 0;
  bool m_isNoEnd = false;
  std::string m_sReward;
  std::vector<CloudEvent_PurchaseBonusObject*> m_arrBonusObj;
};
