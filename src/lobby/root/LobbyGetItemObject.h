// One row of the lobby reward popup. Filling a row also credits its reward to the player for the
// currency and consumable kinds; gear and cards, which their draws have stored already, are only shown.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "lobby/root/LobbyGetItem.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class LobbyGetItemObject : public engine::Behaviour {
 public:
  using eItem = LobbyGetItem::eItem;

  /// Stores the entry, marks the row in use, resets its look, then shows and credits the kind.
  void Init(eItem eItem, const std::string& sData);
  void Release();
  /// Shows a row in use, with its sound.
  void Enable();
  void Enable_MoreInformationButton();
  void OnClick_Detail();

  eItem Get_Item() const { return m_eItem; }
  const std::string& Get_Data() const { return m_sData; }
  bool Get_IsSelect() const { return m_isSelect; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  eItem m_eItem = eItem::E_GOLD;
  std::string m_sData;
  bool m_isSelect = false;
  engine::Image* m_bgImage = nullptr;
  engine::Image* m_itemImage = nullptr;
  engine::Image* m_itemImageOutline = nullptr;
  engine::Image* m_leftTopImage = nullptr;
  engine::Image* m_towerImage = nullptr;
  engine::Image* m_barrier_Left_Image = nullptr;
  engine::Image* m_barrier_Right_Image = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Object* m_morInfoButtonObj = nullptr;

 protected:
  void Awake() override;

 private:
  void Reset_Look();
  void Apply(const LobbyGetItem::stLook& look);
};
