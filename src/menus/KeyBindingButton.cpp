/*
 * Passes a click to the settings screen and writes the label on request; it keeps no copy of the
 * binding, so after a change show must be called again to refresh the text.
 */
#include "menus/KeyBindingButton.hpp"

#include <string>

#include "menus/SettingsScreen.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/ui/Text.hpp"

namespace game {

void KeyBindingButton::Listen() {
  if (SettingsScreen* s = screen.get()) s->listen(*this);
}

void KeyBindingButton::show(bool waiting) {
  ef::Text* t = label.get();
  if (!t) return;
  t->setText(waiting ? std::string("press a key") : std::string(ef::keyName(Controls::bindings.key(seat, action))));
}

EF_REGISTER_COMPONENT(KeyBindingButton) {
  c.setting("seat", &KeyBindingButton::seat, ef::Need::Required, ef::SettingRange::between(0, 2));
  // Actions count from 0, so the highest index allowed is one below actionCount.
  c.setting("action", &KeyBindingButton::action, ef::Need::Required, ef::SettingRange::between(0, actionCount - 1));
  c.setting("label", &KeyBindingButton::label);
  c.setting("screen", &KeyBindingButton::screen);
  c.operation("Listen", &KeyBindingButton::Listen);
}

}  // namespace game
