// Battle frames with N live units fighting: ants of chart Ant_Info row 0 walking right against enemies of
// stage 0's wave-0 cell walking left, each searching its way with a ray, walking, striking on the
// "Attack" event, pausing and dying back to its pool; a dead unit comes back at its side's spawn point,
// so N units stay on the field (goal: under 0.5 ms of logic per frame at 200 units).
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/player/TimeManager.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Layers.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "physics/BoxCollider2D.h"
#include "physics/LayerMask.h"
#include "physics/PhysicsWorld.h"
#include "units/AI_Base.h"
#include "units/AI_Info.h"

namespace {

// RegisterSkeleton files the animations under this name and MakeFighter gives the same name to
// every unit, so the two must agree.
constexpr const char* kSkeleton = "Bench_SkeletonData";
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSpawnX = 8.0f;

/// Walks until its ray meets an opponent, strikes on "Attack", pauses after "Attack_End".
class Fighter : public AI_Base {
 public:
  // Set by MakeFighter to the other side's layer alone, so the search ray passes through units of
  // the same side.
  uint32_t m_nOpponentMask = 0;

 protected:
  // Only a unit in E_MOVE searches or walks. A hit turns it to E_ATTACK, AttackEndEvent then sets
  // E_NONE, and the delayed change back to E_MOVE lets it search again. The base update runs first
  // and may change the state, so the test comes after it.
  void Update() override {
    AI_Base::Update();
    if (m_isFaint || m_isDie || m_eStatus != eStatus::E_MOVE) return;
    if (Search_Enemy()) {
      m_eStatus = eStatus::E_ATTACK;
      Set_Animation(0, "Attack", false);
    } else {
      Move_Translate();
    }
  }
  bool Search_Enemy() override {
    // The ray starts half a unit above the feet, and the direction's own number serves as its x
    // part, so it points the way the unit walks.
    const engine::Vec3 at = Get_Bottom_Pos();
    auto hit = physics::PhysicsWorld::Current().Raycast({at.x, at.y + 0.5f}, {static_cast<float>(m_eDirection), 0},
                                                        m_fCurr_AtkRange, m_nOpponentMask);
    // A collider without AI_Info, or one whose unit is already dying, counts as no enemy, and the
    // caller walks on.
    AI_Info* info = hit ? hit.object()->GetComponent<AI_Info>() : nullptr;
    AI_Base* target = info ? info->Get_AI() : nullptr;
    if (!target || target->Get_IsDie()) return false;
    m_TargetAI = target;
    Check_Enable_Collider();
    return true;
  }
  void AttackEndEvent(engine::TrackEntry&, const engine::SkeletonEventData& e) override {
    // "Attack" and "Sound" arrive here too and are passed over. Reacting to them would cut the
    // swing at 0.4 s instead of 0.8 s.
    if (e.name != "Attack_End") return;
    m_eStatus = eStatus::E_NONE;
    Set_Animation(0, "Idle", true);
    Set_Animation_Delay(Get_Curr_AtkSpd_To_Seconds(), eStatus::E_MOVE, "Walk");
  }
};

// The folder is fixed at build time by HG_DATA_SOURCE_DIR. A file that cannot be opened hands the
// parser an empty text.
nlohmann::json ReadChart(const std::string& name) {
  std::ifstream in(std::string(HG_DATA_SOURCE_DIR) + "/charts/" + name + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return engine::ParseJson(text.str()).value;
}

void RegisterSkeleton() {
  auto event = [](const char* name, float time) {
    engine::SkeletonEventData e;
    e.name = name;
    e.time = time;
    return e;
  };
  auto data = std::make_shared<engine::SkeletonData>();
  data->name = kSkeleton;
  // Built in code, so no skeleton asset is read. The strike falls halfway through the swing, 24
  // frames in at 60 a second, and "Attack_End" comes at its full length, 48 frames in. Fighter
  // waits for that exact name to leave E_ATTACK.
  data->animations = {
      {"Idle", 1.0f, true, {}},
      {"Walk", 0.8f, true, {}},
      {"Attack", 0.8f, false, {event("Attack", 0.4f), event("Sound", 0.4f), event("Attack_End", 0.8f)}}};
  engine::SkeletonDataRegistry::Register(kSkeleton, data);
}

struct Side {
  const char* tag;
  int layer;
  GameManager::eDirection direction;
  float spawnX;
};

// Builds the object once; Spawn gives it each of its lives. The collider and the "Canvas" and
// "HpProgress" children are made before Fighter is added, so they already exist when the unit's
// component arrives.
Fighter* MakeFighter(const Side& side) {
  engine::Object* object = engine::Object::Create(side.tag);
  object->tag = side.tag;
  object->layer = side.layer;
  auto* skeleton = object->AddComponent<engine::SkeletonAnimation>();
  skeleton->skeletonDataName = kSkeleton;
  skeleton->Initialize();
  object->AddComponent<physics::BoxCollider2D>()->setSize({0.8f, 1.0f});
  engine::Object* canvas = engine::Object::Create("Canvas", object);
  canvas->localPosition = {0, 1.3f, 0};
  engine::Object::Create("HpProgress", canvas)->AddComponent<engine::Image>();
  auto* unit = object->AddComponent<Fighter>();
  object->AddComponent<AI_Info>();
  const int opponent = side.layer == engine::Layers::kAnt ? engine::Layers::kEnemy : engine::Layers::kAnt;
  unit->m_nOpponentMask = physics::LayerMask::Of(opponent);
  return unit;
}

/// A new life with the side's chart stats, somewhere behind the side's spawn point.
void Spawn(Fighter* unit, const Side& side, const std::vector<float>& stats) {
  // Multiplying by the direction puts the spread on the far side from the enemy: with a direction
  // of 1 and a spawn point of -8, x falls between -12 and -8.
  const float x = side.spawnX + engine::Random::Range(-4.0f, 0.0f) * static_cast<float>(side.direction);
  unit->Init(0, 0, 0, 0, side.direction, {x, 0, 0}, 0);
  // The stats are read by position, so the list must hold ten values in the order BM_BattleFrame
  // builds them. Current HP is set along with the initial HP because a returning unit has used up
  // its old life.
  unit->Set_Init_Hp(stats[0]);
  unit->Set_Curr_Hp(stats[0]);
  unit->Set_Init_Atk(stats[1]);
  unit->Set_Init_Defense(AI_Base::eDefenseType::E_PHYSICAL, stats[2]);
  unit->Set_Init_Defense(AI_Base::eDefenseType::E_MAGICAL, stats[3]);
  unit->Set_Init_AtkSpd(stats[4]);
  unit->Set_Init_Evasion(stats[5]);
  unit->Set_Init_MoveSpd(stats[6]);
  unit->Set_Init_AtkRange(stats[7]);
  unit->Set_Init_CriProb(stats[8]);
  unit->Set_Init_CriDmg(stats[9]);
  unit->Set_Status(AI_Base::eStatus::E_MOVE);
  unit->Set_Animation(0, "Walk", true);
}

void BM_BattleFrame(benchmark::State& state) {
  // The library calls this function anew for each unit count and may repeat it to settle the
  // iteration count, so each call starts from an empty engine and the same random seed.
  engine::Engine::Reset();
  engine::Random::InitState(engine::Random::kDefaultSeed);
  TimeManager::Set_TimeScale(1);
  RegisterSkeleton();
  const nlohmann::json ants = ReadChart("Ant_Info");
  const nlohmann::json stage = ReadChart("Stage_0_Info");
  ChartManager::Instance().SetChart("Ant_Info", ants);
  ChartManager::Instance().SetChart("Enemy_Info", ReadChart("Enemy_Info"));
  engine::Object::Create("GameManager")->AddComponent<GameManager>();

  // Stats in the order of the stage's enemy cell: HP, attack, two defences, attack speed, evasion, move
  // speed, range, critical chance and damage.
  std::vector<float> defences;  // "physical,magical"
  // A cell of "12,5" gives 12 physical and 5 magical; a part that is absent becomes 0 below.
  for (const std::string& part : ChartCell::Split(ChartCell::Text(&ants, 0, "Def"), ','))
    defences.push_back(ChartCell::ToFloat(part));
  const std::vector<float> antStats = {ChartCell::Float(&ants, 0, "Hp"),      ChartCell::Float(&ants, 0, "Atk"),
                                       defences.empty() ? 0 : defences[0],    defences.size() < 2 ? 0 : defences[1],
                                       ChartCell::Float(&ants, 0, "AtkSpd"),  ChartCell::Float(&ants, 0, "Evasion"),
                                       ChartCell::Float(&ants, 0, "MoveSpd"), ChartCell::Float(&ants, 0, "AtkRange"),
                                       ChartCell::Float(&ants, 0, "CriProb"), ChartCell::Float(&ants, 0, "CriDmg")};
  std::vector<float> enemyStats;
  for (const std::string& cell : ChartCell::Split(ChartCell::Text(&stage, 0, "Enemy_0_Info"), '/'))
    enemyStats.push_back(ChartCell::ToFloat(cell));
  // A short cell is filled up with zeros and a long one cut, so Spawn can read all ten positions.
  enemyStats.resize(10, 0.0f);

  // Index 0 must stay the ants and 1 the enemies, since the choice of stats below tests for 0.
  const Side sides[] = {{"Ant", engine::Layers::kAnt, GameManager::eDirection::E_RIGHT, -kSpawnX},
                        {"Enemy", engine::Layers::kEnemy, GameManager::eDirection::E_LEFT, kSpawnX}};
  const int units = static_cast<int>(state.range(0));
  std::vector<std::pair<Fighter*, int>> field;
  for (int i = 0; i < units; ++i) {
    // Units alternate between the sides, so 50 units make 25 against 25.
    const int s = i % 2;
    Fighter* unit = MakeFighter(sides[s]);
    Spawn(unit, sides[s], s == 0 ? antStats : enemyStats);
    field.emplace_back(unit, s);
  }
  // Two seconds of game time pass untimed, so the sides can close in before measuring begins.
  for (int i = 0; i < 120; ++i) engine::Engine::Step(kFrame);
  long deaths = 0;
  for (auto _ : state) {
    engine::Engine::Step(kFrame);
    // Respawning is part of the timed work. The same object is used again, so the pointers in the
    // list stay valid and its length stays fixed.
    for (auto& [unit, s] : field) {
      if (!unit->Get_IsPool()) continue;
      ++deaths;
      Spawn(unit, sides[s], s == 0 ? antStats : enemyStats);
    }
  }
  // kIsRate divides the count by the measured time, so this reads as deaths per second, not as a
  // total.
  state.counters["deaths"] = benchmark::Counter(static_cast<double>(deaths), benchmark::Counter::kIsRate);
  state.SetLabel(std::to_string(units) + " units fighting");
  engine::Engine::Reset();
}

}  // namespace

// One iteration is one engine step, so the reported time is the cost of a single frame.
BENCHMARK(BM_BattleFrame)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
