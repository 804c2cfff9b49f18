/*
 * Holds the player's settings in class-wide variables and moves them between memory, the store and
 * the audio system. load checks each stored value, and saveAll writes these values together with
 * those of Controls. A changed volume reaches the sound channels only when apply runs.
 */
#include "menus/Settings.hpp"

#include <string>

#include "gameplay/Controls.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/store/KeyValueStore.hpp"

namespace game {

int Settings::musicVolume = Settings::defaultMusicVolume;
int Settings::effectsVolume = Settings::defaultEffectsVolume;
bool Settings::fullscreen = false;
bool Settings::reducedMotion = false;

namespace {

// The stored value of `key` when it lies in lo..hi; else `fallback`, and a
// value out of range is logged.
int readChecked(const ef::KeyValueStore& store, const char* key, int lo, int hi, int fallback) {
  // A missing key returns early, without the log line that a value out of range gets.
  if (!store.hasKey(key)) return fallback;
  const std::int32_t v = store.getInt(key, fallback);
  if (v >= lo && v <= hi) return v;
  // For a volume with the range 0 to 100 and the default 100, a stored 130 is logged and read as
  // 100.
  ef::Log::write(std::string("settings: ") + key + " = " + std::to_string(v) + " is not " + std::to_string(lo) +
                 " to " + std::to_string(hi) + "; the default " + std::to_string(fallback) + " is used");
  return fallback;
}

}  // namespace

void Settings::load(const ef::KeyValueStore& store) {
  musicVolume = readChecked(store, musicVolumeKey, 0, maxVolume, defaultMusicVolume);
  effectsVolume = readChecked(store, effectsVolumeKey, 0, maxVolume, defaultEffectsVolume);
  fullscreen = readChecked(store, fullscreenKey, 0, 1, 0) == 1;
  reducedMotion = readChecked(store, reducedMotionKey, 0, 1, 0) == 1;
}

void Settings::save(ef::KeyValueStore& store) {
  store.setInt(musicVolumeKey, musicVolume);
  store.setInt(effectsVolumeKey, effectsVolume);
  store.setInt(fullscreenKey, fullscreen ? 1 : 0);
  store.setInt(reducedMotionKey, reducedMotion ? 1 : 0);
}

void Settings::saveAll(ef::KeyValueStore& store) {
  save(store);
  // Both groups of values are written before the one save below, so they are saved together.
  Controls::save(store);
  store.save();
}

void Settings::resetToDefaults() {
  musicVolume = defaultMusicVolume;
  effectsVolume = defaultEffectsVolume;
  fullscreen = false;
  reducedMotion = false;
  Controls::bindings = Bindings{};
}

void Settings::apply(ef::Engine& engine) {
  ef::Audio* audio = engine.system<ef::Audio>();
  if (!audio) return;
  // Per cent becomes a factor from 0 to 1, so 70 gives 0.7. The cast matters: an integer division
  // would give 0 for every volume below 100.
  audio->setChannelVolume(ef::Audio::musicChannel, float(musicVolume) / maxVolume);
  audio->setChannelVolume(ef::Audio::effectsChannel, float(effectsVolume) / maxVolume);
}

}  // namespace game
