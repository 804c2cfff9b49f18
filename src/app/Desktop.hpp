#pragma once
// The desktop front end: the game in an SDL window, and screenshots drawn with
// SDL's software renderer (no display needed).

#include <string>

#include <SDL.h>

namespace ef {

struct CommandLine;
class DesktopInput;
class Engine;
class GameSession;

/// Plays in a window until it is closed. Returns the exit status.
int runDesktop(const CommandLine& cl);

/// Runs --frames N of the scene (with --input if given) and saves the last
/// frame as a PNG of --size (1280 × 720 by default). The on-screen buttons show
/// as in the window after the script's last input: hidden after a key. Returns
/// the exit status.
int runScreenshot(const CommandLine& cl);

/// Gives the engine's input the size of the window's drawing area in pixels
/// (and the pixels per window unit); returns that size.
SDL_Point readScreen(SDL_Window* window, SDL_Renderer* renderer, DesktopInput& input);

/// Makes the window fill the screen or not as the fullscreen setting says, when
/// that differs from `fullscreen` (what the window shows), which it then updates.
void followFullscreen(SDL_Window* window, bool& fullscreen);

/// Starts the session's first scene once the engine knows the window's size,
/// so that the scene's objects read the real screen as they are made.
bool startInWindow(GameSession& session, DesktopInput& input, SDL_Window* window, SDL_Renderer* renderer,
                   const std::string& scene, std::string* why = nullptr);

/// True when SDL can open a window here (a display, or a video driver chosen).
bool displayAvailable();

}  // namespace ef
