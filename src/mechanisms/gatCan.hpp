#pragma once
// A lever with two positions, decided every frame by which way it is tilted:
// it is on while its world rotation, taken as a unit quaternion about z, has a
// positive z component, i.e. while it leans counter-clockwise (any angle in
// (0°, 180°] after reducing to (−180°, 180°]); upright (exactly 0°) and
// clockwise are off. What tilts it (a character pushing a stick on a
// JointHinge with limits, usually) is up to the level.
//
// With a gate (`Rope`) the lever moves the gate towards `pos1` while off and
// towards `pos2` while on, 1 world unit per second of scaled time. Without a
// gate it turns two mirrors (see MirrorTurn.hpp): off, `guong` and `guong2`
// towards 90°; on, `guong` towards 0° and `guong2` towards −90°.

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace game {

class gatCan : public ef::Component {
 public:
  /// Level setting, may be empty: a gate that the lever moves.
  ef::ObjectRef Rope;
  /// Level settings (used with a gate): the gate's place while the lever is off, and while on.
  ef::ObjectRef pos1, pos2;
  /// Level settings (used without a gate): the two mirrors ("guong" objects) that the lever turns.
  ef::ObjectRef guong, guong2;

  /// With a gate: detaches pos1 and pos2 from their parents, keeping their world positions.
  void start() override;
  /// Moves the gate or turns the mirrors for the lever's position this frame.
  void update() override;

  /// True when a lever at world rotation `degrees` (counter-clockwise) is on.
  static bool isOn(float degrees);
  /// True when this lever is on now.
  bool on() const;

 private:
  bool reported = false;  // a missing reference was logged
  void report(const char* what);
};

}  // namespace game
