// The one way input enters the engine: what feedInput makes of each event.

#include "app/InputEvent.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/Engine.hpp"

namespace ef {
namespace {

// Sets only what a key event needs; the other fields keep their defaults.
InputEvent keyEvent(InputEvent::Kind kind, Key k) {
  InputEvent e;
  e.kind = kind;
  e.key = k;
  return e;
}

// A pointer event aims either at a position or at a named element. With `at` empty, hasPosition
// keeps its default, which is how the lift in the test below is sent without a place.
InputEvent pointerEvent(InputEvent::Kind kind, int id, std::optional<Vec2> at, std::string element = {}) {
  InputEvent e;
  e.kind = kind;
  e.pointer = id;
  if (at) e.position = *at, e.hasPosition = true;
  e.element = std::move(element);
  return e;
}

TEST(InputEvent, EachEventSaysWhatBecameOfIt) {
  Engine engine;
  engine.input().setScreenSize({1280, 720});
  using K = InputEvent::Kind;
  struct Case {
    InputEvent event;
    InputOutcome outcome;
    const char* what;
  };
  // The rows share one engine and run in order, each building on the state left by those before:
  // the second KeyDown is Unchanged only because the first was Fed, and the lift needs the press
  // and the move ahead of it.
  const Case cases[] = {
      {keyEvent(K::KeyDown, Key::Right), InputOutcome::Fed, "a key goes down"},
      {keyEvent(K::KeyDown, Key::Right), InputOutcome::Unchanged, "and is down already"},
      {keyEvent(K::KeyUp, Key::Right), InputOutcome::Fed, "it goes up"},
      {keyEvent(K::KeyUp, Key::Right), InputOutcome::Unchanged, "and is up already"},
      {pointerEvent(K::PointerDown, 3, std::nullopt, "NoSuchButton"), InputOutcome::NoSuchElement, "no such element"},
      {pointerEvent(K::PointerDown, 3, Vec2{100, 200}), InputOutcome::Fed, "a press"},
      {pointerEvent(K::PointerMove, 3, Vec2{150, 250}), InputOutcome::Fed, "it moves"},
      {pointerEvent(K::PointerUp, 3, std::nullopt), InputOutcome::Fed, "it lifts where it is"},
  };
  for (const Case& c : cases) EXPECT_EQ(feedInput(c.event, engine), c.outcome) << c.what;
  EXPECT_FALSE(engine.input().key(Key::Right));
  // A lifted pointer stays in the list with `down` false, so its last position can still be read.
  ASSERT_EQ(engine.input().pointers().size(), 1u) << "only the pointer that pressed";
  EXPECT_FALSE(engine.input().pointers()[0].down);
  EXPECT_EQ(engine.input().pointers()[0].position, (Vec2{150, 250})) << "lifted where it had moved";
}

}  // namespace
}  // namespace ef
