// One experience block of the result panel (the account's or the commander's) and the bar that fills it
// with a gain: it climbs at the amount per second, takes at most one level-up at the start of a frame,
// and stops at once on reaching the top level.
#pragma once

#include <functional>

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

/// The widgets of one experience block; any may be absent.
struct GameOverExpView {
  engine::Image* m_picture = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Text* m_levelText = nullptr;
  engine::Text* m_gainText = nullptr;
  engine::Text* m_progressText = nullptr;
  engine::Image* m_progressBar = nullptr;
  engine::Object* m_levelUpMark = nullptr;
};

class GameOverExpBar {
 public:
  static constexpr int kTopLevel = 30;

  /// The total experience at which a level begins (P of the level).
  using LevelExp = std::function<int(int level)>;

  /// Shows the level and the progress within it as held; "MAX" and a full bar at the top level.
  static void Show(const GameOverExpView& view, int level, int exp, const LevelExp& prevExp, const LevelExp& endExp);

  /// Starts filling from exp held by amount; endExp(level) is the total experience that completes the level.
  void Start(const GameOverExpView& view, int level, int exp, int amount, LevelExp prevExp, LevelExp endExp);
  /// One frame of delta seconds; true once the bar has ended.
  bool Tick(float delta);
  /// Levels taken so far.
  int Get_LevelsPassed() const { return m_nLevel - m_nStartLevel; }
  int Get_Level() const { return m_nLevel; }

 private:
  void Recompute();
  void Take_LevelUp();
  void Show_Progress() const;
  void Show_Max() const;

  GameOverExpView m_view;
  LevelExp m_prevExp;
  LevelExp m_endExp;
  int m_nStartLevel = 0;
  int m_nLevel = 0;
  int m_nPrev = 0;
  int m_nNeed = 0;
  float m_fCurrent = 0;
  float m_fTarget = 0;
  float m_fRate = 0;
  bool m_isEnded = true;
};
