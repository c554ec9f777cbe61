// The gacha strips built from the shipped layouts on a page of the test canvas, over the box panel
// fixture (charts, toasts, recording popup, server link and lobby links), with small offer charts.
#pragma once

#include <string>

#include "BoxPanelFixture.h"
#include "shop/Box_FreeRegend.h"
#include "shop/GachaManager.h"
#include "shop/GachaStrip.h"

namespace hgtest {

class GachaStripTest : public BoxPanelTest {
 protected:
  using Type = Player::eGachaType;
  using Item = RewardPopup::eItem;

  /// One chart row of an offer.
  static ChartRow Offer(const std::string& money, int price, int num, int limit = 0, int interval = 0) {
    return {{"Name_Eng", money + " x" + std::to_string(num)}, {"Name_Kor", "k"}, {"Money_Type", money},
            {"Price", std::to_string(price)}, {"Gacha_Num", std::to_string(num)},
            {"Oneday_Limit", std::to_string(limit)}, {"Time_Interval", std::to_string(interval)}};
  }

  /// The family's strip on a new page of the canvas, filled from its chart; its window's close is counted.
  template <class Strip>
  Strip& Strip_(const std::string& page = "Page") {
    engine::Object* made = engine::Object::Create(page, engine::Object::Find("Canvas"));
    Strip* strip = GachaStrip::Build<Strip>(made, UtilManager::void_void(this, &GachaStripTest::CloseWindow));
    EXPECT_NE(strip, nullptr);
    strip->Init();
    return *strip;
  }
  GachaStrip& StripOf(Type type, const std::string& page) {
    switch (type) {
      case Type::E_EQUIPMENT: return Strip_<EquipmentBox>(page);
      case Type::E_RELIC: return Strip_<RelicBoxPanel>(page);
      case Type::E_RUNE: return Strip_<RuneBoxPanel>(page);
      case Type::E_CARD: break;
    }
    return Strip_<CardBox>(page);
  }
  static GachaOfferObject& At(GachaStrip& strip, size_t row) { return *strip.Get_Offers().at(row); }
  static std::string TextOf(const engine::Text* text) { return text ? text->text : "<none>"; }
  static bool Shown(const engine::Object* o) { return o && o->activeInHierarchy(); }
  static bool Shown(const engine::Behaviour* b) { return b && b->gameObject()->activeInHierarchy(); }
  static bool Usable(const GachaOfferObject& offer) { return offer.m_gachaBtn->interactable && !Shown(offer.m_blockPanel); }
  static bool Claimable(const Box_FreeRegend& claim) { return claim.m_GetButton->interactable && !Shown(claim.m_lockPanel); }

  static std::string LastToast() {
    const std::vector<std::string> toasts = Toasts();
    return toasts.empty() ? "" : toasts.back();
  }

  void CloseWindow() { ++closes_; }
  int closes_ = 0;
};

}  // namespace hgtest
