/*
 * Flips the class-wide Controls::twoPlayers flag, stores it and redraws the label. The component
 * holds no copy of the mode, so showing it again is enough when it is enabled.
 */
#include "menus/PlayerModeSwitch.hpp"

#include "gameplay/Controls.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/ui/Text.hpp"

namespace game {

void PlayerModeSwitch::onEnable() { show(); }

void PlayerModeSwitch::Switch() {
  Controls::twoPlayers = !Controls::twoPlayers;
  // Stored as 1 for two players and 0 for one, then saved at once.
  engine().store().setInt(Controls::modeKey, Controls::twoPlayers ? 1 : 0);
  engine().store().save();
  show();
}

void PlayerModeSwitch::show() {
  if (ef::Text* t = label.get()) t->setText(Controls::twoPlayers ? twoPlayersText : onePlayerText);
}

EF_REGISTER_COMPONENT(PlayerModeSwitch) {
  c.setting("label", &PlayerModeSwitch::label);
  c.setting("onePlayerText", &PlayerModeSwitch::onePlayerText, ef::Need::Optional);
  c.setting("twoPlayersText", &PlayerModeSwitch::twoPlayersText, ef::Need::Optional);
  c.operation("Switch", &PlayerModeSwitch::Switch);
}

}  // namespace game
