#pragma once
// Who plays with which keys in a run: the saved mode and bindings, unless the
// command line or the input script says otherwise (a script plays as it was made).

#include <optional>

#include "gameplay/Controls.hpp"

namespace ef {

class Engine;

/// Takes the mode and the bindings from the engine's store, then `players` (1 or 2;
/// 0 keeps the store's) and `bindings` (none keeps the store's).
void setUpControls(Engine& engine, int players, const std::optional<game::Bindings>& bindings);

}  // namespace ef
