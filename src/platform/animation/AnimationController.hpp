#pragma once
// Animation controllers: the state machines that Animator components run.
// A controller is a JSON file data/animations/NAME.json:
//
//   {
//     "version": 1,
//     "parameters": [ {"name": "open", "type": "bool", "default": false} ],
//     "defaultState": "closed",
//     "states": [
//       {"name": "closed",  "length": 1.0, "loop": true},
//       {"name": "opening", "length": 0.5, "next": "open", "sprite": "door",
//        "frames": [ {"time": 0.0,  "sprite": "door_0", "parts": {"leaf": [0, 0]}},
//                    {"time": 0.25, "sprite": "door_1", "parts": {"leaf": [0, 0.5]}} ]},
//       {"name": "open",    "length": 0.2}
//     ],
//     "transitions": [
//       {"from": "closed", "to": "opening", "conditions": {"open": true}},
//       {"from": "*", "to": "closed", "conditions": {"open": false}, "exitAtEnd": true}
//     ],
//     "events": [ {"state": "opening", "time": 0.5, "operation": "onOpened"} ]
//   }
//
// version      1 (required).
// parameters   bool parameters: "name" (required, unique), "type" ("bool", the
//              only type so far; may be left out), "default" (false when left out).
// defaultState the state an animator starts in; the first state when left out.
// states       at least one. "name" (required, unique, not "*"), "length" in
//              seconds of scaled time (required, >= 0; > 0 for a looping state),
//              "loop" (false when left out), "next": the state that follows when
//              the clip has played to its end (not for looping states). A state
//              that neither loops nor has a next state stays at its end.
//              Drawing data for the front end, all optional: "sprite" (the
//              state's sprite name) and "frames", keyframes in rising "time"
//              order within [0, length], each with an optional "sprite" and
//              "parts": offsets [x, y] in world units by part name.
// transitions  "from" a state name, or "*" for any state (an any-state
//              transition never leads into the state that is playing); "to" a
//              state; "conditions" an object of parameter name -> bool value,
//              all of which must hold (none: always); "exitAtEnd" true takes
//              the transition only while the clip is at its end (false when left
//              out). They are tried any-state ones first, then in file order; the
//              first that holds is taken, into the target state at time 0.
// events       "state", "time" in seconds within [0, length] and "operation": the
//              operation called, through SceneObject::sendOperation, on the
//              components of the animator's object when the state's playhead
//              reaches the time (see Animator.hpp for exactly when).
// Keys that are not listed here are errors, so that a misspelt key is found.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vec.hpp"

namespace ef {

/// A bool parameter of a controller.
struct AnimationParameter {
  std::string name;
  bool defaultValue = false;
};

/// One condition of a transition: parameter `parameter` (an index into
/// AnimationController::parameters) must equal `value`.
struct AnimationCondition {
  int parameter = 0;
  bool value = true;
};

/// A keyframe of drawing data, for the front end.
struct AnimationFrame {
  /// Seconds into the state.
  float time = 0;
  /// The sprite shown from this keyframe on; empty keeps the state's sprite.
  std::string sprite;
  /// Offsets of named parts of the object, world units.
  std::map<std::string, Vec2, std::less<>> parts;
};

/// An operation called at a time of a state.
struct AnimationEvent {
  /// Seconds into the state, 0 to the state's length.
  float time = 0;
  /// The operation's registered name.
  std::string operation;
};

/// One state (clip) of a controller.
struct AnimationState {
  std::string name;
  /// Length of one pass of the clip, seconds of scaled time.
  float length = 0;
  /// Plays again from its start at its end.
  bool loop = false;
  /// Index of the state that follows at the end of the clip, or -1.
  int next = -1;
  /// The state's sprite name (drawing data); may be empty.
  std::string sprite;
  /// Keyframes of drawing data, in rising time order.
  std::vector<AnimationFrame> frames;
  /// Events in rising time order (file order among equal times).
  std::vector<AnimationEvent> events;
};

/// A transition between states.
struct AnimationTransition {
  /// Index of the state it leaves, or anyState.
  int from = 0;
  /// Index of the state it enters.
  int to = 0;
  /// Every condition must hold.
  std::vector<AnimationCondition> conditions;
  /// Taken only while the clip is at its end.
  bool exitAtEnd = false;

  static constexpr int anyState = -1;
};

/// A controller read from its JSON text; immutable once loaded and shared by
/// every animator that uses it.
class AnimationController {
 public:
  /// The name it was loaded under (the file name without .json), for messages.
  std::string name;
  std::vector<AnimationParameter> parameters;
  std::vector<AnimationState> states;
  std::vector<AnimationTransition> transitions;
  /// Index of the state an animator starts in.
  int defaultState = 0;

  /// Index of the parameter `n`, or -1.
  int findParameter(std::string_view n) const;
  /// Index of the state `n`, or -1.
  int findState(std::string_view n) const;
};

/// The outcome of reading a controller: the controller, or what is wrong.
struct AnimationControllerLoad {
  /// The controller; null when the text is bad.
  std::shared_ptr<const AnimationController> controller;
  /// One line per problem, each beginning with the source's name; empty on success.
  std::vector<std::string> errors;

  explicit operator bool() const { return controller != nullptr; }
};

/// Reads a controller from JSON text; `source` names it in messages (a file
/// name), `name` becomes AnimationController::name.
AnimationControllerLoad parseAnimationController(std::string_view json, std::string_view source, std::string name);

/// Reads the controller file `file`; its stem becomes the controller's name.
/// A missing or unreadable file is an error like any other.
AnimationControllerLoad loadAnimationController(const std::filesystem::path& file);

}  // namespace ef
