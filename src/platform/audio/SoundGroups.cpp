/*
 * Turns a group name into one clip and plays it through Audio, remembering each voice with its
 * group so that a whole group can be stopped or asked about. The definitions in groups_ are filled
 * by define() and loadFile(), and the default file is read on the first define(), clips() or
 * play(). The voices themselves belong to Audio; the list here holds only their ids and is trimmed
 * in endFrame().
 */
#include "platform/audio/SoundGroups.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.hpp"
#include "platform/core/JsonLimits.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Paths.hpp"

namespace ef {

EF_REGISTER_SYSTEM(SoundGroups, 31);

namespace {

constexpr int kVersion = 1;

// Reads the groups of a groups file into `out`; every problem goes to `errors`.
void readGroups(const nlohmann::json& root, const std::string& source,
                std::map<std::string, std::vector<std::string>, std::less<>>& out, std::vector<std::string>& errors) {
  // Problems are gathered rather than thrown, so one load can report several bad groups at once.
  auto fail = [&](const std::string& what) { errors.push_back(source + ": " + what); };
  if (!root.is_object()) return fail("the top level must be an object");
  const auto version = root.find("version");
  // The type is tested before get() reads the number; 1.0 is refused too, being a float to the
  // parser. Another version ends the reading before its groups are looked at.
  if (version == root.end() || !version->is_number_integer() || version->get<long long>() != kVersion)
    return fail("'version' must be " + std::to_string(kVersion));
  for (const auto& [key, value] : root.items())
    if (key != "version" && key != "groups") fail("unknown key '" + key + "'");
  const auto groups = root.find("groups");
  if (groups == root.end() || !groups->is_object()) return fail("'groups' must be an object of name -> list of clips");
  for (const auto& [name, clips] : groups->items()) {
    if (!clips.is_array() || clips.empty()) {
      fail("group '" + name + "' must be a non-empty list of clip names");
      continue;
    }
    std::vector<std::string> list;
    for (const auto& clip : clips)
      if (clip.is_string() && !clip.get<std::string>().empty())
        list.push_back(clip.get<std::string>());
      else
        fail("group '" + name + "': " + clip.dump() + " is not a clip name");
    // The list may lack refused names here, but any error keeps loadFile() from using it.
    out[name] = std::move(list);
  }
}

}  // namespace

SoundGroups::SoundGroups(Engine& engine) : engine_(engine) {}

void SoundGroups::endFrame(Engine&) {
  if (voices_.empty()) return;
  const Audio* audio = engine_.system<Audio>();
  std::erase_if(voices_, [audio](const auto& v) { return !audio || !audio->isPlaying(v.second); });
}

void SoundGroups::loadDefaultFile() {
  if (defaultFileRead_) return;
  // Set before the reading, so a missing or bad file is not tried again at each lookup.
  defaultFileRead_ = true;
  const std::filesystem::path file = assetDir() / "sounds" / "groups.json";
  std::error_code ec;
  // The file is optional: checking first avoids the error loadFile() logs for one it cannot open.
  if (std::filesystem::exists(file, ec)) loadFile(file);
}

void SoundGroups::define(const std::string& group, std::vector<std::string> clips) {
  // The default file comes first; read later, it would replace a group of the same name defined
  // here.
  loadDefaultFile();
  const bool blank = std::any_of(clips.begin(), clips.end(), [](const std::string& c) { return c.empty(); });
  if (group.empty() || clips.empty() || blank) {
    Log::error("sound group '" + group + "' needs a name and a list of clip names without blanks; not defined");
    return;
  }
  groups_[group] = std::move(clips);
}

// The pointer leads into groups_: a later define() or loadFile() of the same group changes the
// list behind it.
const std::vector<std::string>* SoundGroups::clips(std::string_view group) {
  loadDefaultFile();
  auto it = groups_.find(group);
  return it == groups_.end() ? nullptr : &it->second;
}

bool SoundGroups::loadFile(const std::filesystem::path& file) {
  const std::string source = file.string();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::error(source + ": cannot be read; no sound groups loaded from it");
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::map<std::string, std::vector<std::string>, std::less<>> read;
  std::vector<std::string> errors;
  if (!jsonNestsWithin(text.str())) {
    errors.push_back(source + ": nested deeper than " + std::to_string(maxJsonDepth) + " levels of arrays and objects");
  } else {
    try {
      readGroups(nlohmann::json::parse(text.str()), source, read, errors);
    } catch (const nlohmann::json::exception& e) {  // bad syntax, or a number beyond a double ("1e999")
      errors.push_back(source + ": not valid JSON: " + e.what());
    }
  }
  if (!errors.empty()) {
    for (const std::string& e : errors) Log::error(e);
    return false;
  }
  // Only a file without errors gets here, so one bad clip name leaves the groups as they were.
  // Groups the file does not name stay.
  for (auto& [name, list] : read) groups_[name] = std::move(list);
  return true;
}

VoiceId SoundGroups::play(std::string_view group, float volume, bool loop, const std::string& channel) {
  const std::vector<std::string>* list = clips(group);
  if (!list) {
    Log::error("sound group '" + std::string(group) + "' is not defined");
    return 0;
  }
  Audio* audio = engine_.system<Audio>();
  if (!audio) return 0;
  // One clip needs no draw, so a group's size does not shift the random sequence.
  const std::size_t pick =
      list->size() > 1 ? static_cast<std::size_t>(engine_.random().range(0, static_cast<int>(list->size()))) : 0;
  const VoiceId voice = audio->play((*list)[pick], volume, loop, {}, std::string(group), channel);
  if (voice != 0) voices_.emplace_back(std::string(group), voice);
  return voice;
}

void SoundGroups::stop(std::string_view group) {
  Audio* audio = engine_.system<Audio>();
  // The predicate stops a voice and drops its entry in one pass; Audio::stop() ignores voices that
  // have already ended.
  std::erase_if(voices_, [&](const auto& v) {
    if (v.first != group) return false;
    if (audio) audio->stop(v.second);
    return true;
  });
}

void SoundGroups::stopAll() {
  Audio* audio = engine_.system<Audio>();
  for (const auto& v : voices_)
    if (audio) audio->stop(v.second);
  voices_.clear();
}

// Audio is asked as well because a voice that was stopped by its id, not through its group, stays
// listed until endFrame().
bool SoundGroups::isPlaying(std::string_view group) const {
  const Audio* audio = engine_.system<Audio>();
  return audio && std::any_of(voices_.begin(), voices_.end(),
                              [&](const auto& v) { return v.first == group && audio->isPlaying(v.second); });
}

}  // namespace ef
