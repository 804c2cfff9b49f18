/*
 * Runs the game through SDL either live in a window or unseen, into a surface saved as a PNG. Both
 * ways build a GameSession from the command line, start a scene, then step the engine and draw
 * with a Renderer. The window loop takes input from SDL events through DesktopInput and time from
 * the clock; the screenshot loop takes both from an input script, if one is given. The session and
 * its Renderer live in an inner block, so they are gone before the SDL renderer is destroyed.
 */
#include "app/Desktop.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/CommandLine.hpp"
#include "app/DesktopInput.hpp"
#include "app/FontMetrics.hpp"
#include "app/GameSession.hpp"
#include "app/InputScript.hpp"
#include "app/MotionSmoothing.hpp"
#include "app/Renderer.hpp"
#include "app/SoundOutput.hpp"
#include "menus/Settings.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/downloads/OpenUrl.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/ui/Gui.hpp"

namespace ef {
namespace {

// Taken as the program's statics are made, just after it was loaded: the start
// that the first frame's time is counted from.
const std::chrono::steady_clock::time_point programStart = std::chrono::steady_clock::now();

// Reads back what was drawn, turns it into what `mode` sees and draws that
// over it: slow, and only for designers trying a level.
void showAsSeenWith(SDL_Renderer* r, int w, int h, ColourVision mode) {
  // The surface has the same pixel format that is asked of SDL_RenderReadPixels below, so the rows
  // can be written straight into it. If any step fails, the frame stays as it was drawn.
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!frame) return;
  if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels, frame->pitch) == 0) {
    simulateColourVision(frame, mode);
    if (SDL_Texture* t = SDL_CreateTextureFromSurface(r, frame)) {
      // The changed picture has to replace the frame, not mix with it.
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
      SDL_RenderCopy(r, t, nullptr, nullptr);
      SDL_DestroyTexture(t);
    }
  }
  SDL_FreeSurface(frame);
}

// Ties SDL's lifetime to a scope. Declared first in a run function, it shuts SDL down on every
// return path, after the locals made later are gone.
struct SdlSession {
  bool ok = false;
  explicit SdlSession(Uint32 flags) {
    // With SDL's defaults one touch could arrive twice, as a finger and as a mouse press, and a
    // click likewise.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers are pointers of their own
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    ok = SDL_Init(flags) == 0;
    if (ok) IMG_Init(IMG_INIT_PNG);
  }
  ~SdlSession() {
    IMG_Quit();
    SDL_Quit();
  }
};

}  // namespace

namespace {

// Store pages open in the system's browser; SDL starts it without a shell.
void openInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::warning("cannot open " + url + ": " + SDL_GetError());
}

}  // namespace

namespace {

DesktopHud::Controls hudControls(DesktopInput::Device device) {
  switch (device) {
    case DesktopInput::Device::Keyboard: return DesktopHud::Controls::Keyboard;
    case DesktopInput::Device::Controller: return DesktopHud::Controls::Controller;
    default: return DesktopHud::Controls::Touch;
  }
}

// The controls that a script's events leave in use: keys, or fingers and the
// mouse (the window's keys press buttons with pointers of their own, which count as keys).
DesktopHud::Controls hudControls(const InputScript& script, int frames) {
  // The last press that counts wins. With a key down at frame 3 and a finger down at frame 10, a
  // run of 20 frames gives Touch, but a run of 8 gives Keyboard, since events from frame 8 on are
  // never played. A script without presses keeps Touch.
  DesktopHud::Controls controls = DesktopHud::Controls::Touch;
  for (const ScriptEvent& e : script.events) {
    if (e.frame >= frames) continue;
    if (e.kind == ScriptEvent::Kind::KeyDown) controls = DesktopHud::Controls::Keyboard;
    if (e.kind == ScriptEvent::Kind::PointerDown && e.pointer < DesktopInput::swapPointer)
      controls = DesktopHud::Controls::Touch;
  }
  return controls;
}

}  // namespace

// The scale turns SDL's mouse positions, given in window units, into pixels: a window 1280 units
// wide with 2560 pixels of output gives 2. A window width of 0 gives 1 instead of a division by
// zero.
SDL_Point readScreen(SDL_Window* window, SDL_Renderer* renderer, DesktopInput& input) {
  int w = 0, h = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SDL_GetWindowSize(window, &ww, &wh);
  input.setScreen(w, h, ww > 0 ? float(w) / float(ww) : 1.0f);
  return {w, h};
}

// The caller keeps `fullscreen` between calls, so SDL is asked to switch only when the setting
// differs from it, not on every frame.
void followFullscreen(SDL_Window* window, bool& fullscreen) {
  if (game::Settings::fullscreen == fullscreen) return;
  fullscreen = game::Settings::fullscreen;
  SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool startInWindow(GameSession& session, DesktopInput& input, SDL_Window* window, SDL_Renderer* renderer,
                   const std::string& scene, std::string* why) {
  // The first scene's objects may read the screen as they are made.
  readScreen(window, renderer, input);
  return session.start(scene, why);
}

// Only looks at the environment and opens nothing. A variable that is set but empty counts as not
// set.
bool displayAvailable() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && *driver) return true;
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

int runDesktop(const CommandLine& cl) {
  SdlSession sdl(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
  if (!sdl.ok) {
    std::cerr << "emberfrost: cannot start SDL: " << SDL_GetError() << "\n";
    return 2;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (cl.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window =
      SDL_CreateWindow("Emberfrost", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, cl.width, cl.height, flags);
  if (!window) {
    std::cerr << "emberfrost: cannot open a window: " << SDL_GetError() << "\n";
    return 2;
  }
  SDL_Renderer* sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Without an accelerated renderer the game still runs, drawn by the processor.
  if (!sdlRenderer) sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdlRenderer) {
    std::cerr << "emberfrost: cannot draw into the window: " << SDL_GetError() << "\n";
    SDL_DestroyWindow(window);
    return 2;
  }

  int status = 0;
  {
    SessionOptions options;
    options.dataDir = cl.dataDir.empty() ? KeyValueStore::defaultDataDir() : cl.dataDir;
    options.seed = cl.seed ? *cl.seed : 1;
    options.players = cl.players;
    options.adMode = cl.ads;
    options.adSettingsDir = options.dataDir;
    options.urlOpener = &openInBrowser;
    GameSession session(std::move(options), std::cerr);
    Engine& engine = session.engine();
    SoundOutput sound(engine);
    DesktopInput input(engine);
    // --fullscreen starts this run in fullscreen whatever the setting says.
    if (cl.fullscreen) game::Settings::fullscreen = true;
    // A session can be not ready and have no problem to report; the run then ends with status 2
    // and prints nothing more here.
    if (!session.ready()) {
      if (!session.problem().empty()) std::cerr << "emberfrost: " << session.problem() << "\n";
      status = 2;
    } else if (std::string why; !startInWindow(session, input, window, sdlRenderer, cl.scene, &why)) {
      std::cerr << "emberfrost: " << why << "\n";
      status = 2;
    } else {
      // Recording starts only now because it notes the active scene's name and the screen size,
      // which startInWindow has just set. The seed is read back from the session since `options`
      // was moved into it. startRecording begins a blank script, so the ad mode has to follow it.
      if (!cl.record.empty()) {
        input.startRecording(engine.scenes().activeName(), session.options().seed);
        input.setRecordedAds(session.ads().settings().modeName());
      }
      Renderer renderer(sdlRenderer);
      MotionSmoothing smoothing(engine);
      renderer.setSmoothing(&smoothing);
      if (Gui* gui = engine.system<Gui>()) gui->setMetrics(std::make_unique<FontMetrics>(renderer.textures()));
      // The clock starts after the scene has loaded, so the loading time does not end up in the
      // first frame's step.
      Uint64 last = SDL_GetPerformanceCounter();
      const double frequency = double(SDL_GetPerformanceFrequency());
      // Holds what the window was created as, not what the setting says. If the saved setting is
      // on and --fullscreen was not given, the two differ and the first followFullscreen switches
      // the window.
      bool fullscreen = cl.fullscreen;
      for (int frame = 0;; ++frame) {
        const SDL_Point screen = readScreen(window, sdlRenderer, input);
        const int w = screen.x, h = screen.y;
        const Uint64 now = SDL_GetPerformanceCounter();
        const double seconds = double(now - last) / frequency;
        last = now;
        // Comes before the events are polled, because DesktopInput stamps what it records with the
        // frame number given here.
        input.beginFrame(frame, seconds);
        bool quit = false;
        for (SDL_Event ev; SDL_PollEvent(&ev);) {
          if (ev.type == SDL_QUIT) quit = true;
          // Key repeats are left out, or holding F11 would flip the setting over and over. The
          // `continue` keeps the press from DesktopInput, so it is neither played nor recorded.
          if (ev.type == SDL_KEYDOWN && ev.key.keysym.sym == SDLK_F11 && !ev.key.repeat) {
            // F11 flips the setting, which the window follows below.
            game::Settings::fullscreen = !game::Settings::fullscreen;
            game::Settings::saveAll(engine.store());
            continue;
          }
          if (ev.type == SDL_APP_WILLENTERBACKGROUND) engine.setAppPaused(true);
          if (ev.type == SDL_APP_DIDENTERFOREGROUND) engine.setAppPaused(false);
          input.handle(ev);
        }
        // A quit requested during engine.frame is seen on the next turn, after that frame has been
        // drawn and shown.
        if (quit || engine.quitRequested()) break;
        engine.frame(seconds);
        // The window follows the fullscreen setting whenever it changes (F11, the settings screen).
        followFullscreen(window, fullscreen);
        renderer.hud().setControls(hudControls(input.lastDevice()));
        renderer.draw(engine, w, h);
        // Has to come before the present: SDL does not promise that the drawn pixels can still be
        // read after it.
        if (cl.colourVision != ColourVision::Normal) showAsSeenWith(sdlRenderer, w, h, cl.colourVision);
        SDL_RenderPresent(sdlRenderer);
        if (frame == 0) {
          const auto ms =
              std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - programStart);
          Log::write("first frame on screen " + std::to_string(ms.count()) + " ms after start");
        }
        // Frames count from 0, so --frames 3 stops after frame 2. With 0 one frame is still shown,
        // and with -1 the loop runs until a quit.
        if (cl.frames >= 0 && frame + 1 >= cl.frames) break;  // --frames N: a timed or scripted run
      }
      // Reached after a quit as well as after the last of --frames. The stream is tested once,
      // after the write, which also catches a file that could not be opened.
      if (input.recording()) {
        std::ofstream out(cl.record, std::ios::binary);
        out << writeInputScript(input.recordedScript());
        if (!out) {
          std::cerr << "emberfrost: cannot write " << cl.record.string() << "\n";
          status = 2;
        }
      }
    }
  }
  SDL_DestroyRenderer(sdlRenderer);
  SDL_DestroyWindow(window);
  return status;
}

int runScreenshot(const CommandLine& cl) {
  InputScript script;
  if (!cl.input.empty()) {
    std::string error;
    auto read = readInputScript(cl.input, error);
    if (!read) {
      std::cerr << "emberfrost: " << error << "\n";
      return 2;
    }
    script = std::move(*read);
  }
  // No video subsystem is started, as the software renderer below draws into a plain surface in
  // memory and needs no window.
  SdlSession sdl(SDL_INIT_EVENTS);
  const int width = cl.width, height = cl.height;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdlRenderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!sdlRenderer) {
    std::cerr << "emberfrost: cannot make a software renderer: " << SDL_GetError() << "\n";
    return 2;
  }
  int status = 0;
  {
    // The command line wins over the script here and in the options below: a `players` of 0, an
    // empty `ads` or a missing seed lets the script's value through. Without a script these are
    // the defaults of InputScript.
    const std::string scene = !cl.scene.empty() ? cl.scene : script.scene;
    SessionOptions options;
    options.dataDir = cl.dataDir.empty() ? KeyValueStore::defaultDataDir() : cl.dataDir;
    options.seed = cl.seed ? *cl.seed : script.seed;
    options.players = cl.players != 0 ? cl.players : script.players;
    options.bindings = script.bindings;
    // There is no DesktopInput here to tell the engine its screen size, so it goes in with the
    // options, before the scene starts.
    options.screen = Vec2{float(width), float(height)};
    options.adMode = !cl.ads.empty() ? cl.ads : script.ads;
    GameSession session(std::move(options), std::cerr);
    Engine& engine = session.engine();
    if (!session.ready()) {
      if (!session.problem().empty()) std::cerr << "emberfrost: " << session.problem() << "\n";
      status = 2;
    } else if (std::string why; !session.start(scene, &why)) {
      std::cerr << "emberfrost: " << why << "\n";
      status = 2;
    } else {
      Renderer renderer(sdlRenderer);
      if (Gui* gui = engine.system<Gui>()) gui->setMetrics(std::make_unique<FontMetrics>(renderer.textures()));
      // Scripts give pointer positions on their own screen; this one may differ.
      for (ScriptEvent& e : script.events)
        e.position = {e.position.x * width / script.screen.x, e.position.y * height / script.screen.y};
      // The picture shows the controls as the window would after the script's last input.
      renderer.hud().setControls(hudControls(script, cl.frames));
      for (int f = 0; f < cl.frames; ++f) {
        std::string error;
        // The frame's input goes in before the engine steps, as in the window loop. A failure
        // leaves the loop with status 2, and the PNG is then not written.
        if (!applyScriptFrame(script, f, engine, error)) {
          std::cerr << "emberfrost: " << error << "\n";
          status = 2;
          break;
        }
        // Recorded step lengths are replayed as they were; later frames take a fixed step. With
        // 100 steps and 120 frames, frames 100 to 119 each last 1/60 second.
        engine.frame(f < int(script.steps.size()) ? script.steps[f] : 1.0 / 60);
      }
      renderer.draw(engine, width, height);
      // SDL may queue its drawing commands; presenting carries them out, so that the surface holds
      // the finished picture before it is changed and saved.
      SDL_RenderPresent(sdlRenderer);
      simulateColourVision(surface, cl.colourVision);
      if (status == 0 && IMG_SavePNG(surface, cl.screenshot.string().c_str()) != 0) {
        std::cerr << "emberfrost: cannot write " << cl.screenshot.string() << ": " << IMG_GetError() << "\n";
        status = 2;
      }
    }
  }
  // The renderer draws into the surface, so it has to go first.
  SDL_DestroyRenderer(sdlRenderer);
  SDL_FreeSurface(surface);
  return status;
}

}  // namespace ef
