#pragma once
// Runs a scene with no window for a number of frames of 1/60 s (or the time
// steps of a recording), feeding an input script, and prints the summary line.

#include <functional>
#include <iosfwd>

namespace ef {

struct CommandLine;
class Engine;

/// Exit status: 0 done (and every expectation of the script met), 1 an
/// expectation not met, 2 bad arguments, bad script or unknown scene.
/// `prepare`, when given, runs after the build list is read (tests add scenes
/// made by code); `finish`, when given, runs after the last frame, before the
/// summary (tests look at the scene the run ended in).
int runHeadless(const CommandLine& cl, std::ostream& out, std::ostream& err,
                const std::function<void(Engine&)>& prepare = {}, const std::function<void(Engine&)>& finish = {});

}  // namespace ef
