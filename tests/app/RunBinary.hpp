#pragma once
// Runs the game's binary with arguments, without a display or sound, and
// gives back what it printed on stdout.

#include <cstdio>
#include <string>

namespace ef::testutil {

inline std::string runBinary(const std::string& args) {
  const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(EMBERFROST_BINARY) + " " + args;
  FILE* pipe = popen(cmd.c_str(), "r");
  std::string out;
  char buf[512];
  while (pipe && std::fgets(buf, sizeof buf, pipe)) out += buf;
  if (pipe) pclose(pipe);
  return out;
}

}  // namespace ef::testutil
