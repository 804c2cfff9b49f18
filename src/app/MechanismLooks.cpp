/*
 * Answers the drawing code's questions about mechanisms by reading their components at the time of
 * the call, without storing anything.
 */
#include "app/MechanismLooks.hpp"

#include "mechanisms/controllerRope.hpp"
#include "mechanisms/controllerRope2.hpp"
#include "mechanisms/moveGround.hpp"
#include "platform/Engine.hpp"
#include "platform/Line.hpp"
#include "platform/SceneObject.hpp"

namespace ef {

std::optional<bool> platePressed(const SceneObject& plate) {
  for (const auto& o : plate.engine().objects()) {
    // `down` is a static member, so all plates moved by this component type show one shared state;
    // the other type answers for each gate.
    if (const auto* plain = o->getComponent<game::controllerRope>(); plain && plain->nutbam.get() == &plate)
      return game::controllerRope::down;
    if (const auto* own = o->getComponent<game::controllerRope2>(); own && own->nutbam.get() == &plate)
      return own->isDown();
  }
  return std::nullopt;
}

bool lampLit(const SceneObject& lamp) {
  const Line* line = lamp.getComponent<Line>();
  if (!line || !line->enabled() || line->pointCount() < 2) return false;
  // A beam whose points all lie within 0.001 units of its first point has no length to show and
  // counts as unlit.
  for (std::size_t i = 1; i < line->pointCount(); ++i)
    if ((line->worldPoint(i) - line->worldPoint(0)).length() > 1e-3f) return true;
  return false;
}

std::optional<std::pair<Vec2, Vec2>> groundTrack(const SceneObject& ground) {
  const auto* m = ground.getComponent<game::moveGround>();
  if (!m) return std::nullopt;
  const SceneObject* a = m->pos1.get();
  const SceneObject* b = m->pos2.get();
  if (!a || !b) return std::nullopt;
  return std::pair{a->transform().position().xy(), b->transform().position().xy()};
}

}  // namespace ef
