// Battles on the default charts and the shipped package, played to a fixed seed: on stage 1 - 2 ants
// summoned to both sides hold off the first wave; on stage 1 - 10, with no ant, the castle falls. Each
// run's transcript must match the committed one; HG_WRITE_TRANSCRIPTS=1 rewrites the committed files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "battle/BattleTranscript.h"
#include "battle/GameManager.h"
#include "battle/GameSceneFixture.h"
#include "battle/WaveController.h"
#include "battle_systems/Card.h"
#include "battle_systems/CardController.h"
#include "core/player/SceneMoveDataManager.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/ui/UI.h"
#include "units/CastleController.h"
#include "units/Castle_AI.h"

namespace {

using Status = GameManager::eStatus;

class GameSceneTranscriptTest : public hgtest::GameSceneFixture {
 protected:
  void Open_Stage(int main = 0, int sub = 1) {
    GameSceneFixture::Open_Stage(main, sub);
    if (HasFatalFailure()) return;
    transcript = hub->gameObject()->AddComponent<BattleTranscript>();
  }
  void Expect_Committed(const std::string& file) {
    const std::string path = std::string(HG_FIXTURES_DIR) + "/transcripts/" + file;
    const std::string text = transcript->Get_Text();
    if (std::getenv("HG_WRITE_TRANSCRIPTS")) {
      std::ofstream(path) << text;
      GTEST_SKIP() << "wrote " << path;
    }
    EXPECT_EQ(text, hgtest::ReadFile(path));
  }

  BattleTranscript* transcript = nullptr;
};

TEST_F(GameSceneTranscriptTest, AntsOnBothSidesHoldTheFirstWave) {
  Open_Stage();
  Summon("LeftSpawnBtn");
  Summon("RightSpawnBtn");
  ASSERT_TRUE(engine::UI::Click("BattleCanvas/Ready/StartWave"));
  ASSERT_TRUE(RunUntil([&] { return hub->m_waveController->Get_Curr_Wave() >= 1; }, 300));
  Frames(2, kStep);
  EXPECT_NE(hub->Get_StageStatus(), Status::E_GAMEOVER);
  EXPECT_NE(transcript->Get_Text().find("wave 0 cleared"), std::string::npos) << transcript->Get_Text();
  Expect_Committed("stage_1_2_ants_hold_the_first_wave.txt");
}

TEST_F(GameSceneTranscriptTest, WithNoAntTheCastleFalls) {
  // Stage 1 - 2's castle shoots down its four waves alone; the last sub stage of the first main stage
  // brings enough to wear it down.
  Open_Stage(0, 9);
  ASSERT_TRUE(engine::UI::Click("BattleCanvas/Ready/StartWave"));
  ASSERT_TRUE(RunUntil([&] { return hub->Get_StageStatus() == Status::E_GAMEOVER; }, 1800));
  Frames(2, kStep);
  EXPECT_LE(hub->Get_CastleController()->Get_Castle_AI()->Get_Curr_Hp(), 0);
  Expect_Committed("stage_1_10_the_castle_falls.txt");
}

}  // namespace
