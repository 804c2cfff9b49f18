#pragma once
// A chain: a sprite drawn at an adjustable height with a capsule collider on
// the same object. While the level's chains are in motion (the class-wide
// `len`), every chain grows or shrinks a little every frame until it reaches
// its limit:
//
//   shortening (xichlen true):   sprite height -0.005, stopping at 0.35;
//   lengthening (xichlen false): sprite height +0.005, stopping at 5.
//
// The collider follows the picture: its height keeps the proportion to the
// sprite's height that the level gave them (as tall as the picture when the
// level drew them alike), so what stops a character is what the player sees.
// The steps are per 60 Hz frame: 0.3 world units per second of frames at any
// display rate. They follow real time, not game time, so chains move while
// the time scale is 0. Widths stay as they are. A chain that reaches its limit
// clears `len`, which stops every chain of the level. Motion starts and stops
// through the chain heads (dauxich) touching or leaving their "pos" supports.

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace ef {
class Collider;
class Sprite;
}  // namespace ef

namespace game {

class xich : public ef::Component {
 public:
  /// The chains of the level are in motion. Class-wide, shared by every chain,
  /// chain head and scrolling texture; false at app start and cleared by each
  /// chain when it starts.
  static bool len;

  /// Level setting: true, this chain shortens while in motion; false, it lengthens.
  bool xichlen = false;

  /// Sprite height at which a shortening chain stops, world units.
  static constexpr float shortHeight = 0.35f;
  /// Sprite height at which a lengthening chain stops, world units.
  static constexpr float longHeight = 5.0f;
  /// Change of the sprite height per 60 Hz frame in motion, world units.
  static constexpr float spriteStep = 0.005f;

  /// Takes the sprite and collider of its own object, notes how tall the
  /// collider is for the picture's height, and clears `len`.
  void start() override;
  /// One frame of motion while `len` is set.
  void update() override;

 private:
  ef::Ref<ef::Sprite> sr;
  ef::Ref<ef::Collider> col;
  // Collider height per unit of picture height, as the level made them: the
  // collider grows and shrinks with the picture and keeps covering it.
  float colliderPerPicture = 1;
};

}  // namespace game
