// The store window: four tabs (normal products, packages, passes, castle skins), the two confirmation
// panels, the wait panel, and the purchase flow the first three tabs share: confirm, pay (gold or
// rainbow jelly here, cash through the payment provider), grant through the reward popup, record, save,
// show. A product priced in cash is granted only once the provider reports the payment completed.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"
#include "engine/ObjectTemplate.h"
#include "engine/Service.h"

namespace engine {
class Image;
class Object;
}  // namespace engine
class Store_Item;
class Store_Normal;
class Store_Package;
class Store_Subscribe;
class Store_Tower;
class Store_Terms_Other;
class Store_Terms_WON;
class StoreProduct;

class StoreController : public engine::Behaviour, public engine::SceneSingleton<StoreController> {
 public:
  /// Also the tab index.
  enum class eStoreItemType { E_NORMAL = 0, E_PACKAGE = 1, E_PASS = 2, E_TOWER = 3 };
  enum class ePriceType { E_GOLD = 0, E_RBJ = 1, E_WON = 2 };
  static constexpr int kTabNum = 4;

  ~StoreController() override;

  /// Finds the window's templates by name ("StoreWindow", "StoreRow", "StoreTerms",
  /// "StorePassPanel", "StoreTowerRow").
  using TemplateSource = std::function<std::shared_ptr<const engine::ObjectTemplate>(const std::string&)>;

  // Text codes.
  static constexpr int kCaptionText = 154;
  static constexpr int kNoGoldText = 156;
  static constexpr int kNoRainbowJellyText = 157;
  static constexpr int kPaymentDeclinedText = 9101;
  static constexpr int kPaymentFailedText = 9102;

  /// "WON" cash, "Gold", "RBJ"; any other text is cash.
  static ePriceType Get_StringToPriceType(const std::string& text);
  /// The grant step: one reward popup entry per reward of a product's "Item" string, in string order.
  /// It neither clears nor opens the popup.
  static void Insert_StoreItemToGetItemController(const std::string& item);

  /// Builds the window under the canvas from the templates (the asset package's when none are given)
  /// and runs Init. False, with the window left unbuilt, when a template is missing or lacks a part.
  bool Build(engine::Object* canvas, TemplateSource source = {});
  /// The tabs' Init in order, then tab 0.
  virtual void Init();

  /// Shows the window with its rows redrawn from the records and takes the back key.
  virtual void OnClick_Open();
  void Close();
  virtual void OnClick_Tab(int nIndex);
  /// The currency plus buttons' link: every lobby window closed, then tab 0 on normal sub-tab n.
  void Open_NormalTab(int nSubTab);
  /// The package tab's reset line after a day change, once the tab is built.
  void Refresh_PackageResetText();
  /// Whether the window is shown.
  bool Get_IsOpen() const;

  /// The shared completion of a purchase: clears the popup, grants the product, counts the purchase on
  /// its record (when it has a period; `updateRecord` then changes it further), refreshes the tab, arms
  /// the purchase bonus for cash, saves the product's sections behind the wait panel, and from the
  /// save's completion runs `onSaved` and opens the reward popup.
  void Complete_Purchase(const StoreProduct& product, bool isCash, Store_Item* record,
                         const std::function<void(Store_Item&)>& updateRecord, const std::function<void()>& refresh,
                         const std::function<void()>& onSaved);
  /// Asks the payment provider to charge the price for the product id; `paid` runs only when it reports
  /// the payment completed. The wait panel covers the request.
  void Request_Payment(const std::string& productId, int price, std::function<void()> paid);
  /// Opens the product's confirmation: the gold or rainbow-jelly panel, or the cash panel whose
  /// purchase pays through the payment provider before `success` runs with the cash flag.
  void Open_Terms(const StoreProduct& product, std::function<void(bool)> success);

  /// A toast of the text, when the scene has toasts.
  static void Show_Notice(int textCode);

  void Open_WaitPanel();
  void Close_WaitPanel();
  bool Get_IsWaiting() const;

  engine::Object* m_storePanel = nullptr;
  std::vector<engine::Image*> m_arrTabImage;
  std::vector<engine::Object*> m_arrTabPanelObj;
  Store_Terms_WON* m_terms_WON = nullptr;
  Store_Terms_Other* m_terms_Other = nullptr;
  Store_Normal* m_store_Normal = nullptr;
  /// The window's package tab; nullptr until the window has built it.
  Store_Package* m_store_Package = nullptr;
  Store_Subscribe* m_store_Subscribe = nullptr;
  Store_Tower* m_store_Tower = nullptr;
  engine::Object* m_waitPanel = nullptr;

 protected:
  /// Delivers the payment provider's answers.
  void Update() override;

 private:
  /// Expires when the window goes, so that a late payment answer finds nothing to grant to.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
