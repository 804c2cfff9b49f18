#include "app/GameSession.hpp"

#include <ostream>

#include "ads/AdManager.hpp"
#include "ads/ConstantSdk.hpp"
#include "ads/Type2Control.hpp"
#include "app/ControlSetup.hpp"
#include "app/EngineSetup.hpp"
#include "app/SceneStart.hpp"
#include "gameplay/FireController.hpp"
#include "gameplay/IceController.hpp"
#include "gameplay/InputManager.hpp"
#include "gameplay/PlayerCharacter.hpp"
#include "mechanisms/KCtext.hpp"
#include "mechanisms/OpenDoor.hpp"
#include "mechanisms/controllerRope.hpp"
#include "mechanisms/openDoorIce.hpp"
#include "mechanisms/xich.hpp"
#include "menus/AudioControl.hpp"
#include "menus/GameManagerDemo.hpp"
#include "menus/RateGameCallColtrol.hpp"
#include "menus/RatePrompt.hpp"
#include "menus/Settings.hpp"
#include "menus/SettingsScreen.hpp"
#include "platform/downloads/OpenUrl.hpp"

namespace ef {

namespace {

EngineConfig engineConfig(const SessionOptions& options) {
  EngineConfig config;
  config.dataDir = options.dataDir;
  config.seed = options.seed;
  return config;
}

}  // namespace

GameSession::GameSession(SessionOptions options, std::ostream& err) : options_(std::move(options)), notices_(err) {
  resetClassWide();
  if (options_.urlOpener) ef::openUrl = options_.urlOpener;
  engine_ = std::make_unique<Engine>(engineConfig(options_));
  // A run on a data folder refuses to play when its progress cannot be kept
  // there; a run without one keeps its progress in memory on purpose.
  if (!options_.dataDir.empty() && !storeIsUsable(*engine_, options_.dataDir, err)) return;
  setUpControls(*engine_, options_.players, options_.bindings);
  if (options_.screen) engine_->input().setScreenSize(*options_.screen);
  if (!prepareEngine(*engine_)) {
    problem_ = "the build list cannot be read (see the log above)";
    return;
  }
  if (options_.prepare) options_.prepare(*engine_);
  ads_ = std::make_unique<AdSession>(*engine_, options_.adMode, options_.adSettingsDir, options_.seed);
  ready_ = true;
}

GameSession::~GameSession() {
  // The SDK goes first, as it came last; then the engine and its scene.
  ads_.reset();
  engine_.reset();
  resetClassWide();
}

bool GameSession::start(const std::string& scene, std::string* why) {
  if (!ready_) {
    if (why) *why = problem_.empty() ? "the game could not start" : problem_;
    return false;
  }
  return startFirstScene(*engine_, scene, why);
}

void GameSession::resetClassWide() {
  using namespace game;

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
  SettingsScreen::forgetAll();

  // The characters: nobody dead, no controls until a level start grants them, no deaths counted.
  FireController::flag = {};
  IceController::flag = {};
  PlayerCharacter::deaths = 0;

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
  RatePrompt::forgetAll();
  ef::openUrl = &ef::writeUrlToLog;
  ef::storeHost = "play.google.com";
  ef::allowedHosts = {"play.google.com"};

  GameManagerDemo::Instance = {};

  AdManager::instance = nullptr;
  AdManager::rewardsPaid = 0;

  // The showcase: no list of other games, no pictures fetched.
  ConstantSdk::listMoreApp.reset();
  Type2Control::ObjLoadProfile.reset();
}

}  // namespace ef
