#pragma once
// The player's input meets the advertising SDK before the game: while a
// full-screen advertisement is up it takes the presses and keys, and the
// banner takes the presses on it. Input scripts and the window both feed
// their events through here.

#include <optional>
#include <string_view>

#include "platform/core/Input.hpp"
#include "platform/core/Vec.hpp"

namespace ef {

class Engine;

/// Offers a pointer event to the advertising SDK; true when it took it (the
/// game must not see it). `screen` is the size of the screen the position is on.
bool adTakesPointerDown(int id, Vec2 position, Vec2 screen);
bool adTakesPointerMove(int id);
bool adTakesPointerUp(int id);
/// Offers a key going down or up to the advertising SDK; true when it took it.
bool adTakesKey(Key key, bool down);
/// The screen position of an element of the advertisement on screen (its
/// close button, "AdClose"), or nothing.
std::optional<Vec2> adLocate(std::string_view name, Vec2 screen);

}  // namespace ef
