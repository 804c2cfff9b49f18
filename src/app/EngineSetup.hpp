#pragma once
// Prepares an engine for the game: the build list and where scenes come from.

namespace ef {

class Engine;

/// Reads data/scenes/build.json into the engine's scene manager and lets it
/// find scenes in their files. Returns false (logged) when the build list is unusable.
bool prepareEngine(Engine& engine);

}  // namespace ef
