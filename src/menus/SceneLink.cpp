/*
 * Loads the scene named in its setting, restarting the clock first in case it was stopped.
 */
#include "menus/SceneLink.hpp"

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"

namespace game {

void SceneLink::load() {
  engine().time().setTimeScale(1);
  engine().scenes().load(scene);
}

EF_REGISTER_COMPONENT(SceneLink) {
  c.setting("scene", &SceneLink::scene);
  c.operation("load", &SceneLink::load);
}

}  // namespace game
