// The battle's feed of gain notices at the side of the screen: every red-jelly or jelly-piece gain, new
// card, scroll, relic effect, synergy and mission message is queued and shown as a small toast, one every
// 0.8 seconds, at most three at once, each for 2 seconds. Toasts are pooled, never destroyed in a battle.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Service.h"

class GetItemObject;
namespace engine {
class Object;
}

class GetItemController : public engine::Behaviour, public engine::SceneSingleton<GetItemController> {
 public:
  enum class eItemType {
    E_RED_JELLY = 0,
    E_JELLY_PIECE = 1,
    E_CARD = 2,
    E_SCROLL = 3,
    E_RELIC = 4,
    E_NEW_SYNERGY = 5,
    E_SYNERGY_ACIVATE = 6,
    E_ONLY_TEXT = 7,
  };
  struct stGetItemInfo {
    eItemType m_eItemType = eItemType::E_ONLY_TEXT;
    std::string m_sData;  // the kind's data text, fields joined by "/"
  };
  /// Makes a new toast under the parent; the scene sets it (built-in toasts otherwise).
  using ToastFactory = std::function<GetItemObject*(engine::Object* parent)>;

  static constexpr float kNoticeInterval = 0.8f;  // seconds between two toasts of the feed

  /// Queues a notice; an idle feed starts at once, a running one shows it at its turn.
  virtual void Add_GetItemNotice(eItemType kind, const std::string& data);
  /// Every shown toast (also one fading out) rises by m_fScrollUpY.
  void Scroll_GetItem();
  void Add_EnableGetItemObj(int amount) { m_nEnableGetItemObj += amount; }
  int Get_EnableGetItemObj() const { return m_nEnableGetItemObj; }
  bool Get_IsEnableNotice() const { return m_isEnableNotice; }
  const std::vector<GetItemObject*>& Get_GetItemObjects() const { return m_listGetItemObj; }

  engine::Object* m_spawnPos = nullptr;  // toasts live under it and slide to its position
  engine::Object* m_initPos = nullptr;   // where a toast first appears
  ToastFactory m_toastFactory;
  int m_nPossibleEnableNotice = 3;
  float m_fEnableTime = 2;
  float m_fScrollUpY = 75;

 private:
  engine::Routine Feed();
  GetItemObject* Take_Toast();
  GetItemObject* Create_Toast();

  std::vector<GetItemObject*> m_listGetItemObj;
  int m_nEnableGetItemObj = 0;
  std::deque<stGetItemInfo> m_queGetItemInfo;
  bool m_isEnableNotice = false;
};
