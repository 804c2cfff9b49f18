#pragma once
// What a level slot of the menu tells about its level: whether it has been
// won, and the best time and the fewest deaths of its wins, read from the
// level's records in the store when the menu starts. A level not won yet
// shows no record and no mark.

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace ef {
class Text;
}

namespace game {

class LevelSlotRecord : public ef::Component {
 public:
  /// Level setting: the build index of the slot's level.
  int level = 0;
  /// Level setting: the line that shows the best time and the fewest deaths.
  ef::Ref<ef::Text> record;
  /// Level setting (may be empty): a mark shown only when the level has been won.
  ef::ObjectRef wonMark;

  /// Reads the level's records and shows them.
  void start() override;
};

}  // namespace game
