#include "app/ClassWide.hpp"

#include "ads/ConstantSdk.hpp"
#include "ads/Type2Control.hpp"

#include "gameplay/Controls.hpp"
#include "gameplay/FireController.hpp"
#include "gameplay/IceController.hpp"
#include "gameplay/InputManager.hpp"
#include "mechanisms/KCtext.hpp"
#include "mechanisms/controllerRope.hpp"
#include "mechanisms/xich.hpp"
#include "menus/AudioControl.hpp"
#include "menus/GameManagerDemo.hpp"
#include "menus/RateGameCallColtrol.hpp"
#include "menus/Settings.hpp"
#include "platform/downloads/OpenUrl.hpp"
#include "mechanisms/OpenDoor.hpp"
#include "mechanisms/openDoorIce.hpp"

namespace game {

void resetClassWide() {
  // The level manager: the ice character has control at app start.
  InputManager::fire = false;
  InputManager::IM = {};
  InputManager::instance = {};

  // One player, default keys, until the store or the run says otherwise.
  Controls::twoPlayers = false;
  Controls::bindings = {};

  // Volumes, window and motion settings at their defaults, until the store says otherwise.
  Settings::musicVolume = Settings::defaultMusicVolume;
  Settings::effectsVolume = Settings::defaultEffectsVolume;
  Settings::fullscreen = false;
  Settings::reducedMotion = false;

  // The characters: nobody dead, no controls until a level start grants them.
  FireController::flag = {};
  IceController::flag = {};

  // Doors and diamond counter.
  OpenDoor::openFire = false;
  openDoorIce::openIce = false;
  KCtext::textKC = {};

  // Mechanisms.
  controllerRope::down1 = controllerRope::down2 = controllerRope::down = false;
  xich::len = false;

  // Sound switch, rating prompt and the address opener.
  AudioControl::Instance = {};
  AudioControl::enbaleSound = true;
  RateGameCallColtrol::Instance = {};
  openUrl = &writeUrlToLog;
  storeHost = "play.google.com";
  allowedHosts = {"play.google.com"};

  GameManagerDemo::Instance = {};

  AdManager::instance = nullptr;
  AdManager::rewardsPaid = 0;

  // The showcase: no list of other games, no pictures fetched.
  ConstantSdk::listMoreApp.reset();
  Type2Control::ObjLoadProfile.reset();
}

}  // namespace game
