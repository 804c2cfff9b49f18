/*
 * Fills one menu slot from the level's saved statistics in a single pass at start; it does not
 * follow later changes in the store.
 */
#include "menus/LevelSlotRecord.hpp"

#include <string>

#include "gameplay/LevelStats.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/Text.hpp"

namespace game {

void LevelSlotRecord::start() {
  const LevelRecord r = levelStats(engine().store(), level);
  // The mark is set before the label is looked up, so a slot without a label still shows or hides
  // its mark.
  if (ef::SceneObject* mark = wonMark.get()) mark->setActive(r.won);
  ef::Text* line = record.get();
  if (!line) return;
  if (!r.won) {
    line->text.clear();
    return;
  }
  const std::string deaths = r.fewestDeaths == 1 ? "1 death" : std::to_string(r.fewestDeaths) + " deaths";
  line->text = formatLevelTime(r.bestMillis) + "\n" + deaths;
}

EF_REGISTER_COMPONENT(LevelSlotRecord) {
  c.setting("level", &LevelSlotRecord::level);
  c.setting("record", &LevelSlotRecord::record);
  c.setting("wonMark", &LevelSlotRecord::wonMark, ef::Need::Optional);
}

}  // namespace game
