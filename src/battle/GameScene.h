// The battle scene "Game": its markers come from the asset package's scene template, then the hub sets
// the battle up from the lobby's hand-over. Opened on its own (with no lobby before it), the scene fills
// the chart cache from the default charts, hands itself stage 0-0 and, owning no commander, the
// commanders every new player gets.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Routine.h"

class GameScene : public engine::Behaviour {
 public:
  static constexpr const char* kSceneName = "Game";
  static void BuildScene();

  /// True once the hub exists and wave 0 stands ready, its countdown running.
  bool Get_IsReady() const { return m_isReady; }

 protected:
  void Start() override;

 private:
  engine::Routine Prepare();
  void Build_Battle();
  bool m_isReady = false;
};

/// Registers the battle's behaviours and the scene "Game".
void RegisterBattleScenes();
