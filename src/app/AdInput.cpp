/*
 * Passes each input event to the current SDK, looked up afresh on every call, and returns its
 * answer. With no SDK current, events count as not taken and adLocate gives nothing, so input goes
 * on to the game.
 */
#include "app/AdInput.hpp"

#include "ads/AdSdk.hpp"

namespace ef {

bool adTakesPointerDown(int id, Vec2 position, Vec2 screen) {
  game::AdSdk* s = game::AdSdk::current();
  return s && s->pointerDown(id, position, screen);
}

bool adTakesPointerMove(int id) {
  const game::AdSdk* s = game::AdSdk::current();
  return s && s->pointerMove(id);
}

bool adTakesPointerUp(int id) {
  game::AdSdk* s = game::AdSdk::current();
  return s && s->pointerUp(id);
}

bool adTakesKey(Key key, bool down) {
  game::AdSdk* s = game::AdSdk::current();
  return s && s->key(key, down);
}

std::optional<Vec2> adLocate(std::string_view name, Vec2 screen) {
  const game::AdSdk* s = game::AdSdk::current();
  return s ? s->locate(name, screen) : std::nullopt;
}

}  // namespace ef
