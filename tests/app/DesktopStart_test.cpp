// The desktop front end gives the engine its window's size before the first
// scene starts: a level's log window, which reads the screen as it is made,
// starts at the middle of the window it opens in. The window follows the
// fullscreen setting.

#include <gtest/gtest.h>
#include <sstream>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "app/Desktop.hpp"
#include "app/DesktopInput.hpp"
#include "app/GameSession.hpp"
#include "diagnostics/DebuggerWindow.hpp"
#include "menus/Settings.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"

namespace ef {
namespace {

TEST(DesktopStart, TheFirstSceneReadsTheWindowsSize) {
  // SDL offers its window-less video driver only when the environment names it.
  const char* before = std::getenv("SDL_VIDEODRIVER");
  const std::string kept = before ? before : "";
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  const int started = SDL_VideoInit(nullptr);
  if (before)
    setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
  else
    unsetenv("SDL_VIDEODRIVER");
  ASSERT_EQ(started, 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 900, 1600, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  {
    std::ostringstream err;
    GameSession session({}, err);
    ASSERT_TRUE(session.ready()) << err.str();
    Engine& engine = session.engine();
    DesktopInput input(engine);
    std::string why;
    ASSERT_TRUE(startInWindow(session, input, window, renderer, "1", &why)) << why;
    const SceneObject* o = engine.find("LogWindow");
    ASSERT_NE(o, nullptr);
    const Rect p = o->getComponent<game::DebuggerWindow>()->position();
    EXPECT_FLOAT_EQ(p.x, 450);
    EXPECT_FLOAT_EQ(p.y, 800);
    EXPECT_FLOAT_EQ(p.w, 890);
    EXPECT_FLOAT_EQ(p.h, 800);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_VideoQuit();
}

TEST(DesktopStart, TheWindowFollowsTheFullscreenSetting) {
  const char* before = std::getenv("SDL_VIDEODRIVER");
  const std::string kept = before ? before : "";
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  const int started = SDL_VideoInit(nullptr);
  if (before)
    setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
  else
    unsetenv("SDL_VIDEODRIVER");
  ASSERT_EQ(started, 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 640, 360, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  auto filling = [&] {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  };
  bool shown = false;
  for (bool setting : {true, true, false, true}) {
    game::Settings::fullscreen = setting;
    followFullscreen(window, shown);
    EXPECT_EQ(shown, setting);
    EXPECT_EQ(filling(), setting);
  }
  game::Settings::fullscreen = false;
  SDL_DestroyWindow(window);
  SDL_VideoQuit();
}

}  // namespace
}  // namespace ef
