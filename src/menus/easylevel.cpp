/*
 * Closes the buttons beyond the stored progress once at start; after that, each bound operation
 * loads its scene through select.
 */
#include "menus/easylevel.hpp"

#include <cstddef>

#include "menus/Progress.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/ui/Button.hpp"

namespace game {

// With a stored 3, entries 0 to 2 are left alone and entry 3 gives 4 > 3, so it closes. Buttons
// are only switched off here, and empty entries are skipped.
void easylevel::start() {
  const long long reached = engine().store().getInt(Progress::levelReached, 1);
  for (std::size_t i = 0; i < levelbuttons.size(); ++i)
    if (static_cast<long long>(i) + 1 > reached)
      if (ef::Button* b = levelbuttons[i].get()) b->interactable = false;
}

// The time scale goes back to 1 before the load, whatever it was on this screen.
void easylevel::select(const std::string& name) {
  engine().time().setTimeScale(1);
  engine().scenes().load(name);
}

EF_REGISTER_COMPONENT(easylevel) {
  c.setting("levelbuttons", &easylevel::levelbuttons, ef::Need::Optional);
  c.setting("levelName", &easylevel::levelName, ef::Need::Optional);
  c.operation("selectScene", &easylevel::selectScene);
  c.operation("level1", &easylevel::level1);
  c.operation("level2", &easylevel::level2);
  c.operation("level3", &easylevel::level3);
  c.operation("level4", &easylevel::level4);
  c.operation("level5", &easylevel::level5);
  c.operation("level6", &easylevel::level6);
  c.operation("level7", &easylevel::level7);
  c.operation("level8", &easylevel::level8);
}

}  // namespace game
