/*
 * Turns a seat and an action into a key, and keeps the table of those keys valid while players,
 * JSON text and the settings store change it. held and pressed look the key up in
 * Controls::bindings on each call, so a rebinding counts from the next query. bind, fromJson and
 * load try their changes on a separate table and run check over it first, so a refused change
 * never leaves a half-written one behind.
 */
#include "gameplay/Controls.hpp"

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/JsonLimits.hpp"
#include "platform/core/Log.hpp"
#include "platform/store/KeyValueStore.hpp"

namespace game {

bool Controls::twoPlayers = false;
Bindings Controls::bindings;

namespace {

// Indexed by Action, so the order must follow the enum. The names are also part of the JSON text
// and of the store keys, so renaming one orphans bindings already saved.
constexpr const char* kActionNames[actionCount] = {"left", "right", "jump", "swap", "pause"};
constexpr const char* kSeatNames[3] = {"solo", "player1", "player2"};

// Bounds the loops over a seat's actions: 5 for Solo, 3 for a player. It relies on left, right and
// jump coming first in Action.
int actionsOf(Seat seat) { return seat == Seat::Solo ? actionCount : playerActionCount; }

// Null for a player's swap or pause, which have no storage of their own. Callers that loop below
// actionsOf(seat) can't meet that case and dereference the result directly; bind takes any action
// and has to test it.
ef::Key* slot(Bindings& b, Seat seat, Action action) {
  const int i = static_cast<int>(action);
  if (seat == Seat::Solo) return &b.solo[i];
  if (i >= playerActionCount) return nullptr;
  return seat == Seat::Player1 ? &b.player1[i] : &b.player2[i];
}

std::string describe(Seat seat, Action action) {
  return std::string(kSeatNames[static_cast<int>(seat)]) + " " + kActionNames[static_cast<int>(action)];
}

}  // namespace

const char* actionName(Action a) { return kActionNames[static_cast<int>(a)]; }

ef::Key Bindings::key(Seat seat, Action action) const {
  const int i = static_cast<int>(action);
  switch (seat) {
    case Seat::Solo: return solo[i];
    case Seat::Player1:
      return i < playerActionCount ? player1[i] : action == Action::Pause ? solo[i] : ef::Key::Unknown;
    case Seat::Player2:
      return i < playerActionCount ? player2[i] : action == Action::Pause ? solo[i] : ef::Key::Unknown;
  }
  return ef::Key::Unknown;
}

std::optional<std::pair<Seat, Action>> Bindings::actionOf(ef::Key k, bool twoPlayers) const {
  // Unknown is also what key() gives for an action without a key, so it must not match one.
  if (k == ef::Key::Unknown) return std::nullopt;
  if (!twoPlayers) {
    for (int a = 0; a < actionCount; ++a)
      if (solo[a] == k) return std::pair{Seat::Solo, static_cast<Action>(a)};
    return std::nullopt;
  }
  for (Seat s : {Seat::Player1, Seat::Player2})
    for (int a = 0; a < playerActionCount; ++a)
      if (key(s, static_cast<Action>(a)) == k) return std::pair{s, static_cast<Action>(a)};
  // The shared pause is reported under Solo even in the two-player game, because neither player
  // owns it.
  if (solo[static_cast<int>(Action::Pause)] == k) return std::pair{Seat::Solo, Action::Pause};
  return std::nullopt;
}

// Each game is checked on its own, since one key may serve both: by default Left is left for Solo
// and for Player2. The first clash found is the one returned.
std::optional<std::string> Bindings::check() const {
  // The one-player game's keys, and the two-player game's (both players and the shared pause).
  auto clash = [](const std::vector<std::pair<ef::Key, std::string>>& keys) -> std::optional<std::string> {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (keys[i].first == ef::Key::Unknown) return keys[i].second + " has no key";
      for (std::size_t j = 0; j < i; ++j)
        if (keys[i].first == keys[j].first)
          return "the key " + std::string(ef::keyName(keys[i].first)) + " is bound twice (" + keys[j].second + " and " +
                 keys[i].second + ")";
    }
    return std::nullopt;
  };
  std::vector<std::pair<ef::Key, std::string>> one, two;
  for (int a = 0; a < actionCount; ++a) one.emplace_back(solo[a], describe(Seat::Solo, static_cast<Action>(a)));
  for (Seat s : {Seat::Player1, Seat::Player2})
    for (int a = 0; a < playerActionCount; ++a)
      two.emplace_back(key(s, static_cast<Action>(a)), describe(s, static_cast<Action>(a)));
  two.emplace_back(solo[static_cast<int>(Action::Pause)], describe(Seat::Solo, Action::Pause));
  if (auto why = clash(one)) return why;
  return clash(two);
}

// The trial copy is checked before the real slot is written, so a refusal changes nothing. Two
// actions can't trade keys directly: with the defaults, giving Solo jump the Left key is refused
// until left has moved to another key.
std::optional<std::string> Bindings::bind(Seat seat, Action action, ef::Key k) {
  ef::Key* s = slot(*this, seat, action);
  if (!s) return describe(seat, action) + " cannot be bound";
  if (k == ef::Key::Unknown || k == ef::Key::Count) return "that key cannot be bound";
  Bindings trial = *this;
  *slot(trial, seat, action) = k;
  if (auto why = trial.check()) return why;
  *s = k;
  return std::nullopt;
}

std::string Bindings::toJson() const {
  nlohmann::json j = nlohmann::json::object();
  for (Seat s : {Seat::Solo, Seat::Player1, Seat::Player2}) {
    nlohmann::json& seat = j[kSeatNames[static_cast<int>(s)]];
    for (int a = 0; a < actionsOf(s); ++a)
      seat[kActionNames[a]] = std::string(ef::keyName(key(s, static_cast<Action>(a))));
  }
  return j.dump();
}

// Starts from the defaults and checks once at the end, so the order of entries doesn't matter, but
// a partial text can clash with a default: {"solo": {"left": "Up"}} fails because jump still has
// Up.
std::optional<Bindings> Bindings::fromJson(const std::string& text, std::string& error) {
  if (!ef::jsonNestsWithin(text)) return error = "nested too deep", std::nullopt;
  // The false turns exceptions off; malformed text then comes back as a discarded value, tested
  // next.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return error = "not a JSON object", std::nullopt;
  Bindings b;
  for (Seat s : {Seat::Solo, Seat::Player1, Seat::Player2}) {
    const char* seatName = kSeatNames[static_cast<int>(s)];
    if (!j.contains(seatName)) continue;
    const nlohmann::json& seat = j[seatName];
    if (!seat.is_object()) return error = std::string(seatName) + ": must be an object", std::nullopt;
    for (const auto& [name, value] : seat.items()) {
      int a = 0;
      while (a < actionsOf(s) && name != kActionNames[a]) ++a;
      // The search stopped at the seat's own action count, so "swap" under "player1" is reported
      // as unknown.
      if (a == actionsOf(s)) return error = std::string(seatName) + ": unknown action \"" + name + "\"", std::nullopt;
      const auto k = value.is_string() ? ef::keyFromName(value.get<std::string>()) : std::nullopt;
      if (!k) return error = describe(s, static_cast<Action>(a)) + ": unknown key " + value.dump(), std::nullopt;
      *slot(b, s, static_cast<Action>(a)) = *k;
    }
  }
  if (auto why = b.check()) return error = *why, std::nullopt;
  return b;
}

bool Controls::held(const ef::Input& input, Seat seat, Action action) {
  const ef::Key k = bindings.key(seat, action);
  return k != ef::Key::Unknown && input.key(k);
}

bool Controls::pressed(const ef::Input& input, Seat seat, Action action) {
  const ef::Key k = bindings.key(seat, action);
  return k != ef::Key::Unknown && input.keyDown(k);
}

std::string Controls::bindingKey(Seat seat, Action action) {
  return std::string("key.") + kSeatNames[static_cast<int>(seat)] + "." + kActionNames[static_cast<int>(action)];
}

// The mode is taken first and stays even when the bindings fall back to their defaults. One bad
// entry rejects the whole stored set, not just itself.
void Controls::load(const ef::KeyValueStore& store) {
  twoPlayers = store.getInt(modeKey, 0) == 1;
  Bindings read;
  for (Seat s : {Seat::Solo, Seat::Player1, Seat::Player2})
    for (int a = 0; a < actionsOf(s); ++a) {
      const std::string name = bindingKey(s, static_cast<Action>(a));
      if (!store.hasKey(name)) continue;
      const std::int32_t code = store.getInt(name, 0);
      // The range is tested before the cast, so only numbers inside ef::Key's range become keys.
      if (code <= 0 || code >= static_cast<std::int32_t>(ef::Key::Count)) {
        ef::Log::write("settings: " + name + " = " + std::to_string(code) +
                       " is no key; the default bindings are used");
        bindings = Bindings{};
        return;
      }
      *slot(read, s, static_cast<Action>(a)) = static_cast<ef::Key>(code);
    }
  if (auto why = read.check()) {
    ef::Log::write("settings: " + *why + "; the default bindings are used");
    bindings = Bindings{};
    return;
  }
  bindings = read;
}

// Writes 12 entries: the mode, 5 Solo keys and 3 for each player. Defaults are written too, so a
// later load no longer depends on them.
void Controls::save(ef::KeyValueStore& store) {
  store.setInt(modeKey, twoPlayers ? 1 : 0);
  for (Seat s : {Seat::Solo, Seat::Player1, Seat::Player2})
    for (int a = 0; a < actionsOf(s); ++a)
      store.setInt(bindingKey(s, static_cast<Action>(a)),
                   static_cast<std::int32_t>(bindings.key(s, static_cast<Action>(a))));
}

}  // namespace game
