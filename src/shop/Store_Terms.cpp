// The store's confirmation panels.
#include "shop/Store_Terms.h"

#include "core/player/Player.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Links.h"
#include "shop/StoreProduct.h"
#include "shop/StoreViews.h"

bool Store_Terms::Bind(engine::Object* panel) {
  using store_views::Find;
  m_panel = panel;
  bool ok = Find(panel, "Box/Name", m_nameText) && Find(panel, "Box/PriceImage", m_priceImage) &&
            Find(panel, "Box/PriceText", m_priceText) && Find(panel, "Box/Item", m_itemImage) &&
            Find(panel, "Box/Castle", m_castleImage) && Find(panel, "Box/Castle/BarrierLeft", m_barrier_LeftImage) &&
            Find(panel, "Box/Castle/BarrierRight", m_barrier_RightImage) && Find(panel, "Box/Include", m_includeItemText);
  // Looked up directly and not through Find, so a missing part here fails the bind without a
  // Report_Missing entry.
  m_viewTermsButton = panel->FindChild("Box/ViewTerms");
  return ok && m_viewTermsButton && store_views::OnClick(panel, "Box/Cancel", [this] { OnClick_Cancel(); });
}

bool Store_Terms::Get_IsOpen() const { return m_panel && m_panel->activeSelf(); }

// Fills everything but the price, which each panel's Open sets afterwards in its own form.
void Store_Terms::Show(eType eType, const std::string& sName, const std::string& itemSprite,
                       const std::string& sIncludeItem, std::function<void(bool)> successMethod, int nCastleCode) {
  if (!m_panel) return;
  m_nameText->text = sName;
  m_includeItemText->text = StoreProduct::Get_IncludeLines(sIncludeItem);
  // The parameter hides the enum's name, but a name in front of :: is looked up only among types,
  // namespaces and templates, so eType::E_TOWER still finds the enum.
  const bool isTower = eType == eType::E_TOWER;
  // Both pictures are set each time because the panel is reused and may still show the other kind.
  // The barriers lie under the castle part and go with it.
  m_itemImage->gameObject()->SetActive(!isTower);
  m_castleImage->gameObject()->SetActive(isTower);
  if (isTower) {
    // Castle code 3 gives "Castle_Center_3" and "Castle_Barrier_3"; itemSprite is not used for a
    // castle.
    m_castleImage->sprite = "Castle_Center_" + std::to_string(nCastleCode);
    m_barrier_LeftImage->sprite = m_barrier_RightImage->sprite = "Castle_Barrier_" + std::to_string(nCastleCode);
  } else {
    m_itemImage->sprite = itemSprite;
  }
  m_successMethod = std::move(successMethod);
  m_panel->SetActive(true);
  // The back key does the same as the cancel button.
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &Store_Terms::OnClick_Cancel));
}

void Store_Terms::Hide() {
  if (m_panel) m_panel->SetActive(false);
  // Without a store the back key keeps its current handler.
  if (StoreController* store = StoreController::Instance())
    UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(store, &StoreController::Close));
}

void Store_Terms::OnClick_Cancel() { Hide(); }

void Store_Terms_Other::Open(StoreController::ePriceType ePriceType, eType eType, const std::string& sName, int nPrice,
                             const std::string& itemSprite, const std::string& sIncludeItem,
                             std::function<void(bool)> successMethod, int nCastleCode) {
  m_ePriceType = ePriceType;
  m_nPrice = nPrice;
  Show(eType, sName, itemSprite, sIncludeItem, std::move(successMethod), nCastleCode);
  // Show returns early when there is no panel, so the parts are checked again before the price is
  // filled in.
  if (!m_priceImage) return;
  m_priceImage->gameObject()->SetActive(true);
  // A type other than E_RBJ is shown as gold here and charged as gold in OnClick_Purchase, so the
  // two tests must stay in step.
  m_priceImage->sprite = ePriceType == StoreController::ePriceType::E_RBJ ? "RBJ" : "Gold";
  m_priceText->text = UtilManager::CalcMoneyToString(nPrice);
}

void Store_Terms_Other::OnClick_Purchase() {
  Player& player = Player::Instance();
  if (m_ePriceType == StoreController::ePriceType::E_RBJ) {
    // The price is taken before the completion runs. A failed spend returns ahead of Hide, which
    // keeps the panel and its handler ready for another try.
    if (!player.Minus_RainbowJelly(m_nPrice)) return StoreController::Show_Notice(StoreController::kNoRainbowJellyText);
  } else if (!player.Minus_Gold(m_nPrice)) {
    return StoreController::Show_Notice(StoreController::kNoGoldText);
  }
  // Hidden first: the completion may open the reward popup, which then owns the back key.
  std::function<void(bool)> success = m_successMethod;
  Hide();
  // False marks a purchase already paid with in-game currency.
  if (success) success(false);
}

void Store_Terms_WON::Open(eType eType, const std::string& sName, const std::string& sPrice,
                           const std::string& itemSprite, const std::string& sIncludeItem,
                           std::function<void(bool)> successMethod, int nCastleCode) {
  Show(eType, sName, itemSprite, sIncludeItem, std::move(successMethod), nCastleCode);
  if (!m_priceImage) return;
  // The cash price carries its currency sign in the text, so the picture is hidden.
  m_priceImage->gameObject()->SetActive(false);
  m_priceText->text = "₩ " + UtilManager::CalcMoneyToString(sPrice);
}

void Store_Terms_WON::OnClick_Purchase() {
  // Runs from a local copy, so the completion may open this panel again and replace
  // m_successMethod while it is still running.
  std::function<void(bool)> success = m_successMethod;
  Hide();
  // Nothing has been paid at this point; true marks a cash purchase. For a castle, the handler
  // from Store_Tower ignores the flag and requests the payment itself.
  if (success) success(true);
}

void Store_Terms_WON::OnClick_View_Terms() { platform::Links::Open(kTermsPage); }
