// The window's bindings on a real level: SDL events fed into DesktopInput move
// and jump the character in control of level "1" as the key rules say.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DesktopInput.hpp"
#include "app/EngineSetup.hpp"
#include "app/SceneStart.hpp"
#include "gameplay/InputManager.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/Engine.hpp"

namespace ef {
namespace {

SDL_Event keyEvent(Uint32 type, SDL_Scancode code, SDL_Keycode sym) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.keysym.sym = sym;
  return e;
}

SDL_Event controllerButton(Uint32 type, Uint8 button) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.button = button;
  return e;
}

SDL_Event stickX(Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  e.caxis.value = value;
  return e;
}

// One way of holding a control down and letting it go.
struct Hold {
  const char* name;
  SDL_Event down, up;
};

Hold upKey() {
  return {"Up key", keyEvent(SDL_KEYDOWN, SDL_SCANCODE_UP, SDLK_UP), keyEvent(SDL_KEYUP, SDL_SCANCODE_UP, SDLK_UP)};
}

// Level "1" in an engine, played through the window's bindings. One at a
// time: a level manager that finds another one running removes itself.
struct Level1 {
  Level1() {
    EXPECT_TRUE(prepareEngine(engine));
    EXPECT_TRUE(startFirstScene(engine, "1"));
    input.setScreen(1280, 720, 1.0f);
  }
  SceneObject& inControl() {
    SceneObject* o = engine.findWithTag(game::InputManager::fire ? "Player" : "PlayerIce");
    EXPECT_NE(o, nullptr);
    return *o;
  }
  // Runs `frames` frames of 1/60 s, feeding each event before the frame of its number (from 0).
  void run(int frames, const std::vector<std::pair<int, SDL_Event>>& events = {}) {
    for (int f = 0; f < frames; ++f, ++frame) {
      input.beginFrame(frame, 1.0 / 60);
      for (const auto& [at, e] : events)
        if (at == f) input.handle(e);
      engine.frame(1.0 / 60);
    }
  }
  // Frames in which the jump sound was asked for.
  std::vector<std::uint64_t> jumpFrames() const {
    std::vector<std::uint64_t> out;
    for (const AudioRequest& r : engine.system<Audio>()->requests())
      if (r.kind == AudioRequestKind::Play && r.source == "SndJump") out.push_back(r.frame);
    return out;
  }

  Engine engine;
  DesktopInput input{engine};
  int frame = 0;
};

TEST(DesktopBindings, HoldingTheJumpControlJumpsAgainAtEveryLanding) {
  const Hold holds[] = {
      upKey(),
      {"controller A", controllerButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A),
       controllerButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A)},
      {"d-pad up", controllerButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_UP),
       controllerButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_UP)},
  };
  for (const Hold& hold : holds) {
    SCOPED_TRACE(hold.name);
    Level1 level;
    level.run(30);  // the characters settle on the floor
    level.engine.system<Audio>()->clearRequests();
    const std::uint64_t pressed = level.engine.time().frameCount();
    level.run(400, {{0, hold.down}});
    const std::vector<std::uint64_t> jumps = level.jumpFrames();
    // A jump of 6.5 units/s lasts well over half a second; 400 frames hold several.
    ASSERT_GE(jumps.size(), 4u);
    EXPECT_LE(jumps.front(), pressed + 1) << "the key jumps at once";
    for (std::size_t i = 1; i < jumps.size(); ++i)
      EXPECT_GE(jumps[i] - jumps[i - 1], 30u) << "one jump per landing, never in the air";
    level.run(120, {{0, hold.up}});  // let go and land
    level.engine.system<Audio>()->clearRequests();
    level.run(60);
    EXPECT_TRUE(level.jumpFrames().empty()) << "no jump after the control is let go";
  }
}

TEST(DesktopBindings, TheJumpKeyTapsTheOnScreenButton) {
  // The camera and the button see the press: the jump button's pointer is down
  // for the first frames, then up although the key stays down.
  Level1 level;
  auto jumpPointerDown = [&] {
    for (const Pointer& p : level.engine.input().pointers())
      if (p.id == DesktopInput::jumpPointer && p.down) return true;
    return false;
  };
  level.run(10);
  level.input.beginFrame(level.frame, 1.0 / 60);
  level.input.handle(upKey().down);
  EXPECT_TRUE(jumpPointerDown());
  level.engine.frame(1.0 / 60);
  ++level.frame;
  level.run(DesktopInput::jumpTapFrames - 1);
  EXPECT_TRUE(jumpPointerDown());
  level.run(1);
  EXPECT_FALSE(jumpPointerDown());
  EXPECT_TRUE(level.engine.input().key(Key::Up));
}

TEST(DesktopBindings, HoldingRightKeepsWalking) {
  const Hold holds[] = {
      {"Right key", keyEvent(SDL_KEYDOWN, SDL_SCANCODE_RIGHT, SDLK_RIGHT),
       keyEvent(SDL_KEYUP, SDL_SCANCODE_RIGHT, SDLK_RIGHT)},
      {"d-pad right", controllerButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
       controllerButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)},
      {"stick right", stickX(30000), stickX(0)},
  };
  for (const Hold& hold : holds) {
    SCOPED_TRACE(hold.name);
    Level1 level;  // every way starts from the level's start
    SceneObject& walker = level.inControl();
    level.run(30);
    level.run(1, {{0, hold.down}});
    // Every 10 frames of holding the character is further right.
    for (int i = 0; i < 6; ++i) {
      const float before = walker.transform().position().x;
      level.run(10);
      EXPECT_GT(walker.transform().position().x, before + 0.2f) << "after " << 10 * (i + 1) << " frames";
    }
    level.run(11, {{0, hold.up}});
    const float stopped = walker.transform().position().x;
    level.run(20);
    EXPECT_NEAR(walker.transform().position().x, stopped, 0.05f) << "letting go stops";
  }
}

}  // namespace
}  // namespace ef
