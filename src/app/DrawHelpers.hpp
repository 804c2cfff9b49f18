#pragma once
// Small pieces that the world and the user-interface drawing of Renderer share.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Vec.hpp"

namespace ef {

class Animator;

/// A colour channel 0 to 1 as a byte.
inline Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

inline SDL_Color sdlColor(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

/// The offset of an animated part at the animator's current time (world units,
/// or canvas pixels for a user-interface element), between the keyframes around the playhead.
Vec2 partOffset(const Animator& animator, const std::string& part);

}  // namespace ef
