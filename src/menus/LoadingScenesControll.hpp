#pragma once
// The loading screen: an object that waits hidden in its scene. Whoever wants
// to leave the scene through it writes the scene's name into NextScenes, shows
// the object and stops the clock (openScene below does all three); from then
// on the screen counts down in real time and loads the scene when it is done.

#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace ef {
class Image;
}

namespace game {

class LoadingScenesControll : public ef::Component {
 public:
  /// Real time the screen shows before it loads NextScenes, seconds.
  static constexpr float showTime = 5;
  /// Real time before a load that did not take place is tried again, seconds.
  static constexpr float retryTime = 150;

  /// Level setting (may be left empty): the name of the scene to load. The
  /// component that shows the screen usually writes it.
  std::string NextScenes;
  /// Level setting (may be empty): a picture that fills from left to right
  /// as the wait runs out, so the player sees the load coming.
  ef::Ref<ef::Image> bar;

  /// Starts the count again: showTime seconds from now.
  void onEnable() override;
  /// Counts the unscaled frame time down; at 0 loads NextScenes and waits
  /// retryTime seconds before it would try again.
  void update() override;

 private:
  void showProgress();

  float countTime = showTime;  // real seconds left before the load
};

/// Leaves the scene for the scene named `scene`: with no loading screen at
/// once; otherwise through the loading screen (its NextScenes is set, its
/// object shown and the time scale set to 0), which loads it showTime seconds
/// of real time later.
void openScene(const ef::Ref<LoadingScenesControll>& loading, const std::string& scene);

}  // namespace game
