#include "gameplay/InputManager.hpp"

#include "gameplay/Controls.hpp"
#include "gameplay/FireController.hpp"
#include "gameplay/IceController.hpp"
#include "mechanisms/OpenDoor.hpp"
#include "mechanisms/openDoorIce.hpp"
#include "menus/Progress.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Input.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Vec.hpp"

namespace game {

ef::Ref<InputManager> InputManager::instance;
ef::Ref<InputManager> InputManager::IM;
bool InputManager::fire = false;

namespace {

// The line written whenever a reward has been applied.
constexpr const char* kRewardApplied = " da xem het";
// Seconds of scaled time before a scheduled level-end operation runs.
constexpr float kLevelEndDelay = 1.0f;
// How far the victory sequence moves each character towards its door, world units.
constexpr float kDoorReach = 3000.0f;

void setShown(const ef::ObjectRef& ref, bool shown) {
  if (ef::SceneObject* o = ref.get()) o->setActive(shown);
}

bool isShown(const ef::ObjectRef& ref) {
  const ef::SceneObject* o = ref.get();
  return o && o->activeInScene();
}

void moveOnto(const ef::ObjectRef& who, const ef::ObjectRef& where) {
  ef::SceneObject* o = who.get();
  const ef::SceneObject* target = where.get();
  if (!o || !target) return;
  o->transform().setPosition(ef::moveTowards(o->transform().position(), target->transform().position(), kDoorReach));
}

void playClick(const ef::Ref<ef::AudioSource>& click) {
  if (ef::AudioSource* a = click.get()) a->play();
}

}  // namespace

void InputManager::onCreate() { IM = ef::Ref<InputManager>(this); }

void InputManager::start() {
  AdManager::InsterstitialGoster();
  AdManager::BannerGoster();

  InputManager* first = instance.get();
  if (!first) {
    instance = ef::Ref<InputManager>(this);
  } else if (first != this) {
    // A level holds one manager: a second one removes its own object at the
    // end of the frame, but still finishes this start.
    engine().destroy(object());
  }

  ef::Engine& e = engine();
  levelSign = ef::ObjectRef(e.find("LevelNumber"));
  sceneIndex = e.scenes().activeIndex();
  levelPassed = e.store().getInt(Progress::LevelPassed, 0);
  Pfire = ef::ObjectRef(e.findWithTag("Player"));
  Pwater = ef::ObjectRef(e.findWithTag("PlayerIce"));
  isCalWin = false;
  swap = true;
  if (Controls::twoPlayers) {
    // Two players steer a character each: nobody hands control over.
    if (btnSwap) btnSwap->object().setActive(false);
    setShown(ImaBlue, false);
    setShown(ImaRed, false);
  }
}

void InputManager::update() {
  ef::Engine& e = engine();
  ef::KeyValueStore& store = e.store();

  // A reward that arrived since the last frame: revive whoever is still dead.
  if (store.getInt(Progress::odul, 0) == 1) {
    reviveDead();
    setShown(popHS, false);
    ef::Log::write(kRewardApplied);
    store.setInt(Progress::odul, 0);
  }

  if (!Controls::twoPlayers) {
    // The control indicator names the character in control.
    setShown(ImaBlue, !fire);
    setShown(ImaRed, fire);

    // The swap hands control over in the first Held frame of a press and
    // re-arms only in a frame in which the button is not down at all.
    const ButtonState swapState = btnSwap ? btnSwap->CurrentState : ButtonState::None;
    if (swapState == ButtonState::Held && swap) {
      fire = !fire;
      swap = false;
    }
    if (swapState == ButtonState::None) swap = true;
  }

  // The pause key (Escape, the back key) pauses every frame it is held, unless the level has ended.
  if (Controls::held(e.input(), Seat::Solo, Action::Pause) && !isShown(popGO) && !isShown(popVic)) {
    setShown(popPause, true);
    e.time().setTimeScale(0);
  }

  if (OpenDoor::openFire && openDoorIce::openIce) win = true;

  if (win && !isCalWin) {
    Progress::recordWin(store, e.scenes().activeIndex());
    isCalWin = true;
    FireController::canMove = false;
    FireController::canJump = false;
    IceController::canJump = false;
    IceController::canMove = false;
    startRoutine(victory());
  }
}

ef::Routine InputManager::victory() {
  if (ef::AudioSource* a = audioWin.get()) a->play();
  if (ef::AudioSource* a = audioBG.get()) a->stop();
  moveOnto(Pfire, doorF);
  moveOnto(Pwater, doorI);

  co_await ef::waitSeconds(1.0);

  for (const ef::ObjectRef* part : {&BodyF, &HeadF, &sangF, &HeadI, &sangI}) setShown(*part, false);
  if (ef::Animator* a = animF.get()) a->setBool("isVic", true);
  if (ef::Animator* a = animI.get()) a->setBool("isVic", true);
}

void InputManager::die() {
  if (isShown(popHS) || isShown(popGO)) return;
  if (counths == 0) {
    setShown(popHS, true);
    counths = 1;
  } else {
    setShown(popHS, false);
    setShown(popGO, true);
  }
}

void InputManager::yesHoiSinh() {
  playClick(audioClick);
  // The reward may come after this level is gone: the waiting-reward flag is
  // still raised then, and the next level's manager applies it.
  AdManager::RewardedReklamGoster([self = ef::Ref<InputManager>(this)](const AdManager::Reward& odul) {
    if (InputManager* m = self.get())
      m->Reward(odul);
    else if (ef::Engine* e = ef::Engine::current())
      e->store().setInt(Progress::odul, 1);
  });
}

void InputManager::noHoiSinh() {
  playClick(audioClick);
  setShown(popHS, false);
  setShown(popGO, true);
}

void InputManager::Reward(const AdManager::Reward& /*odul*/) {
  engine().store().setInt(Progress::odul, 1);
  odull();
}

void InputManager::odull() {
  reviveDead();
  setShown(popHS, false);
  ef::Log::write(kRewardApplied);
}

void InputManager::reviveDead() {
  if (FireController::Die && Pfire)
    if (FireController* f = Pfire->getComponent<FireController>()) f->hoisinh();
  if (IceController::Die && Pwater)
    if (IceController* i = Pwater->getComponent<IceController>()) i->hoisinh();
}

void InputManager::btnPause() {
  playClick(audioClick);
  if (isShown(popGO) || isShown(popVic)) return;
  setShown(popPause, true);
  engine().time().setTimeScale(0);
}

void InputManager::btnResume() {
  playClick(audioClick);
  setShown(popPause, false);
  engine().time().setTimeScale(1);
}

void InputManager::btnReplay() {
  playClick(audioClick);
  engine().scenes().load(engine().scenes().activeIndex());
  engine().time().setTimeScale(1);
}

void InputManager::btnHome() {
  playClick(audioClick);
  engine().scenes().load("lv0");
  engine().time().setTimeScale(1);
}

void InputManager::btnNext() {
  playClick(audioClick);
  engine().time().setTimeScale(1);
  loadNextLevel();
}

void InputManager::loadNextLevel() {
  if (sceneIndex == Progress::lastLevel) {
    // After the last level: the menu a second later, unless a scene follows
    // in the build list (its load takes this manager and the call with it).
    callLater("loadMainMenu", kLevelEndDelay);
    engine().scenes().load(sceneIndex + 1);
    return;
  }
  Progress::recordLevelPassed(engine().store(), sceneIndex, levelPassed);
  engine().scenes().load(sceneIndex + 1);
}

void InputManager::youWin() {
  if (sceneIndex == Progress::lastLevel) {
    scheduleLevelEnd("loadMainMenu");
    return;
  }
  Progress::recordLevelPassed(engine().store(), sceneIndex, levelPassed);
  scheduleLevelEnd("loadNextLevel");
  setShown(levelSign, false);
}

void InputManager::youLose() {
  setShown(levelSign, false);
  setShown(gameOverText, true);
  scheduleLevelEnd("loadMainMenu");
}

void InputManager::scheduleLevelEnd(const char* operation) {
  if (engine().time().timeScale() > 0)
    callLater(operation, kLevelEndDelay);
  else
    startRoutine(levelEndInRealTime(operation));
}

ef::Routine InputManager::levelEndInRealTime(const char* operation) {
  co_await ef::waitRealSeconds(kLevelEndDelay);
  callOperation(operation);
}

void InputManager::loadMainMenu() { engine().scenes().load("MainMenu"); }

EF_REGISTER_COMPONENT(InputManager) {
  c.setting("gameOverText", &InputManager::gameOverText);
  c.setting("btnSwap", &InputManager::btnSwap);
  c.setting("audioWin", &InputManager::audioWin);
  c.setting("audioBG", &InputManager::audioBG);
  c.setting("audioClick", &InputManager::audioClick);
  c.setting("doorF", &InputManager::doorF);
  c.setting("doorI", &InputManager::doorI);
  c.setting("popPause", &InputManager::popPause);
  c.setting("popVic", &InputManager::popVic);
  c.setting("popGO", &InputManager::popGO);
  c.setting("popHS", &InputManager::popHS);
  c.setting("animF", &InputManager::animF);
  c.setting("animI", &InputManager::animI);
  c.setting("BodyF", &InputManager::BodyF);
  c.setting("HeadF", &InputManager::HeadF);
  c.setting("sangF", &InputManager::sangF);
  c.setting("HeadI", &InputManager::HeadI);
  c.setting("sangI", &InputManager::sangI);
  c.setting("ImaRed", &InputManager::ImaRed);
  c.setting("ImaBlue", &InputManager::ImaBlue);

  c.operation("die", &InputManager::die);
  c.operation("yesHoiSinh", &InputManager::yesHoiSinh);
  c.operation("noHoiSinh", &InputManager::noHoiSinh);
  c.operation("odull", &InputManager::odull);
  c.operation("btnPause", &InputManager::btnPause);
  c.operation("btnResume", &InputManager::btnResume);
  c.operation("btnReplay", &InputManager::btnReplay);
  c.operation("btnHome", &InputManager::btnHome);
  c.operation("btnNext", &InputManager::btnNext);
  c.operation("youWin", &InputManager::youWin);
  c.operation("youLose", &InputManager::youLose);
  c.operation("loadNextLevel", &InputManager::loadNextLevel);
  c.operation("loadMainMenu", &InputManager::loadMainMenu);
}

}  // namespace game
