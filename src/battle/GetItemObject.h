// One gain notice of the battle's feed: a fading toast with a text and an icon, a wide text for notices
// without an icon, or the card block (picture, star marks, name). It slides in, rises as newer toasts
// come and fades out after its life; it counts as shown from Init until it is pooled again.
#pragma once

#include <array>
#include <string>

#include "battle/GetItemController.h"
#include "engine/Behaviour.h"
#include "engine/Tween.h"

class CanvasGroupController;
namespace engine {
class Image;
class Text;
}  // namespace engine

class GetItemObject : public engine::Behaviour {
 public:
  /// Fills the layout, slides from the start position to the slide position's x and fades in; after
  /// life seconds it is released.
  void Init(const GetItemController::stGetItemInfo& notice, engine::Vec3 startPos, engine::Vec3 slidePos, float life);
  /// Fills the layout for the kind of notice.
  void Check_ItemType(const GetItemController::stGetItemInfo& notice);
  void Up(float rise);
  void Release();
  void Release_Direct();
  void InActive();
  bool Get_IsPool() const { return m_isPool; }

  CanvasGroupController* m_canvasGroupController = nullptr;
  engine::Text* m_noticeText = nullptr;
  engine::Image* m_itemIcon = nullptr;
  engine::Text* m_wideText = nullptr;
  engine::Object* m_cardObj = nullptr;
  engine::Image* m_cardPicture = nullptr;
  std::array<engine::Object*, 4> m_arrStarObj{};
  engine::Text* m_cardNameText = nullptr;

 private:
  void Show_Layout(bool normal, bool wide, bool card);
  void Fill_Named(const std::string& colour, const std::string& name, int doneText, const std::string& icon);
  engine::Routine Life(float seconds);
  bool m_isPool = true;
  float m_fTargetY = 0;
  engine::TweenHandle m_rise;
};
