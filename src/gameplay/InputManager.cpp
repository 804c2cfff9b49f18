#include "gameplay/InputManager.hpp"

#include "gameplay/LevelAds.hpp"
#include "gameplay/ProgressRecord.hpp"
#include "mechanisms/ControlTurn.hpp"

#include "gameplay/Controls.hpp"
#include "gameplay/FireController.hpp"
#include "gameplay/IceController.hpp"
#include "mechanisms/OpenDoor.hpp"
#include "mechanisms/openDoorIce.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Input.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Vec.hpp"
#include "platform/store/KeyValueStore.hpp"

namespace game {

ef::Ref<InputManager> InputManager::instance;
ef::Ref<InputManager> InputManager::IM;
bool InputManager::fire = false;

namespace {

// The mechanisms' view of the turn: the manager's class-wide turn and the player mode.
struct LevelManagerTurn final : ControlTurn {
  bool fireHasControl() const override { return InputManager::fire; }
  bool twoPlayers() const override { return Controls::twoPlayers; }
};

const LevelManagerTurn levelManagerTurn;
const bool turnLent = (ControlTurn::install(&levelManagerTurn), true);

}  // namespace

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
  LevelAds::current().showInterstitial();
  LevelAds::current().showBanner();

  InputManager* first = instance.get();
  if (!first) {
    instance = ef::Ref<InputManager>(this);
  } else if (first != this) {
    // A level holds one manager: a second one removes its own object at the
    // end of the frame, but still finishes this start. The running level's
    // manager is the one that stays: the characters report their deaths to it.
    if (IM.get() == this) IM = instance;
    engine().destroy(object());
  }

  ef::Engine& e = engine();
  levelSign = ef::ObjectRef(e.find("LevelNumber"));
  sceneIndex = e.scenes().activeIndex();
  levelPassed = ProgressRecord::current().levelPassed(e.store());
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
  const ProgressRecord& progress = ProgressRecord::current();
  if (progress.rewardWaiting(store)) {
    reviveDead();
    setShown(popHS, false);
    ef::Log::write(kRewardApplied);
    progress.setRewardWaiting(store, false);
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
    progress.recordWin(store, e.scenes().activeIndex());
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
  LevelAds::current().showRewarded([self = ef::Ref<InputManager>(this)] {
    if (InputManager* m = self.get())
      m->Reward();
    else if (ef::Engine* e = ef::Engine::current())
      ProgressRecord::current().setRewardWaiting(e->store(), true);
  });
}

void InputManager::noHoiSinh() {
  playClick(audioClick);
  setShown(popHS, false);
  setShown(popGO, true);
}

void InputManager::Reward() {
  ProgressRecord::current().setRewardWaiting(engine().store(), true);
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
  if (ProgressRecord::current().isLastLevel(sceneIndex)) {
    // After the last level: the menu a second later, unless a scene follows
    // in the build list (its load takes this manager and the call with it).
    callLater("loadMainMenu", kLevelEndDelay);
    engine().scenes().load(sceneIndex + 1);
    return;
  }
  ProgressRecord::current().recordLevelPassed(engine().store(), sceneIndex, levelPassed);
  engine().scenes().load(sceneIndex + 1);
}

void InputManager::youWin() {
  if (ProgressRecord::current().isLastLevel(sceneIndex)) {
    scheduleLevelEnd("loadMainMenu");
    return;
  }
  ProgressRecord::current().recordLevelPassed(engine().store(), sceneIndex, levelPassed);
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
