/*
 * Binds the handlers inherited from ExitDoor to the fire door's values.
 */
#include "mechanisms/OpenDoor.hpp"

#include "mechanisms/KCtext.hpp"
#include "platform/core/ComponentRegistry.hpp"

namespace game {

bool OpenDoor::openFire = false;

const ExitDoor::Rules& OpenDoor::rules() const {
  // Static because rules() returns a reference to it.
  static const Rules r{"Player", &KCtext::redOK, &openFire};
  return r;
}

EF_REGISTER_COMPONENT(OpenDoor) {}

}  // namespace game
