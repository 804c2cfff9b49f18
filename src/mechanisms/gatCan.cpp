#include "mechanisms/gatCan.hpp"

#include <cmath>

#include "mechanisms/MirrorTurn.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Vec.hpp"

namespace game {
namespace {

/// Mirror targets, degrees: off and on for the first and the second mirror.
constexpr float kFirstOff = 90, kFirstOn = 0;
constexpr float kSecondOff = 90, kSecondOn = -90;

}  // namespace

bool gatCan::isOn(float degrees) {
  // The quaternion of a turn by a about z, with a in (−180, 180] so that its
  // scalar part cos(a/2) is not negative, has z component sin(a/2), which is
  // positive exactly when a is (compared directly, so no tiny angle rounds to 0).
  float a = std::remainder(degrees, 360.0f);
  if (a == -180.0f) a = 180.0f;
  return a > 0;
}

bool gatCan::on() const { return isOn(transform().rotation()); }

void gatCan::report(const char* what) {
  if (reported) return;
  reported = true;
  ef::Log::error("gatCan on '" + object().name() + "': " + what);
}

void gatCan::start() {
  if (!Rope) return;
  // The gate's two places stay where the level put them, whatever their parents do later.
  if (ef::SceneObject* p = pos1.get()) p->transform().setParent(nullptr, true);
  if (ef::SceneObject* p = pos2.get()) p->transform().setParent(nullptr, true);
}

void gatCan::update() {
  const bool leverOn = on();
  const float dt = engine().time().deltaTime();
  if (ef::SceneObject* gate = Rope.get()) {
    const ef::SceneObject* place = (leverOn ? pos2 : pos1).get();
    if (!place)
      return report(leverOn ? "pos2 names no object; the gate stays" : "pos1 names no object; the gate stays");
    ef::Transform& t = gate->transform();
    const ef::Vec3 here = t.position();
    const ef::Vec3 next = ef::moveTowards(here, place->transform().position(), dt);
    if (!(next == here)) t.setPosition(next);
    return;
  }
  ef::SceneObject* first = guong.get();
  ef::SceneObject* second = guong2.get();
  if (!first || !second) report("without a Rope, guong and guong2 must both name mirrors");
  if (first) turnMirrorTowards(first->transform(), leverOn ? kFirstOn : kFirstOff, dt);
  if (second) turnMirrorTowards(second->transform(), leverOn ? kSecondOn : kSecondOff, dt);
}

// Which of the four references a lever needs depends on whether it has a gate,
// so the loader accepts each one left out and update() reports what is missing.
EF_REGISTER_COMPONENT(gatCan) {
  c.setting("Rope", &gatCan::Rope, ef::Need::Optional);
  c.setting("pos1", &gatCan::pos1, ef::Need::Optional);
  c.setting("pos2", &gatCan::pos2, ef::Need::Optional);
  c.setting("guong", &gatCan::guong, ef::Need::Optional);
  c.setting("guong2", &gatCan::guong2, ef::Need::Optional);
}

}  // namespace game
