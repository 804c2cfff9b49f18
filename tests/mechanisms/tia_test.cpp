// The four-segment beam: where each segment ends, what the line shows, when
// the beam acts on water and ice, and when its gate opens.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "BeamScene.hpp"
#include "mechanisms/tia.hpp"

namespace game {
namespace {

using beamtest::BeamScene;

// The emitter sits at the origin and shines along +x. The full path:
//   segment 1 meets the box's left face at (4.5, 0);
//   segment 2 leaves from (4.12, -0.38) up to the first mirror's bottom at (4.12, 9.5);
//   segment 3 leaves from (4.22, 9.4) left to the second mirror's right face at (-9.5, 9.4);
//   segment 4 leaves from (-9.4, 9.3) up to the target's bottom at (-9.4, 29.5).
// The gate rests at (50, 0) and opens towards (50, 0.1), five frames away.
struct TiaBeam : BeamScene {
  ef::SceneObject* emitter = nullptr;
  tia* beam = nullptr;
  ef::Line* line = nullptr;
  ef::SceneObject *box = nullptr, *mirror1 = nullptr, *mirror2 = nullptr, *target = nullptr;
  ef::SceneObject *gate = nullptr, *rest = nullptr, *open = nullptr, *holder = nullptr;

  // Builds the emitter with its aim points and (optionally) its gate; the
  // objects on the path are added by each test.
  void makeEmitter(bool blue, bool withGate = true) {
    emitter = &point("emitter", {0, 0});
    line = &emitter->addComponent<ef::Line>();
    beam = &emitter->addComponent<tia>();
    beam->huongChieu = {2, 0};  // not of unit length
    beam->tiaxanh = blue;
    beam->pos12 = point("pos12", {4.12f, 10}).ref();
    beam->pos13 = point("pos13", {-10, 9.4f}).ref();
    beam->pos14 = point("pos14", {-9.4f, 30}).ref();
    holder = &point("holder", {10, 10});
    rest = &point("pos1", {50, 0}, holder);
    open = &point("pos2", {50, 0.1f}, holder);
    beam->pos1 = rest->ref();
    beam->pos2 = open->ref();
    if (withGate) {
      gate = &point("gate", {50, 0});
      beam->Rope = gate->ref();
    }
  }
  void makeFullPath() {
    box = &wall("box", "box", {5, 0}, {1, 1});
    mirror1 = &wall("mirror1", "guong", {4.12f, 10}, {2, 1});
    mirror2 = &wall("mirror2", "guong", {-10, 9.4f}, {1, 2});
    target = &wall("target", "pos", {-9.4f, 30}, {2, 1});
  }
  ef::Vec2 pointAt(std::size_t i) const { return line->points.at(i); }
};

TEST_F(TiaBeam, StartDetachesGatePositionsAndGivesTheLineFivePoints) {
  makeEmitter(true);
  frame();
  EXPECT_EQ(line->pointCount(), 5u);
  EXPECT_EQ(rest->transform().parent(), nullptr);
  EXPECT_EQ(open->transform().parent(), nullptr);
  holder->transform().setPosition({-30, -30, 0});
  EXPECT_POINT_NEAR(at(*rest), 50, 0);
  EXPECT_POINT_NEAR(at(*open), 50, 0.1f);
}

TEST_F(TiaBeam, WithoutGateThePositionsStayWithTheirParent) {
  makeEmitter(true, /*withGate=*/false);
  frame();
  EXPECT_EQ(rest->transform().parent(), &holder->transform());
  EXPECT_EQ(open->transform().parent(), &holder->transform());
}

TEST_F(TiaBeam, FullPathDrawsEverySegmentAndOpensTheGate) {
  makeEmitter(true);
  makeFullPath();
  frame();
  EXPECT_POINT_NEAR(pointAt(0), 0, 0);
  EXPECT_POINT_NEAR(pointAt(1), 4.5f, 0);
  EXPECT_POINT_NEAR(pointAt(2), 4.12f, 9.5f);
  EXPECT_POINT_NEAR(pointAt(3), -9.5f, 9.4f);
  EXPECT_POINT_NEAR(pointAt(4), -9.4f, 29.5f);
  // Each direction runs from the segment's offset origin to its aim point.
  EXPECT_POINT_NEAR(beam->huongChieu2, 0, 10.38f);
  EXPECT_POINT_NEAR(beam->huongChieu3, -14.22f, 0);
  EXPECT_POINT_NEAR(beam->huongChieu4, 0, 20.7f);
  EXPECT_TRUE(beam->move);
  // The gate stepped before this frame's trace: it starts in the next frame.
  EXPECT_POINT_NEAR(at(*gate), 50, 0);
  frame();
  EXPECT_POINT_NEAR(at(*gate), 50, 0.02f);
  frame(10);
  EXPECT_EQ(gate->transform().position(), open->transform().position());
}

TEST_F(TiaBeam, GateStaysOpenWhenTheSecondSegmentEndsOnAWall) {
  makeEmitter(true);
  makeFullPath();
  frame(2);
  ASSERT_TRUE(beam->move);
  ef::SceneObject& blocker = wall("blocker", "Untagged", {4.12f, 5}, {2, 1});
  frame();
  EXPECT_POINT_NEAR(pointAt(1), 4.5f, 0);
  for (std::size_t i = 2; i <= 4; ++i) EXPECT_POINT_NEAR(pointAt(i), 4.12f, 4.5f);
  EXPECT_TRUE(beam->move);
  frame(10);
  EXPECT_EQ(gate->transform().position(), open->transform().position());
  // Once the wall goes, the full path is traced again.
  blocker.setActive(false);
  frame();
  EXPECT_POINT_NEAR(pointAt(4), -9.4f, 29.5f);
}

TEST_F(TiaBeam, FirstSegmentOffTheBoxDecidesTheGateEveryFrame) {
  makeEmitter(true);
  ef::SceneObject& first = wall("first", "pos", {3, 0}, {1, 1});
  frame(10);
  ASSERT_TRUE(beam->move);
  ASSERT_EQ(gate->transform().position(), open->transform().position());
  first.setTag("Untagged");
  frame();
  EXPECT_FALSE(beam->move);
  frame();
  EXPECT_POINT_NEAR(at(*gate), 50, 0.08f);
  frame(10);
  EXPECT_EQ(gate->transform().position(), rest->transform().position());
}

TEST_F(TiaBeam, FourthSegmentEndsOnAMirrorLikeOnAnythingElse) {
  makeEmitter(true);
  makeFullPath();
  frame();
  ASSERT_TRUE(beam->move);
  target->setTag("guong");
  frame();
  EXPECT_POINT_NEAR(pointAt(4), -9.4f, 29.5f);
  EXPECT_FALSE(beam->move);
}

TEST_F(TiaBeam, SegmentThatMeetsNothingKeepsTheRestOfTheLineAndTheFlag) {
  makeEmitter(true);
  makeFullPath();
  frame();
  ASSERT_TRUE(beam->move);

  // The second segment meets nothing: point 1 follows the emitter, 2 to 4 stay.
  mirror1->setActive(false);
  emitter->transform().setPosition({0, 0.2f, 0});
  frame();
  EXPECT_POINT_NEAR(pointAt(0), 0, 0.2f);
  EXPECT_POINT_NEAR(pointAt(1), 4.5f, 0.2f);
  EXPECT_POINT_NEAR(pointAt(2), 4.12f, 9.5f);
  EXPECT_POINT_NEAR(pointAt(4), -9.4f, 29.5f);

  // The first segment meets nothing: only point 0 moves; the gate goes on opening.
  box->setActive(false);
  emitter->transform().setPosition({0, 0.4f, 0});
  frame();
  EXPECT_POINT_NEAR(pointAt(0), 0, 0.4f);
  EXPECT_POINT_NEAR(pointAt(1), 4.5f, 0.2f);
  EXPECT_POINT_NEAR(pointAt(3), -9.5f, 9.4f);
  EXPECT_TRUE(beam->move);
  frame(10);
  EXPECT_EQ(gate->transform().position(), open->transform().position());
}

TEST_F(TiaBeam, TracesWhileTimeStandsStillButTheGateWaits) {
  makeEmitter(true);
  makeFullPath();
  frame(3);
  const ef::Vec3 gateThen = gate->transform().position();
  engine.time().setTimeScale(0);
  target->setTag("Untagged");
  frame();
  EXPECT_FALSE(beam->move);  // traced in the frame update, not in a physics step
  frame(5);
  EXPECT_EQ(gate->transform().position(), gateThen);
  engine.time().setTimeScale(1);
  frame(10);
  EXPECT_EQ(gate->transform().position(), rest->transform().position());
}

// What the first segment does when it ends on something other than a box: all
// four points sit where it ends (in front of the box), and only that object's
// tag and the beam's colour count.
struct FirstHitCase {
  const char* tag;
  bool blue;
  bool freezes, thaws, opens;
};
void PrintTo(const FirstHitCase& c, std::ostream* os) { *os << c.tag << (c.blue ? " blue" : " red"); }

struct TiaBeamFirstHit : TiaBeam, ::testing::WithParamInterface<FirstHitCase> {};

TEST_P(TiaBeamFirstHit, ActsByTagAndColour) {
  const FirstHitCase& c = GetParam();
  makeEmitter(c.blue);
  makeFullPath();
  ef::SceneObject& hit = pool("hit", c.tag, {3, 0}, {1, 1});
  frame();
  for (std::size_t i = 1; i <= 4; ++i) EXPECT_POINT_NEAR(pointAt(i), 2.5f, 0);
  EXPECT_EQ(freezing(hit), c.freezes);
  EXPECT_EQ(thawing(hit), c.thaws);
  EXPECT_EQ(beam->move, c.opens);
}

INSTANTIATE_TEST_SUITE_P(Tags, TiaBeamFirstHit,
                         ::testing::Values(FirstHitCase{"watter", true, true, false, false},
                                           FirstHitCase{"watter", false, false, false, false},
                                           FirstHitCase{"snow", false, false, true, false},
                                           FirstHitCase{"snow", true, false, false, false},
                                           FirstHitCase{"pos", true, false, false, true},
                                           FirstHitCase{"guong", true, false, false, false},
                                           FirstHitCase{"Untagged", false, false, false, false}));

// Where the beam ends after the box, and what it does there. The object at the
// end replaces the first mirror (segment 2), the second mirror (segment 3) or
// the target (segment 4).
struct LaterEndCase {
  int segment;
  const char* tag;
  bool blue;
  bool freezes, thaws;
};
void PrintTo(const LaterEndCase& c, std::ostream* os) {
  *os << "segment " << c.segment << " on " << c.tag << (c.blue ? " blue" : " red");
}

struct TiaBeamLaterEnd : TiaBeam, ::testing::WithParamInterface<LaterEndCase> {};

TEST_P(TiaBeamLaterEnd, ActsOnlyAtTheThirdAndFourthSegment) {
  const LaterEndCase& c = GetParam();
  makeEmitter(c.blue);
  box = &wall("box", "box", {5, 0}, {1, 1});
  ef::SceneObject* end = nullptr;
  ef::Vec2 endPoint;
  if (c.segment == 2) {
    end = &pool("end", c.tag, {4.12f, 10}, {2, 1});
    endPoint = {4.12f, 9.5f};
  } else {
    mirror1 = &wall("mirror1", "guong", {4.12f, 10}, {2, 1});
  }
  if (c.segment == 3) {
    end = &pool("end", c.tag, {-10, 9.4f}, {1, 2});
    endPoint = {-9.5f, 9.4f};
  } else if (c.segment == 4) {
    mirror2 = &wall("mirror2", "guong", {-10, 9.4f}, {1, 2});
    end = &pool("end", c.tag, {-9.4f, 30}, {2, 1});
    endPoint = {-9.4f, 29.5f};
  }
  frame();
  for (std::size_t i = static_cast<std::size_t>(c.segment); i <= 4; ++i)
    EXPECT_POINT_NEAR(pointAt(i), endPoint.x, endPoint.y);
  EXPECT_EQ(freezing(*end), c.freezes);
  EXPECT_EQ(thawing(*end), c.thaws);
  EXPECT_FALSE(beam->move);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, TiaBeamLaterEnd,
    ::testing::Values(LaterEndCase{2, "watter", true, false, false}, LaterEndCase{2, "snow", false, false, false},
                      LaterEndCase{2, "pos", true, false, false}, LaterEndCase{3, "watter", true, true, false},
                      LaterEndCase{3, "snow", false, false, true}, LaterEndCase{3, "snow", true, false, false},
                      LaterEndCase{3, "pos", true, false, false}, LaterEndCase{4, "watter", true, true, false},
                      LaterEndCase{4, "watter", false, false, false}, LaterEndCase{4, "snow", false, false, true}));

TEST_F(TiaBeam, SecondOrThirdSegmentEndingOnATargetLeavesTheGateAlone) {
  // Opened through the full path, then the target moves in front of segment 2,
  // then in front of segment 3: the gate stays open.
  makeEmitter(true);
  makeFullPath();
  frame();
  ASSERT_TRUE(beam->move);
  ef::SceneObject& early = wall("early", "pos", {4.12f, 5}, {2, 1});
  frame();
  EXPECT_TRUE(beam->move);
  early.transform().setPosition({0, 9.4f, 0});
  frame();
  EXPECT_POINT_NEAR(pointAt(3), 1, 9.4f);
  EXPECT_TRUE(beam->move);
}

}  // namespace
}  // namespace game
