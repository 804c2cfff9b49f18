#pragma once
// The Animator component runs an animation controller (AnimationController.hpp)
// on its object: it holds the controller's parameter values, the state that
// plays and how far into it the playhead is, takes transitions and fires the
// controller's events as operations on the object's components.
//
// Time. In each frame's animation phase the AnimatorSystem advances every
// enabled animator of an active object by the scaled frame time; with time
// scale 0 nothing moves and no event fires. A switched-off animator (or one on
// a hidden object) is frozen where it is and resumes from there.
//
// One frame of advance: first transitions whose conditions hold (not the
// exitAtEnd ones) are taken; then the playhead moves. An event at time t fires
// when the playhead passes or reaches t, once per pass of the clip. A pass
// covers [0, length]: an event at 0 fires as the playhead first moves in the
// pass, and an event at the length on the frame that reaches the end, exactly
// once, even when a non-looping state then stays at its end. At the end of the
// clip: transitions that hold (exitAtEnd ones included) are tried, then the
// state's "next" state, then a looping state starts its next pass. Time left
// over plays on in the new state or pass within the same frame; a frame that
// lands exactly on the end leaves none, so the next state or pass moves (and
// fires its events at 0) from the next frame. A play() starts the state at
// time 0; its events at 0 fire in the next advance.
// An event whose operation plays another state, switches the animator off or
// gives it another controller ends the frame's advance; the new state begins
// at its start in the next frame.
//
// Controllers are loaded by name through the AnimatorSystem (cached per name);
// a missing or bad file is logged, naming the file and what is wrong, and the
// animator stays idle: it plays nothing and its calls are ignored silently.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationController.hpp"
#include "platform/core/Component.hpp"

namespace ef {

class Animator : public Component {
 public:
  /// Name of the controller, data/animations/NAME.json without ".json"
  /// (setting "controller"). A name written here is loaded when the animator
  /// is switched on, at the next frame, setBool or play; setController loads it at once.
  std::string controller;

  Animator() = default;
  /// A copy runs the same controller from its default state with default parameters.
  Animator(const Animator& other);

  /// Loads controller `name` (again, also after a failure) and starts its
  /// default state with default parameters.
  void setController(std::string name);
  /// Runs an already loaded controller (from parseAnimationController) under its own name.
  void useController(std::shared_ptr<const AnimationController> definition);
  /// The controller that runs, or null while idle.
  const AnimationController* definition() const { return definition_.get(); }

  /// Sets bool parameter `name`; an unknown name is logged and changes nothing.
  void setBool(std::string_view name, bool value);
  /// The value of bool parameter `name`; an unknown name is logged and reads false.
  bool getBool(std::string_view name) const;
  /// Plays state `name` from its start (time 0), also when it is playing already;
  /// its events fire again. An unknown name is logged and changes nothing.
  void play(std::string_view name);

  /// Name of the state that plays; empty while idle.
  const std::string& currentState() const;
  /// Seconds of scaled time into the current pass of the state (0 to its length).
  double stateTime() const { return time_; }
  /// stateTime() over the state's length: 0 at the start, 1 at the end
  /// (1 for a state of length 0 once it has played).
  double normalizedTime() const;
  /// Passes of the current state completed since it was entered (looping states).
  int loopCount() const { return loops_; }
  /// The data of the state that plays (sprite, keyframes), or null while idle.
  const AnimationState* currentStateData() const;
  /// The last keyframe at or before stateTime(), or null when there is none.
  const AnimationFrame* currentFrame() const;
  /// The sprite to show now: the current keyframe's, else the state's; may be empty.
  const std::string& currentSprite() const;

  /// Moves the playhead by `seconds` of scaled time, taking transitions and
  /// firing events (called by the AnimatorSystem; a test may call it directly).
  void advance(double seconds);

  void onEnable() override;
  void onDisable() override;

 private:
  // Loads `controller` unless it is bound already; false while idle.
  bool bind();
  void adopt(std::shared_ptr<const AnimationController> definition);
  void enter(int state);
  // The first transition out of the current state that holds, or -1; at the
  // clip's end exitAtEnd transitions count too.
  int findTransition(bool atEnd) const;
  // Fires the events of `s` within the window; false when an event ended the advance.
  bool fireEvents(const AnimationState& s, double from, double to, bool fromIncluded);
  std::string label() const;

  std::shared_ptr<const AnimationController> definition_;
  bool bound_ = false;        // boundName_ was looked up (successfully or not)
  std::string boundName_;     // the name looked up last
  std::vector<char> values_;  // parameter values, by parameter index
  int state_ = -1;
  double time_ = 0;
  bool startPending_ = false;  // events at time 0 of this pass have not fired
  int loops_ = 0;
  unsigned entries_ = 0;                           // counts state entries, to notice a play() from an event
  std::set<std::string, std::less<>> unanswered_;  // operations reported as having no receiver
};

}  // namespace ef
