#pragma once
// The game's sound player: plays and stops named sound groups through the
// engine's sound groups, and owns the game's sound-enabled flag. It lives from
// its creation until the app ends (its object survives scene loads); the
// newest one takes over `Instance`, and older ones stay alive too.
//
// The flag governs only the sounds played through this component. It is
// separate from the menu's global audio pause: with the pause on nothing is
// heard whatever the flag says, and with the flag off audio sources that
// other components play directly still sound.

#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace game {

class AudioControl : public ef::Component {
 public:
  /// The component created most recently; empty until one is created or once its object is gone.
  static ef::Ref<AudioControl> Instance;
  /// OpenSound plays sounds. True at every start of the app; changed only by
  /// the sound button (buttongSoundControl); not saved.
  static bool enbaleSound;

  /// Becomes `Instance` and keeps its object across scene loads.
  void onCreate() override;

  /// Plays the sound group `name` at full volume (the group picks one of its
  /// clips) while enbaleSound is true; does nothing otherwise. An unknown
  /// group is logged by the sound groups.
  void OpenSound(const std::string& name);
  /// Plays the sound group `name` as OpenSound does, on the music channel.
  void OpenMusic(const std::string& name);
  /// Stops every playing sound of the group `name`, whatever enbaleSound says.
  void StopSound(const std::string& name);
  /// Stops every sound of every group.
  void StopAllSound();
};

}  // namespace game
