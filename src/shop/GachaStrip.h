// A family's strip of gacha offers: one offer per row of the family's offer chart, made from the offer
// layout under the strip's list, the family's free legend claim and, for gear, the storage line. A
// strip is built into the page of the window that shows it (the card window's gacha tab, a gear
// window's gacha tab, which it serves as); that window's close is where the reward popup of a draw or a
// claim returns.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/services/UtilManager.h"
#include "engine/ObjectTemplate.h"
#include "lobby/gear/GearGachaTab.h"
#include "shop/GachaFamily.h"
#include "shop/GachaOfferObject.h"

class Box_FreeRegend;
class HorizontalContentSizeController;
namespace engine {
class Object;
class Text;
}  // namespace engine

class GachaStrip : public GearGachaTab {
 public:
  /// The package's layouts of a strip and of one offer.
  static constexpr const char* kStripTemplate = "UI_GachaStrip";
  static constexpr const char* kOfferTemplate = "UI_GachaObject";
  static constexpr int kStorageText = 54;

  /// The family's strip made from the package's layouts under the page, bound and not yet filled (Init
  /// fills it); nullptr (logged) when a layout or one of its parts is missing.
  template <class Strip>
  static Strip* Build(engine::Object* page, UtilManager::void_void closeWindow) {
    engine::Object* root = Instantiate(page);
    Strip* strip = root ? root->AddComponent<Strip>() : nullptr;
    if (strip && strip->Bind(root, std::move(closeWindow))) return strip;
    if (root) engine::Object::Destroy(root);
    return nullptr;
  }

  /// One offer per chart row, the list sized to them, the claim and the storage line redrawn.
  void Init() override;
  /// Gear: "{0} : {1} / {2}", the storage text, the items held and the storage capacity.
  void Refresh_StorageText() override;
  /// The back action the reward popup of this strip's draws restores: the hosting window's close, or the
  /// lobby's final action when the window gave none.
  UtilManager::void_void Get_CloseWindow() const {
    return m_closeWindow ? m_closeWindow : UtilManager::Instance().OnFinalEscape;
  }
  const GachaFamily& Family() const { return GachaFamily::Of(m_eGachaType); }
  const std::vector<GachaOfferObject*>& Get_Offers() const { return m_listGachaObject; }

  const nlohmann::json* m_jd_Gacha = nullptr;
  std::shared_ptr<const engine::ObjectTemplate> m_gachaObjectPrefab;
  engine::Object* m_contentTr = nullptr;
  HorizontalContentSizeController* m_contentSizeController = nullptr;
  Box_FreeRegend* m_boxFreeRegend = nullptr;
  engine::Text* m_storageText = nullptr;

 protected:
  explicit GachaStrip(Player::eGachaType type) : m_eGachaType(type) {}
  /// The family's offer behaviour on a new offer layout.
  virtual GachaOfferObject* Add_Offer(engine::Object* made) = 0;

 private:
  static engine::Object* Instantiate(engine::Object* page);
  bool Bind(engine::Object* root, UtilManager::void_void closeWindow);
  /// Rows the player has no daily record of (a chart grown since the save) get a fresh one.
  void Ensure_Records(int rows) const;
  void Clear_Offers();

  Player::eGachaType m_eGachaType;
  UtilManager::void_void m_closeWindow;
  std::vector<GachaOfferObject*> m_listGachaObject;
};

template <class Offer, Player::eGachaType kType>
class GachaStripOf : public GachaStrip {
 public:
  GachaStripOf() : GachaStrip(kType) {}

 protected:
  GachaOfferObject* Add_Offer(engine::Object* made) override { return made->AddComponent<Offer>(); }
};

class CardBox final : public GachaStripOf<CardGachaObject, Player::eGachaType::E_CARD> {};
class EquipmentBox final : public GachaStripOf<EquipmentGachaObject, Player::eGachaType::E_EQUIPMENT> {};
class RelicBoxPanel final : public GachaStripOf<RelicGachaObject, Player::eGachaType::E_RELIC> {};
class RuneBoxPanel final : public GachaStripOf<RuneGachaObject, Player::eGachaType::E_RUNE> {};
