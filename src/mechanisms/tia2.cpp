#include "mechanisms/tia2.hpp"

#include "mechanisms/BeamRules.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Line.hpp"
#include "platform/core/SceneObject.hpp"

namespace game {

namespace {
// Where the second segment starts, relative to the point where the mirror was
// hit (so that the ray leaves the mirror's surface).
constexpr ef::Vec2 mirrorExit{-0.03f, 0.03f};
}  // namespace

void tia2::start() {
  if (posR1) {
    beam::detach(posR1);
    beam::detach(posR2);
    beam::detach(posR3);
    beam::detach(posR4);
  }
  if (Rope3) {
    beam::detach(posR5);
    beam::detach(posR6);
  }
  move = move2 = move3 = false;
  traced2 = false;
  lr = ef::Ref<ef::Line>(object().getComponent<ef::Line>());
  // The lines draw two points each; scenes give lines no points, so they get
  // theirs here (a line that has some keeps them).
  beam::ensurePoints(lr.get(), 2, transform().position().xy());
  if (ef::Line* second = lr2.get()) beam::ensurePoints(second, 2, second->transform().position().xy());
}

void tia2::update() {
  const float step = engine().time().deltaTime();
  if (Rope) beam::stepGate(Rope, move ? posR2 : posR1, step);
  if (Rope2) beam::stepGate(Rope2, move2 ? posR3 : posR4, step);
  if (Rope3) beam::stepGate(Rope3, move3 ? posR6 : posR5, step);
  // Follows the previous frame's trace.
  if (ef::Line* second = lr2.get()) second->setEnabled(ler2);
  beam::setPoint(lr.get(), 0, transform().position().xy());
  trace();
}

void tia2::trace() {
  ef::Engine& e = engine();
  const auto from = beam::positionOf(pos2);
  const auto towards = beam::positionOf(pos1);
  if (!from || !towards) return;

  // Segment 1.
  pos = *towards - *from;
  const auto hit1 = beam::cast(e, *from, pos);
  if (!hit1) return;
  beam::setPoint(lr.get(), 1, hit1->point);
  move = hit1->tag == "pos";
  if (hit1->tag != "guong") {
    ler2 = false;
    return;
  }

  // Segment 2, from the mirror towards pos3.
  ler2 = true;
  const ef::Vec2 origin = hit1->point + mirrorExit;
  ef::Line* second = lr2.get();
  beam::setPoint(second, 0, origin);
  const auto aim = beam::positionOf(pos3);
  if (!aim) return;
  pos02 = *aim - origin;
  const auto hit2 = beam::cast(e, origin, pos02);
  if (!hit2) {
    // A segment that has never met anything has no end to keep: the end it
    // was given at the start would draw it back along the first segment.
    if (!traced2) beam::setPoint(second, 1, origin);
    return;
  }
  traced2 = true;
  beam::setPoint(second, 1, hit2->point);
  move2 = hit2->tag == "pos";
  move3 = hit2->tag == "xich" && static_cast<bool>(Rope3);
}

EF_REGISTER_COMPONENT(tia2) {
  c.setting("lr2", &tia2::lr2, ef::Need::Optional);
  c.setting("pos1", &tia2::pos1);
  c.setting("pos2", &tia2::pos2);
  c.setting("pos3", &tia2::pos3, ef::Need::Optional);
  c.setting("Rope", &tia2::Rope, ef::Need::Optional);
  c.setting("posR1", &tia2::posR1, ef::Need::Optional);
  c.setting("posR2", &tia2::posR2);
  c.setting("Rope2", &tia2::Rope2, ef::Need::Optional);
  c.setting("posR3", &tia2::posR3);
  c.setting("posR4", &tia2::posR4);
  c.setting("Rope3", &tia2::Rope3, ef::Need::Optional);
  c.setting("posR5", &tia2::posR5);
  c.setting("posR6", &tia2::posR6);
}

}  // namespace game
