#pragma once
// The splash screen: the app's first scene. It hides its popup, waits, then
// shows the popup, whose button leads on to the scene at build index 1. It
// makes no network request; the popup comes after the wait in every case.

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"
#include "platform/core/Routine.hpp"

namespace ef {
class Button;
}  // namespace ef

namespace game {

class splControl : public ef::Component {
 public:
  /// How long the splash shows before its popup comes up, seconds of scaled time.
  static constexpr double popupDelay = 7.0;

  /// Level setting: the popup shown at the end of the splash; hidden when the splash is created.
  ef::ObjectRef popupNetwork;
  /// Level setting: the popup's button; from the end of the wait on, its click loads build index 1.
  ef::Ref<ef::Button> btnStartGame;

  /// Hides the popup and begins the wait (CheckNetWorkError1). Without a popup
  /// or a button to show, it loads build index 1 at once instead.
  void onCreate() override;

  /// The wait: popupDelay seconds of scaled time, then the popup is shown and
  /// TaskOnClickPopUp becomes a click action of btnStartGame. Ends with this component.
  ef::Routine CheckNetWorkError1();

 private:
  /// Loads the scene at build index 1 (the popup button's click).
  void TaskOnClickPopUp();
};

}  // namespace game
