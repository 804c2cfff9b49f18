#pragma once
// A scrolling chain texture: while the level's chains are in motion
// (xich::len), the texture of its object's sprite is offset along y by the game
// time times `scrollSpeed`, so that the links are drawn running. While the
// chains rest the offset stays where it was; at time scale 0 game time stands
// still and so does the texture.

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace ef {
class Sprite;
}  // namespace ef

namespace game {

class movexich : public ef::Component {
 public:
  /// Level setting: texture offset per second of scaled game time, in texture sizes.
  float scrollSpeed = 0;

  /// Takes the sprite of its own object.
  void start() override;
  /// Sets the texture offset to (0, game time x scrollSpeed) while the chains move.
  void update() override;

 private:
  ef::Ref<ef::Sprite> rend;
};

}  // namespace game
