#pragma once
// Who plays with which keys in a run, and the player's settings: the saved mode and
// bindings, unless the command line or the input script says otherwise (a script
// plays as it was made).

#include <optional>

#include "gameplay/Controls.hpp"

namespace ef {

class Engine;

/// Takes the settings (volumes, fullscreen, reduced motion) from the engine's store
/// and gives the sound its volumes; takes the mode and the bindings from the store,
/// then `players` (1 or 2; 0 keeps the store's) and `bindings` (none keeps the store's).
void setUpControls(Engine& engine, int players, const std::optional<game::Bindings>& bindings);

}  // namespace ef
