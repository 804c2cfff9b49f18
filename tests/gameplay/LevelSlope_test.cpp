// Level "1" has a slope between two flats. Walking over it, up or down, the
// fire character is back at its flat walking rate within a physics step of
// leaving the slope, and its body keeps no speed from the walk: the game walks
// it by writing its position, which must leave the body's velocity as physics
// has it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/EngineSetup.hpp"
#include "app/GameSession.hpp"
#include "app/SceneStart.hpp"
#include "gameplay/InputManager.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace game::test {
namespace {

TEST(LevelSlope, WalkingOverTheSlopeKeepsTheFlatRateAndLeavesNoVelocity) {
  for (const bool up : {true, false}) {
    SCOPED_TRACE(up ? "up the slope" : "down the slope");
    ef::GameSession::resetClassWide();
    ef::Engine engine;
    ASSERT_TRUE(ef::prepareEngine(engine));
    ASSERT_TRUE(ef::startFirstScene(engine, "1"));
    engine.frame(1.0 / 60);
    InputManager::fire = true;
    engine.find("Ice")->getComponent<ef::Collider>()->setEnabled(false);
    for (const auto& o : engine.objects())  // no pools or diamonds on the way
      for (const auto& comp : o->components())
        if (auto* c = dynamic_cast<ef::Collider*>(comp.get()); c && c->trigger) c->setEnabled(false);
    ef::SceneObject& fire = *engine.find("Fire");
    ef::Body& body = *fire.getComponent<ef::Body>();
    const ef::Collider& col = *fire.getComponent<ef::Collider>();
    const float halfW = std::abs(col.size.x * fire.transform().lossyScale().x) / 2;
    const float halfH = std::abs(col.size.y * fire.transform().lossyScale().y) / 2;

    // The slope, from its collider: its low end (the foot) and its high end (the crest).
    const ef::SceneObject& slope = *engine.find("Slope");
    const ef::Vec3 at = slope.transform().position();
    ef::Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (ef::Vec2 p : slope.getComponent<ef::Collider>()->points()) {
      const ef::Vec2 w{at.x + p.x, at.y + p.y};
      if (w.y < low.y || (w.y == low.y && std::abs(w.x - at.x) > std::abs(low.x - at.x))) low = w;
      if (w.y > high.y) high = w;
    }
    const float toCrest = high.x > low.x ? 1.0f : -1.0f;  // direction from the foot to the crest
    const float dir = up ? toCrest : -toCrest;
    const ef::Vec2 from = up ? low : high, to = up ? high : low;
    // Start a body's width before the slope on the flat, walk until well past its far end.
    const float startX = from.x - dir * (halfW + 0.6f);
    body.place({startX, from.y + halfH + 0.05f, 0});
    for (int f = 0; f < 60; ++f) engine.frame(1.0 / 60);

    ef::PhysicsWorld& world = *engine.system<ef::PhysicsWorld>();
    engine.input().pressKey(dir > 0 ? ef::Key::Right : ef::Key::Left);
    float flatRate = 0;        // world units per physics step on the flat before the slope
    std::vector<float> after;  // per step, once the body is wholly past the slope
    float lastX = fire.transform().position().x;
    for (int f = 0; f < 600 && after.size() < 16; ++f) {
      const std::uint64_t steps = world.stepCount();
      engine.frame(1.0 / 60);
      const std::uint64_t n = world.stepCount() - steps;
      const float x = fire.transform().position().x;
      if (n == 0) continue;
      const float perStep = dir * (x - lastX) / static_cast<float>(n);
      lastX = x;
      const float lead = x + dir * halfW, trail = x - dir * halfW;
      if (dir * (from.x - lead) > 0.1f && f > 2) flatRate = perStep;  // not yet at the slope
      if (dir * (trail - to.x) > 0.0f) {
        after.push_back(perStep);
        EXPECT_EQ(body.velocity().x, 0.0f) << "x " << x;
      }
    }
    ASSERT_GT(flatRate, 0.0f) << "at x " << fire.transform().position().x;
    ASSERT_EQ(after.size(), 16u) << "at (" << fire.transform().position().x << ", " << fire.transform().position().y
                                 << ")";
    // The first step past the slope may still follow its surface; from the next one on, the flat rate.
    for (std::size_t i = 1; i < after.size(); ++i) EXPECT_NEAR(after[i], flatRate, 0.01f * flatRate) << "step " << i;
  }
}

}  // namespace
}  // namespace game::test
