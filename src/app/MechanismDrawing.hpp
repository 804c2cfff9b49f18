#pragma once
// The window's drawing of a mechanism's state beside its picture: a chain's
// running links, a gate's rope and lamp, a plate's light, a lit lamp's glow,
// an updraft's rising streaks, a moving ground's track. The state itself is
// read by MechanismLooks.

#include <SDL.h>

#include <optional>
#include <string>

namespace ef {

struct Look;
class SceneObject;
class Sprite;
class TextureCache;

/// Draws the upright mechanism sprite `s` of `o` (picture `name`, whose look
/// is `look`) with its state: `r` is where its picture goes on screen, `ppu`
/// pixels per world unit, `gateIsOpen` a gate's lamp (nothing: no lamp). A
/// sprite whose texture scrolls runs like a chain, whatever its look. False
/// when the look is not a mechanism with a drawn state; the caller then draws
/// the picture as any other.
bool drawMechanismLook(SDL_Renderer* sdl, TextureCache& textures, const SceneObject& o, const Sprite& s,
                       const Look& look, const std::string& name, const SDL_FRect& r, float ppu, SDL_Color tint,
                       std::optional<bool> gateIsOpen);

}  // namespace ef
