#pragma once
// The class-wide values of the game outlive scene loads, and in one process
// they outlive an engine too. Tests (and anything that starts the game afresh
// in the same process) put them back to their app-start values here.

namespace game {

/// Resets every class-wide value of the game to its value at app start.
void resetClassWide();

}  // namespace game
