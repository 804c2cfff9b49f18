// The emberfrost binary: the game in a window, or headless for tests, level
// checks and benchmarks.

#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.hpp"
#include "app/Desktop.hpp"
#include "app/HeadlessRunner.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Paths.hpp"
#include "platform/scenefile/SceneFile.hpp"
#include "platform/scenefile/TiledProject.hpp"

// The order of the tests below settles which mode wins when several options are given: help,
// writing the Tiled project, the scene check, headless, the screenshot, and last the window. main
// itself returns 2 for a bad command line or a missing display and 1 when the project can't be
// written; the other modes supply their own exit code.
int main(int argc, char** argv) {
  ef::setExecutablePath(argv[0]);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const std::optional<ef::CommandLine> cl = ef::parseCommandLine(args, error);
  if (!cl) {
    std::cerr << "emberfrost: " << error << "\n" << ef::usageText();
    return 2;
  }
  if (cl->help) {
    std::cout << ef::usageText();
    return 0;
  }
  ef::Log::setEcho(cl->verbose);
  if (!cl->writeTiledProject.empty()) {
    if (ef::writeTiledProject(cl->writeTiledProject, error)) return 0;
    std::cerr << "emberfrost: " << error << "\n";
    return 1;
  }
  if (!cl->checkScenes.empty()) return ef::checkSceneFiles(cl->checkScenes, std::cout, std::cerr);
  if (cl->headless) return ef::runHeadless(*cl, std::cout, std::cerr);
  if (!cl->screenshot.empty()) return ef::runScreenshot(*cl);
  // Asked only after the modes above have returned, so a headless run or a screenshot is never
  // refused here for want of a display.
  if (!ef::displayAvailable()) {
    std::cerr << "emberfrost: there is no display to open a window on (DISPLAY is not set).\n"
              << "Run the game headless instead, for example:\n"
              << "  emberfrost --headless --scene 1 --frames 600\n"
              << "or draw a picture of a scene without a display:\n"
              << "  emberfrost --screenshot level1.png --scene 1 --frames 120\n";
    return 2;
  }
  return ef::runDesktop(*cl);
}
