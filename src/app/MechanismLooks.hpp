#pragma once
// What the window shows of a mechanism's state beside its picture, read from
// the mechanism components: whether a button's plate is pressed, whether a
// lamp's beam is lit, which track a moving ground runs along.

#include <optional>
#include <string>
#include <utility>

#include "platform/core/Vec.hpp"

namespace ef {

class SceneObject;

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

/// The picture an object is drawn with when its sprite names `sprite`: the
/// components say what it is where the level reuses a picture (a box that
/// holds the chains is a weight; a white diamond that is no diamond, a box
/// that splits beams, is the prism).
std::string pictureFor(const SceneObject& object, const std::string& sprite);

}  // namespace ef
