#pragma once
// A scene-bound call of the sound player with its group name. Scene-bound
// calls (button clicks, animation events) name an operation but carry no
// argument, and the sound player lives in an object kept from an earlier
// scene; this component sits on the calling object, holds the group name
// and forwards to AudioControl::Instance. Without a sound player it does
// nothing (a warning is logged).
//
// A button binds its click to "SoundCall.OpenSound" on its own object; an
// animation event calls "OpenSound" on the animated object.

#include <string>

#include "platform/core/Component.hpp"

namespace game {

class SoundCall : public ef::Component {
 public:
  /// Level setting: the sound group the calls name (not needed for StopAllSound).
  std::string group;

  /// AudioControl::OpenSound(group).
  void OpenSound();
  /// AudioControl::StopSound(group).
  void StopSound();
  /// AudioControl::StopAllSound().
  void StopAllSound();
};

}  // namespace game
