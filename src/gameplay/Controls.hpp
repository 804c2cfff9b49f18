#pragma once
// Who steers what, and with which keys. In the one-player game one set of
// keys steers the character in control and the swap hands control over; in
// the two-player game player 1 steers the fire character and player 2 the ice
// character at the same time, each with keys of their own, and nobody swaps.
// The characters, the level manager and the desktop front end read actions
// through the active bindings, never fixed keys, so a player's rebinding and a
// script's recorded bindings change every reader at once.

#include <array>
#include <optional>
#include <string>

#include "platform/core/Input.hpp"

namespace ef {
class KeyValueStore;
}

namespace game {

/// What a key does.
enum class Action { Left, Right, Jump, Swap, Pause };
constexpr int actionCount = 5;
/// Actions each player of the two-player game has: left, right, jump.
constexpr int playerActionCount = 3;

/// The seat a set of keys belongs to: the one-player game, or player 1 or 2 of the two-player game.
enum class Seat { Solo = 0, Player1 = 1, Player2 = 2 };

/// The name of an action in bindings files and scripts ("left", "right", "jump", "swap", "pause").
const char* actionName(Action a);

struct Bindings {
  /// The one-player game: left, right, jump, swap, pause.
  std::array<ef::Key, actionCount> solo{ef::Key::Left, ef::Key::Right, ef::Key::Up, ef::Key::S, ef::Key::Escape};
  /// Player 1 (fire) of the two-player game: left, right, jump.
  std::array<ef::Key, playerActionCount> player1{ef::Key::A, ef::Key::D, ef::Key::W};
  /// Player 2 (ice) of the two-player game: left, right, jump.
  std::array<ef::Key, playerActionCount> player2{ef::Key::Left, ef::Key::Right, ef::Key::Up};

  /// The key of `action` for `seat`. Players of the two-player game share the
  /// one-player pause key; they have no swap (Unknown).
  ef::Key key(Seat seat, Action action) const;
  /// Binds `key` to `action` of `seat`. Refuses (returns why) a key that
  /// another action of the same game already has, and keys no player can press.
  std::optional<std::string> bind(Seat seat, Action action, ef::Key key);
  /// The seat and action a key has in one game (one or two players); nothing when none.
  std::optional<std::pair<Seat, Action>> actionOf(ef::Key key, bool twoPlayers) const;
  /// Every key bound once per game: the check that bind keeps and a read file must pass.
  std::optional<std::string> check() const;

  bool operator==(const Bindings&) const = default;

  /// As JSON text: {"solo": {"left": "Left", ...}, "player1": {...}, "player2": {...}}.
  std::string toJson() const;
  /// Reads what toJson wrote; a seat or action left out keeps its default.
  /// Returns nothing and sets `error` (naming the seat and action) when a key is unknown
  /// or bound twice.
  static std::optional<Bindings> fromJson(const std::string& text, std::string& error);
};

class Controls {
 public:
  /// True in the two-player game. Set from the store at the app's start and by the
  /// mode switch; a run from an input script takes the script's.
  static bool twoPlayers;
  /// The bindings every reader uses.
  static Bindings bindings;

  /// The seat that steers the fire (`fire` true) or the ice character in the current game.
  static Seat seatOf(bool fire) { return twoPlayers ? (fire ? Seat::Player1 : Seat::Player2) : Seat::Solo; }
  /// The action's key of `seat` is held.
  static bool held(const ef::Input& input, Seat seat, Action action);
  /// The action's key of `seat` went down in this frame.
  static bool pressed(const ef::Input& input, Seat seat, Action action);

  /// The store key of the game mode: 1 for two players, 0 (or missing) for one.
  static constexpr const char* modeKey = "playerMode";
  /// The store key of a binding: "key.<seat>.<action>" (as "key.player2.jump"),
  /// holding the key's number (the order of ef::Key).
  static std::string bindingKey(Seat seat, Action action);

  /// Takes the mode and the bindings from the store. A stored binding that is
  /// no key, or that would bind a key twice, leaves every binding at its
  /// default, with one line in the log naming it.
  static void load(const ef::KeyValueStore& store);
  /// Writes the mode and the bindings into the store.
  static void save(ef::KeyValueStore& store);
};

}  // namespace game
