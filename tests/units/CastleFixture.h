// A battle with the real castle controller: the castle and its barriers are built as the castle template
// builds them, with the sub stage's tower and barrier cells, a battle-screen HP bar and the ant test's
// recording controllers.
#pragma once

#include <string>

#include "engine/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "units/AntFixture.h"
#include "units/Barrier_AI.h"
#include "units/Castle_AI.h"
#include "units/CastleController.h"

namespace hgtest {

struct BuiltCastle : CastleController {
  engine::Object* Create_Castle(const std::string& name, engine::Object* parent) override {
    engine::Object* castle = engine::Object::Create(name, parent);
    castle->layer = engine::Layers::kAnt;
    Body(castle, {2, 3});
    castle->AddComponent<AI_Info>();
    castle->AddComponent<Castle_AI>()->SetProperty("_nProjectileCode", 2);
    engine::Object::Create("FirePos", castle)->localPosition = {0, 2.6f, 0};
    engine::Object::Create("RayPos", castle)->localPosition = {0, 0, 0};
    engine::Object::Create("CenterPos", castle)->localPosition = {0, 1.5f, 0};
    for (const char* burn : {"Burn_0", "Burn_1", "Burn_2"}) engine::Object::Create(burn, castle)->SetActive(false);
    for (auto [side, x] : {std::pair{"Barrier_Left", -1.6f}, std::pair{"Barrier_Right", 1.6f}}) {
      engine::Object* barrier = engine::Object::Create(side, castle);
      barrier->layer = engine::Layers::kAnt;
      barrier->localPosition = {x, 0, 0};
      Body(barrier, {0.6f, 2});
      engine::Object* canvas = engine::Object::Create("Canvas", barrier);
      engine::Object::Create("HpProgress", canvas)->AddComponent<engine::Image>();
      barrier->AddComponent<Barrier_AI>();
    }
    return castle;
  }
  static void Body(engine::Object* o, engine::Vec2 size) {
    o->AddComponent<engine::SpriteRenderer>();
    o->AddComponent<physics::BoxCollider2D>()->setSize(size);
  }
};

class CastleTest : public AntTest {
 protected:
  /// The sub stage's cells: "hp/atk/physical/magical/attack speed/evasion/range/critical chance/critical".
  void StartCastle(const std::string& tower = "1000/40/0/0/2/0/8/0/0",
                   const std::string& barrier = "800/0/0/0/0/0/0/0/0", Status status = Status::E_BATTLE) {
    nlohmann::json chart = StageChart({2}, {WaveRow{}, WaveRow{}});
    chart["rows"][0]["Tower"] = Cell(tower);
    chart["rows"][0]["Barrier"] = Cell(barrier);
    engine::Object::Create("CastleSpawn")->setPosition({0, -1, 0});
    MakeCastleController();
    Start(status, chart);
    castle = owner->Get_Castle_AI();
    ASSERT_NE(castle, nullptr);
    left = castle->Get_Barrier_AI(Dir::E_LEFT);
    right = castle->Get_Barrier_AI(Dir::E_RIGHT);
    ASSERT_TRUE(left && right);
  }

  /// A unit of the ant side that hits the castle side, with the HP.
  Foe* Attacker(float hp = 1000) { return Enemy(-30, hp); }
  static AttackInfo Hit(float damage, AttackInfo::eOption option = AttackInfo::E_NONE) {
    AttackInfo hit;
    hit.Init(AI_Base::eAttackType::E_AD, damage, option);
    return hit;
  }
  int Burning() const {
    int shown = 0;
    for (const char* burn : {"Burn_0", "Burn_1", "Burn_2"})
      shown += castle->gameObject()->FindChild(burn)->activeSelf();
    return shown;
  }

  BuiltCastle* owner = nullptr;
  Castle_AI* castle = nullptr;
  Barrier_AI* left = nullptr;
  Barrier_AI* right = nullptr;
  engine::Object* bar = nullptr;
  engine::Image* barImage = nullptr;
  engine::Text* barText = nullptr;

 private:
  // The hub's set-up runs at the first frame of Start; the controller is in place before it, after what
  // the test itself readied.
  void MakeCastleController() {
    ready = [this, before = ready](GameManager* h) {
      if (before) before(h);
      owner = h->gameObject()->AddComponent<BuiltCastle>();
      owner->m_castleSpawnTr = engine::Object::Find("CastleSpawn");
      bar = engine::Object::Create("CastleHpBar");
      owner->m_castleHpProgressObj = bar;
      owner->m_castleHpProgressImage = barImage = bar->AddComponent<engine::Image>();
      owner->m_castleHpText = barText = engine::Object::Create("Text", bar)->AddComponent<engine::Text>();
      h->m_castleController = owner;
    };
  }
};

}  // namespace hgtest
