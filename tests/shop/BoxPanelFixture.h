// The box panel and the inventory loaded from the shipped asset package into a scene with toasts and the
// yes/cancel dialog, over the shop fixture's charts, a recording reward popup, a recording server link
// and recording lobby links.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/ItemCodeManager.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/ServiceBehaviours.h"
#include "core/ui/NoticeController.h"
#include "engine/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "shop/BoxController.h"
#include "shop/BoxFactory.h"
#include "shop/InventoryConrtoller.h"
#include "shop/ShopBehaviours.h"
#include "shop/ShopLinks.h"
#include "support/AssetPackageFixture.h"
#include "ShopFixture.h"

namespace hgtest {

/// Lobby links that count what the panels ask of the lobby.
struct RecordingShopLinks : ShopLinks {
  // The counters belong to the fixture, which gtest builds anew for each test, so expected counts
  // are absolute and need no reset.
  int waitOpens = 0, waitCloses = 0;
  std::vector<int> energyDrinkCards, passPurchases;
  void Open_WaitPanel() override { ++waitOpens; }
  void Close_WaitPanel() override { ++waitCloses; }
  // The callback is dropped, so a test that opens a card gets its type recorded and never hears of
  // the card closing.
  void Open_EnergyDrinkMoreInformation(int nType, UtilManager::void_void) override {
    energyDrinkCards.push_back(nType);
  }
  void Open_PassPurchase(int nUUID) override { passPurchases.push_back(nUUID); }
};

class BoxPanelTest : public ShopTest {
 protected:
  // Stored boxes take this as their finish time, and tests move the clock relative to it.
  static inline const TimeManager::DateTime kT0 = TimeManager::Parse_DateTime("2026-05-01 10:00:00").value();
  static constexpr const char* kBox = "Canvas/BoxController/BoxPanel";
  static constexpr const char* kInventory = "Canvas/InventoryConrtoller/InventoryPanel";

  // The order matters: the package is on disk before Load reads it, the behaviours are registered
  // before the layouts are instantiated, and a frame has run before the controllers are looked up.
  void SetUp() override {
    ShopTest::SetUp();
    TimeManager::Instance().m_dateTime = kT0;
    folders_ = std::make_unique<TempFolders>();
    WritePackage(folders_->Data() + "/Bundle/pack.db", PanelAssets());
    AssetBundleManager::Instance().m_sFileName = "pack.db";  // the shipped files, so no digest is checked
    AssetBundleManager::Instance().Load();
    RegisterServiceBehaviours();
    RegisterShopBehaviours();
    engine::Object* canvas = engine::UI::CreateCanvas("Canvas");
    for (const char* name : {"UI_InventoryPanel", "UI_BoxPanel"}) {
      auto layout = AssetBundleManager::Instance().LoadGameObject(name);
      // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, so
      // TearDown must cope with a half-built scene.
      ASSERT_NE(layout, nullptr) << name;
      layout->Instantiate(canvas);
    }
    engine::Object::Create("NoticeController")->AddComponent<NoticeController>()->BuildDefaultViews(canvas);
    Frames(1);
    ASSERT_NE(Boxes(), nullptr);
    ASSERT_NE(Inventory(), nullptr);
  }
  void TearDown() override {
    // The capacity hook is static and outlives the test that sets it; left in place, it would
    // refuse or admit boxes in later tests.
    ItemCodeManager::Set_GearStorageCapacity(nullptr);
    ShopTest::TearDown();
    // The folders go last, once the base class has taken the scene down.
    folders_.reset();
  }

  /// The shipped UI templates: the panels, their rows and the toasts.
  static const std::vector<PackedAsset>& PanelAssets() {
    // Filtered on the first call and kept for the whole run, since SetUp writes a package from it
    // for each test.
    static const std::vector<PackedAsset> assets = [] {
      std::vector<PackedAsset> ui;
      // With position 0, rfind can match only at the start of the name, so "UI_BoxPanel" passes
      // and "Old_UI_BoxPanel" does not.
      for (PackedAsset& a : ShippedAssets())
        if (a.kind == AssetBundleManager::kKindGameObject && a.name.rfind("UI_", 0) == 0) ui.push_back(std::move(a));
      return ui;
    }();
    return assets;
  }
  static BoxController* Boxes() { return BoxController::Instance(); }
  static InventoryConrtoller* Inventory() { return InventoryConrtoller::Instance(); }
  // Hidden objects are found too. A missing path fails the test without stopping it and returns
  // null, which the helpers below check for.
  static engine::Object* Find(const std::string& path) {
    engine::Object* o = engine::UI::FindObject(path, true);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  // An object under a hidden parent counts as not shown. A misspelled path fails in Find, so it
  // cannot quietly satisfy an EXPECT_FALSE.
  static bool Shown(const std::string& path) {
    engine::Object* o = Find(path);
    return o && o->activeInHierarchy();
  }
  static std::string TextOf(const std::string& path) {
    engine::Object* o = Find(path);
    return o ? o->GetComponent<engine::Text>()->text : "";
  }
  static std::string SpriteOf(const std::string& path) {
    engine::Object* o = Find(path);
    return o ? o->GetComponent<engine::Image>()->sprite : "";
  }
  // Invokes the handler directly, whether or not the button is visible; the window test uses
  // engine::UI::Click instead.
  static void Click(const std::string& path) {
    engine::Object* o = Find(path);
    ASSERT_NE(o, nullptr);
    o->GetComponent<engine::Button>()->onClick.Invoke();
  }
  /// Texts of the toasts shown so far, oldest first.
  static std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    for (NoticeObject* toast : NoticeController::Instance()->m_listNoticeObj)
      if (!toast->Get_IsPool()) texts.push_back(toast->m_sNoticeText->text);
    return texts;
  }
  // Expected texts are looked up by code, so the tests do not depend on the wording.
  static std::string Text(int code) { return LanguageManager::Get_Text(code); }

  /// A box stored in the player: waiting, or unlocking with that many seconds left (0: ready).
  static Box_Base& Stored(BoxController::eType type, int grade, int level = 0) {
    const int uuid = P().Get_LastBoxUUID() + 1;
    std::unique_ptr<Box_Base> box = BoxFactory::Create(BoxFactory::ClassNameOf(type));
    box->Init(type, uuid, level, grade, false, kT0);
    // Taken before ownership moves to the player; it stays valid until the player releases the
    // box, which opening does.
    Box_Base& ref = *box;
    P().Add_Box(std::move(box));
    return ref;
  }
  static Box_Base& Unlocking(BoxController::eType type, int grade, float secondsLeft) {
    Box_Base& box = Stored(type, grade);
    box.StartOpen(secondsLeft);
    // StartOpen alone leaves the box unlocking even with 0 seconds; the check against the clock
    // turns it ready.
    if (secondsLeft <= 0) box.Check_Open();
    return box;
  }
  // The pass ends after kT0, so it is in force for the test.
  static void HoldPass(int uuid) { P().Add_StoreItem_Subscribe(Store_Item(uuid, "2026-06-01 00:00:00", 1)); }

  std::unique_ptr<TempFolders> folders_;
  // As members, the recorders exist before SetUp and outlive TearDown.
  RecordingPopup popup_;
  RecordingShopLinks links_;
};

}  // namespace hgtest
