#pragma once
// A level button's target: plays its click and loads one build index.

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace ef {
class AudioSource;
}

namespace game {

class selectLevel : public ef::Component {
 public:
  /// Level setting: the build index that the button loads.
  int level = 0;
  /// Level setting (may be empty): the click sound.
  ef::Ref<ef::AudioSource> audioClick;

  /// Plays audioClick, then loads build index `level` at normal speed.
  void selectLV();
};

}  // namespace game
