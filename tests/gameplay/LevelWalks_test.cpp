// Walking the whole floor of every level: each character, holding a direction,
// crosses every upward-facing surface of the level's solid static geometry and
// stops only where something really blocks it: a wall (a contact whose normal
// is horizontal and that rises above its feet) or a box. A joint between two
// pieces of flat ground (a floor beside a pool) is no wall. Every scene file
// with a fire character is walked, at several display rates and with uneven
// frame times, so a new level is covered as soon as it exists; nothing here
// depends on a level's coordinates.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/EngineSetup.hpp"
#include "app/GameSession.hpp"
#include "app/SceneStart.hpp"
#include "gameplay/InputManager.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsShapes.hpp"
#include "platform/physics/PhysicsWeld.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace game::test {
namespace {

using ef::Vec2;

/// The level scenes: every scene file that has a fire character.
std::vector<std::string> levelScenes() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("data/scenes")) {
    if (entry.path().extension() != ".tmj") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    if (text.str().find("\"FireController\"") != std::string::npos) names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

/// Frame times: a steady display rate, or 60 Hz with every frame ±30% at random (seeded).
struct Rate {
  const char* name;
  double hz;
  bool jitter;
};
const Rate kRates[] = {{"30 Hz", 30, false},        {"60 Hz", 60, false},   {"100 Hz", 100, false},
                       {"144 Hz", 144, false},      {"165 Hz", 165, false}, {"240 Hz", 240, false},
                       {"60 Hz jittered", 60, true}};

struct Figure {
  const char* tag;
  bool fireInControl;
};
const Figure kFigures[] = {{"Player", true}, {"PlayerIce", false}};

/// A stretch of upward-facing outline (walkable ground), from its left end to its right end.
struct SurfaceRun {
  Vec2 left, right;
};

b2Vec2 rotated(Vec2 p, float degrees) {
  const float a = degrees * std::numbers::pi_v<float> / 180;
  return {std::cos(a) * p.x - std::sin(a) * p.y, std::sin(a) * p.x + std::cos(a) * p.y};
}

/// The solid static boxes and polygons of the scene as convex pieces in world units.
std::vector<ef::WeldPiece> staticPieces(const ef::Engine& engine) {
  std::vector<ef::WeldPiece> pieces;
  for (const auto& o : engine.objects()) {
    if (!o->activeInScene()) continue;
    const ef::Body* body = o->getComponent<ef::Body>();
    if (body && body->type() != ef::Body::Type::Static) continue;
    for (const auto& comp : o->components()) {
      const auto* c = dynamic_cast<const ef::Collider*>(comp.get());
      if (!c || c->trigger || !c->enabled()) continue;
      const ef::Transform& t = o->transform();
      const Vec2 s = t.lossyScale();
      const b2Vec2 at(t.position().x, t.position().y);
      auto world = [&](Vec2 local) {
        const b2Vec2 r = rotated({local.x * s.x, local.y * s.y}, t.rotation());
        return b2Vec2(at.x + r.x, at.y + r.y);
      };
      std::vector<std::vector<Vec2>> outlines;
      if (c->shape() == ef::Collider::Shape::Box) {
        const Vec2 h{c->size.x / 2, c->size.y / 2}, m = c->offset;
        outlines.push_back(
            {{m.x - h.x, m.y - h.y}, {m.x + h.x, m.y - h.y}, {m.x + h.x, m.y + h.y}, {m.x - h.x, m.y + h.y}});
      } else if (c->shape() == ef::Collider::Shape::Polygon) {
        std::vector<Vec2> pts;
        for (Vec2 p : c->points()) pts.push_back({p.x + c->offset.x, p.y + c->offset.y});
        ef::PhysicsShapes::split(pts, outlines);
      }
      for (const auto& outline : outlines) {
        ef::WeldPiece& piece = pieces.emplace_back();
        for (Vec2 p : outline) piece.points.push_back(world(p));
        if (s.x * s.y < 0) std::reverse(piece.points.begin(), piece.points.end());
      }
    }
  }
  return pieces;
}

/// The walkable runs of the outline: chains of edges facing up (less steep than 50°).
std::vector<SurfaceRun> walkableRuns(const std::vector<ef::WeldPiece>& pieces) {
  std::vector<ef::WeldEdge> up;
  for (const ef::WeldEdge& e : ef::PhysicsWeld::outline(pieces)) {
    b2Vec2 d = e.v2 - e.v1;
    d.Normalize();
    if (d.x < -0.64f) up.push_back(e);  // outward normal (d.y, -d.x) points up: a top surface runs right to left
  }
  // Join edges that meet end to start into runs.
  std::vector<SurfaceRun> runs;
  std::vector<bool> used(up.size());
  for (std::size_t i = 0; i < up.size(); ++i) {
    if (used[i]) continue;
    used[i] = true;
    b2Vec2 right = up[i].v1, left = up[i].v2;
    for (bool grew = true; grew;) {
      grew = false;
      for (std::size_t j = 0; j < up.size(); ++j) {
        if (used[j]) continue;
        if (b2Distance(up[j].v2, right) < 1e-3f) {
          right = up[j].v1;
        } else if (b2Distance(up[j].v1, left) < 1e-3f) {
          left = up[j].v2;
        } else {
          continue;
        }
        used[j] = grew = true;
      }
    }
    runs.push_back({{left.x, left.y}, {right.x, right.y}});
  }
  return runs;
}

/// What the walking character touches in each physics step: whether something
/// blocks it for real (a box, or a horizontal normal at a point above its feet).
class WalkProbe : public ef::Component {
 public:
  float feetBelowCentre = 0;
  bool blocked = false;
  void onContactBegin(const ef::Collision& c) override { note(c); }
  void onContactStay(const ef::Collision& c) override { note(c); }

 private:
  void note(const ef::Collision& c) {
    if (c.other && c.other->compareTag("box")) blocked = true;
    const float feet = transform().position().y - feetBelowCentre;
    for (const ef::ContactPoint& p : c.points)
      if (std::abs(p.normal.x) > 0.9f && p.point.y > feet + 0.05f) blocked = true;
  }
};

class LevelWalks : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelWalks, NoStopOnTheFloorThatIsNotAtAWall) {
  const std::string scene = GetParam();
  for (const Figure& figure : kFigures) {
    for (const Rate& rate : kRates) {
      SCOPED_TRACE(std::string(figure.tag) + " at " + rate.name);
      ef::GameSession::resetClassWide();
      ef::Engine engine;
      ASSERT_TRUE(ef::prepareEngine(engine));
      ASSERT_TRUE(ef::startFirstScene(engine, scene));
      engine.frame(1.0 / 60);
      ef::SceneObject* self = engine.findWithTag(figure.tag);
      ASSERT_NE(self, nullptr);
      // Nothing but the ground and the walls: no hazards, diamonds, doors or
      // buttons (their triggers), no boxes, and the other character out of the way.
      for (const auto& o : engine.objects()) {
        const bool other = (o->compareTag("Player") || o->compareTag("PlayerIce")) && o.get() != self;
        for (const auto& comp : o->components()) {
          auto* c = dynamic_cast<ef::Collider*>(comp.get());
          if (c && (c->trigger || other || o->compareTag("box"))) c->setEnabled(false);
          auto* b = dynamic_cast<ef::Body*>(comp.get());
          if (b && (other || o->compareTag("box"))) b->setEnabled(false);
        }
      }
      InputManager::fire = figure.fireInControl;
      ef::Body& body = *self->getComponent<ef::Body>();
      const ef::Collider& col = *self->getComponent<ef::Collider>();
      const Vec2 scale = self->transform().lossyScale();
      const float halfW = std::abs(col.size.x * scale.x) / 2, halfH = std::abs(col.size.y * scale.y) / 2;
      auto& probe = self->addComponent<WalkProbe>();
      probe.feetBelowCentre = halfH - col.offset.y * std::abs(scale.y);

      const std::vector<ef::WeldPiece> pieces = staticPieces(engine);
      const std::vector<SurfaceRun> runs = walkableRuns(pieces);
      ASSERT_FALSE(runs.empty());
      float bottom = 1e9f, levelWidth = 0;
      for (const ef::WeldPiece& p : pieces)
        for (b2Vec2 v : p.points) bottom = std::min(bottom, v.y);
      for (const SurfaceRun& r : runs) levelWidth = std::max(levelWidth, r.right.x - r.left.x);

      std::mt19937 random(7);
      std::uniform_real_distribution<double> spread(0.7, 1.3);
      auto frameTime = [&] { return (rate.jitter ? spread(random) : 1.0) / rate.hz; };
      ef::PhysicsWorld& world = *engine.system<ef::PhysicsWorld>();

      for (const SurfaceRun& run : runs) {
        if (run.right.x - run.left.x < 2 * halfW + 0.1f) continue;  // no room to stand
        // From two places half a walking step (0.05 per physics step) apart, so
        // that the body's side meets each joint once at the end of a step too.
        for (const auto& [dir, margin] : {std::pair{1.0f, 0.05f}, {1.0f, 0.075f}, {-1.0f, 0.05f}, {-1.0f, 0.075f}}) {
          const Vec2 end = dir > 0 ? run.left : run.right;
          const Vec2 start{end.x + dir * (halfW + margin), end.y + halfH + 0.05f};
          engine.input().releaseAll();
          body.place({start.x, start.y, self->transform().position().z});
          body.setVelocity({0, 0});
          for (int i = 0; i < 30; ++i) engine.frame(1.0 / 60);  // lands
          engine.input().pressKey(dir > 0 ? ef::Key::Right : ef::Key::Left);
          // Long enough to cross the widest run several times over, at the slowest walk.
          const int limit = static_cast<int>(rate.hz * (levelWidth / 1.0f + 3));
          int stuck = 0;
          float lastX = self->transform().position().x;
          for (int f = 0; f < limit; ++f) {
            const std::uint64_t steps = world.stepCount();
            probe.blocked = false;
            engine.frame(frameTime());
            if (world.stepCount() == steps) continue;  // no physics step in this frame
            const ef::Vec3 p = self->transform().position();
            const bool moved = dir * (p.x - lastX) > 1e-4f;
            lastX = p.x;
            if (p.y < bottom) break;  // fell out of the level
            if (moved) {
              stuck = 0;
              continue;
            }
            if (probe.blocked) break;  // a wall or a box: the end of this walk
            if (++stuck > 5) {
              ADD_FAILURE() << scene << ": walking " << (dir > 0 ? "right" : "left") << " from (" << start.x << ", "
                            << start.y << ") it stopped at (" << p.x << ", " << p.y << ")";
              break;
            }
          }
          engine.input().releaseAll();
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelWalks, ::testing::ValuesIn(levelScenes()),
                         [](const auto& info) { return "scene_" + info.param; });

}  // namespace
}  // namespace game::test
