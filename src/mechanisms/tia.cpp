#include "mechanisms/tia.hpp"

#include "mechanisms/BeamRules.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Line.hpp"
#include "platform/core/SceneObject.hpp"

namespace game {

namespace {
// Where the segment after a box starts, relative to the point where the box
// was hit (so that the ray leaves the box's surface).
constexpr ef::Vec2 boxExit{-0.38f, -0.38f};
// The same for the segments after a mirror.
constexpr ef::Vec2 mirrorExit{0.1f, -0.1f};
// Points of the beam's line: the emitter and the ends of four segments.
constexpr std::size_t linePoints = 5;
}  // namespace

void tia::start() {
  if (Rope) {
    beam::detach(pos1);
    beam::detach(pos2);
  }
  lr = ef::Ref<ef::Line>(object().getComponent<ef::Line>());
  move = false;
  if (ef::Line* line = lr.get()) {
    line->points.resize(linePoints, transform().position().xy());
  }
}

void tia::update() {
  if (Rope) beam::stepGate(Rope, move ? pos2 : pos1, engine().time().deltaTime());
  ef::Line* line = lr.get();
  beam::setPoint(line, 0, transform().position().xy());
  trace(line);
}

void tia::trace(ef::Line* line) {
  ef::Engine& e = engine();

  // Segment 1, from the emitter.
  const auto hit1 = beam::cast(e, transform().position().xy(), huongChieu);
  if (!hit1) return;
  if (hit1->tag != "box") {
    beam::setPoints(line, 1, 4, hit1->point);
    beam::affect(*hit1->object, tiaxanh);
    move = hit1->tag == "pos";
    return;
  }

  // Segment 2, from the box towards pos12.
  beam::setPoint(line, 1, hit1->point);
  const auto aim2 = beam::positionOf(pos12);
  if (!aim2) return;
  const ef::Vec2 origin2 = hit1->point + boxExit;
  huongChieu2 = *aim2 - origin2;
  const auto hit2 = beam::cast(e, origin2, huongChieu2);
  if (!hit2) return;
  if (hit2->tag != "guong") {
    beam::setPoints(line, 2, 4, hit2->point);
    return;
  }

  // Segment 3, from the first mirror towards pos13.
  beam::setPoint(line, 2, hit2->point);
  const auto aim3 = beam::positionOf(pos13);
  if (!aim3) return;
  const ef::Vec2 origin3 = hit2->point + mirrorExit;
  huongChieu3 = *aim3 - origin3;
  const auto hit3 = beam::cast(e, origin3, huongChieu3);
  if (!hit3) return;
  if (hit3->tag != "guong") {
    beam::setPoints(line, 3, 4, hit3->point);
    beam::affect(*hit3->object, tiaxanh);
    return;
  }

  // Segment 4, from the second mirror towards pos14; it ends on whatever it meets.
  beam::setPoint(line, 3, hit3->point);
  const auto aim4 = beam::positionOf(pos14);
  if (!aim4) return;
  const ef::Vec2 origin4 = hit3->point + mirrorExit;
  huongChieu4 = *aim4 - origin4;
  const auto hit4 = beam::cast(e, origin4, huongChieu4);
  if (!hit4) return;
  beam::setPoint(line, 4, hit4->point);
  beam::affect(*hit4->object, tiaxanh);
  move = hit4->tag == "pos";
}

EF_REGISTER_COMPONENT(tia) {
  c.setting("huongChieu", &tia::huongChieu);
  c.setting("pos12", &tia::pos12);
  c.setting("pos13", &tia::pos13);
  c.setting("pos14", &tia::pos14);
  c.setting("Rope", &tia::Rope, ef::Need::Optional);
  c.setting("pos1", &tia::pos1);
  c.setting("pos2", &tia::pos2);
  c.setting("tiaxanh", &tia::tiaxanh);
}

}  // namespace game
