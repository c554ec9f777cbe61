// A family's strip of offers: building it from the package's layouts and filling it from the chart.
#include "shop/GachaStrip.h"

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/AssetBundleManager.h"
#include "core/ui/ContentSizeController.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "shop/Box_FreeRegend.h"
#include "shop/StoreViews.h"

// A missing page and a missing layout both end in a null answer and the same log line, and Build
// then gives up without adding a strip.
engine::Object* GachaStrip::Instantiate(engine::Object* page) {
  auto layout = AssetBundleManager::Instance().LoadGameObject(kStripTemplate);
  engine::Object* made = layout && page ? layout->Instantiate(page) : nullptr;
  if (!made) engine::Log::Error("gacha: the strip's layout {0} is not in the asset package", kStripTemplate);
  return made;
}

bool GachaStrip::Bind(engine::Object* root, UtilManager::void_void closeWindow) {
  m_closeWindow = std::move(closeWindow);
  // Loaded once here and kept for Init, which uses it unchecked; Init must therefore run only
  // after a successful Bind.
  m_gachaObjectPrefab = AssetBundleManager::Instance().LoadGameObject(kOfferTemplate);
  if (!m_gachaObjectPrefab) {
    engine::Log::Error("gacha: the offer's layout {0} is not in the asset package", kOfferTemplate);
    return false;
  }
  engine::Object* claim = nullptr;
  // The same path is looked up twice, first for the object that parents the offers and then for
  // the component that sizes it.
  if (!store_views::Find(root, "List/Content", m_contentTr) ||
      !store_views::Find(root, "List/Content", m_contentSizeController) ||
      !store_views::Find(root, "Storage", m_storageText) || !store_views::Find(root, "FreeLegend", claim))
    return false;
  // The claim box learns its family and its strip before its own Bind runs.
  m_boxFreeRegend = claim->AddComponent<Box_FreeRegend>();
  m_boxFreeRegend->m_eGachaType = m_eGachaType;
  m_boxFreeRegend->m_strip = this;
  if (!m_boxFreeRegend->Bind(claim)) return false;
  // The card family keeps no storage.
  m_storageText->gameObject()->SetActive(Family().isGear);
  return true;
}

void GachaStrip::Init() {
  m_jd_Gacha = ChartManager::Instance().GetChart(Family().sChart);
  const int rows = ChartCell::RowCount(m_jd_Gacha);
  // Records come before offers, since each offer reads its daily maximum from the record while it
  // is filled.
  Ensure_Records(rows);
  // Makes Init repeatable: a second call replaces the offers instead of adding to them.
  Clear_Offers();
  for (int row = 0; row < rows; ++row) {
    engine::Object* made = m_gachaObjectPrefab->Instantiate(m_contentTr);
    GachaOfferObject* offer = made ? Add_Offer(made) : nullptr;
    // Every row uses the same layout, so one failure would repeat for the rest: the half-made
    // object is destroyed and the loop ends. Offers already made stay.
    if (!offer || !offer->Bind(made)) {
      if (made) engine::Object::Destroy(made);
      engine::Log::Error("gacha: the offer layout {0} lacks a part", kOfferTemplate);
      break;
    }
    offer->m_strip = this;
    offer->Init(m_jd_Gacha, row);
    m_listGachaObject.push_back(offer);
  }
  // Sized by the offers really made, which can be fewer than the chart's rows after a failure.
  if (m_contentSizeController) m_contentSizeController->Resize(static_cast<int>(m_listGachaObject.size()));
  if (m_boxFreeRegend) m_boxFreeRegend->Refresh();
  if (Family().isGear) Refresh_StorageText();
}

void GachaStrip::Clear_Offers() {
  // The list holds plain pointers to components of these objects, so it is cleared along with
  // them.
  for (GachaOfferObject* offer : m_listGachaObject) engine::Object::Destroy(offer->gameObject());
  m_listGachaObject.clear();
}

void GachaStrip::Ensure_Records(int rows) const {
  std::vector<Gacha>& records = Player::Instance().Get_Gacha_List(m_eGachaType);
  // Starts at the first row without a record: with 3 records and 5 rows, only rows 3 and 4 are
  // added. Existing records keep their used-up state, and a chart that shrank removes none.
  for (int row = static_cast<int>(records.size()); row < rows; ++row) {
    const int limit = ChartCell::Int(m_jd_Gacha, row, "Oneday_Limit");
    Player::Instance().Add_Gacha(m_eGachaType, Gacha(limit, limit, ChartCell::Int(m_jd_Gacha, row, "Time_Interval"), 0));
  }
}

// Reads the held number anew on each call, so it must be called again after a draw changes the
// storage. Without a bound text it does nothing.
void GachaStrip::Refresh_StorageText() {
  if (!m_storageText) return;
  const GachaFamily& family = Family();
  m_storageText->text = engine::Format("{0} : {1} / {2}", LanguageManager::Get_Text(kStorageText),
                                       family.Get_HeldNum(), family.Get_StorageCapacity());
}
