/*
 * Trigger events set and clear the pressed flags, and update() combines them once per frame. While
 * pressed, or untimed, update() moves the gate itself. A released timed gate is left to
 * countdownStep(), started anew each frame, which moves it only once t falls below zero. Both
 * share t, which each pressed update() of a timed gate refills from the timeOpen that start() has
 * checked.
 */
#include "mechanisms/controllerRope2.hpp"

#include <cmath>
#include <string>

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/Slider.hpp"

namespace game {

void controllerRope2::start() {
  detachMarkers();
  down = false;
  down1 = false;
  down2 = false;
  down3 = false;
  // NaN compares false with everything, so the sign test alone would let it through.
  if (!std::isfinite(timeOpen) || timeOpen < 0) {
    ef::Log::error("controllerRope2 on '" + object().name() + "': timeOpen " + std::to_string(timeOpen) +
                   " is not a duration; using 0");
    timeOpen = 0;
  }
  if (const ef::Slider* s = timeSlider.get(); s && deNut && s->minValue > timeOpen)
    ef::Log::error("controllerRope2 on '" + object().name() + "': timeSlider's minValue " +
                   std::to_string(s->minValue) + " is above timeOpen; its maximum stays as it is");
}

void controllerRope2::update() {
  down = down1 || down2 || down3;
  if (down) {
    stepTowards(Rope, pos2);
    stepTowards(nutbam, pos2nut);
    if (deNut) {
      // Held full while pressed.
      t = timeOpen;
      // Sets the range only when it differs, and never with a maximum below the minimum.
      if (ef::Slider* s = timeSlider.get(); s && s->maxValue != timeOpen && s->minValue <= timeOpen)
        s->setRange(s->minValue, timeOpen);
      showTime(t);
    }
  } else {
    stepTowards(nutbam, pos1nut);
    if (!deNut)
      stepTowards(Rope, pos1);
    else
      stopTime();
  }
}

void controllerRope2::stopTime() { startRoutine(countdownStep()); }

ef::Routine controllerRope2::countdownStep() {
  co_await ef::waitSeconds(0);  // resumes in the next frame's routine phase
  t -= engine().time().deltaTime();
  showTime(t);
  // With timeOpen 0.05 and frames of 0.02, t goes 0.03, 0.01, -0.01, so the third step moves the
  // gate. Reset to 0, t drops below zero again in each later step while time runs.
  if (t < 0) {
    t = 0;
    showTime(0);
    stepTowards(Rope, pos1);
  }
}

void controllerRope2::showTime(float value) {
  if (ef::Slider* s = timeSlider.get()) s->setValue(value);
}

// The flags keep no count: one of two boxes leaving clears down3 until the other's next stay
// event.
void controllerRope2::sense(const ef::TriggerHit& hit, bool on) {
  if (!hit.other) return;  // the other object is gone: nothing tells whose flag it held
  if (hit.other->compareTag("Player")) down1 = on;
  if (hit.other->compareTag("PlayerIce")) down2 = on;
  if (hit.other->compareTag("box")) down3 = on;
}

void controllerRope2::onTriggerStay(const ef::TriggerHit& hit) { sense(hit, true); }

void controllerRope2::onTriggerExit(const ef::TriggerHit& hit) { sense(hit, false); }

EF_REGISTER_COMPONENT(controllerRope2) {
  describeRopeGate(c);
  c.setting("deNut", &controllerRope2::deNut, ef::Need::Optional);
  c.setting("timeOpen", &controllerRope2::timeOpen, ef::Need::Required, ef::SettingRange::atLeast(0));
  c.setting("timeSlider", &controllerRope2::timeSlider);
}

}  // namespace game
