#pragma once
// What the fire and the ice character share: walking along the ground by
// writing the position, jumping by velocity, riding what they stand on as its
// child, being blocked by walls, keeping a revive point, dying in their deadly
// pools and being revived. Each character differs in a few rules (Rules) and
// keeps its own class-wide flags.
//
// Contact points: a point is "below" when its y is less than the y of the
// character's position. Normals point from the other collider towards the
// character; a normal whose |x| is exactly 1 is a vertical wall.

#include <span>
#include <string_view>

#include "gameplay/touchButton.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"
#include "platform/core/Vec.hpp"
#include "platform/ui/UiSystem.hpp"

namespace ef {
class Animator;
class AudioSource;
class Body;
class Collider;
}  // namespace ef

namespace game {

class PlayerCharacter : public ef::Component, public ef::KeySteered {
 public:
  /// The rules in which the two characters differ.
  struct Rules {
    /// Obeys its controls while InputManager::fire has this value.
    bool controlledWhenFire;
    /// Walking factor while touching "snow" or "freeze".
    float slowSpeed;
    /// Trigger tags that kill the character.
    std::span<const std::string_view> deadly;
    /// Tags whose continuing contact neither grounds, blocks nor records a revive point.
    std::span<const std::string_view> stayIgnores;
    /// Tags of objects the character never becomes a child of.
    std::span<const std::string_view> neverParent;
    /// A box under the character grounds it when the contact begins.
    bool boxGroundsAtBegin;
    /// A box under the character grounds it while the contact continues.
    bool boxGroundsWhileTouching;
    /// The whole-body state played at a revive.
    std::string_view idleState;
  };

  /// The class-wide flags of one character class.
  struct Flags {
    bool canMove = false;  ///< obeys its move controls
    bool canJump = false;  ///< may jump
    bool Die = false;      ///< dead, from the death to the revive
  };

  /// Walking factor when nothing slows or speeds the character.
  static constexpr float normalSpeed = 3;
  /// Velocity given by a jump, world units per second.
  static constexpr ef::Vec2 jumpVelocity{0, 6.5f};
  /// Vertical velocity below which the falling animation shows, world units per second.
  static constexpr float fallingSpeed = -0.1f;
  /// Vertical velocity up to which a continuing contact grounds, world units per second.
  static constexpr float restingSpeed = 0.1f;
  /// Height of the revive point above the contact point, world units.
  static constexpr float reviveHeight = 1;
  /// Velocity of the dead character (kinematic), world units per second.
  static constexpr ef::Vec2 deathDrift{0, 0.1f};
  /// How far a revive moves the character towards its revive point, world units.
  static constexpr float reviveReach = 5000;
  /// Deaths of either character since the program started (for the headless summary).
  static int deaths;

  // Level settings.
  ef::Ref<ef::AudioSource> audioJump;  ///< played at a jump
  ef::Ref<ef::AudioSource> audioDie;   ///< played at the death
  ef::Ref<ef::Animator> animHead;      ///< the head's controller: "isRun", "isJumpUp", "isJumpDown"
  ef::ObjectRef head;                  ///< part hidden at the death, shown at the revive
  ef::ObjectRef sang;                  ///< part hidden at the death, shown at the revive
  ef::ObjectRef Go;                    ///< hidden at the revive
  ef::Ref<touchButton> btnA;           ///< walk left
  ef::Ref<touchButton> btnD;           ///< walk right
  ef::Ref<touchButton> btnW;           ///< jump

  // State.
  /// Walking factor: 3, or the slow factor while touching "snow" or "freeze".
  float playerSpeed = normalSpeed;
  /// Stands on something and may jump; set by ground contacts, cleared only by a jump.
  bool ground = false;
  /// Faces right; a flip negates the x of the local scale.
  bool faceRight = true;
  /// Normal of the last ground contact (from the ground to the character); walking follows its
  /// perpendicular. Level ground until the first ground contact, so a box as first ground walks flat.
  ef::Vec2 MoveDirection{0, 1};
  /// The jump is armed (the jump button was up since the last jump).
  bool jumped = true;
  /// The object that blocks the character sideways; empty when none.
  ef::ObjectRef ObjCan;
  /// The requested walking direction: (-1, 0), (1, 0) or (0, 0).
  ef::Vec2 move{0, 0};
  /// The revive point, world units: 1 above the last continuing ground contact point
  /// (where it was recorded; see revivePoint for ground that moves).
  ef::Vec3 hs{0, 0, 0};
  /// The ground that moves on which the revive point was recorded (empty on
  /// ground that stays put), and the point in that ground's own space.
  ef::ObjectRef hsGround;
  ef::Vec3 hsOnGround{0, 0, 0};
  /// Where a revive now puts the character: hs carried along by the ground
  /// it was recorded on when that ground moves, else hs.
  ef::Vec3 revivePoint() const;
  /// The body on the character's own object, taken at level start.
  ef::Body* rb = nullptr;
  /// The collider on the character's own object, taken at level start.
  ef::Collider* col = nullptr;
  /// The whole-body controller on the character's own object, taken at level start.
  ef::Animator* anim = nullptr;

  /// Level start: faces right, takes its body, collider and controller, grants the controls.
  void start() override;
  /// The controls: walking direction, facing, jump.
  void update() override;
  /// Walks by writing the position (Movement).
  void fixedUpdate() override;
  void onContactBegin(const ef::Collision& c) override;
  void onContactStay(const ef::Collision& c) override;
  void onContactEnd(const ef::Collision& c) override;
  /// A deadly trigger kills the character.
  void onTriggerEnter(const ef::TriggerHit& t) override;

  /// Revives the character at its revive point and sets the time scale to 1.
  void hoisinh();

 protected:
  PlayerCharacter() = default;
  PlayerCharacter(const PlayerCharacter&) = default;
  virtual const Rules& rules() const = 0;
  virtual Flags& flags() const = 0;
  /// Sets "isRun" on every run controller of the character.
  virtual void setRunning(bool running);
  /// Hides or shows the character's parts and switches their controllers.
  virtual void showParts(bool shown);

  /// True while the level manager gives this character control.
  bool inControl() const;
  void Jump();
  void flip();
  /// Walks one physics step along the ground (or straight on in the air).
  void Movement(float direction);
  /// The ground step: grounded, walking along the first point's normal, child of what it stands on.
  void groundStep(const ef::Collision& c);
  /// Records the revive point over the contact `point` on `ground`.
  void recordRevivePoint(const ef::SceneObject& ground, ef::Vec2 point);
  ef::ObjectRef lastGround;      // the ground of the last revive point recorded
  bool lastGroundMoves = false;  // it has a body that is not static
  /// Clears "isJumpUp" and "isJumpDown" on the head.
  void landed();
  /// Entered "snow" or "freeze": slowed or sped up, no jumping.
  void onIce();
  void die();
};

/// A field of the shared part seen as a field of character class T, so that
/// T's registration can declare it as a level setting.
template <class T, class M>
constexpr M T::*fieldOf(M PlayerCharacter::*field) {
  return static_cast<M T::*>(field);
}

}  // namespace game
