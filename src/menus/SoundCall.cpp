/*
 * Each operation looks up the current AudioControl and passes the call on, with the group name
 * where the target takes one; when there is none, the call ends after the warning.
 */
#include "menus/SoundCall.hpp"

#include "menus/AudioControl.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"

namespace game {

namespace {

// Looked up anew for each call, so no pointer is held between clicks. The result may be null, and
// callers test it.
AudioControl* player(const ef::SceneObject& caller) {
  AudioControl* audio = AudioControl::Instance.get();
  if (!audio) ef::Log::warning("SoundCall on '" + caller.name() + "': there is no AudioControl");
  return audio;
}

}  // namespace

void SoundCall::OpenSound() {
  if (AudioControl* audio = player(object())) audio->OpenSound(group);
}

void SoundCall::StopSound() {
  if (AudioControl* audio = player(object())) audio->StopSound(group);
}

void SoundCall::StopAllSound() {
  if (AudioControl* audio = player(object())) audio->StopAllSound();
}

EF_REGISTER_COMPONENT(SoundCall) {
  c.setting("group", &SoundCall::group, ef::Need::Optional);
  c.operation("OpenSound", &SoundCall::OpenSound);
  c.operation("StopSound", &SoundCall::StopSound);
  c.operation("StopAllSound", &SoundCall::StopAllSound);
}

}  // namespace game
