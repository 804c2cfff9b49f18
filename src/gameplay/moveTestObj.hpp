#pragma once
// A stand-alone figure for trying out slopes, moving platforms and walls:
// walks with the left and right arrow keys and jumps with space, by the
// characters' walking and first-touch rules with fixed numbers (walking factor
// 2, jump velocity 8), and with nothing else of theirs: no level manager,
// buttons, animation, sound, tags, hazards, revive point or control switch.
//
// It becomes a child of everything it stands on (whatever the tag) and stays
// the child of the last one: neither a jump nor the end of a contact detaches
// it. Walking off an edge leaves it grounded until it jumps. Unlike the
// characters, a continuing contact with two points at different heights
// blocks it, and a rising figure is never blocked by a continuing contact.

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"
#include "platform/core/Vec.hpp"
#include "platform/ui/UiSystem.hpp"

namespace ef {
class Body;
}

namespace game {

class moveTestObj : public ef::Component, public ef::KeySteered {
 public:
  /// Walking factor: world units per 60 Hz frame time, per physics step
  /// (1.67 world units per second of game time at every display rate).
  static constexpr float walkFactor = 2;
  /// Velocity given by a jump, world units per second.
  static constexpr ef::Vec2 jumpVelocity{0, 8};
  /// Vertical velocity above which a continuing contact neither grounds nor
  /// blocks through a single point, world units per second.
  static constexpr float risingSpeed = 0.1f;

  /// The physics body on the figure's own object, taken when the figure is created (null when none).
  ef::Body* rb2d = nullptr;
  /// The object that blocks the figure sideways; empty when there is none.
  ef::ObjectRef ObjCan;
  /// Stands on something and may jump: set by a ground step, cleared only by a jump.
  bool isGround = false;
  /// The requested walking direction: (-1, 0), (1, 0) or (0, 0); only x is used.
  ef::Vec2 move{0, 0};
  /// Normal of the last ground contact (from the ground to the figure); walking follows its perpendicular.
  ef::Vec2 directionMove{0, 0};

  /// Takes the body of its own object.
  void onCreate() override;
  /// The keys: left wins over right; a press of space jumps.
  void update() override;
  /// Walks one physics step (Movement with the x of `move`).
  void fixedUpdate() override;
  void onContactBegin(const ef::Collision& c) override;
  void onContactStay(const ef::Collision& c) override;
  /// Frees the figure from the object that blocked it; nothing else.
  void onContactEnd(const ef::Collision& c) override;

  /// Jumps when grounded: not grounded any more, velocity (0, 8). Keeps the parent.
  void Jump();
  /// Walks one physics step in `direction` (-1, 0 or 1) at factor 2 (see walkStep).
  void Movement(float direction);

 private:
  /// Grounded, child of the other object (world position kept), walking along the first point's normal.
  void groundStep(const ef::Collision& c);
};

}  // namespace game
