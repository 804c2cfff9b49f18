// Moving ground: where the platform heads first, the shuttle between its two
// places, standing still, and its end places drawn as its own children.
// Frames of 0.25 s move it by exactly a quarter unit, so the positions are exact.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "mechanisms/moveGround.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"

namespace game {
namespace {

using ef::Vec2;
using ef::Vec3;

constexpr double kFrame = 0.25;  // seconds; a quarter unit of travel per frame

struct MoveGroundTest : ::testing::Test {
  std::unique_ptr<ef::Engine> engine = std::make_unique<ef::Engine>();
  ef::SceneObject* platform = nullptr;
  ef::SceneObject* place1 = nullptr;
  ef::SceneObject* place2 = nullptr;
  moveGround* ground = nullptr;

  // A platform at `at` with its places at `a` and `b` (world positions); with
  // `asChildren` the places are children of the platform, as levels often draw them.
  void build(Vec2 at, Vec2 a, Vec2 b, bool asChildren = false) {
    platform = &engine->createObject("platform");
    platform->transform().setPosition(Vec3(at));
    place1 = &engine->createObject("pos1", asChildren ? platform : nullptr);
    place2 = &engine->createObject("pos2", asChildren ? platform : nullptr);
    place1->transform().setPosition(Vec3(a));
    place2->transform().setPosition(Vec3(b));
    ground = &platform->addComponent<moveGround>();
    ground->pos1 = place1->ref();
    ground->pos2 = place2->ref();
  }

  Vec2 at() const { return platform->transform().position().xy(); }

  // The platform's x after each of `frames` frames.
  std::vector<float> track(int frames) {
    std::vector<float> xs;
    for (int i = 0; i < frames; ++i) {
      engine->frame(kFrame);
      xs.push_back(at().x);
    }
    return xs;
  }
};

struct FirstLeg {
  const char* name;
  Vec2 start, pos1, pos2;
  Vec2 afterOneFrame;
};

TEST_F(MoveGroundTest, HeadsForPos1FirstByOneUnitPerSecondWhereverItStarts) {
  const FirstLeg legs[] = {
      {"pos2 nearer", {0, 0}, {4, 0}, {1, 0}, {0.25f, 0}},
      {"pos2 on the start", {0, 0}, {-4, 0}, {0, 0}, {-0.25f, 0}},
      {"upwards", {0, 0}, {0, 3}, {0, -1}, {0, 0.25f}},
      {"straight line to pos1", {1, 1}, {4, 5}, {1, 2}, {1 + 0.15f, 1 + 0.2f}},
  };
  for (const FirstLeg& leg : legs) {
    SCOPED_TRACE(leg.name);
    engine.reset();
    engine = std::make_unique<ef::Engine>();
    build(leg.start, leg.pos1, leg.pos2);
    engine->frame(kFrame);
    EXPECT_NEAR(at().x, leg.afterOneFrame.x, 1e-6);
    EXPECT_NEAR(at().y, leg.afterOneFrame.y, 1e-6);
    EXPECT_EQ(ground->pos, place1->ref());
  }
}

TEST_F(MoveGroundTest, ShuttlesBetweenThePlacesTurningInTheFrameItArrives) {
  // Starting on pos1 it stays there for its first frame, arriving at once.
  build({0, 0}, {0, 0}, {1, 0});
  const std::vector<float> expected{0, 0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f, 0.75f, 1, 0.75f};
  EXPECT_EQ(track(14), expected);
}

TEST_F(MoveGroundTest, LandsExactlyOnAPlaceNearerThanOneFrameOfTravel) {
  build({0, 0}, {0.1f, 0}, {-0.5f, 0});
  engine->frame(kFrame);
  EXPECT_EQ(at(), Vec2(0.1f, 0));  // not past it
  EXPECT_EQ(ground->pos, place2->ref());
  engine->frame(kFrame);
  EXPECT_NEAR(at().x, 0.1f - 0.25f, 1e-6);
  engine->frame(kFrame);
  engine->frame(kFrame);
  EXPECT_EQ(at(), Vec2(-0.5f, 0));
  EXPECT_EQ(ground->pos, place1->ref());
}

TEST_F(MoveGroundTest, StaysOnTwoPlacesThatCoincide) {
  build({1, 0}, {0, 0}, {0, 0});
  const std::vector<float> expected{0.75f, 0.5f, 0.25f, 0, 0, 0, 0, 0};
  EXPECT_EQ(track(8), expected);
  EXPECT_EQ(ground->pos, place1->ref());
}

TEST_F(MoveGroundTest, StandsStillWhileTheTimeScaleIsZero) {
  build({0, 0}, {2, 0}, {-2, 0});
  track(2);
  engine->time().setTimeScale(0);
  EXPECT_EQ(track(10), std::vector<float>(10, 0.5f));
  engine->time().setTimeScale(1);
  EXPECT_EQ(track(1), std::vector<float>{0.75f});
}

TEST_F(MoveGroundTest, PlacesDrawnAsItsChildrenStayWhereTheyWere) {
  build({0, 0}, {1, 0}, {-1, 0}, /*asChildren=*/true);
  engine->frame(kFrame);
  EXPECT_EQ(place1->transform().parent(), nullptr);
  EXPECT_EQ(place2->transform().parent(), nullptr);
  EXPECT_EQ(place1->transform().position(), Vec3(1, 0, 0));
  EXPECT_EQ(place2->transform().position(), Vec3(-1, 0, 0));
  // Had the places travelled with it, the platform would never arrive and turn.
  const std::vector<float> expected{0.5f, 0.75f, 1, 0.75f, 0.5f};
  EXPECT_EQ(track(5), expected);
  EXPECT_EQ(place1->transform().position(), Vec3(1, 0, 0));
}

TEST_F(MoveGroundTest, StopsWhenThePlaceItHeadsForIsGone) {
  build({0, 0}, {2, 0}, {-2, 0});
  engine->frame(kFrame);
  engine->destroy(*place1);
  engine->frame(kFrame);  // the place goes at the end of this frame
  const float x = at().x;
  EXPECT_EQ(track(4), std::vector<float>(4, x));
}

}  // namespace
}  // namespace game
