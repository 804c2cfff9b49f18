/*
 * Turns a controller's JSON text into an AnimationController, or into a list of the problems
 * found. loadAnimationController reads the file and hands it to parseAnimationController, which
 * stops at once on text that is no usable version 1 object and otherwise lets the read functions
 * report into one Reader. Their order matters: parameters and states come first, because
 * transitions and events name them and are stored with their indices or inside the states. A
 * single error makes the whole load fail, so a controller that is returned has had its state and
 * parameter names resolved.
 */
#include "platform/animation/AnimationController.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/JsonLimits.hpp"

namespace ef {

// Returns the first match, or -1. The index is what transition conditions store, so the order of
// `parameters` must not change after loading.
int AnimationController::findParameter(std::string_view n) const {
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == n) return static_cast<int>(i);
  return -1;
}

int AnimationController::findState(std::string_view n) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == n) return static_cast<int>(i);
  return -1;
}

namespace {

using nlohmann::json;

constexpr int kVersion = 1;
// Stands for any state in a transition's 'from' only; readStates refuses it as a state name, so
// the two cannot be confused.
constexpr std::string_view kAnyState = "*";

// The value as a message shows it, cut short.
std::string shown(const json& v) {
  std::string text = v.dump();
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

// Reads one controller, collecting every problem found.
class Reader {
 public:
  explicit Reader(std::string_view source) : source_(source) {}

  std::vector<std::string> errors;

  // An empty `where` means the file as a whole. Source "run.json", where "states[0]" and what
  // "'name' is empty" give "run.json: states[0]: 'name' is empty".
  void fail(const std::string& where, const std::string& what) {
    errors.push_back(source_ + ": " + (where.empty() ? what : where + ": " + what));
  }

  // Reports every key of `object` that is not in `allowed`.
  void checkKeys(const json& object, std::initializer_list<std::string_view> allowed, const std::string& where) {
    for (const auto& [key, value] : object.items())
      if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) fail(where, "unknown key '" + key + "'");
  }

  // The array under `key` (empty when left out and not required).
  const json* array(const json& object, const char* key, bool required, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) {
      if (required) fail(where, std::string("'") + key + "' is missing");
      return nullptr;
    }
    if (!it->is_array()) {
      fail(where, std::string("'") + key + "' must be a list, not " + shown(*it));
      return nullptr;
    }
    return &*it;
  }

  // True means that `out` can be used: a key that is left out but not required leaves the caller's
  // default in it. A wrong type is reported and gives false.
  bool string(const json& object, const char* key, bool required, const std::string& where, std::string& out) {
    auto it = object.find(key);
    if (it == object.end()) {
      if (required) fail(where, std::string("'") + key + "' is missing");
      return !required;
    }
    if (!it->is_string()) {
      fail(where, std::string("'") + key + "' must be a string, not " + shown(*it));
      return false;
    }
    out = it->get<std::string>();
    return true;
  }

  bool boolean(const json& object, const char* key, const std::string& where, bool& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_boolean()) {
      fail(where, std::string("'") + key + "' must be true or false, not " + shown(*it));
      return false;
    }
    out = it->get<bool>();
    return true;
  }

  // A finite number of seconds >= 0.
  bool seconds(const json& object, const char* key, const std::string& where, float& out) {
    auto it = object.find(key);
    if (it == object.end()) {
      fail(where, std::string("'") + key + "' is missing");
      return false;
    }
    // The type is tested first, since get<double>() throws on a value that is not a number.
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0) {
      fail(where, std::string("'") + key + "' must be a number of seconds >= 0, not " + shown(*it));
      return false;
    }
    out = it->get<float>();
    return true;
  }

 private:
  std::string source_;
};

// The members of an object; none for any other value.
auto itemsOf(const json& v) {
  // items() only refers to its object, so the empty one is static: a local would be gone before
  // the caller's loop ran.
  static const json none = json::object();
  return v.is_object() ? v.items() : none.items();
}

std::string stateWhere(std::size_t i, const std::string& name) {
  return "states[" + std::to_string(i) + "]" + (name.empty() ? "" : " '" + name + "'");
}

void readParameters(Reader& r, const json& root, AnimationController& c) {
  const json* list = r.array(root, "parameters", false, "");
  if (!list) return;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const json& p = (*list)[i];
    const std::string where = "parameters[" + std::to_string(i) + "]";
    if (!p.is_object()) {
      r.fail(where, "must be an object, not " + shown(p));
      continue;
    }
    r.checkKeys(p, {"name", "type", "default"}, where);
    AnimationParameter param;
    std::string type = "bool";
    // A type left out stays "bool". An entry whose name or type cannot be read is dropped.
    if (!r.string(p, "name", true, where, param.name) || !r.string(p, "type", false, where, type)) continue;
    if (type != "bool") r.fail(where, "type '" + type + "' is not supported (only \"bool\")");
    r.boolean(p, "default", where, param.defaultValue);
    if (param.name.empty())
      r.fail(where, "'name' is empty");
    else if (c.findParameter(param.name) >= 0)
      r.fail(where, "a second parameter named '" + param.name + "'");
    // Kept even when reported above, so that a transition using the parameter is not also reported
    // as naming an unknown one.
    c.parameters.push_back(std::move(param));
  }
}

void readFrames(Reader& r, const json& s, const std::string& where, AnimationState& state) {
  const json* frames = r.array(s, "frames", false, where);
  if (!frames) return;
  for (std::size_t k = 0; k < frames->size(); ++k) {
    const json& f = (*frames)[k];
    const std::string at = where + ": frames[" + std::to_string(k) + "]";
    if (!f.is_object()) {
      r.fail(at, "must be an object, not " + shown(f));
      continue;
    }
    r.checkKeys(f, {"time", "sprite", "parts"}, at);
    AnimationFrame frame;
    if (!r.seconds(f, "time", at, frame.time)) continue;
    r.string(f, "sprite", false, at, frame.sprite);
    // Compared with the last frame kept; equal times are allowed. After a frame at 0.5 s, 0.5
    // passes and 0.4 is reported.
    if (!state.frames.empty() && frame.time < state.frames.back().time)
      r.fail(at, "keyframes must be in rising time order");
    if (auto parts = f.find("parts"); parts != f.end()) {
      if (!parts->is_object()) r.fail(at, "'parts' must be an object of name -> [x, y], not " + shown(*parts));
      for (const auto& [part, offset] : itemsOf(*parts)) {
        if (!offset.is_array() || offset.size() != 2 || !offset[0].is_number() || !offset[1].is_number()) {
          r.fail(at, "part '" + part + "' must be [x, y], not " + shown(offset));
          continue;
        }
        frame.parts[part] = Vec2{offset[0].get<float>(), offset[1].get<float>()};
      }
    }
    state.frames.push_back(std::move(frame));
  }
}

// Reads the states; "next" names are kept in `nextNames` to be resolved once all are known.
void readStates(Reader& r, const json& root, AnimationController& c, std::vector<std::string>& nextNames) {
  const json* list = r.array(root, "states", true, "");
  if (!list) return;
  if (list->empty()) r.fail("states", "a controller needs at least one state");
  for (std::size_t i = 0; i < list->size(); ++i) {
    const json& s = (*list)[i];
    AnimationState state;
    // Read before the other checks so that their messages can carry it, as in "states[2] 'Run'".
    if (s.is_object()) r.string(s, "name", true, stateWhere(i, ""), state.name);
    const std::string where = stateWhere(i, state.name);
    if (!s.is_object()) {
      r.fail(where, "must be an object, not " + shown(s));
      continue;
    }
    r.checkKeys(s, {"name", "length", "loop", "next", "sprite", "frames"}, where);
    r.seconds(s, "length", where, state.length);
    r.boolean(s, "loop", where, state.loop);
    r.string(s, "sprite", false, where, state.sprite);
    std::string next;
    r.string(s, "next", false, where, next);
    if (state.name.empty() && s.contains("name")) r.fail(where, "'name' is empty");
    if (state.name == kAnyState) r.fail(where, "'*' is reserved for any-state transitions");
    // Works because the state is added only further down; otherwise it would find itself.
    if (!state.name.empty() && c.findState(state.name) >= 0) r.fail(where, "a second state named '" + state.name + "'");
    if (state.loop && !(state.length > 0)) r.fail(where, "a looping state needs a length > 0");
    if (state.loop && !next.empty()) r.fail(where, "a looping state cannot have a 'next' state");
    readFrames(r, s, where, state);
    // A frame exactly at the end is accepted: with length 1, a time of 1 passes and 1.1 is
    // reported.
    for (const AnimationFrame& f : state.frames)
      if (f.time > state.length) r.fail(where, "keyframe at " + std::to_string(f.time) + " s is past the length");
    c.states.push_back(std::move(state));
    // Pushed in step with the state, so nextNames[i] belongs to c.states[i] even when an entry was
    // skipped.
    nextNames.push_back(std::move(next));
  }
}

void readTransitions(Reader& r, const json& root, AnimationController& c) {
  const json* list = r.array(root, "transitions", false, "");
  if (!list) return;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const json& t = (*list)[i];
    const std::string where = "transitions[" + std::to_string(i) + "]";
    if (!t.is_object()) {
      r.fail(where, "must be an object, not " + shown(t));
      continue;
    }
    r.checkKeys(t, {"from", "to", "conditions", "exitAtEnd"}, where);
    AnimationTransition tr;
    std::string from, to;
    const bool fromOk = r.string(t, "from", true, where, from);
    // The call stands before `&& fromOk` so that 'to' is checked even when 'from' is bad.
    const bool named = r.string(t, "to", true, where, to) && fromOk;
    r.boolean(t, "exitAtEnd", where, tr.exitAtEnd);
    if (named) {
      tr.from = from == kAnyState ? AnimationTransition::anyState : c.findState(from);
      tr.to = c.findState(to);
      // '*' is tested by name, so that the value of anyState is not taken for a failed search.
      if (from != kAnyState && tr.from < 0) r.fail(where, "unknown state '" + from + "' in 'from'");
      if (tr.to < 0) r.fail(where, "unknown state '" + to + "' in 'to'");
    }
    if (auto conds = t.find("conditions"); conds != t.end()) {
      if (!conds->is_object()) r.fail(where, "'conditions' must be an object of parameter -> true/false");
      // The JSON library sorts an object's keys, so the conditions are stored by parameter name
      // and not in the file's order.
      for (const auto& [param, value] : itemsOf(*conds)) {
        const int index = c.findParameter(param);
        if (index < 0)
          r.fail(where, "unknown parameter '" + param + "'");
        else if (!value.is_boolean())
          r.fail(where, "condition on '" + param + "' must be true or false, not " + shown(value));
        else
          tr.conditions.push_back({index, value.get<bool>()});
      }
    }
    c.transitions.push_back(std::move(tr));
  }
}

// Files each event under the state it names, so the states must have been read before. The file
// may list events in any order, across states and in time.
void readEvents(Reader& r, const json& root, AnimationController& c) {
  const json* list = r.array(root, "events", false, "");
  if (!list) return;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const json& e = (*list)[i];
    const std::string where = "events[" + std::to_string(i) + "]";
    if (!e.is_object()) {
      r.fail(where, "must be an object, not " + shown(e));
      continue;
    }
    r.checkKeys(e, {"state", "time", "operation"}, where);
    std::string state;
    AnimationEvent event;
    // Each field is checked, so that every problem of the entry is reported.
    bool ok = r.string(e, "state", true, where, state);
    ok = r.seconds(e, "time", where, event.time) && ok;
    ok = r.string(e, "operation", true, where, event.operation) && ok;
    if (!ok) continue;
    if (event.operation.empty()) r.fail(where, "'operation' is empty");
    const int index = c.findState(state);
    if (index < 0) {
      r.fail(where, "unknown state '" + state + "'");
      continue;
    }
    AnimationState& s = c.states[static_cast<std::size_t>(index)];
    if (event.time > s.length) {
      r.fail(where, "time " + std::to_string(event.time) + " s is past the length of '" + state + "' (" +
                        std::to_string(s.length) + " s)");
      continue;
    }
    s.events.push_back(std::move(event));
  }
  // Puts each state's events in time order. The stable sort keeps events of the same time in the
  // file's order: A at 0.4, B at 0.2, C at 0.4 become B, A, C.
  for (AnimationState& s : c.states)
    std::stable_sort(s.events.begin(), s.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

}  // namespace

AnimationControllerLoad parseAnimationController(std::string_view text, std::string_view source, std::string name) {
  Reader r(source);
  json root;
  // Checked on the raw text, so that too deep a document never becomes a json value: dump(), which
  // shown() uses, goes one call deeper for each level.
  if (!jsonNestsWithin(text)) {
    r.fail("", "nested deeper than " + std::to_string(maxJsonDepth) + " levels of arrays and objects");
    return {nullptr, std::move(r.errors)};
  }
  try {
    root = json::parse(text.begin(), text.end());
  } catch (const json::exception& e) {  // bad syntax, or a number beyond a double ("1e999")
    r.fail("", std::string("not valid JSON: ") + e.what());
    return {nullptr, std::move(r.errors)};
  }
  if (!root.is_object()) {
    r.fail("", "the top level must be an object");
    return {nullptr, std::move(r.errors)};
  }
  const auto version = root.find("version");
  if (version == root.end()) {
    r.fail("", "'version' is missing");
    return {nullptr, std::move(r.errors)};
  }
  // Checked before the keys and the rest, so a file of another version gets this one message
  // instead of many about its layout. The number must be an integer: 1.0 is refused.
  if (!version->is_number_integer() || version->get<long long>() != kVersion) {
    r.fail("", "version " + shown(*version) + " is not supported (only " + std::to_string(kVersion) + ")");
    return {nullptr, std::move(r.errors)};
  }
  r.checkKeys(root, {"version", "parameters", "defaultState", "states", "transitions", "events"}, "");

  auto c = std::make_shared<AnimationController>();
  c->name = std::move(name);
  std::vector<std::string> nextNames;
  readParameters(r, root, *c);
  readStates(r, root, *c, nextNames);
  // Resolved only now because a state may name one listed after it: if the first state's 'next' is
  // the second, findState gives 1. An empty name leaves `next` at its default.
  for (std::size_t i = 0; i < c->states.size(); ++i) {
    if (nextNames[i].empty()) continue;
    c->states[i].next = c->findState(nextNames[i]);
    if (c->states[i].next < 0)
      r.fail(stateWhere(i, c->states[i].name), "unknown state '" + nextNames[i] + "' in 'next'");
  }
  std::string defaultState;
  // Left out or empty, it leaves the default of AnimationController in place.
  if (r.string(root, "defaultState", false, "", defaultState) && !defaultState.empty()) {
    c->defaultState = c->findState(defaultState);
    if (c->defaultState < 0) r.fail("", "unknown default state '" + defaultState + "'");
  }
  readTransitions(r, root, *c);
  readEvents(r, root, *c);
  // Tested only after the parts are read, so that one load reports the problems of them all.
  if (!r.errors.empty()) return {nullptr, std::move(r.errors)};
  return {std::move(c), {}};
}

AnimationControllerLoad loadAnimationController(const std::filesystem::path& file) {
  const std::string source = file.string();
  std::error_code ec;
  // With `ec` the test does not throw; a directory or a path that cannot be examined also ends
  // here.
  if (!std::filesystem::is_regular_file(file, ec)) return {nullptr, {source + ": no such file"}};
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // Catches a file that could not be opened. An empty file passes and is then reported as invalid
  // JSON.
  if (!in && !in.eof()) return {nullptr, {source + ": cannot be read"}};
  // The controller is named after the file without its last extension: "player.json" gives
  // "player".
  return parseAnimationController(text.str(), source, file.stem().string());
}

}  // namespace ef
