#pragma once
// Engine systems: parts of the engine layer (physics, animation, user
// interface, audio) that take part in the frame loop beside the components.
// Each registers itself with a priority; the engine makes one of each and
// calls them at fixed points of the frame, in priority order.

#include <functional>
#include <memory>
#include <type_traits>

namespace ef {

class Engine;
class SceneObject;

class System {
 public:
  virtual ~System() = default;
  /// Input phase, after the frame's input state is complete (UI pointer events).
  virtual void input(Engine&) {}
  /// After the fixedUpdate hooks of one fixed step of `seconds` (physics step, events).
  virtual void fixedStep(Engine&, float /*seconds*/) {}
  /// Animation phase, after routines and delayed calls.
  virtual void animate(Engine&) {}
  /// Right before the components' GUI pass.
  virtual void beforeGui(Engine&) {}
  /// After every component's GUI pass.
  virtual void gui(Engine&) {}
  /// Last step of a frame, after destroys and a scene load.
  virtual void endFrame(Engine&) {}
};

/// Makes a system for an engine.
using SystemFactory = std::function<std::unique_ptr<System>(Engine&)>;

/// The phases of the frame a system class takes part in; the engine calls only those.
namespace Phases {
inline constexpr unsigned Input = 1, FixedStep = 2, Animate = 4, BeforeGui = 8, Gui = 16, EndFrame = 32;
inline constexpr unsigned All = 63;
}  // namespace Phases

/// The phases that T overrides.
template <class T>
constexpr unsigned overriddenPhases() {
  using Hook = void (System::*)(Engine&);
  unsigned m = 0;
  if constexpr (!std::is_same_v<decltype(&T::input), Hook>) m |= Phases::Input;
  if constexpr (!std::is_same_v<decltype(&T::fixedStep), void (System::*)(Engine&, float)>) m |= Phases::FixedStep;
  if constexpr (!std::is_same_v<decltype(&T::animate), Hook>) m |= Phases::Animate;
  if constexpr (!std::is_same_v<decltype(&T::beforeGui), Hook>) m |= Phases::BeforeGui;
  if constexpr (!std::is_same_v<decltype(&T::gui), Hook>) m |= Phases::Gui;
  if constexpr (!std::is_same_v<decltype(&T::endFrame), Hook>) m |= Phases::EndFrame;
  return m;
}

/// Registers a system type; engines made afterwards each get one, lower priority
/// first. `phases` are the phases it takes part in (Phases bits).
bool registerSystem(int priority, SystemFactory factory, unsigned phases = Phases::All);

}  // namespace ef

/// Registers a system class constructible from Engine&.
#define EF_REGISTER_SYSTEM(Type, priority)                                                                  \
  [[maybe_unused]] static const bool efSystem_##Type = ::ef::registerSystem(                                \
      priority, [](::ef::Engine& e) -> std::unique_ptr<::ef::System> { return std::make_unique<Type>(e); }, \
      ::ef::overriddenPhases<Type>())
