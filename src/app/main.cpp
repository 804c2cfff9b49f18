// The emberfrost binary: the game in a window, or headless for tests, level
// checks and benchmarks.

#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.hpp"
#include "app/HeadlessRunner.hpp"
#include "platform/Log.hpp"
#include "platform/Paths.hpp"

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
  if (cl->headless) return ef::runHeadless(*cl, std::cout, std::cerr);
  std::cerr << "emberfrost: the window front end is not part of this build yet; run headless:\n"
            << "  emberfrost --headless --scene NAME|INDEX --frames N [--input FILE]\n";
  return 2;
}
