#pragma once
// One showcase item: a game's picture that shakes now and then and opens the
// game's store listing when pressed. The layouts copy an item template (an
// object with this component, an image, a button bound to ClickMe and an
// animator with the states "idle" and "rung") and set each copy up with init.
//
// Shake cycle: rung plays "idle" from its start and calls callrung after a
// random 0.8 to 2.0 s of scaled time (so it waits while the clock is
// stopped); callrung plays "rung", the shake, whose end may call rung again.

#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"
#include "platform/core/Vec.hpp"

namespace ef {
class Animator;
class Image;
class Transform;
class UiRect;
}  // namespace ef

namespace game {

class itemMoreGame : public ef::Component {
 public:
  /// Level settings: the image that shows the game's picture, the item's
  /// rectangle, and the animator with the states "idle" and "rung".
  ef::Ref<ef::Image> _img;
  ef::Ref<ef::UiRect> _rect;
  ef::Ref<ef::Animator> _ani;

  /// Sets the item up: picture `_spr` (a sprite name), the listing of package
  /// `_str`, size `size` and local position `pos` (canvas pixels; a zero one
  /// leaves what the template or the parenting gives), parent `_trsPa`; then
  /// starts the shake cycle.
  void init(const std::string& _str, const std::string& _spr, ef::Vec2 size, ef::Vec2 pos, ef::Transform* _trsPa);
  /// Plays "idle" and calls callrung 0.8 to 2.0 s of scaled time later.
  void rung();
  /// Plays "rung".
  void callrung();
  /// Opens the game's store listing (bound to the item's button).
  void ClickMe();

  /// The address ClickMe opens.
  const std::string& url() const { return urlMore; }

 private:
  std::string urlMore;
};

/// True when a size or position counts as zero (squared length below 1e-10).
bool isZeroVector(ef::Vec2 v);

}  // namespace game
