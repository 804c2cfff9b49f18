#pragma once
// One input event and the one way it enters the engine. The window's keys,
// mouse, fingers and game controllers and the frames of an input script all
// become these events and go through feedInput(), so that a replay meets the
// game exactly as the player's input did: the advertisement on screen takes
// what it covers first, then the engine's input state changes (a key held, a
// pointer down, moved or up, or a pointer pressing a UI element's centre).

#include <string>

#include "platform/core/Input.hpp"
#include "platform/core/Vec.hpp"

namespace ef {

class Engine;

struct InputEvent {
  enum class Kind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp };
  int frame = 0;  ///< the frame it arrives in (scripts, recordings)
  Kind kind = Kind::KeyDown;
  Key key = Key::Unknown;
  int pointer = 0;           ///< pointer id (0 is the mouse)
  Vec2 position;             ///< screen pixels, y down (when no element is named)
  bool hasPosition = false;  ///< an up event may leave the position out: where the pointer is
  std::string element;       ///< the name of a UI element to press on its centre
  int player = 0;            ///< the player of the event (1 or 2); 0 when nobody says
};

/// What became of an event fed to the engine.
enum class InputOutcome {
  Fed,            ///< the engine's input state has it
  TakenByAd,      ///< the advertisement on screen took it; the game does not see it
  Unchanged,      ///< a key that already was as the event says: nothing changed
  NoSuchElement,  ///< no element of the name it presses is on screen: nothing changed
};

/// Feeds `e` into the engine's input: the advertisement on screen is offered
/// it first; an event on a UI element presses the centre of the topmost active
/// element of that name (or of the advertisement's element of that name while
/// one is on screen); an up without a position lifts the pointer where it is.
InputOutcome feedInput(const InputEvent& e, Engine& engine);

}  // namespace ef
