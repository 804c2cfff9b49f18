/*
 * Fills the static controls and settings from the store before applying the run's own choices,
 * because a later load would overwrite them.
 */
#include "app/ControlSetup.hpp"

#include "menus/Settings.hpp"
#include "platform/core/Engine.hpp"

namespace ef {

void setUpControls(Engine& engine, int players, const std::optional<game::Bindings>& bindings) {
  game::Controls::load(engine.store());
  game::Settings::load(engine.store());
  game::Settings::apply(engine);
  if (players != 0) game::Controls::twoPlayers = players == 2;
  if (bindings) game::Controls::bindings = *bindings;
}

}  // namespace ef
