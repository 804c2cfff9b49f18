#include "mechanisms/controllerRope.hpp"

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/SceneObject.hpp"

namespace game {

bool controllerRope::down1 = false;
bool controllerRope::down2 = false;
bool controllerRope::down = false;

void controllerRope::start() {
  detachMarkers();
  down = false;
  down1 = false;
  down2 = false;
}

void controllerRope::update() {
  down = down1 || down2;
  if (down) {
    stepTowards(Rope, pos2);
    stepTowards(nutbam, pos2nut);
  } else {
    stepTowards(Rope, pos1);
    stepTowards(nutbam, pos1nut);
  }
}

void controllerRope::sense(const ef::TriggerHit& hit, bool on) {
  if (!hit.other) return;  // the other object is gone: nothing tells whose flag it held
  if (hit.other->compareTag("Player")) down1 = on;
  if (hit.other->compareTag("PlayerIce")) down2 = on;
}

void controllerRope::onTriggerStay(const ef::TriggerHit& hit) { sense(hit, true); }

void controllerRope::onTriggerExit(const ef::TriggerHit& hit) { sense(hit, false); }

// The pressed state is shared by every plain button of the level, so a second
// button of one gate names no gate: it sinks its plate and presses the state,
// and the gate moves once per frame, at 1 unit/s, whichever button is pressed.
EF_REGISTER_COMPONENT(controllerRope) { describeRopeGate(c, ef::Need::Optional); }

}  // namespace game
