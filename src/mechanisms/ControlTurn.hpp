#pragma once
// Whose turn it is to steer, as the mechanisms read it (the control indicator
// shows it). The level manager keeps the turn (gameplay/InputManager.hpp) and
// sits above the mechanisms, so it lends them this view of it when the
// program starts. Until then the ice character has the turn, in the
// one-player game.

namespace game {

class ControlTurn {
 public:
  virtual ~ControlTurn() = default;
  /// True while the fire character has control; the ice character has it otherwise.
  virtual bool fireHasControl() const = 0;
  /// True in the two-player game, where each player steers a character of their own.
  virtual bool twoPlayers() const = 0;

  /// The view lent by the level manager, or the default one.
  static const ControlTurn& current();
  /// Lends the view (kept, not owned, for the whole run); null puts the default back.
  static void install(const ControlTurn* turn);
};

}  // namespace game
