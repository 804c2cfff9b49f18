#pragma once
// The rope gate with a pressed state of its own. Either character or a box
// ("box") on its button presses it.
//
// Every frame: down := down1 or down2 or down3.
//  - Pressed: the gate moves towards pos2 and the button towards pos2nut; a
//    timed gate holds its timer full (t := timeOpen, shown on timeSlider).
//  - Released: the button moves towards pos1nut. An untimed gate moves towards
//    pos1 at once. A timed gate runs one countdown step (stopTime) per frame,
//    each one frame behind the frame that started it: the timer runs down at one
//    second per second of scaled time while the gate holds its place, and once
//    it has run out the gate moves back towards pos1.
// The gate is timed while deNut refers to an existing object.

#include "mechanisms/RopeGate.hpp"

namespace ef {
class Slider;
}  // namespace ef

namespace game {

class controllerRope2 : public RopeGate {
 public:
  /// Level setting, optional: while it refers to an existing object the gate is
  /// a timed gate; empty (or gone) it is an untimed gate. Only a switch.
  ef::ObjectRef deNut;
  /// Level setting: how long a timed gate stays open after release, seconds of
  /// scaled time (a negative or non-finite value counts as 0, with an error line).
  float timeOpen = 0;
  /// Level setting: the slider that shows the remaining time (its maximum is set to timeOpen).
  ef::Ref<ef::Slider> timeSlider;

  /// Level start: detaches the markers, clears the pressed flags and checks timeOpen.
  void start() override;
  /// Moves gate and button by the pressed state; see the class comment.
  void update() override;
  /// Every physics step a collider stays in the trigger area: a "Player" sets
  /// down1, a "PlayerIce" down2, a "box" down3.
  void onTriggerStay(const ef::TriggerHit& hit) override;
  /// The same tags leaving clear the same flags.
  void onTriggerExit(const ef::TriggerHit& hit) override;

  /// Starts one countdown step: in the next frame, t drops by that frame's delta
  /// time and the slider shows it; once t is below 0 it stays 0 and the gate
  /// moves one step towards pos1. The step goes with the component.
  void stopTime();

  /// True while this gate is pressed (as of its last frame).
  bool isDown() const { return down; }
  /// The remaining open time of a timed gate, seconds (0 before the first press).
  float timeLeft() const { return t; }

 private:
  ef::Routine countdownStep();
  void sense(const ef::TriggerHit& hit, bool on);
  void showTime(float value);

  bool down1 = false;  // a "Player" object stays on the button
  bool down2 = false;  // a "PlayerIce" object stays on the button
  bool down3 = false;  // a "box" object stays on the button
  bool down = false;   // this gate is pressed
  float t = 0;         // remaining open time, seconds
};

}  // namespace game
