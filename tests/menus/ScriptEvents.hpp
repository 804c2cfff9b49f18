#pragma once
// An input script built in a test: taps on elements by name, key presses, and
// the events of a recorded replay moved to a later frame.

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace game::testutil {

class Events {
 public:
  /// Taps `element` `times` times, three frames apart (down, then up a frame later).
  Events& tap(int frame, const std::string& element, int times = 1) {
    for (int i = 0; i < times; ++i, frame += 3) {
      add({{"frame", frame}, {"pointer", 1}, {"action", "down"}, {"element", element}});
      add({{"frame", frame + 1}, {"pointer", 1}, {"action", "up"}, {"element", element}});
    }
    return *this;
  }
  Events& key(int frame, const std::string& k, int held = 1) {
    add({{"frame", frame}, {"key", k}, {"action", "down"}});
    return add({{"frame", frame + held}, {"key", k}, {"action", "up"}});
  }
  /// The events of data/replays/`name`.json, `shift` frames later; returns the replay's length.
  int replay(const std::string& name, int shift) {
    std::ifstream in(std::string(EMBERFROST_SOURCE_DIR) + "/data/replays/" + name + ".json");
    const nlohmann::json r = nlohmann::json::parse(in);
    for (nlohmann::json e : r["events"]) {
      e["frame"] = e["frame"].get<int>() + shift;
      add(e);
    }
    return r["frames"].get<int>();
  }
  std::string script(const std::string& scene) const {
    return nlohmann::json{{"version", 1}, {"scene", scene}, {"seed", 1}, {"events", events_}}.dump();
  }

 private:
  Events& add(nlohmann::json e) {
    events_.push_back(std::move(e));
    return *this;
  }
  nlohmann::json events_ = nlohmann::json::array();
};

}  // namespace game::testutil
