#pragma once
// Input scripts: the input of a headless run, frame by frame, as a versioned
// JSON file (the format is documented in the README). A script may carry each
// frame's time step (recordings from the window) and the expected end state.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/Controls.hpp"
#include "platform/core/Input.hpp"
#include "platform/core/Vec.hpp"

namespace ef {

class Engine;

struct ScriptEvent {
  enum class Kind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp };
  int frame = 0;
  Kind kind = Kind::KeyDown;
  Key key = Key::Unknown;
  int pointer = 0;          ///< pointer id (0 is the mouse)
  Vec2 position;            ///< screen pixels, y down (when no element is named)
  bool hasPosition = false; ///< an up event may leave the position out: where the pointer is
  std::string element;      ///< the name of a UI element to press on its centre
  int player = 0;           ///< the player of the event (1 or 2); 0 when the script does not say
};

struct InputScript {
  /// Version 2 names each event's player, the game's number of players and the bindings.
  static constexpr int currentVersion = 2;
  /// Highest frame number an event or "frames" may give (as the command line's --frames).
  static constexpr int maxFrames = 100000000;
  /// Highest pointer number.
  static constexpr int maxPointer = 1000;
  int version = currentVersion;
  std::string scene;                          ///< scene name or build index, may be empty
  std::uint32_t seed = 1;                     ///< seed of the engine's random generator
  int frames = -1;                            ///< frames to run when the command line gives none
  Vec2 screen{1920, 1080};                    ///< the screen that pointer positions are on, pixels
  std::string ads;                            ///< the advertising SDK's mode ("fill", "nofill", "slow"), may be empty
  int players = 0;                            ///< 1 or 2 players; 0: as the store says
  std::optional<game::Bindings> bindings;     ///< the bindings it was made with; none: as the store says
  std::vector<ScriptEvent> events;            ///< sorted by frame
  std::vector<double> steps;                  ///< time step of each frame (seconds), may be empty
  std::map<std::string, std::string> expect;  ///< expected summary values, by name
};

/// Reads a script; on failure returns nothing and sets `error` to what is wrong.
std::optional<InputScript> readInputScript(const std::filesystem::path& file, std::string& error);
/// Parses a script from JSON text; `origin` names it in errors.
std::optional<InputScript> parseInputScript(const std::string& text, const std::string& origin, std::string& error);
/// Writes a script as JSON text.
std::string writeInputScript(const InputScript& script);

/// Feeds the events of `frame` into the engine's input state; an event on a UI
/// element presses the centre of the topmost active element of that name (or
/// of the advertisement's element of that name while one is on screen). An
/// advertisement on screen takes the events it covers first.
/// Returns false (and sets `error`) when there is no such element.
bool applyScriptFrame(const InputScript& script, int frame, Engine& engine, std::string& error);

}  // namespace ef
