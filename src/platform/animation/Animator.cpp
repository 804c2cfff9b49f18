/*
 * Runs one controller's state machine on behalf of an object. The entry points that need a
 * definition go through bind(), which looks the controller name up once; adopt() then installs the
 * definition, resets the parameter values and enters the default state. After that advance()
 * drives everything: it alternates between findTransition(), moving the playhead and fireEvents()
 * until the frame's time is used up. Events call back into the object's components, which may
 * re-enter this animator, so entries_ and the definition pointer are compared after each call.
 */
#include "platform/animation/Animator.hpp"

#include "platform/animation/AnimatorSystem.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"

namespace ef {

namespace {

// State changes and loops within one frame beyond which the rest of the frame
// is dropped: transitions that lead round in a circle would never end.
constexpr int kMaxStepsPerFrame = 1000;

// Gives the getters that return a reference something that outlives the call when no state plays.
const std::string& noName() {
  static const std::string empty;
  return empty;
}

}  // namespace

// The definition is shared directly rather than looked up, so a copy also works for one given to
// useController(). If the name was changed since the last bind, the copy stays unbound and
// resolves the new name later.
Animator::Animator(const Animator& other) : Component(other), controller(other.controller) {
  if (other.bound_ && other.definition_ && other.controller == other.boundName_) {
    bound_ = true;
    boundName_ = other.boundName_;
    adopt(other.definition_);
  }
}

void Animator::setController(std::string name) {
  controller = std::move(name);
  bound_ = false;
  bind();
}

void Animator::useController(std::shared_ptr<const AnimationController> definition) {
  if (!definition) {
    Log::error(label() + ": useController was given no controller");
    return;
  }
  controller = definition->name;
  boundName_ = controller;
  bound_ = true;
  adopt(std::move(definition));
}

// A failed lookup counts as bound too, so an idle animator does not repeat its error every frame.
// Writing a different name to controller makes the comparison fail and triggers a new lookup.
bool Animator::bind() {
  if (bound_ && controller == boundName_) return definition_ != nullptr;
  bound_ = true;
  boundName_ = controller;
  definition_.reset();
  state_ = -1;
  if (controller.empty()) return false;
  AnimatorSystem* system = engine().system<AnimatorSystem>();
  if (!system) {
    Log::error(label() + ": no animation system to load controller '" + controller + "'");
    return false;
  }
  const AnimationControllerLoad& load = system->controller(controller);
  if (!load) {
    // A load can fail without messages, for instance after a null definition was passed to
    // AnimatorSystem::define(), so this case needs its own line.
    if (load.errors.empty()) Log::error(label() + ": controller '" + controller + "' is not defined");
    for (const std::string& e : load.errors)
      Log::error(label() + ": cannot load controller '" + controller + "': " + e);
    return false;
  }
  adopt(load.controller);
  return definition_ != nullptr;
}

void Animator::adopt(std::shared_ptr<const AnimationController> definition) {
  const int first = definition->defaultState;
  if (first < 0 || first >= static_cast<int>(definition->states.size())) {
    Log::error("controller '" + definition->name + "' has no default state to play");
    definition_.reset();
    state_ = -1;
    return;
  }
  // From here on a valid state index goes with a non-null definition_, and values_ has one entry
  // per parameter; findTransition() indexes both without checks.
  definition_ = std::move(definition);
  values_.clear();
  for (const AnimationParameter& p : definition_->parameters) values_.push_back(p.defaultValue ? 1 : 0);
  unanswered_.clear();
  enter(first);
}

void Animator::enter(int state) {
  state_ = state;
  time_ = 0;
  startPending_ = true;
  loops_ = 0;
  // Counted even when the state is re-entered, since state_ alone would not show that.
  ++entries_;
}

void Animator::setBool(std::string_view name, bool value) {
  if (!bind()) return;
  const int i = definition_->findParameter(name);
  if (i < 0) {
    Log::error(label() + ": controller '" + definition_->name + "' has no parameter '" + std::string(name) + "'");
    return;
  }
  values_[static_cast<std::size_t>(i)] = value ? 1 : 0;
}

// Unlike setBool() this does not bind, so a name that has not been loaded yet reads false without
// a message.
bool Animator::getBool(std::string_view name) const {
  if (!definition_) return false;
  const int i = definition_->findParameter(name);
  if (i < 0) {
    Log::error(label() + ": controller '" + definition_->name + "' has no parameter '" + std::string(name) + "'");
    return false;
  }
  return values_[static_cast<std::size_t>(i)] != 0;
}

void Animator::play(std::string_view name) {
  if (!bind()) return;
  const int i = definition_->findState(name);
  if (i < 0) {
    Log::error(label() + ": controller '" + definition_->name + "' has no state '" + std::string(name) + "'");
    return;
  }
  enter(i);
}

const AnimationState* Animator::currentStateData() const {
  return definition_ && state_ >= 0 ? &definition_->states[static_cast<std::size_t>(state_)] : nullptr;
}

const std::string& Animator::currentState() const {
  const AnimationState* s = currentStateData();
  return s ? s->name : noName();
}

double Animator::normalizedTime() const {
  const AnimationState* s = currentStateData();
  if (!s) return 0;
  if (s->length > 0) return time_ / s->length;
  // A state of length 0 has no ratio to compute: it reads 0 until its first advance clears
  // startPending_, then 1.
  return startPending_ ? 0 : 1;
}

const AnimationFrame* Animator::currentFrame() const {
  const AnimationState* s = currentStateData();
  if (!s) return nullptr;
  const AnimationFrame* found = nullptr;
  for (const AnimationFrame& f : s->frames) {
    // Relies on the rising time order. With keyframes at 0 and 0.25, a playhead at 0.25 already
    // selects the second.
    if (f.time > time_) break;
    found = &f;
  }
  return found;
}

const std::string& Animator::currentSprite() const {
  if (const AnimationFrame* f = currentFrame(); f && !f->sprite.empty()) return f->sprite;
  const AnimationState* s = currentStateData();
  return s ? s->sprite : noName();
}

int Animator::findTransition(bool atEnd) const {
  const std::vector<AnimationTransition>& all = definition_->transitions;
  auto holds = [&](const AnimationTransition& t) {
    if (t.exitAtEnd && !atEnd) return false;
    for (const AnimationCondition& c : t.conditions)
      if ((values_[static_cast<std::size_t>(c.parameter)] != 0) != c.value) return false;
    return true;
  };
  // Excluding the playing state keeps an any-state transition whose conditions stay true from
  // restarting its target over and over.
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].from == AnimationTransition::anyState && all[i].to != state_ && holds(all[i]))
      return static_cast<int>(i);
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].from == state_ && holds(all[i])) return static_cast<int>(i);
  return -1;
}

void Animator::advance(double seconds) {
  // Written as a negated comparison so that NaN is turned away along with zero and negative times.
  if (!bind() || !(seconds > 0)) return;
  // Held here: an event may switch the animator to another controller.
  const std::shared_ptr<const AnimationController> keep = definition_;
  const AnimationController& def = *keep;
  double remaining = seconds;
  for (int steps = 0; remaining > 0; ++steps) {
    if (steps == kMaxStepsPerFrame) {
      Log::warning(label() + ": controller '" + def.name + "' changed state or looped " +
                   std::to_string(kMaxStepsPerFrame) + " times in one frame; the rest of the frame is dropped");
      return;
    }
    // Entering a state uses no time, so several transitions can chain before the playhead moves;
    // the step limit is what ends a circle of them.
    if (const int t = findTransition(false); t >= 0) {
      enter(def.transitions[static_cast<std::size_t>(t)].to);
      continue;
    }
    const AnimationState& s = def.states[static_cast<std::size_t>(state_)];
    const double length = s.length;
    const double from = time_;
    const bool fromIncluded = startPending_;
    // Landing exactly on the length, so that an event at the end is reached.
    if (remaining >= length - time_) {
      remaining -= length - time_;
      time_ = length;
    } else {
      time_ += remaining;
      remaining = 0;
    }
    startPending_ = false;
    if (!fireEvents(s, from, time_, fromIncluded)) return;
    if (time_ < length) return;
    if (const int t = findTransition(true); t >= 0) {
      enter(def.transitions[static_cast<std::size_t>(t)].to);
    } else if (s.next >= 0) {
      enter(s.next);
    } else if (s.loop && remaining > 0) {
      time_ = 0;
      startPending_ = true;
      ++loops_;
    } else {
      return;  // stays at its end
    }
  }
}

bool Animator::fireEvents(const AnimationState& s, double from, double to, bool fromIncluded) {
  const unsigned entry = entries_;
  const AnimationController* def = definition_.get();
  for (const AnimationEvent& e : s.events) {
    const double t = e.time;
    // The window excludes its start, which the previous advance already covered, except at the
    // beginning of a pass. Moving from 0 to 0.25 and then to 0.5 fires an event at 0.25 only in
    // the first move.
    if (t < from || (t == from && !fromIncluded)) continue;
    if (t > to) break;
    if (!object().sendOperation(e.operation) && unanswered_.insert(e.operation).second)
      Log::error(label() + ": event '" + e.operation + "' of state '" + s.name + "' (controller '" + def->name +
                 "'): no component of the object has this operation");
    // The pointer comparison is reliable because advance() keeps the old definition alive, so a
    // new one cannot take its address. A setBool() from an event does not stop the advance; the
    // next findTransition() sees the value.
    if (entries_ != entry || definition_.get() != def || !isActiveAndEnabled()) return false;
  }
  return true;
}

void Animator::onEnable() {
  if (AnimatorSystem* system = engine().system<AnimatorSystem>()) system->add(*this);
  bind();
}

void Animator::onDisable() {
  if (AnimatorSystem* system = engine().system<AnimatorSystem>()) system->remove(*this);
}

std::string Animator::label() const { return "Animator on '" + object().name() + "'"; }

EF_REGISTER_COMPONENT(Animator) { c.setting("controller", &Animator::controller); }

}  // namespace ef
