/*
 * Runs a simple start menu: Play hands the scene name to openScene, and update watches for the
 * back key.
 */
#include "menus/MenuDemoControl.hpp"

#include "menus/LoadingScenesControll.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"

namespace game {

// openScene leaves the time scale at 0 when it uses a loading screen; a menu reached that way
// restarts the clock here.
void MenuDemoControl::start() { engine().time().setTimeScale(1); }

void MenuDemoControl::update() {
  if (!engine().input().keyDown(ef::Key::Escape)) return;
  if (MoreGameQuit)
    MoreGameQuit->setActive(true);
  else
    engine().quit();
}

void MenuDemoControl::Play() { openScene(_loading, NextScenes); }

EF_REGISTER_COMPONENT(MenuDemoControl) {
  c.setting("NextScenes", &MenuDemoControl::NextScenes);
  c.setting("_loading", &MenuDemoControl::_loading, ef::Need::Optional);
  c.setting("MoreGameQuit", &MenuDemoControl::MoreGameQuit, ef::Need::Optional);
  c.operation("Play", &MenuDemoControl::Play);
}

}  // namespace game
