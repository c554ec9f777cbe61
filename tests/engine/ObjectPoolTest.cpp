#include "engine/ObjectPool.h"
#include "engine/Object.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using ObjectPoolTest = hgtest::EngineTest;

TEST_F(ObjectPoolTest, TakesTheFirstFreeObjectOfItsKindBeforeMakingAnother) {
  ObjectPool pool;
  int made = 0;
  auto make = [&] { return Object::Create("Effect_HEAL_" + std::to_string(made++)); };
  Object* a = pool.Get("HEAL", make);
  Object* b = pool.Get("HEAL", make);  // a is in use: a second one is made
  EXPECT_NE(a, b);
  EXPECT_FALSE(a->IsPool);
  Object* other = pool.Get("FAINT", make);  // kinds never share objects
  EXPECT_EQ(made, 3);

  ObjectPool::Release(b);
  ObjectPool::Release(a);
  EXPECT_TRUE(a->IsPool);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(pool.CountFree("HEAL"), 2u);
  EXPECT_EQ(pool.Get("HEAL", make), a);  // the first in creation order, not the last released
  EXPECT_EQ(pool.Get("HEAL", make), b);
  EXPECT_EQ(made, 3);

  // An object destroyed from outside drops out instead of dangling.
  ObjectPool::Release(other);
  Object::Destroy(other);
  Frames(1);
  EXPECT_EQ(pool.Count("FAINT"), 0u);
  EXPECT_NE(pool.Get("FAINT", make), nullptr);
  EXPECT_EQ(pool.Get("NONE", [] { return static_cast<Object*>(nullptr); }), nullptr);
}

}  // namespace
