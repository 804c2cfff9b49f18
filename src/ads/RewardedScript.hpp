#pragma once
// The rewarded video's status label on the revive offer. When it first becomes
// active it writes a fixed text and a log line; from then on, every frame, the
// label says whether a video can be watched, and the offer's watch button
// (when one is set) is greyed out and says so while no video can be shown.

#include <string>

#include "ads/AdManager.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"
#include "platform/core/Vec.hpp"

namespace ef {
class Button;
class Image;
class Text;
}  // namespace ef

namespace game {

class RewardedScript : public ef::Component {
 public:
  /// Level setting: the status label.
  ef::Ref<ef::Text> txtCheckCompleted;
  /// Level settings, optional: the button that asks for the video, and its label.
  ef::Ref<ef::Button> watchButton;
  ef::Ref<ef::Text> watchLabel;

  /// The watch button's label and the status line for each state of the video.
  static const char* buttonText(AdManager::VideoState state);
  static const char* statusText(AdManager::VideoState state);

  /// Writes "AAAAAAAAA" into the label and logs that the video's events are set.
  void start() override;
  /// Follows the rewarded video's state.
  void update() override;

 private:
  bool shownOnce_ = false;  // the label has followed the video at least once
  AdManager::VideoState last_ = AdManager::VideoState::Unavailable;
  ef::Color buttonColor_;  // the watch button's own tint, given back when a video can come
  bool colorKept_ = false;
  ef::Color labelColor_;  // the label's own colour
  bool labelColorKept_ = false;
};

}  // namespace game
