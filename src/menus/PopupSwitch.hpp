#pragma once
// A button target that shows or hides one popup (e.g. a question asked
// before an action that cannot be undone).

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace game {

class PopupSwitch : public ef::Component {
 public:
  /// Level setting: the popup.
  ef::ObjectRef popup;
  /// Level setting (may be left out): Close also lets play go on (time scale
  /// 1), for a popup that stopped the clock.
  bool resume = false;

  /// Shows the popup.
  void Open();
  /// Hides the popup; with `resume`, also sets the time scale to 1.
  void Close();
};

}  // namespace game
