#pragma once
// How the window draws each picture of a level, from one table: a row per
// look, keyed by the picture's name, saying what is drawn for it (a pool's
// liquid, the theme's ground, a gate with its rope and lamp, ...). And what
// the window shows of a mechanism's state beside its picture, read from the
// mechanism components: whether a button's plate is pressed, whether a lamp's
// beam is lit, which track a moving ground runs along.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Vec.hpp"

namespace ef {

class SceneObject;

/// What the window draws for a picture.
enum class LookKind {
  Picture,       ///< the picture itself, at its place and size
  Blank,         ///< no picture named: a rectangle in the sprite's colour
  Hidden,        ///< nothing at all
  Pool,          ///< a body of liquid with a moving surface, no picture
  Ground,        ///< the theme's ground laid on the world's grid (a slope: its collider's shape)
  Chain,         ///< links that keep their shape at any length and run with the texture
  Gate,          ///< with its rope up out of sight and the lamp of what drives it
  Plate,         ///< a button's plate with its light
  Lamp,          ///< glowing in its beam's colour while lit
  Updraft,       ///< with streaks of air rising through it
  MovingGround,  ///< with the track it runs along
  Lever,         ///< a stick with its knob on the free end; a handle (wider than half its height) is the knob alone
  Target,        ///< a beam receiver, whose lens lights up in a beam that ends on it
};

/// The liquids of the pools.
enum class PoolKind { Water, Fire, Black };

/// A row of the table of looks.
struct Look {
  std::string_view sprite = {};  ///< the picture's name, as the scenes give it
  LookKind kind = LookKind::Picture;
  PoolKind pool = PoolKind::Water;   ///< Pool: its liquid
  std::string_view groundTile = {};  ///< Ground: the theme's tile, under data/art/THEME/
  bool litTop = false;               ///< Ground: its top is a lit, walkable surface
  std::string_view knob = {};        ///< Lever: the picture of its knob
};

/// The look of the picture `sprite`: its row of the table, or a plain
/// picture's when the table has none. The row lives as long as the program.
const Look& lookOf(std::string_view sprite);

/// For a button's plate (the object a rope gate sinks): whether its button is
/// pressed now; nothing when no rope gate moves the object.
std::optional<bool> platePressed(const SceneObject& plate);

/// For a lamp: whether its own beam is drawn (an enabled line of two or more
/// distinct points).
bool lampLit(const SceneObject& lamp);

/// For a moving ground: the two world places it shuttles between; nothing
/// when the object has no moving-ground component or a place is missing.
std::optional<std::pair<Vec2, Vec2>> groundTrack(const SceneObject& ground);

/// For a gate (an object that a button, lever or beam moves): whether it
/// stands away from the place where it shuts (its driver's rest place; for a
/// lever the lower of its two places); nothing when nothing drives it.
std::optional<bool> gateOpen(const SceneObject& gate);
/// The place where a gate shuts (see gateOpen), or null when nothing drives it.
/// The place is an object of the level that stays put: callers may keep it.
const SceneObject* gateShutPlace(const SceneObject& gate);
/// True when `gate` stands more than 0.1 world units away from `shut`.
bool awayFromShut(const SceneObject& gate, const SceneObject& shut);

/// The picture an object is drawn with when its sprite names `sprite` (its
/// look is that picture's): the
/// components say what it is where the level reuses a picture (a box that
/// holds the chains is a weight; a white diamond that is no diamond, a box
/// that splits beams, is the prism).
std::string pictureFor(const SceneObject& object, const std::string& sprite);

}  // namespace ef
