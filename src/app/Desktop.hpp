#pragma once
// The desktop front end: the game in an SDL window, and screenshots drawn with
// SDL's software renderer (no display needed).

namespace ef {

struct CommandLine;

/// Plays in a window until it is closed. Returns the exit status.
int runDesktop(const CommandLine& cl);

/// Runs --frames N of the scene (with --input if given) and saves the last
/// frame as a PNG of --size (1280 × 720 by default). The on-screen buttons show
/// as in the window after the script's last input: hidden after a key. Returns
/// the exit status.
int runScreenshot(const CommandLine& cl);

/// True when SDL can open a window here (a display, or a video driver chosen).
bool displayAvailable();

}  // namespace ef
