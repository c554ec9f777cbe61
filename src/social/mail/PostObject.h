// One row of the mailbox: a mail's item name and amount, its text and expiry, and its receive button.
// Rows are pooled: a free row is hidden and marked free until the list fills it again.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "shop/RewardPopup.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// One mail as the backend lists it; the content came from the operator and is shown literally.
struct stPostData {
  std::string sInDate;      // the mail's id, passed back to receive it
  std::string sType;        // "Gold", "RBJ", "Stamina" or anything else
  int nCount = 0;
  std::string sContent;
  std::string sExpiration;  // as the backend wrote it
};

class PostObject : public engine::Behaviour {
 public:
  enum class ePostItem { E_NONE = 0, E_GOLD = 1, E_RBJ = 2, E_STAMINA = 3 };

  static ePostItem Get_PostItem(const std::string& sType);
  /// The item's name text ("" for E_NONE) and icon art ("" for none).
  static std::string Get_ItemName(ePostItem item);
  static std::string Get_IconName(ePostItem item);
  /// Adds the mail's popup entry, which credits the player, and reports the currency; E_NONE and an
  /// amount of 0 or less credit nothing.
  static void Receive(const stPostData& data);

  void Init(stPostData data);
  /// Frees the row: hidden until the list fills it again.
  void Release();
  void OnClick_Receive();
  bool Get_IsPool() const { return m_isPool; }
  const stPostData& Get_Data() const { return m_jdPost; }
  ePostItem Get_PostItem() const { return m_ePostItem; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Image* m_iconImage = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Text* m_contentText = nullptr;
  engine::Text* m_expirationText = nullptr;
  engine::Button* m_receiveButton = nullptr;

 protected:
  void Awake() override;

 private:
  stPostData m_jdPost;
  ePostItem m_ePostItem = ePostItem::E_NONE;
  bool m_isPool = true;
};
