#pragma once
// The level's two-character camera. It keeps a target point and eases the
// camera towards it at every physics step, the target held inside the level's
// bounds. The target changes only while the primary pointer is held:
//   - framing: the selected UI element is on the UI layer (an on-screen control
//     is pressed): the target is the characters' midpoint while they are close
//     together (under 16 apart in x and under 5 in y), else the character in control;
//   - dragging: otherwise (the level itself is touched): the target pans against
//     the pointer's drag.
// With no pointer held the target stays and the camera settles on it.
// In the two-player game the camera frames both characters instead: it zooms
// out as far as their distance needs (no further than the whole level), and
// follows their midpoint, its view held inside the level.

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"
#include "platform/core/Vec.hpp"

namespace ef {
class Camera;
}  // namespace ef

namespace game {

class cameraControll : public ef::Component {
 public:
  /// Two characters at least this far apart in x (world units) are framed one at a time.
  static constexpr float frameApartX = 16;
  /// Two characters at least this far apart in y (world units) are framed one at a time.
  static constexpr float frameApartY = 5;
  /// The value smoothing moves to, per second.
  static constexpr float smoothingGoal = 2;
  /// How far smoothing moves towards its goal per 60 Hz frame (1.8 per second of real time).
  static constexpr float smoothingStep = 0.03f;
  /// Room kept around the two characters framed in the two-player game, world units.
  static constexpr ef::Vec2 frameMargin{2.5f, 2.0f};

  /// The world point under the pointer when it went down, world units.
  ef::Vec3 mouse1;
  /// The world point under the pointer at the current step of a drag, world units.
  ef::Vec3 mouse2;
  /// The drag offset of the current step, mouse2 - mouse1, world units.
  ef::Vec2 dir;
  /// The main camera of the scene, taken at level start (empty when the scene has none).
  ef::Ref<ef::Camera> cam;
  /// The depth at which screen points become world points, world units (10 from level start).
  float camDis = 10;
  /// Level setting (optional, 0 when unset): the easing rate, per second of scaled
  /// time. Every frame it moves 0.03 closer to 2, then stays at 2.
  float smoothing = 0;
  /// The point the camera moves to, world units.
  ef::Vec3 targetCamPos;
  /// Level settings: the bounds of the target's x, world units (high wins over low).
  float lowX = 0;
  float highX = 0;
  /// Level settings (optional): the bounds of the target's y, world units (high wins over low).
  float lowY = -2;
  float highY = 2;
  /// The fire character (tag "Player") and the ice character (tag "PlayerIce"), found at level start.
  ef::ObjectRef Pfire, Pwater;
  /// The UI's selected element, taken afresh at every physics step; empty when none.
  ef::ObjectRef selBtn;
  /// The camera's size at level start (0 before): the closest the two-player framing comes.
  float baseSize = 0;
  /// The size the two-player framing eases the camera to, world units.
  float targetSize = 0;

  /// Finds the characters and the main camera and aims the target at the character in control.
  void start() override;
  /// Moves smoothing towards 2.
  void update() override;
  /// Takes the selection, updates the target from the pointer, bounds it and eases the camera.
  void fixedUpdate() override;

 private:
  /// The character in control (InputManager::fire), or null when it is missing.
  ef::SceneObject* inControl() const;
  /// The world point under the pointer at depth camDis through cam.
  ef::Vec3 pointerWorld() const;
  void frameCharacters(float camZ);
  /// The two-player framing: target point and size that show both characters, inside the level.
  void frameBoth(float camZ);
  void drag(float camZ);
  void bound();
  void ease();
};

}  // namespace game
