// The single-segment beam: where it ends and what its colour does there.

#include <gtest/gtest.h>

#include <ostream>

#include "BeamScene.hpp"
#include "mechanisms/tialv3.hpp"

namespace game {
namespace {

using beamtest::BeamScene;

// The emitter object sits at (0, 1); its beam starts at pos2 (0, 0) and runs
// towards pos1 (0.5, 0), meeting the left face of whatever stands at x 5.
struct Tialv3Beam : BeamScene {
  ef::SceneObject* emitter = nullptr;
  tialv3* beam = nullptr;
  ef::Line* line = nullptr;

  void makeEmitter(bool red) {
    emitter = &point("emitter", {0, 1});
    line = &emitter->addComponent<ef::Line>();
    beam = &emitter->addComponent<tialv3>();
    beam->tiado = red;
    beam->pos2 = point("pos2", {0, 0}).ref();
    beam->pos1 = point("pos1", {0.5f, 0}).ref();
  }
};

struct EffectCase {
  const char* tag;
  bool red;
  bool freezes, thaws;
};
void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.tag << (c.red ? " red" : " blue"); }
struct Tialv3BeamEffect : Tialv3Beam, ::testing::WithParamInterface<EffectCase> {};

TEST_P(Tialv3BeamEffect, ActsByTagAndColour) {
  const EffectCase& c = GetParam();
  makeEmitter(c.red);
  ef::SceneObject& hit = pool("hit", c.tag, {5, 0}, {1, 1});
  frame();
  ASSERT_EQ(line->pointCount(), 2u);
  EXPECT_POINT_NEAR(line->points[0], 0, 1);
  EXPECT_POINT_NEAR(line->points[1], 4.5f, 0);
  EXPECT_POINT_NEAR(beam->pos, 0.5f, 0);
  EXPECT_EQ(freezing(hit), c.freezes);
  EXPECT_EQ(thawing(hit), c.thaws);
}

INSTANTIATE_TEST_SUITE_P(Tags, Tialv3BeamEffect,
                         ::testing::Values(EffectCase{"watter", false, true, false},
                                           EffectCase{"watter", true, false, false},
                                           EffectCase{"snow", true, false, true},
                                           EffectCase{"snow", false, false, false},
                                           EffectCase{"pos", true, false, false}));

TEST_F(Tialv3Beam, OnePulseFreezesThePoolToTheEnd) {
  makeEmitter(false);
  ef::SceneObject& water = wall("water", "watter", {5, 0}, {1, 1});
  ef::SceneObject& ice = point("ice", {5, 0});
  ice.setActive(false);
  dongBang& freeze = water.addComponent<dongBang>();
  freeze.snow = ice.ref();
  freeze.snowScaleMax = 1.1f;
  ef::SceneObject& shield = wall("shield", "Untagged", {2, 0}, {1, 1});
  shield.setActive(false);
  frame();
  shield.setActive(true);  // the beam leaves the pool after one frame
  frame(10);
  EXPECT_POINT_NEAR(line->points[1], 1.5f, 0);
  EXPECT_FALSE(water.activeSelf());
  EXPECT_TRUE(ice.activeSelf());
  EXPECT_FLOAT_EQ(ice.transform().localScale().x, 1.1f);
}

TEST_F(Tialv3Beam, FollowsItsAimPointsAndKeepsTheEndWhenNothingIsHit) {
  makeEmitter(true);
  wall("wall", "Untagged", {5, 0}, {1, 1});
  frame();
  // Aimed up past the wall: nothing is hit, the end stays, point 0 follows the emitter.
  beam->pos1->transform().setPosition({0, 1, 0});
  emitter->transform().setPosition({1, 1, 0});
  frame();
  EXPECT_POINT_NEAR(beam->pos, 0, 1);
  EXPECT_POINT_NEAR(line->points[0], 1, 1);
  EXPECT_POINT_NEAR(line->points[1], 4.5f, 0);
  // Aimed down the wall's face from above.
  beam->pos2->transform().setPosition({5, 3, 0});
  beam->pos1->transform().setPosition({5, 2, 0});
  frame();
  EXPECT_POINT_NEAR(line->points[1], 5, 0.5f);
}

}  // namespace
}  // namespace game
