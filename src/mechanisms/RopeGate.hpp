#pragma once
// What the two rope gates share: a gate object (a gate, lift or platform) that
// moves between a rest marker and an open marker, and the button's visible
// part that moves between a raised and a sunk marker. The component's own
// object carries the trigger area that senses what stands on the button; the
// gate and the button part are separate objects that the component moves.
//
// Moves go straight towards the target by at most the frame's delta time
// (1 world unit per second of scaled time) and land exactly on it; positions
// are written with z = 0. A gate or marker that is gone is not moved to or from.

#include "platform/core/Component.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/ObjectRef.hpp"

namespace game {

class RopeGate : public ef::Component {
 public:
  /// Level setting: the gate object that is moved.
  ef::ObjectRef Rope;
  /// Level setting: marker of the gate's rest position (world position).
  ef::ObjectRef pos1;
  /// Level setting: marker of the gate's open position (world position).
  ef::ObjectRef pos2;
  /// Level setting: marker of the button's raised (released) position.
  ef::ObjectRef pos1nut;
  /// Level setting: marker of the button's sunk (pressed) position.
  ef::ObjectRef pos2nut;
  /// Level setting: the button's visible object that is moved.
  ef::ObjectRef nutbam;

 protected:
  /// Detaches the four markers from their parents, keeping their world
  /// positions, so that they stay where the level put them when the object
  /// that held them (often the gate itself) moves.
  void detachMarkers();
  /// Moves `mover` one step towards `target`'s world position: by at most the
  /// frame's delta time in world units.
  void stepTowards(const ef::ObjectRef& mover, const ef::ObjectRef& target);
};

/// Declares the six shared level settings for gate class T (in T's registration).
/// `rope`: whether a scene must name the gate (Optional for a button that only
/// presses a pressed state shared with another button, which moves the gate).
template <class T>
void describeRopeGate(ef::ClassBuilder<T>& c, ef::Need rope = ef::Need::Required) {
  using Field = ef::ObjectRef T::*;
  c.setting("Rope", static_cast<Field>(&RopeGate::Rope), rope);
  c.setting("pos1", static_cast<Field>(&RopeGate::pos1));
  c.setting("pos2", static_cast<Field>(&RopeGate::pos2));
  c.setting("pos1nut", static_cast<Field>(&RopeGate::pos1nut));
  c.setting("pos2nut", static_cast<Field>(&RopeGate::pos2nut));
  c.setting("nutbam", static_cast<Field>(&RopeGate::nutbam));
}

}  // namespace game
