/*
 * Forwards the player's input to the simulated SDK and returns its answer, so the caller knows
 * whether the game may still have the event.
 */
#include "app/AdInput.hpp"

#include "ads/SimulatedAdSdk.hpp"

namespace ef {

namespace {

// Null when there is no current SDK or it is of another kind; the functions below then answer
// false or nothing, and the input goes on to the game.
game::SimulatedAdSdk* sdk() { return dynamic_cast<game::SimulatedAdSdk*>(game::AdSdk::current()); }

}  // namespace

bool adTakesPointerDown(int id, Vec2 position, Vec2 screen) {
  game::SimulatedAdSdk* s = sdk();
  return s && s->pointerDown(id, position, screen);
}

bool adTakesPointerMove(int id) {
  const game::SimulatedAdSdk* s = sdk();
  return s && s->pointerMove(id);
}

bool adTakesPointerUp(int id) {
  game::SimulatedAdSdk* s = sdk();
  return s && s->pointerUp(id);
}

bool adTakesKey(Key key, bool down) {
  game::SimulatedAdSdk* s = sdk();
  return s && s->key(key, down);
}

std::optional<Vec2> adLocate(std::string_view name, Vec2 screen) {
  const game::SimulatedAdSdk* s = sdk();
  return s ? s->locate(name, screen) : std::nullopt;
}

}  // namespace ef
