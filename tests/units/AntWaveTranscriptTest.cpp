// Ants on both sides hold off a wave of one enemy a side, and the battle's transcript matches the
// committed one. HG_WRITE_TRANSCRIPTS=1 rewrites the committed file from this run instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "battle/BattleTranscript.h"
#include "support/Files.h"
#include "units/AntFixture.h"

namespace hgtest {
namespace {

/// An enemy that stands where it spawns and is counted off its side when it falls.
struct StandingFoe : Foe {
  void Init(int star, int weapon, int population, int cost, GameManager::eDirection direction, engine::Vec3 at,
            int order) override {
    AI_Base::Init(star, weapon, population, cost, direction, at, order);
    Set_Hp(100);
  }
  void Release(AI_Base* killer) override {
    if (m_isDie) return;
    AI_Base::Release(killer);
    Hub()->Enemy_Die_Counting(m_eDirection, GameManager::eEnemyType::E_NORMAL);
  }
};

const char* kTranscript = HG_FIXTURES_DIR "/transcripts/ants_hold_a_wave.txt";

class AntWaveTranscriptTest : public AntTest {};

TEST_F(AntWaveTranscriptTest, AntsOnBothSidesHoldTheWaveAndTheTranscriptMatches) {
  SetAntCell(0, "SensingRange", "8");  // the guards see the spawn points
  WaveRow first;
  first.leftMonster = first.rightMonster = "0";
  first.leftTimes = first.rightTimes = "0";
  Start(Status::E_READY, StageChart({2}, {first, WaveRow{}}));
  hub->Set_UnitFactory([](const std::string& name, engine::Object* parent) {
    engine::Object* object = engine::Object::Create(name, parent);
    object->layer = engine::Layers::kEnemy;
    object->AddComponent<physics::BoxCollider2D>()->setSize({0.8f, 1});
    object->AddComponent<StandingFoe>();
    return object->AddComponent<AI_Info>();
  });
  auto* transcript = hub->gameObject()->AddComponent<BattleTranscript>();
  Guard(Dir::E_LEFT);
  Guard(Dir::E_RIGHT);
  hub->Start_Spawn_Enemy();
  ASSERT_TRUE(RunUntil([&] { return hub->Get_StageStatus() == Status::E_READY; }, 30));
  Frames(2, kStep);

  const std::string text = transcript->Get_Text();
  EXPECT_NE(text.find("wave 0 cleared"), std::string::npos);
  if (std::getenv("HG_WRITE_TRANSCRIPTS")) {
    std::ofstream(kTranscript) << text;
    GTEST_SKIP() << "wrote " << kTranscript;
  }
  EXPECT_EQ(text, ReadFile(kTranscript));
}

}  // namespace
}  // namespace hgtest
