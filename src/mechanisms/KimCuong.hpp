#pragma once
// A diamond. It registers with the level's counter at level start; the
// character allowed for its colour takes it by touching it: the diamond plays
// its sound, tells the counter and removes its own object.
//
// index 0 blue: the ice character ("PlayerIce") only; 1 red: the fire
// character ("Player") only; 2 white: either. Any other index is never counted
// and never taken.

#include <cstdint>
#include <string_view>

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace ef {
class AudioSource;
}  // namespace ef

namespace game {

class KimCuong : public ef::Component {
 public:
  /// Level setting: the colour, 0 blue, 1 red, 2 white.
  std::int32_t index = 0;
  /// Level setting: played when the diamond is taken.
  ef::Ref<ef::AudioSource> audioDiamond;

  /// Registers the diamond with KCtext::textKC.
  void start() override;
  /// The allowed character touched the diamond: sound, counter, and the object goes.
  void onTriggerEnter(const ef::TriggerHit& hit) override;

  /// True when an object tagged `tag` may take a diamond of colour `index`.
  static bool mayTake(std::int32_t index, std::string_view tag);
};

}  // namespace game
