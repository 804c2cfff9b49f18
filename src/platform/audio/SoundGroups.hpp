#pragma once
// Sound groups: named lists of clips, played one clip at a time. A group with
// several clips plays a random one of them (drawn from the engine's random
// generator, so headless runs repeat), which keeps a repeated sound from
// sounding the same every time. The game's sound player calls this system.
//
// Groups come from code (define) and from data/sounds/groups.json when it
// exists, read the first time the system is used:
//
//   {"version": 1, "groups": {"jump": ["jump_1", "jump_2"], "door": ["door_open"]}}
//
// Every clip plays through the Audio system, so it is in the request record
// with the group's name.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/Audio.hpp"
#include "platform/core/System.hpp"

namespace ef {

class Engine;

class SoundGroups : public System {
 public:
  explicit SoundGroups(Engine& engine);

  /// Forgets voices of groups that have ended.
  void endFrame(Engine& engine) override;

  /// Defines (or replaces) group `group` with `clips` (clip names under
  /// data/sounds without extension). An empty list or clip name is logged and
  /// changes nothing.
  void define(const std::string& group, std::vector<std::string> clips);
  /// The clips of `group`, or null when there is no such group.
  const std::vector<std::string>* clips(std::string_view group);
  /// Reads groups from a JSON file like data/sounds/groups.json; its groups
  /// replace groups of the same names. A bad file is logged (naming the file
  /// and what is wrong) and changes nothing; returns false then.
  bool loadFile(const std::filesystem::path& file);

  /// Plays a clip of `group` at `volume` (0 to 1) on `channel` (empty: the
  /// effects channel). Returns the voice, or 0 (and logs) for an unknown group.
  VoiceId play(std::string_view group, float volume = 1, bool loop = false, const std::string& channel = {});
  /// Stops every voice of `group` that plays.
  void stop(std::string_view group);
  /// Stops every voice of every group.
  void stopAll();
  /// True while a voice of `group` plays.
  bool isPlaying(std::string_view group) const;

 private:
  void loadDefaultFile();

  Engine& engine_;
  std::map<std::string, std::vector<std::string>, std::less<>> groups_;
  std::vector<std::pair<std::string, VoiceId>> voices_;  // group, voice; oldest first
  bool defaultFileRead_ = false;
};

}  // namespace ef
