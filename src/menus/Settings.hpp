#pragma once
// The player's settings beside the key bindings: the volume of the music and
// of the effects, fullscreen, and reduced motion (no shaking and no flashing
// pictures). Each lives in the store under a key of its own; the bindings and
// the game mode are kept by Controls under theirs. The values are class-wide:
// the settings screen changes them, the sound, the window and the renderer
// follow them.

#include <cstdint>

namespace ef {
class Engine;
class KeyValueStore;
}  // namespace ef

namespace game {

class Settings {
 public:
  /// Volumes in per cent, 0 (silent) to 100; the settings screen steps them by volumeStep.
  static constexpr int maxVolume = 100;
  static constexpr int volumeStep = 10;
  static constexpr int defaultMusicVolume = 100;
  static constexpr int defaultEffectsVolume = 100;

  /// The volume of the music (the menus' and the levels' background music), 0 to 100.
  static int musicVolume;
  /// The volume of every other sound, 0 to 100.
  static int effectsVolume;
  /// The window fills the screen. Headless runs only keep the value.
  static bool fullscreen;
  /// No shaking and no flashing: ambient animations stand still, pools do not ripple.
  static bool reducedMotion;

  /// The store keys: volumes in per cent, the switches as 0 or 1.
  static constexpr const char* musicVolumeKey = "settings.musicVolume";
  static constexpr const char* effectsVolumeKey = "settings.effectsVolume";
  static constexpr const char* fullscreenKey = "settings.fullscreen";
  static constexpr const char* reducedMotionKey = "settings.reducedMotion";

  /// Takes the values from the store; a missing one is its default, and a stored
  /// value out of its range is its default too, with one line in the log naming it.
  static void load(const ef::KeyValueStore& store);
  /// Writes the values into the store (no explicit save).
  static void save(ef::KeyValueStore& store);
  /// Writes these values and the mode and bindings of Controls into the store, then
  /// saves it: after the store was emptied, a player's settings are kept.
  static void saveAll(ef::KeyValueStore& store);
  /// Puts these values and the bindings back to their defaults (the game mode stays).
  static void resetToDefaults();
  /// Gives the sound its channel volumes.
  static void apply(ef::Engine& engine);
};

}  // namespace game
