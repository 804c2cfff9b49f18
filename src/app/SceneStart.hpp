#pragma once
// Which scene the game starts in.

#include <string>

namespace ef {

class Engine;

/// Starts `scene`: a name of the build list is that scene, otherwise a number
/// is a build index; empty starts the first scene of the build list. False
/// when there is no such scene or it cannot be loaded; `why` (when given) then
/// says which, with every problem of a bad scene file, one line each.
bool startFirstScene(Engine& engine, const std::string& scene, std::string* why = nullptr);

}  // namespace ef
