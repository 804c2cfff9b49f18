#include "mechanisms/tialv3.hpp"

#include "mechanisms/BeamRules.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Line.hpp"
#include "platform/core/SceneObject.hpp"

namespace game {

void tialv3::start() {
  lr = ef::Ref<ef::Line>(object().getComponent<ef::Line>());
  // The line draws two points; scenes give lines no points, so it gets them
  // here (a line that has some keeps them).
  beam::ensurePoints(lr.get(), 2, transform().position().xy());
}

void tialv3::update() {
  beam::setPoint(lr.get(), 0, transform().position().xy());
  const auto from = beam::positionOf(pos2);
  const auto towards = beam::positionOf(pos1);
  if (!from || !towards) return;
  pos = *towards - *from;
  const auto hit = beam::cast(engine(), *from, pos);
  if (!hit) return;
  beam::setPoint(lr.get(), 1, hit->point);
  beam::affect(*hit->object, !tiado);
}

EF_REGISTER_COMPONENT(tialv3) {
  c.setting("pos1", &tialv3::pos1);
  c.setting("pos2", &tialv3::pos2);
  c.setting("tiado", &tialv3::tiado);
}

}  // namespace game
