// The window's input as an input script: what the desktop front end records
// replays headless to the same end, with the recorded time steps.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ads/SimulatedAdSdk.hpp"
#include "app/CommandLine.hpp"
#include "app/DesktopInput.hpp"
#include "app/HeadlessRunner.hpp"
#include "platform/core/Engine.hpp"

namespace ef {
namespace {

// Moves with the arrow keys and jumps to where the pointer goes down.
class Follower : public Component {
 public:
  // The end position depends on both things a replay must reproduce: x moves at 2 units a second
  // times the frame's time step, and y is taken from the pointer's x, so a wrong step or a wrongly
  // scaled click changes the transform hash.
  void update() override {
    const Input& in = engine().input();
    Vec3 p = transform().position();
    if (in.key(Key::Right)) p.x += 2 * engine().time().deltaTime();
    if (in.key(Key::Left)) p.x -= 2 * engine().time().deltaTime();
    if (in.pointerWentDown()) p.y = in.pointerPosition().x / 1000;
    transform().setPosition(p);
  }
};

// Used for the window's engine and handed to runHeadless as well, so both runs play the same
// scene.
void addScene(Engine& e) {
  e.scenes().addScene("follow", [](Engine& eng) {
    eng.createObject("f").addComponent<Follower>();
    return true;
  });
}

SDL_Event keyEvent(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  return e;
}

SDL_Event mouseEvent(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

TEST(DesktopInput, RecordingReplaysHeadlessToTheSameEnd) {
  const auto dir = std::filesystem::temp_directory_path() / "ef-desktop-record";
  std::filesystem::create_directories(dir);
  const auto script = dir / "rec.json";

  std::string windowHash;
  {
    // The block ends this engine before the replay starts; only the script file and the hash text
    // go on.
    Engine engine(EngineConfig{dir / "window", 1});
    addScene(engine);
    ASSERT_TRUE(engine.start("follow"));
    DesktopInput input(engine);
    input.setScreen(1280, 720, 1.0f);  // a window smaller than the script's screen
    input.startRecording("follow", 1);
    // Uneven on purpose of the comparison: Right is held for frames 3 to 19 (0.343 s) and Left for
    // frames 30 to 59 (0.588 s), which nets -0.49 units. Replayed at a fixed 1/60 s it would be
    // about -0.43, and the hashes would differ.
    const double steps[] = {0.016, 0.018, 0.015, 0.033, 0.016};
    for (int f = 0; f < 60; ++f) {
      const double dt = steps[f % 5];
      // The order matters: beginFrame gives the frame number and step that the following events
      // belong to, and engine.frame then plays them.
      input.beginFrame(f, dt);
      if (f == 3) input.handle(keyEvent(SDL_KEYDOWN, SDLK_RIGHT));
      if (f == 20) input.handle(keyEvent(SDL_KEYUP, SDLK_RIGHT));
      if (f == 25) input.handle(mouseEvent(SDL_MOUSEBUTTONDOWN, 640, 360));
      if (f == 27) input.handle(mouseEvent(SDL_MOUSEBUTTONUP, 640, 360));
      // Left is never let go, so the recording also covers a key still held at its end.
      if (f == 30) input.handle(keyEvent(SDL_KEYDOWN, SDLK_LEFT));
      engine.frame(dt);
    }
    std::ofstream(script) << writeInputScript(input.recordedScript());
    char hash[32];
    // Compared as text with the hash in the summary, so the form must match: 16 hex digits, padded
    // with zeros.
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(engine.transformHash()));
    windowHash = hash;
  }

  std::string error;
  auto cl =
      parseCommandLine({"--headless", "--input", script.string(), "--data-dir", (dir / "replay").string()}, error);
  ASSERT_TRUE(cl) << error;
  std::ostringstream out, err;
  EXPECT_EQ(runHeadless(*cl, out, err, addScene), 0) << err.str();
  // The space after 60 keeps a longer number such as 600 from matching.
  EXPECT_NE(out.str().find("frames=60 "), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("hash=" + windowHash), std::string::npos) << out.str() << " vs " << windowHash;
  std::filesystem::remove_all(dir);
}

TEST(DesktopInput, KeysMapToTheEngineKeys) {
  EXPECT_EQ(keyFromSdl(SDLK_LEFT), Key::Left);
  EXPECT_EQ(keyFromSdl(SDLK_ESCAPE), Key::Escape);
  // The system's back key shares Escape with the keyboard; a key without a counterpart, like Caps
  // Lock below, gives Unknown.
  EXPECT_EQ(keyFromSdl(SDLK_AC_BACK), Key::Escape);
  EXPECT_EQ(keyFromSdl(SDLK_w), Key::W);
  EXPECT_EQ(keyFromSdl(SDLK_7), Key::Num7);
  EXPECT_EQ(keyFromSdl(SDLK_F11), Key::F11);
  EXPECT_EQ(keyFromSdl(SDLK_CAPSLOCK), Key::Unknown);
}

TEST(DesktopInput, AFullScreenAdvertisementTakesTheWindowsClicksAndKeys) {
  Engine engine;
  game::AdSettings settings;
  // No engine frame runs in this test, so its clock does not advance; without a delay the video
  // can be delivered straight away.
  settings.loadDelay = 0;
  game::SimulatedAdSdk sdk(settings, [&engine] { return engine.time().realTime(); });
  game::ScopedAdSdk installed(&sdk);
  DesktopInput input(engine);
  input.setScreen(1280, 720, 1.0f);
  sdk.loadRewarded({}, "video");
  // The load has to be delivered before showRewarded has a video to show.
  sdk.deliverEvents();
  sdk.showRewarded();

  input.beginFrame(0, 0.016);
  input.handle(keyEvent(SDL_KEYDOWN, SDLK_RIGHT));
  input.handle(mouseEvent(SDL_MOUSEBUTTONDOWN, 100, 100));
  EXPECT_FALSE(engine.input().key(Key::Right)) << "the key went to the video";
  EXPECT_FALSE(engine.input().pointerHeld()) << "and the click";
  // Both are let go while the video is still up, so the later checks start with nothing held.
  input.handle(mouseEvent(SDL_MOUSEBUTTONUP, 100, 100));
  input.handle(keyEvent(SDL_KEYUP, SDLK_RIGHT));

  // A click on the close button leaves the video (early: no reward).
  const Rect close = game::SimulatedAdSdk::closeButtonRect({1280, 720});
  // The rectangle was asked for at 1280 x 720, the size given to setScreen, so its centre can be
  // used directly as a mouse position.
  input.handle(mouseEvent(SDL_MOUSEBUTTONDOWN, int(close.center().x), int(close.center().y)));
  input.handle(mouseEvent(SDL_MOUSEBUTTONUP, int(close.center().x), int(close.center().y)));
  EXPECT_EQ(sdk.fullScreen().kind, game::SimulatedAdSdk::Screen::None);
  input.handle(mouseEvent(SDL_MOUSEBUTTONDOWN, 100, 100));
  EXPECT_TRUE(engine.input().pointerHeld()) << "with the video gone the game gets the clicks again";
}

}  // namespace
}  // namespace ef
