/*
 * Logs a line and then asks the engine to quit when its button is clicked.
 */
#include "menus/QuitApp.hpp"

#include "platform/ComponentRegistry.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"

namespace game {

void QuitApp::Quit() {
  ef::Log::write("1");
  engine().quit();
}

EF_REGISTER_COMPONENT(QuitApp) { c.operation("Quit", &QuitApp::Quit); }

}  // namespace game
