#pragma once
// A simple menu: a play button that opens a scene (through the scene's loading
// screen when it has one) and a back key that shows a more-games panel, or
// quits the app when there is none.

#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace game {

class LoadingScenesControll;

class MenuDemoControl : public ef::Component {
 public:
  /// Level setting: the name of the scene that Play opens.
  std::string NextScenes;
  /// Level setting (may be empty): the loading screen of this scene.
  ef::Ref<LoadingScenesControll> _loading;
  /// Level setting (may be empty): the more-games panel shown on the back key instead of quitting.
  ef::ObjectRef MoreGameQuit;

  /// The menu runs at normal speed: time scale 1.
  void start() override;
  /// Back key (Escape) pressed in this frame: shows MoreGameQuit, or quits the app without it.
  void update() override;

  /// Opens NextScenes: at once without a loading screen, otherwise through it
  /// (time scale 0, loaded 5 s of real time later).
  void Play();
};

}  // namespace game
