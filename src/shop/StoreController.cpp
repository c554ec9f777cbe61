// The store window, its tabs and the purchase flow its product tabs share.
#include "shop/StoreController.h"

#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/ServerLink.h"
#include "core/ui/NoticeController.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyManager.h"
#include "lobby/root/PublicTopPanel.h"
#include "platform/Payment.h"
#include "shop/RewardPopup.h"
#include "shop/StoreProduct.h"
#include "shop/StoreViews.h"
#include "shop/Store_AntPassPanel.h"
#include "shop/Store_Normal.h"
#include "shop/Store_Package.h"
#include "shop/Store_Subscribe.h"
#include "shop/Store_Terms.h"
#include "shop/Store_Tower.h"
#include "social/CloudEventController.h"

namespace {

// Index order must match eStoreItemType: Build puts the components on pages 0 to 3 by position,
// and tab button i shows page i.
const char* const kPageNames[StoreController::kTabNum] = {"Pages/Normal", "Pages/Package", "Pages/Pass", "Pages/Tower"};
const engine::Color kChosenTab{0.5f, 0.5f, 0.5f, 1};

/// A panel of the template under the canvas, hidden; nullptr (logged) without the template.
engine::Object* Make(const StoreController::TemplateSource& source, const std::string& name, engine::Object* canvas) {
  // The source may return nullptr; that and a failed Instantiate end in the same log line and a
  // nullptr result, which Build turns into false.
  std::shared_ptr<const engine::ObjectTemplate> tpl = source(name);
  engine::Object* made = tpl ? tpl->Instantiate(canvas) : nullptr;
  if (!made) engine::Log::Error("store: no template {0}", name);
  else made->SetActive(false);
  return made;
}

// nullptr without a lobby as well as for a lobby that has no top panel, so callers test the
// result.
PublicTopPanel* TopPanel() {
  LobbyManager* lobby = LobbyManager::Instance();
  return lobby ? lobby->m_publicTopPanel : nullptr;
}

}  // namespace

// Releases m_alive, so the weak copies held by pending payment and save callbacks expire and those
// callbacks return before touching the window.
StoreController::~StoreController() = default;

bool StoreController::Build(engine::Object* canvas, TemplateSource source) {
  // An empty std::function would throw when called, so the asset package becomes the source before
  // the first lookup.
  if (!source) source = [](const std::string& name) { return AssetBundleManager::Instance().LoadGameObject(name); };
  engine::Object* window = Make(source, "StoreWindow", canvas);
  std::shared_ptr<const engine::ObjectTemplate> rowTemplate = source("StoreRow");
  // Both confirmation panels are copies of one template; this one serves gold and rainbow jelly,
  // the next one cash.
  engine::Object* other = Make(source, "StoreTerms", canvas);
  engine::Object* won = Make(source, "StoreTerms", canvas);
  engine::Object* pass = Make(source, "StorePassPanel", canvas);
  std::shared_ptr<const engine::ObjectTemplate> towerTemplate = source("StoreTowerRow");
  if (!window || !rowTemplate || !other || !won || !pass || !towerTemplate) return false;

  // Emptied first, because the loop below appends and a repeated Build would otherwise shift the
  // tab indices.
  m_arrTabImage.clear();
  m_arrTabPanelObj.clear();
  for (int i = 0; i < kTabNum; ++i) {
    engine::Image* tab = nullptr;
    engine::Object* page = nullptr;
    // Button and page are paired by index: i = 2 joins "Tabs/Tab2" to "Pages/Pass". The listener
    // captures i by value, so each button keeps its own index.
    if (!store_views::Find(window, "Tabs/Tab" + std::to_string(i), tab) || !store_views::Find(window, kPageNames[i], page) ||
        !store_views::OnClick(window, "Tabs/Tab" + std::to_string(i), [this, i] { OnClick_Tab(i); }))
      return false;
    // Both vectors grow together, only after the button and page are found. OnClick_Tab relies on
    // their equal length, since it indexes the pages by the image count.
    m_arrTabImage.push_back(tab);
    m_arrTabPanelObj.push_back(page);
  }
  m_store_Normal = m_arrTabPanelObj[0]->AddComponent<Store_Normal>();
  m_store_Package = m_arrTabPanelObj[1]->AddComponent<Store_Package>();
  m_store_Subscribe = m_arrTabPanelObj[2]->AddComponent<Store_Subscribe>();
  m_store_Tower = m_arrTabPanelObj[3]->AddComponent<Store_Tower>();
  m_terms_Other = other->AddComponent<Store_Terms_Other>();
  m_terms_WON = won->AddComponent<Store_Terms_WON>();
  // Assigned before the chain below, whose last step binds the panel through this pointer.
  m_store_Subscribe->m_antpassPanel = pass->AddComponent<Store_AntPassPanel>();
  Store_Subscribe* passes = m_store_Subscribe;
  Store_Package* packages = m_store_Package;
  // The chain stops at the first missing part, so nothing after it is bound or wired, and Init is
  // not reached.
  const bool ok =
      m_store_Normal->Bind(m_arrTabPanelObj[0], rowTemplate) && m_store_Package->Bind(m_arrTabPanelObj[1], rowTemplate) &&
      m_store_Subscribe->Bind(m_arrTabPanelObj[2], rowTemplate) && m_store_Tower->Bind(m_arrTabPanelObj[3], towerTemplate) &&
      store_views::Find(m_arrTabPanelObj[1], "ResetText", m_store_Package->m_resetText) &&
      store_views::Find(window, "PassShortcut", m_store_Subscribe->m_antpass_DirectBtnImg) &&
      store_views::OnClick(window, "PassShortcut", [passes] { passes->OnClick_Direct_Open_AntPass(); }) &&
      store_views::OnClick(window, "DailyShortcut", [packages] { packages->OnClick_Direct_Open_Daily(); }) &&
      store_views::Find(window, "Wait", m_waitPanel) &&
      m_terms_Other->Bind(other) && m_terms_WON->Bind(won) &&
      store_views::OnClick(other, "Box/Purchase", [this] { m_terms_Other->OnClick_Purchase(); }) &&
      store_views::OnClick(won, "Box/Purchase", [this] { m_terms_WON->OnClick_Purchase(); }) &&
      store_views::OnClick(won, "Box/ViewTerms", [this] { m_terms_WON->OnClick_View_Terms(); }) &&
      m_store_Subscribe->m_antpassPanel->Bind(pass);
  if (!ok) return false;
  // Only the cash panel gets a listener for viewing the terms, so the button that the shared
  // template also gives this panel is hidden.
  m_terms_Other->m_viewTermsButton->SetActive(false);
  m_waitPanel->SetActive(false);
  // Set only once every part is bound. Until then OnClick_Open does nothing and Get_IsOpen is
  // false.
  m_storePanel = window;
  Init();
  return true;
}

void StoreController::Init() {
  if (m_store_Normal) m_store_Normal->Init();
  if (m_store_Package) m_store_Package->Init();
  if (m_store_Subscribe) m_store_Subscribe->Init();
  if (m_store_Tower) m_store_Tower->Init();
  // Comes last and leaves just the normal page active. Without built tabs the loop in OnClick_Tab
  // has nothing to visit.
  OnClick_Tab(0);
}

// Leaves the chosen tab as it was, so a caller that wants a certain tab selects it afterwards, as
// Open_NormalTab does.
void StoreController::OnClick_Open() {
  if (!m_storePanel) return;
  // Records may have reset since the rows were last drawn.
  if (m_store_Normal)
    for (Store_NormalObject* row : m_store_Normal->Get_Rows()) row->Refresh_Period();
  if (m_store_Package) m_store_Package->Refresh_Period();
  if (m_store_Subscribe) m_store_Subscribe->Refresh_Subscribe();
  m_storePanel->SetActive(true);
  // One delegate serves both the back key and the top bar's close button, so either way out runs
  // the same Close.
  const UtilManager::void_void close(this, &StoreController::Close);
  UtilManager::Instance().Set_CurrEscape(close);
  // The shared bar brings the caption, the close button and the balances the prices are paid from.
  if (PublicTopPanel* bar = TopPanel()) bar->Init(m_storePanel, 0, LanguageManager::Get_Text(kCaptionText), close);
}

// Undoes what OnClick_Open set up: the visible window, the escape handler and the top bar.
// Complete_Purchase also hands this method to the reward popup.
void StoreController::Close() {
  if (m_storePanel) m_storePanel->SetActive(false);
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
  if (PublicTopPanel* bar = TopPanel()) bar->Release();
  // The coins of the last purchase fall while the store that granted them is open.
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Particle_Coin(false);
}

void StoreController::Refresh_PackageResetText() {
  if (m_store_Package) m_store_Package->Refresh_ResetText();
}

bool StoreController::Get_IsOpen() const { return m_storePanel && m_storePanel->activeSelf(); }

// Exactly one page is active for an index from 0 to 3. Any other index, such as -1 or 4, matches
// no tab, which hides every page and leaves all buttons white.
void StoreController::OnClick_Tab(int nIndex) {
  for (size_t i = 0; i < m_arrTabImage.size(); ++i) {
    const bool chosen = static_cast<int>(i) == nIndex;
    m_arrTabImage[i]->color = chosen ? kChosenTab : engine::Color::White();
    m_arrTabPanelObj[i]->SetActive(chosen);
  }
}

void StoreController::Open_NormalTab(int nSubTab) {
  // Must come before OnClick_Open, which shows the store and registers its own escape handler; run
  // afterwards, it would act on the store itself.
  UtilManager::Instance().Jump_FinalEscape();
  OnClick_Open();
  OnClick_Tab(static_cast<int>(eStoreItemType::E_NORMAL));
  // Picks the sub-tab inside the normal page, a different index from the window tab chosen just
  // above.
  if (m_store_Normal) m_store_Normal->OnClick_Tab(nSubTab);
}

void StoreController::Show_Notice(int textCode) {
  if (NoticeController* notices = NoticeController::Instance()) notices->Set_Notice(LanguageManager::Get_Text(textCode));
  else engine::Log::Info("store notice {0}: {1}", textCode, LanguageManager::Get_Text(textCode));
}

// Paired with Close_WaitPanel but not counted: after two opens, a single close hides the panel and
// turns the back key on again.
void StoreController::Open_WaitPanel() {
  if (m_waitPanel) m_waitPanel->SetActive(true);
  UtilManager::Instance().Set_IsEscape(false);
}

void StoreController::Close_WaitPanel() {
  if (m_waitPanel) m_waitPanel->SetActive(false);
  UtilManager::Instance().Set_IsEscape(true);
}

bool StoreController::Get_IsWaiting() const { return m_waitPanel && m_waitPanel->activeSelf(); }

void StoreController::Open_Terms(const StoreProduct& product, std::function<void(bool)> success) {
  // Gold and jelly prices go to their panel as a number, while the cash panel gets the price
  // cell's text. If the needed panel is absent, nothing opens and `success` does not run.
  if (product.Get_PriceType() != ePriceType::E_WON) {
    if (m_terms_Other)
      m_terms_Other->Open(product.Get_PriceType(), Store_Terms::eType::E_NORMAL, product.Get_Name(),
                          product.Get_PriceToInt(), product.Get_ItemSprite(), product.Get_IncludeItem(),
                          std::move(success));
    return;
  }
  if (!m_terms_WON) return;
  // The cash panel's purchase pays first; the product is granted only for a completed payment.
  auto pay = [this, product, success = std::move(success)](bool) {
    // Runs on the panel's confirmation, after Open_Terms has returned, which is why the closure
    // holds its own copy of the product. The product id is the UUID in decimal, so 12 is sent as
    // "12".
    Request_Payment(std::to_string(product.Get_UUID()), product.Get_PriceToInt(), [success] {
      if (success) success(true);
    });
  };
  m_terms_WON->Open(Store_Terms::eType::E_NORMAL, product.Get_Name(), product.Get_Price(), product.Get_ItemSprite(),
                    product.Get_IncludeItem(), pay);
}

void StoreController::Request_Payment(const std::string& productId, int price, std::function<void()> paid) {
  // Opened before the request, so that even an answer delivered at once finds the panel open and
  // closes it.
  Open_WaitPanel();
  std::weak_ptr<bool> alive = m_alive;
  platform::PaymentRequest request{productId, price, "KRW"};
  platform::PaymentProvider::Get().Purchase(request, [this, alive, paid = std::move(paid)](const platform::PaymentResult& r) {
    // Has to precede every use of `this`, which dangles once the controller is destroyed.
    if (alive.expired()) return;
    // Closed before the outcome is handled, because `paid` can lead to Complete_Purchase, which
    // opens the panel again for the save; closing afterwards would uncover that save.
    Close_WaitPanel();
    switch (r.outcome) {
      case platform::PaymentOutcome::Completed: return paid();
      case platform::PaymentOutcome::Declined: return Show_Notice(kPaymentDeclinedText);
      case platform::PaymentOutcome::Failed:
        // The provider's message goes to the log only; the player sees the general failure text.
        engine::Log::Warning("store: payment failed: {0}", r.message);
        return Show_Notice(kPaymentFailedText);
    }
  });
}

void StoreController::Complete_Purchase(const StoreProduct& product, bool isCash, Store_Item* record,
                                        const std::function<void(Store_Item&)>& updateRecord,
                                        const std::function<void()>& refresh, const std::function<void()>& onSaved) {
  // The grant only appends entries, so leftovers from an earlier reward would otherwise show up
  // with this purchase.
  RewardPopup::Get().Clear();
  Insert_StoreItemToGetItemController(product.Get_Item());
  if (product.Get_Period() != TimeManager::ePeriod::E_NONE) {
    if (record) {
      // Counted before `updateRecord` runs, so that callback already sees the new count.
      record->Add_PurchaseCount(1);
      if (updateRecord) updateRecord(*record);
    } else {
      // The reward has been granted by now, so a missing record is only logged, and the refresh
      // and save still go ahead.
      engine::Log::Warning("store: product {0} has a period but no purchase record", product.Get_UUID());
    }
  }
  // Runs after the count has changed: with a limit of 3, a third purchase makes the redrawn row
  // read "3 / 3" and lock.
  if (refresh) refresh();
  if (isCash)
    if (CloudEventController* events = CloudEventController::Instance())
      if (events->m_purchaseBonusController) events->m_purchaseBonusController->Check_PurchaseBonus();
  Open_WaitPanel();
  std::weak_ptr<bool> alive = m_alive;
  // The closure copies `onSaved`, since the caller's reference may be gone when the save
  // completes. The count and `updateRecord` changes are made before this call, so they are in
  // place when saving starts.
  ServerLink::Get().Async_Start_DataSave(product.Get_SaveColumn(), [this, alive, onSaved] {
    if (alive.expired()) return;
    if (onSaved) onSaved();
    // The back key is enabled again here, before the popup that takes Close as its callback is
    // opened.
    Close_WaitPanel();
    if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Particle_Coin(true);
    RewardPopup::Get().Open(UtilManager::void_void(this, &StoreController::Close), false);
  }, true);
}

// Payment answers arrive through this poll, so the callback given in Request_Payment depends on
// Update being run.
void StoreController::Update() { platform::PaymentProvider::Get().Poll(); }
