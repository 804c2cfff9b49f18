/*
 * Converts input scripts between JSON text and InputScript, and plays their events into an engine
 * one frame at a time. Reading checks each field before storing it and stops at the first problem
 * with a message that names the origin and the field. The events are sorted by frame at the end of
 * parsing, and playback depends on that order to find a frame's events by binary search. Writing
 * leaves out optional fields that are unset, and it uses the same field names that parsing looks
 * for.
 */
#include "app/InputScript.hpp"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/AdInput.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/JsonLimits.hpp"
#include "platform/ui/UiSystem.hpp"

namespace ef {
namespace {

using nlohmann::json;

// Turns an expected value into the text form that summary fields have: true becomes "true" and 3
// becomes "3". Strings are handled apart because dump() would put quotes around them and they
// would then never match.
std::string expectText(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  return v.dump();
}

// Reads one event into `out`; `i` is its place in the file's array and serves only the messages.
// The failing returns use the comma operator: the message is stored in `error` first, then false
// is returned. On failure `out` may be partly filled.
bool parseEvent(const json& e, std::size_t i, int version, ScriptEvent& out, std::string& error) {
  const std::string where = "events[" + std::to_string(i) + "]";
  if (!e.is_object()) return error = where + ": must be an object", false;
  if (e.contains("player")) {
    if (version < 2) return error = where + ": \"player\" needs version 2", false;
    const auto player = wholeNumber(e["player"], 1, 2);
    if (!player) return error = where + ": \"player\" must be 1 or 2", false;
    out.player = int(*player);
  }
  // A missing frame and one out of range both end up as no value, so they share one message.
  const auto frame = e.contains("frame") ? wholeNumber(e["frame"], 0, InputScript::maxFrames) : std::nullopt;
  if (!frame)
    return error = where + ": \"frame\" must be a whole number from 0 to " + std::to_string(InputScript::maxFrames),
           false;
  out.frame = int(*frame);
  // The type is checked before value() is called, since value() throws when the field exists with
  // another type. A missing action becomes an empty text, which the key and pointer branches below
  // refuse.
  if (e.contains("action") && !e["action"].is_string())
    return error = where + ": \"action\" must be a text (\"down\", \"up\" or \"move\")", false;
  const std::string action = e.value("action", "");
  // A key is looked for before a pointer, so an event that names both is read as a key event.
  if (e.contains("key")) {
    if (!e["key"].is_string()) return error = where + ": \"key\" must be a key name", false;
    const auto key = keyFromName(e["key"].get<std::string>());
    if (!key) return error = where + ": unknown key \"" + e["key"].get<std::string>() + "\"", false;
    out.key = *key;
    if (action == "down")
      out.kind = ScriptEvent::Kind::KeyDown;
    else if (action == "up")
      out.kind = ScriptEvent::Kind::KeyUp;
    else
      return error = where + ": \"action\" of a key must be \"down\" or \"up\"", false;
    return true;
  }
  if (e.contains("pointer")) {
    const auto pointer = wholeNumber(e["pointer"], 0, InputScript::maxPointer);
    if (!pointer)
      return error =
                 where + ": \"pointer\" must be a whole number from 0 to " + std::to_string(InputScript::maxPointer),
             false;
    out.pointer = int(*pointer);
    if (action == "down")
      out.kind = ScriptEvent::Kind::PointerDown;
    else if (action == "move")
      out.kind = ScriptEvent::Kind::PointerMove;
    else if (action == "up")
      out.kind = ScriptEvent::Kind::PointerUp;
    else
      return error = where + ": \"action\" of a pointer must be \"down\", \"move\" or \"up\"", false;
    // An element takes precedence over coordinates: any "x" and "y" beside it are ignored and
    // hasPosition stays false.
    if (e.contains("element")) {
      // An empty name would press the screen's corner and be lost when the script is written.
      if (!e["element"].is_string() || e["element"].get_ref<const std::string&>().empty())
        return error = where + ": \"element\" must be an object name", false;
      out.element = e["element"].get<std::string>();
      return true;
    }
    // Only an up may lack coordinates. An up with just one of the two is accepted as well, but the
    // lone value is dropped and hasPosition stays false.
    if (!e.contains("x") || !e.contains("y") || !e["x"].is_number() || !e["y"].is_number()) {
      if (out.kind == ScriptEvent::Kind::PointerUp) return true;  // up where the pointer is
      return error = where + ": a pointer event needs \"x\" and \"y\" or an \"element\"", false;
    }
    out.position = {e["x"].get<float>(), e["y"].get<float>()};
    out.hasPosition = true;
    return true;
  }
  return error = where + ": an event needs \"key\" or \"pointer\"", false;
}

}  // namespace

// Returns no script on the first failure, with `error` set to the origin and the reason. The
// helper `fail` returns nullopt so that each check can report and leave in one statement.
std::optional<InputScript> parseInputScript(const std::string& text, const std::string& origin, std::string& error) {
  auto fail = [&](const std::string& what) {
    error = origin + ": " + what;
    return std::nullopt;
  };
  // The depth is checked on the raw text, before a document is built from it.
  if (!jsonNestsWithin(text)) return fail("nested deeper than " + std::to_string(maxJsonDepth) + " levels");
  // With exceptions switched off, bad JSON comes back as a discarded value, which the next line
  // tests.
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) return fail("not valid JSON");
  if (!doc.is_object()) return fail("must be a JSON object");
  InputScript s;
  if (!doc.contains("version") || !doc["version"].is_number_integer()) return fail("\"version\" is missing");
  const auto version = wholeNumber(doc["version"], INT32_MIN, INT32_MAX);
  if (!version || *version < 1 || *version > InputScript::currentVersion)
    return fail("version " + doc["version"].dump() + " is not supported (expected 1 to " +
                std::to_string(InputScript::currentVersion) + ")");
  s.version = int(*version);
  if (doc.contains("players")) {
    if (s.version < 2) return fail("\"players\" needs version 2");
    const auto players = wholeNumber(doc["players"], 1, 2);
    if (!players) return fail("\"players\" must be 1 or 2");
    s.players = int(*players);
  }
  if (doc.contains("bindings")) {
    if (s.version < 2) return fail("\"bindings\" needs version 2");
    std::string why;
    // fromJson takes text, so the parsed object is turned back into text for it.
    auto bindings = game::Bindings::fromJson(doc["bindings"].dump(), why);
    if (!bindings) return fail("\"bindings\": " + why);
    s.bindings = *bindings;
  }
  // A build index is kept as text too: 3 is stored as "3", so `scene` holds either a name or a
  // number in text form.
  if (doc.contains("scene")) {
    if (doc["scene"].is_string())
      s.scene = doc["scene"].get<std::string>();
    else if (const auto index = wholeNumber(doc["scene"], 0, INT32_MAX))
      s.scene = std::to_string(*index);
    else
      return fail("\"scene\" must be a scene name or build index");
  }
  if (doc.contains("seed")) {
    const auto seed = wholeNumber(doc["seed"], 0, UINT32_MAX);
    if (!seed) return fail("\"seed\" must be a whole number from 0 to " + std::to_string(UINT32_MAX));
    s.seed = std::uint32_t(*seed);
  }
  if (doc.contains("frames")) {
    const auto frames = wholeNumber(doc["frames"], 0, InputScript::maxFrames);
    if (!frames) return fail("\"frames\" must be a whole number from 0 to " + std::to_string(InputScript::maxFrames));
    s.frames = int(*frames);
  }
  if (doc.contains("screen")) {
    const json& sc = doc["screen"];
    // The order matters: size and types are tested before the values are read as floats.
    if (!sc.is_array() || sc.size() != 2 || !sc[0].is_number() || !sc[1].is_number() || sc[0].get<float>() <= 0 ||
        sc[1].get<float>() <= 0)
      return fail("\"screen\" must be [width, height] in pixels");
    s.screen = {sc[0].get<float>(), sc[1].get<float>()};
  }
  if (doc.contains("ads")) {
    const json& a = doc["ads"];
    if (!a.is_string() || (a != "fill" && a != "nofill" && a != "slow"))
      return fail("\"ads\" must be \"fill\", \"nofill\" or \"slow\"");
    s.ads = a.get<std::string>();
  }
  if (doc.contains("events")) {
    if (!doc["events"].is_array()) return fail("\"events\" must be an array");
    for (std::size_t i = 0; i < doc["events"].size(); ++i) {
      ScriptEvent e;
      std::string why;
      // The players and bindings were read above, so the check below can use them wherever they
      // stand in the file. An event without a player, or a key that is not bound, passes it.
      if (!parseEvent(doc["events"][i], i, s.version, e, why)) return fail(why);
      // A key of the two-player game belongs to one player: a script that names the
      // other contradicts its own bindings.
      if (s.players == 2 && s.bindings && e.player != 0 &&
          (e.kind == ScriptEvent::Kind::KeyDown || e.kind == ScriptEvent::Kind::KeyUp))
        if (const auto bound = s.bindings->actionOf(e.key, true);
            bound && bound->first != game::Seat::Solo && static_cast<int>(bound->first) != e.player)
          return fail("events[" + std::to_string(i) + "]: the key " + std::string(keyName(e.key)) + " is player " +
                      std::to_string(static_cast<int>(bound->first)) + "'s, not player " + std::to_string(e.player) +
                      "'s");
      s.events.push_back(e);
    }
    // applyScriptFrame searches by frame and needs this order. The sort must be stable so that
    // events of one frame keep their order in the file: a down and an up of the same key, both in
    // frame 10, must not change places.
    std::stable_sort(s.events.begin(), s.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  }
  if (doc.contains("steps")) {
    if (!doc["steps"].is_array()) return fail("\"steps\" must be an array of seconds");
    for (const json& v : doc["steps"]) {
      // A step of 0 is allowed, and the number of steps is not compared with the number of frames.
      if (!v.is_number() || v.get<double>() < 0) return fail("\"steps\" must hold seconds from 0");
      s.steps.push_back(v.get<double>());
    }
  }
  if (doc.contains("expect")) {
    if (!doc["expect"].is_object()) return fail("\"expect\" must be an object");
    for (const auto& [k, v] : doc["expect"].items()) s.expect[k] = expectText(v);
  }
  return s;
}

std::optional<InputScript> readInputScript(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot be read";
    return std::nullopt;
  }
  // An empty file leaves the text empty, and the parser then refuses it.
  std::stringstream text;
  text << in.rdbuf();
  return parseInputScript(text.str(), file.string(), error);
}

// Writes the current version whatever version the script was read with, because fields such as
// "players" are refused in version 1.
std::string writeInputScript(const InputScript& s) {
  json doc;
  doc["version"] = InputScript::currentVersion;
  if (!s.scene.empty()) doc["scene"] = s.scene;
  doc["seed"] = s.seed;
  if (s.frames >= 0) doc["frames"] = s.frames;
  // Leaving this size out is right only while it is also the size a new InputScript starts with;
  // change both together.
  if (s.screen != Vec2{1920, 1080}) doc["screen"] = {s.screen.x, s.screen.y};
  if (!s.ads.empty()) doc["ads"] = s.ads;
  if (s.players != 0) doc["players"] = s.players;
  // The bindings' text is parsed again so that they are stored as a nested object and not as one
  // quoted string.
  if (s.bindings) doc["bindings"] = json::parse(s.bindings->toJson());
  json events = json::array();
  for (const ScriptEvent& e : s.events) {
    json j;
    j["frame"] = e.frame;
    switch (e.kind) {
      case ScriptEvent::Kind::KeyDown:
        j["key"] = keyName(e.key);
        j["action"] = "down";
        break;
      case ScriptEvent::Kind::KeyUp:
        j["key"] = keyName(e.key);
        j["action"] = "up";
        break;
      case ScriptEvent::Kind::PointerDown:
        j["pointer"] = e.pointer;
        j["action"] = "down";
        break;
      case ScriptEvent::Kind::PointerMove:
        j["pointer"] = e.pointer;
        j["action"] = "move";
        break;
      case ScriptEvent::Kind::PointerUp:
        j["pointer"] = e.pointer;
        j["action"] = "up";
        break;
    }
    if (e.player != 0) j["player"] = e.player;
    // An event is written with its element or its coordinates, not both, which matches how parsing
    // prefers the element.
    if (e.kind != ScriptEvent::Kind::KeyDown && e.kind != ScriptEvent::Kind::KeyUp) {
      if (!e.element.empty()) {
        j["element"] = e.element;
      } else if (e.hasPosition) {
        j["x"] = e.position.x;
        j["y"] = e.position.y;
      }
    }
    events.push_back(j);
  }
  doc["events"] = events;
  if (!s.steps.empty()) doc["steps"] = s.steps;
  if (!s.expect.empty()) doc["expect"] = s.expect;
  return doc.dump(1) + "\n";
}

// Feeds the events of exactly this frame, so a caller that skips a frame number loses its events.
// It stops at the first element that is not found, with the frame's earlier events already fed.
// Input taken by an ad or a key that was already in that state is not an error.
bool applyScriptFrame(const InputScript& script, int frame, Engine& engine, std::string& error) {
  // With events at frames 0, 3, 3 and 7, frame 3 starts at the second event, feeds two and stops
  // at the one for frame 7.
  auto first = std::lower_bound(script.events.begin(), script.events.end(), frame,
                                [](const ScriptEvent& e, int f) { return e.frame < f; });
  for (auto it = first; it != script.events.end() && it->frame == frame; ++it)
    if (feedInput(*it, engine) == InputOutcome::NoSuchElement) {
      error = "frame " + std::to_string(frame) + ": no user-interface element named \"" + it->element + "\"";
      return false;
    }
  return true;
}

}  // namespace ef
