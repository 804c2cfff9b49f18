/*
 * Routes one event by its kind: keys are settled first and return early, while a pointer event has
 * its position worked out before it reaches the engine's input.
 */
#include "app/InputEvent.hpp"

#include <optional>

#include "app/AdInput.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/UiSystem.hpp"

namespace ef {

InputOutcome feedInput(const InputEvent& e, Engine& engine) {
  Input& in = engine.input();
  using Kind = InputEvent::Kind;
  if (e.kind == Kind::KeyDown || e.kind == Kind::KeyUp) {
    const bool down = e.kind == Kind::KeyDown;
    if (adTakesKey(e.key, down)) return InputOutcome::TakenByAd;
    // Tested after the ad was offered the key, so a repeated down of a held key still reaches the
    // ad.
    if (in.key(e.key) == down) return InputOutcome::Unchanged;
    if (down)
      in.pressKey(e.key);
    else
      in.releaseKey(e.key);
    return InputOutcome::Fed;
  }
  Vec2 pos = e.position;
  if (!e.element.empty()) {
    // The ad's elements are searched before the game's UI, so a name found in both gives the ad's
    // position.
    std::optional<Vec2> found = adLocate(e.element, in.screenSize());
    if (const UiSystem* ui = engine.system<UiSystem>(); !found && ui) found = ui->locate(e.element);
    if (!found) return InputOutcome::NoSuchElement;
    pos = *found;
  }
  switch (e.kind) {
    case Kind::PointerDown:
      if (adTakesPointerDown(e.pointer, pos, in.screenSize())) return InputOutcome::TakenByAd;
      in.pointerDown(e.pointer, pos);
      break;
    case Kind::PointerMove:
      if (adTakesPointerMove(e.pointer)) return InputOutcome::TakenByAd;
      in.pointerMove(e.pointer, pos);
      break;
    default:
      if (adTakesPointerUp(e.pointer)) return InputOutcome::TakenByAd;
      // With pointer 1 last at (300, 200), a bare up is sent there; if no such pointer exists, the
      // event's own position stays.
      if (e.element.empty() && !e.hasPosition)
        for (const Pointer& p : in.pointers())
          if (p.id == e.pointer) pos = p.position;
      in.pointerUp(e.pointer, pos);
      break;
  }
  return InputOutcome::Fed;
}

}  // namespace ef
