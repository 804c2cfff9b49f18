// The two-segment beam: its first segment's gate, the mirror that makes the
// second segment (and the second line, shown one frame late), the second and
// third gates, and what it leaves alone.

#include <gtest/gtest.h>

#include <ostream>

#include "BeamScene.hpp"
#include "mechanisms/tia2.hpp"

namespace game {
namespace {

using beamtest::BeamScene;

// The emitter object sits at (-1, 0); its beam starts at pos2 (0, 0) and runs
// towards pos1 (1, 0). A mirror's left face is met at (4.5, 0); the second
// segment leaves from (4.47, 0.03) up towards pos3 and meets a wall's bottom at
// (4.47, 9.5). The gates rest at y 0 and open towards y 0.1 (five frames).
struct Tia2Beam : BeamScene {
  ef::SceneObject* emitter = nullptr;
  tia2* beam = nullptr;
  ef::Line* line = nullptr;
  // Unlike the first line, which is a component of the emitter, this one sits on an object of its
  // own, and the beam reaches it only through lr2.
  ef::Line* line2 = nullptr;
  ef::SceneObject* holder = nullptr;
  ef::SceneObject *gate1 = nullptr, *gate2 = nullptr, *gate3 = nullptr;

  // A false argument leaves that one reference unset and wires everything else. The gates start
  // exactly on posR1, posR4 and posR5, so a gate that is never told to move already counts as
  // arrived there.
  void makeEmitter(bool withRope3 = true, bool withPosR1 = true) {
    emitter = &point("emitter", {-1, 0});
    line = &emitter->addComponent<ef::Line>();
    beam = &emitter->addComponent<tia2>();
    line2 = &point("line2", {0, 0}).addComponent<ef::Line>();
    beam->lr2 = ef::Ref<ef::Line>(line2);
    beam->pos2 = point("pos2", {0, 0}).ref();
    beam->pos1 = point("pos1", {1, 0}).ref();
    beam->pos3 = point("pos3", {4.47f, 10}).ref();
    holder = &point("holder", {10, 10});
    gate1 = &point("gate1", {100, 0});
    gate2 = &point("gate2", {200, 0});
    gate3 = &point("gate3", {300, 0});
    beam->Rope = gate1->ref();
    // The gate positions are children of holder, which itself stands at (10, 10). A position found
    // without a parent has therefore been detached by the beam, and one that lost its world
    // position in doing so would show up displaced.
    if (withPosR1) beam->posR1 = point("posR1", {100, 0}, holder).ref();
    beam->posR2 = point("posR2", {100, 0.1f}, holder).ref();
    beam->Rope2 = gate2->ref();
    beam->posR3 = point("posR3", {200, 0.1f}, holder).ref();
    beam->posR4 = point("posR4", {200, 0}, holder).ref();
    if (withRope3) beam->Rope3 = gate3->ref();
    beam->posR5 = point("posR5", {300, 0}, holder).ref();
    beam->posR6 = point("posR6", {300, 0.1f}, holder).ref();
  }
  static bool detached(const ef::ObjectRef& o) { return o->transform().parent() == nullptr; }
  // Exact equality, with no tolerance: a gate must land on its target's very coordinates, not just
  // come near them.
  static bool arrived(const ef::SceneObject& gate, const ef::ObjectRef& target) {
    return gate.transform().position() == target->transform().position();
  }
};

struct DetachCase {
  // posR1 being set governs posR1 to posR4, and Rope3 being set governs posR5 and posR6. With
  // {false, true}, for example, posR2 to posR4 keep their parent while posR5 and posR6 lose it.
  bool posR1, rope3;
};
void PrintTo(const DetachCase& c, std::ostream* os) { *os << "posR1 " << c.posR1 << " Rope3 " << c.rope3; }
struct Tia2BeamDetach : Tia2Beam, ::testing::WithParamInterface<DetachCase> {};

TEST_P(Tia2BeamDetach, StartDetachesTheGatePositionsThatHaveTheirSwitchSet) {
  const DetachCase& c = GetParam();
  makeEmitter(c.rope3, c.posR1);
  frame();
  if (c.posR1) {
    // Checked only when it is set, since detached() dereferences the reference.
    EXPECT_TRUE(detached(beam->posR1));
  }
  for (const ef::ObjectRef* r : {&beam->posR2, &beam->posR3, &beam->posR4}) EXPECT_EQ(detached(*r), c.posR1);
  for (const ef::ObjectRef* r : {&beam->posR5, &beam->posR6}) EXPECT_EQ(detached(*r), c.rope3);
  // Detached or not, each is where the level put it.
  EXPECT_POINT_NEAR(at(*beam->posR2), 100, 0.1f);
  EXPECT_POINT_NEAR(at(*beam->posR6), 300, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Switches, Tia2BeamDetach,
                         ::testing::Values(DetachCase{true, true}, DetachCase{true, false}, DetachCase{false, true}));

TEST_F(Tia2Beam, FirstSegmentOnATargetOpensTheFirstGate) {
  makeEmitter();
  wall("target", "pos", {5, 0}, {1, 1});
  frame();
  EXPECT_POINT_NEAR(line->points.at(0), -1, 0);  // the emitter, not the start of the ray
  EXPECT_POINT_NEAR(line->points.at(1), 4.5f, 0);
  EXPECT_POINT_NEAR(beam->pos, 1, 0);
  EXPECT_TRUE(beam->move);
  EXPECT_FALSE(beam->ler2);
  frame(10);
  EXPECT_TRUE(arrived(*gate1, beam->posR2));
  EXPECT_TRUE(arrived(*gate2, beam->posR4));
  EXPECT_TRUE(arrived(*gate3, beam->posR5));
}

TEST_F(Tia2Beam, MirrorMakesTheSecondSegmentShownOneFrameLater) {
  makeEmitter();
  wall("mirror", "guong", {5, 0}, {1, 1});
  wall("target", "pos", {4.47f, 10}, {2, 1});
  frame();
  EXPECT_FALSE(line2->enabled());  // switched from the previous trace
  EXPECT_TRUE(beam->ler2);
  EXPECT_FALSE(beam->move);
  EXPECT_POINT_NEAR(line->points.at(1), 4.5f, 0);
  EXPECT_POINT_NEAR(line2->points.at(0), 4.47f, 0.03f);
  EXPECT_POINT_NEAR(line2->points.at(1), 4.47f, 9.5f);
  EXPECT_POINT_NEAR(beam->pos02, 0, 9.97f);
  EXPECT_TRUE(beam->move2);
  EXPECT_FALSE(beam->move3);
  frame();
  EXPECT_TRUE(line2->enabled());
  frame(10);
  EXPECT_TRUE(arrived(*gate2, beam->posR3));
  EXPECT_TRUE(arrived(*gate1, beam->posR1));
}

struct ChainCase {
  bool withRope3;
  bool moves3;
};
void PrintTo(const ChainCase& c, std::ostream* os) { *os << (c.withRope3 ? "with" : "without") << " Rope3"; }
struct Tia2BeamChain : Tia2Beam, ::testing::WithParamInterface<ChainCase> {};

// Without Rope3 the hit on the chain leaves move3 false, and gate3 stays at y 0, short of posR6 at
// y 0.1.
TEST_P(Tia2BeamChain, SecondSegmentOnAChainMovesTheThirdGateOnlyWhenItIsSet) {
  makeEmitter(GetParam().withRope3);
  wall("mirror", "guong", {5, 0}, {1, 1});
  wall("chain", "xich", {4.47f, 10}, {2, 1});
  frame();
  EXPECT_FALSE(beam->move2);
  EXPECT_EQ(beam->move3, GetParam().moves3);
  frame(10);
  EXPECT_EQ(arrived(*gate3, beam->posR6), GetParam().moves3);
}

INSTANTIATE_TEST_SUITE_P(Rope3, Tia2BeamChain, ::testing::Values(ChainCase{true, true}, ChainCase{false, false}));

TEST_F(Tia2Beam, LeavingTheMirrorHidesTheSecondLineButItsGatesGoOn) {
  makeEmitter();
  ef::SceneObject& mirror = wall("mirror", "guong", {5, 0}, {1, 1});
  wall("target", "pos", {4.47f, 10}, {2, 1});
  wall("behind", "Untagged", {8, 0}, {1, 1});
  frame(2);
  ASSERT_TRUE(line2->enabled());
  ASSERT_TRUE(beam->move2);
  mirror.setActive(false);
  frame();
  EXPECT_FALSE(beam->ler2);
  EXPECT_TRUE(line2->enabled());  // one frame late
  EXPECT_POINT_NEAR(line->points.at(1), 7.5f, 0);
  EXPECT_POINT_NEAR(line2->points.at(1), 4.47f, 9.5f);
  frame();
  EXPECT_FALSE(line2->enabled());
  EXPECT_TRUE(beam->move2);
  frame(10);
  EXPECT_TRUE(arrived(*gate2, beam->posR3));
}

TEST_F(Tia2Beam, SegmentThatMeetsNothingKeepsPointsAndFlags) {
  makeEmitter();
  ef::SceneObject& mirror = wall("mirror", "guong", {5, 0}, {1, 1});
  ef::SceneObject& target = wall("target", "pos", {4.47f, 10}, {2, 1});
  frame();
  ASSERT_TRUE(beam->move2);

  target.setActive(false);  // the second segment meets nothing
  frame();
  EXPECT_POINT_NEAR(line2->points.at(1), 4.47f, 9.5f);
  EXPECT_TRUE(beam->move2);
  EXPECT_TRUE(beam->ler2);

  mirror.setActive(false);  // the first segment meets nothing
  emitter->transform().setPosition({-2, 0, 0});
  frame();
  EXPECT_POINT_NEAR(line->points.at(0), -2, 0);
  EXPECT_POINT_NEAR(line->points.at(1), 4.5f, 0);
  EXPECT_TRUE(beam->ler2);
  EXPECT_TRUE(line2->enabled());
}

TEST_F(Tia2Beam, ASecondSegmentThatNeverMetAnythingIsNotDrawn) {
  // Nothing above the mirror: the second segment runs off into the open. The
  // second line's starting points must not draw it back along the first one.
  makeEmitter();
  wall("mirror", "guong", {5, 0}, {1, 1});
  frame(3);
  ASSERT_TRUE(beam->ler2);
  ASSERT_TRUE(line2->enabled());
  EXPECT_POINT_NEAR(line2->points.at(0), 4.47f, 0.03f);
  EXPECT_POINT_NEAR(line2->points.at(1), 4.47f, 0.03f);
}

TEST_F(Tia2Beam, LeavesWaterAndIceAlone) {
  makeEmitter();
  ef::SceneObject& water = pool("water", "watter", {5, 0}, {1, 1});
  frame();
  EXPECT_FALSE(freezing(water));
  // The same pool is retagged, so the beam ends on the same object in both halves.
  water.setTag("snow");
  frame();
  EXPECT_FALSE(thawing(water));
}

}  // namespace
}  // namespace game
