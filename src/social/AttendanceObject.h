// One day tile of an attendance board: its background (special on every seventh day), day text, reward
// icon and count, and its claim state drawn from the board's last claimed and current day. The daily
// board and the event board draw their tiles alike and differ in whose days they read and how a claim
// is made.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Behaviour.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class AttendanceObject : public engine::Behaviour {
 public:
  /// Draws the tile of the chart row and its claim state.
  void Init(int index, const nlohmann::json& row);
  /// Redraws the claim state from the board's days.
  virtual void Refresh();
  /// Claims the tile through its board.
  virtual void OnClick_Get();

  int Get_Index() const { return m_nIndex; }
  std::string Get_Reward() const;
  /// "GradePanel_3" on days 7, 14, 21 and 28, "GradePanel_Standard" on the others.
  static std::string Get_BackgroundSprite(int index);

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  // --- Scene references ---
  engine::Image* m_bgImage = nullptr;
  engine::Text* m_dayText = nullptr;
  engine::Image* m_rewardImage = nullptr;
  engine::Image* m_leftBottomImage = nullptr;
  engine::Text* m_numText = nullptr;
  engine::Object* m_lockObj = nullptr;
  engine::Object* m_checkObj = nullptr;
  engine::Button* m_getButton = nullptr;

 protected:
  void Awake() override;
  /// Claimed at or below `prev`; claimable when it is `curr` and above `prev`; otherwise still to come.
  void Draw_State(int prev, int curr);

 private:
  int m_nIndex = 0;
  nlohmann::json m_jd;
};
