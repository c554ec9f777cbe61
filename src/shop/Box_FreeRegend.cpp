// The free legend claim's progress and its claim.
#include "shop/Box_FreeRegend.h"

#include "core/services/ServerLink.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "shop/GachaDraw.h"
#include "shop/GachaStrip.h"
#include "shop/RewardPopup.h"
#include "shop/ShopLinks.h"
#include "shop/ShopUi.h"
#include "shop/StoreViews.h"

bool Box_FreeRegend::Bind(engine::Object* root) {
  using store_views::Find;
  // The chain stops at the first missing part, so the click is bound only once all the others were
  // found.
  return Find(root, "Progress/Fill", m_progressImage) && Find(root, "Progress/Text", m_progressText) &&
         Find(root, "Get", m_GetButton) && Find(root, "Lock", m_lockPanel) &&
         store_views::OnClick(root, "Get", [this] { OnClick_GetButton(); });
}

void Box_FreeRegend::Refresh() {
  const int count = Player::Instance().Get_TotalGachaCount(m_eGachaType);
  const bool isReached = count >= m_nObjective;
  if (m_progressImage)
    m_progressImage->setFillAmount(m_nObjective > 0 ? static_cast<float>(count) / static_cast<float>(m_nObjective) : 1.0f);
  if (m_progressText) m_progressText->text = engine::Format("{0} / {1}", count, m_nObjective);
  if (m_GetButton) m_GetButton->interactable = isReached;
  shop_ui::Show(m_lockPanel, !isReached);
}

bool Box_FreeRegend::Check_Storage() const { return GachaFamily::Of(m_eGachaType).Check_Storage(1); }

void Box_FreeRegend::OnClick_GetButton() {
  Player& player = Player::Instance();
  // Tested again on the live count, because the button only reflects the last Refresh.
  if (player.Get_TotalGachaCount(m_eGachaType) < m_nObjective) return;
  // Must come before the count is reduced, so that a full storage costs the player nothing.
  if (!Check_Storage()) return shop_ui::Toast(kStorageFullText);
  // Subtracting instead of resetting keeps the surplus: 650 with an objective of 300 leaves 350,
  // enough for another claim at once.
  player.Add_TotalGachaCount(m_eGachaType, -m_nObjective);
  Refresh();
  RewardPopup::Get().Clear();
  const GachaFamily& family = GachaFamily::Of(m_eGachaType);
  gacha_draw::Draw(family, 1, {}, kLegendGrade, false, platform::ReferenceKind::Bonuses);
  if (family.isGear && m_strip) m_strip->Refresh_StorageText();
  m_escapeMethod = m_strip ? m_strip->Get_CloseWindow() : UtilManager::Instance().OnFinalEscape;
  // Opened before the save starts, so that even a completion arriving immediately finds the panel
  // open and closes it.
  ShopLinks::Get().Open_WaitPanel();
  // The callback holds only a weak reference, which neither keeps the flag alive nor touches this
  // object once it is destroyed.
  std::weak_ptr<bool> alive = m_alive;
  ServerLink& link = ServerLink::Get();
  link.Async_Start_DataSave(family.sSaveSections, [this, alive] {
    if (!alive.expired()) return Success_DataSave();
    ShopLinks::Get().Close_WaitPanel();  // the panel is gone; the lobby's touches must not stay blocked
  }, true);
  link.Get_AnalyticsEvent().Bonus(link.Get_UserIndate(), kBonusName, false, std::string("Gacha ") + family.sTypeName);
}

// The drawn item is shown only now, with the back action that was stored at claim time.
void Box_FreeRegend::Success_DataSave() {
  ShopLinks::Get().Close_WaitPanel();
  RewardPopup::Get().Open(m_escapeMethod, true);
}
