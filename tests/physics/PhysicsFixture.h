// Shared set-up of the physics tests: a reset engine with the physics behaviours registered, objects
// with colliders made in one line, a listener that writes down what it hears, and exact fixed steps.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "physics/BoxCollider2D.h"
#include "physics/CircleCollider2D.h"
#include "physics/Collider2D.h"
#include "physics/PhysicsBehaviours.h"
#include "physics/PhysicsWorld.h"
#include "physics/TriggerListener.h"
#include "support/EngineTest.h"

namespace hgtest {

/// Writes "+Name" for each enter and "-Name" for each exit it hears, Name being the other object's.
class TriggerLog : public engine::Behaviour, public physics::TriggerListener {
 public:
  std::vector<std::string> heard;
  void OnTriggerEnter2D(physics::Collider2D& other) override { heard.push_back("+" + other.gameObject()->name()); }
  void OnTriggerExit2D(physics::Collider2D& other) override { heard.push_back("-" + other.gameObject()->name()); }
};

class PhysicsTest : public EngineTest {
 protected:
  using Vec2 = engine::Vec2;

  void SetUp() override {
    EngineTest::SetUp();
    physics::RegisterBehaviours();
  }

  static physics::PhysicsWorld& World() { return physics::PhysicsWorld::Current(); }

  static engine::Object* Place(const std::string& name, Vec2 at, int layer) {
    engine::Object* o = engine::Object::Create(name);
    o->layer = layer;
    o->localPosition = {at.x, at.y, 0};
    return o;
  }
  static physics::BoxCollider2D* Box(const std::string& name, Vec2 at, Vec2 size, int layer, bool trigger = false) {
    auto* box = Place(name, at, layer)->AddComponent<physics::BoxCollider2D>();
    box->setSize(size);
    box->setIsTrigger(trigger);
    return box;
  }
  static physics::CircleCollider2D* Circle(const std::string& name, Vec2 at, float radius, int layer,
                                           bool trigger = false) {
    auto* circle = Place(name, at, layer)->AddComponent<physics::CircleCollider2D>();
    circle->setRadius(radius);
    circle->setIsTrigger(trigger);
    return circle;
  }

  /// Runs frames of exactly one fixed step each.
  static void Steps(int n) { Frames(n, engine::Time::fixedDeltaTime()); }
};

}  // namespace hgtest
