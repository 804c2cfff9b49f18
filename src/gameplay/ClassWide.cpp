#include "gameplay/ClassWide.hpp"

#include "gameplay/FireController.hpp"
#include "gameplay/IceController.hpp"
#include "gameplay/InputManager.hpp"
#include "mechanisms/KCtext.hpp"
#include "mechanisms/OpenDoor.hpp"
#include "mechanisms/openDoorIce.hpp"

namespace game {

void resetClassWide() {
  // The level manager: the ice character has control at app start.
  InputManager::fire = false;
  InputManager::IM = {};
  InputManager::instance = {};

  // The characters: nobody dead, no controls until a level start grants them.
  FireController::flag = {};
  IceController::flag = {};

  // Doors and diamond counter.
  OpenDoor::openFire = false;
  openDoorIce::openIce = false;
  KCtext::textKC = {};

  AdManager::instance = nullptr;
}

}  // namespace game
