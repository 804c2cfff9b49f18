#pragma once
// The command line of the emberfrost binary.

#include <filesystem>
#include <optional>
#include <string>

#include <vector>
#include "app/ColourVision.hpp"

namespace ef {

struct CommandLine {
  bool headless = false;
  bool fullscreen = false;
  bool verbose = false;  ///< echo the message log to stderr
  bool help = false;
  std::string scene;              ///< scene name or build index; empty: the first scene
  int frames = -1;                ///< frames to run (headless, screenshot; the window quits after them); -1: not given
  std::filesystem::path input;    ///< input script to replay
  std::filesystem::path record;   ///< where to write the recorded input
  std::filesystem::path dataDir;  ///< saved progress; empty: the user's data folder
  std::filesystem::path screenshot;                ///< PNG to save after the frames
  int width = 1280, height = 720;                  ///< size of the window or the screenshot, pixels
  std::vector<std::filesystem::path> checkScenes;  ///< scene files to check
  std::filesystem::path writeTiledProject;         ///< where to write the Tiled project file
  std::optional<unsigned> seed;
  ColourVision colourVision = ColourVision::Normal;  ///< window and screenshot as that colour vision sees them
  std::string ads;                 ///< the simulated advertising SDK's mode: fill, nofill, slow; empty: the default
  int players = 0;                 ///< 1 or 2 players; 0: the input script's, else the store's
  std::vector<std::string> trace;  ///< objects whose world position a headless run prints every frame
};

/// Parses arguments (without the program name). On an error returns nothing
/// and sets `error` to a message for the user.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error);

/// The usage text.
std::string usageText();

}  // namespace ef
