#pragma once
// A button target that shows or hides one popup (e.g. a question asked
// before an action that cannot be undone).

#include "platform/Component.hpp"
#include "platform/ObjectRef.hpp"

namespace game {

class PopupSwitch : public ef::Component {
 public:
  /// Level setting: the popup.
  ef::ObjectRef popup;

  /// Shows the popup.
  void Open();
  /// Hides the popup.
  void Close();
};

}  // namespace game
