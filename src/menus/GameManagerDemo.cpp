/*
 * Switches panels and game time together in answer to keys and bound buttons. Pausing, winning and
 * losing set the time scale to 0, and only start and Resume set it back to 1. Home and Replay
 * leave it alone, so a scene opened from a frozen one relies on its own manager's start to run
 * again.
 */
#include "menus/GameManagerDemo.hpp"

#include "menus/LoadingScenesControll.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"

namespace game {

ef::Ref<GameManagerDemo> GameManagerDemo::Instance;

namespace {

// An absent object counts as hidden.
bool shown(const ef::ObjectRef& o) { return o && o->activeInScene(); }

void setShown(const ef::ObjectRef& o, bool on) {
  if (o) o->setActive(on);
}

}  // namespace

void GameManagerDemo::onCreate() { Instance = ef::Ref<GameManagerDemo>(this); }

void GameManagerDemo::start() {
  engine().time().setTimeScale(1);
  countHS = 0;
}

void GameManagerDemo::update() {
  const ef::Input& input = engine().input();
  if (input.keyDown(ef::Key::Escape)) {
    if (shown(PausePanel)) {
      Home();
    } else {
      // Without a loading screen this is an empty reference, which shown() counts as hidden, so it
      // does not block pausing.
      const ef::ObjectRef loadingScreen = _loading ? _loading.objectRef() : ef::ObjectRef();
      // Pausing over an end panel would let Resume restart time in a finished level.
      if (!shown(WinPanel) && !shown(LosePanel) && !shown(HsPanel) && !shown(loadingScreen)) {
        engine().time().setTimeScale(0);
        setShown(PausePanel, true);
      }
    }
  }
  // Stands outside the Escape branch, so these keys also act while a panel is open; W wins when
  // both go down in one frame.
  if (input.keyDown(ef::Key::W))
    WinCall();
  else if (input.keyDown(ef::Key::L))
    LoseCall();
}

void GameManagerDemo::Home() { openScene(_loading, nameMenu); }

void GameManagerDemo::WinCall() {
  engine().time().setTimeScale(0);
  setShown(WinPanel, true);
}

void GameManagerDemo::LoseCall() {
  engine().time().setTimeScale(0);
  // With a revive panel, the first call sets countHS from 0 to 1 and shows it; the second finds 1
  // and swaps it for the lose panel. Without one, countHS stays 0 and the lose panel comes at
  // once.
  if (!HsPanel) {
    setShown(LosePanel, true);
  } else if (countHS != 0) {
    setShown(LosePanel, true);
    setShown(HsPanel, false);
  } else {
    countHS = 1;
    setShown(HsPanel, true);
  }
}

void GameManagerDemo::hs() {}

void GameManagerDemo::Resume() {
  engine().time().setTimeScale(1);
  setShown(PausePanel, false);
}

void GameManagerDemo::Next() { ef::Log::write("next"); }

void GameManagerDemo::Replay() {
  const ef::SceneManager& scenes = engine().scenes();
  if (!_loading)
    engine().scenes().load(scenes.activeIndex());
  else
    openScene(_loading, scenes.activeName());
}

EF_REGISTER_COMPONENT(GameManagerDemo) {
  c.setting("_loading", &GameManagerDemo::_loading, ef::Need::Optional);
  c.setting("WinPanel", &GameManagerDemo::WinPanel, ef::Need::Optional);
  c.setting("PausePanel", &GameManagerDemo::PausePanel);
  c.setting("LosePanel", &GameManagerDemo::LosePanel, ef::Need::Optional);
  c.setting("HsPanel", &GameManagerDemo::HsPanel, ef::Need::Optional);
  c.setting("nameMenu", &GameManagerDemo::nameMenu);
  c.operation("Home", &GameManagerDemo::Home);
  c.operation("WinCall", &GameManagerDemo::WinCall);
  c.operation("LoseCall", &GameManagerDemo::LoseCall);
  c.operation("hs", &GameManagerDemo::hs);
  c.operation("Resume", &GameManagerDemo::Resume);
  c.operation("Next", &GameManagerDemo::Next);
  c.operation("Replay", &GameManagerDemo::Replay);
}

}  // namespace game
