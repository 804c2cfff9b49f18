/*
 * Turns the saved LevelPassed value into clickable level buttons, loads levels by build index and
 * wipes the progress on request.
 */
#include "menus/MainManuControlScript.hpp"

#include <algorithm>
#include <cstddef>

#include "menus/Progress.hpp"
#include "menus/Settings.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/ui/Button.hpp"

namespace game {

int MainManuControlScript::buttonsOpen(std::int32_t n) {
  // Values outside 1 to 51 open nothing, so a negative stored value cannot reach the cast to
  // size_t in start.
  if (n < 1 || n > Progress::lastLevel) return 0;
  // 7 opens entries 0 to 6, build indices 2 to 8; 50 and 51 both give 50.
  return std::min<int>(n, Progress::lastLevel - 1);
}

void MainManuControlScript::start() {
  levelPassed = engine().store().getInt(Progress::LevelPassed, 0);
  const std::size_t open = static_cast<std::size_t>(buttonsOpen(levelPassed));
  for (std::size_t j = 0; j < levelButtons.size(); ++j)
    if (ef::Button* b = levelButtons[j].get()) b->interactable = j < open;
}

void MainManuControlScript::levelToLoad(int level) {
  // The level starts at normal speed even if the clock was stopped before.
  engine().time().setTimeScale(1);
  engine().scenes().load(level);
}

void MainManuControlScript::resetProgress() {
  for (std::size_t j = 0; j < 2 && j < levelButtons.size(); ++j)
    if (ef::Button* b = levelButtons[j].get()) b->interactable = false;
  // deleteAll takes the settings keys too, so saveAll must come after it to write them back from
  // memory.
  Progress::resetAll(engine().store());
  // The progress goes; the player's settings and keys stay.
  Settings::saveAll(engine().store());
  if (resetConfirm) resetConfirm->setActive(false);
}

EF_REGISTER_COMPONENT(MainManuControlScript) {
  c.setting("levelButtons", &MainManuControlScript::levelButtons);
  c.setting("resetConfirm", &MainManuControlScript::resetConfirm, ef::Need::Optional);
  c.operation("resetProgress", &MainManuControlScript::resetProgress);
}

}  // namespace game
