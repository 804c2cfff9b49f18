// The game's fields of the headless summary line: whether the level was won,
// how many times a character died, one or two players, the rewards of watched videos, and the saved progress.

#include <string>

#include "ads/AdManager.hpp"
#include "app/Summary.hpp"
#include "gameplay/Controls.hpp"
#include "gameplay/InputManager.hpp"
#include "gameplay/PlayerCharacter.hpp"
#include "menus/Progress.hpp"
#include "platform/core/Engine.hpp"
#include "platform/store/KeyValueStore.hpp"

namespace ef {
namespace {

std::string storedOrDefault(Engine& e, const char* key, int fallback) {
  return std::to_string(e.store().getInt(key, fallback));
}

[[maybe_unused]] const bool registered = [] {
  addSummaryField("won", [](Engine&) {
    const game::InputManager* im = game::InputManager::IM.get();
    return std::string(im && im->win ? "true" : "false");
  });
  addSummaryField("deaths", [](Engine&) { return std::to_string(game::PlayerCharacter::deaths); });
  addSummaryField("LevelPassed", [](Engine& e) { return storedOrDefault(e, game::Progress::LevelPassed, 0); });
  addSummaryField("saveScence", [](Engine& e) { return storedOrDefault(e, game::Progress::saveScence, 1); });
  addSummaryField("saveScenceEasy", [](Engine& e) { return storedOrDefault(e, game::Progress::saveScenceEasy, 21); });
  addSummaryField("rewards", [](Engine&) { return std::to_string(game::AdManager::rewardsPaid); });
  addSummaryField(game::Progress::odul, [](Engine& e) { return storedOrDefault(e, game::Progress::odul, 0); });
  // Whether the progress above is in the store's file (not only in memory).
  addSummaryField("saved", [](Engine& e) {
    return std::string(e.store().isPersistent() && !e.store().isDirty() ? "true" : "false");
  });
  addSummaryField("quit", [](Engine& e) { return std::string(e.quitRequested() ? "true" : "false"); });
  addSummaryField("players", [](Engine&) { return std::string(game::Controls::twoPlayers ? "2" : "1"); });
  return true;
}();

}  // namespace
}  // namespace ef
