/*
 * Hands ExitDoor one static table for all ice doors: tag, diamond condition and the address of
 * openIce.
 */
#include "mechanisms/openDoorIce.hpp"

#include "mechanisms/KCtext.hpp"
#include "platform/core/ComponentRegistry.hpp"

namespace game {

bool openDoorIce::openIce = false;

const ExitDoor::Rules& openDoorIce::rules() const {
  static const Rules r{"PlayerIce", &KCtext::blueOK, &openIce};
  return r;
}

EF_REGISTER_COMPONENT(openDoorIce) {}

}  // namespace game
