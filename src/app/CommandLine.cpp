/*
 * Turns the argument list into a CommandLine in one pass from left to right, then checks the
 * combinations of options. A failure returns nothing and leaves a message in error; on success
 * error is not touched. Most options overwrite an earlier use of themselves, while --trace and
 * --check-scene add to their lists. Numbers go through toInt, and values are taken by a small
 * lambda that also moves the loop forward.
 */
#include "app/CommandLine.hpp"

#include <charconv>

namespace ef {
namespace {

// Accepts only a whole string that is a number within min to max, both included. "12a" stops
// before the end and fails, as do an empty string, a leading plus or space, and a number too large
// for the type. out may have been written even when the result is false.
bool toInt(const std::string& s, long long min, long long max, long long& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end && out >= min && out <= max;
}

}  // namespace

// This text and the parser below are not linked, so a new or changed option has to be edited in
// both.
std::string usageText() {
  return "usage:\n"
         "  emberfrost [--scene NAME|INDEX] [--fullscreen] [--frames N]   play in a window (N frames)\n"
         "  emberfrost --headless --scene NAME|INDEX --frames N [--input FILE] [--record FILE]\n"
         "  emberfrost --screenshot FILE --frames N [--scene S] [--input FILE] [--size WxH]\n"
         "  emberfrost --check-scene FILE...\n"
         "  emberfrost --write-tiled-project FILE\n"
         "options:\n"
         "  --colour-vision M  draw as a viewer sees with M: normal, protan, deutan or tritan\n"
         "  --data-dir DIR   where the saved progress lives (default: the user's data folder)\n"
         "  --seed N         seed of the random generator (default: the input script's, or 1)\n"
         "  --ads MODE       the simulated advertisements: fill, nofill or slow (default: the input\n"
         "                   script's; in the window the data folder's ads.json; headless nofill)\n"
         "  --players N      one or two players (default: the input script's, else the saved mode)\n"
         "  --verbose        copy the message log to stderr\n"
         "  --trace A,B      (headless) print the world position of objects A and B every frame\n";
}

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the value and advances i, so the loop does not read it again as
    // an option. An argument starting with two dashes is never a value: "--scene --headless"
    // reports that --scene needs one. A single dash passes, so "--frames -5" gets as far as the
    // range check.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless")
      cl.headless = true;
    else if (a == "--fullscreen")
      cl.fullscreen = true;
    else if (a == "--verbose")
      cl.verbose = true;
    else if (a == "--help" || a == "-h")
      cl.help = true;
    else if (a == "--scene") {
      if (!value(cl.scene)) return std::nullopt;
    } else if (a == "--frames") {
      long long n;
      if (!value(v)) return std::nullopt;
      // The comma expression, here and below, sets the message and then returns nothing in a
      // single statement.
      if (!toInt(v, 0, 100000000, n))
        return error = "--frames needs a whole number from 0, not \"" + v + "\"", std::nullopt;
      cl.frames = static_cast<int>(n);
    } else if (a == "--seed") {
      long long n;
      if (!value(v)) return std::nullopt;
      // The upper limit is the largest 32-bit unsigned value, so the cast below loses nothing
      // where unsigned has 32 bits.
      if (!toInt(v, 0, 4294967295ll, n))
        return error = "--seed needs a whole number from 0, not \"" + v + "\"", std::nullopt;
      cl.seed = static_cast<unsigned>(n);
    } else if (a == "--colour-vision") {
      if (!value(v)) return std::nullopt;
      const auto mode = colourVisionFromName(v);
      if (!mode)
        return error = "--colour-vision needs normal, protan, deutan or tritan, not \"" + v + "\"", std::nullopt;
      cl.colourVision = *mode;
    } else if (a == "--ads") {
      if (!value(v)) return std::nullopt;
      // Unknown names have to be refused here, because AdSession::settingsFor passes over them
      // silently and uses other settings.
      if (v != "fill" && v != "nofill" && v != "slow")
        return error = "--ads needs fill, nofill or slow, not \"" + v + "\"", std::nullopt;
      cl.ads = v;
    } else if (a == "--players") {
      if (!value(v)) return std::nullopt;
      if (v != "1" && v != "2") return error = "--players needs 1 or 2, not \"" + v + "\"", std::nullopt;
      cl.players = v == "1" ? 1 : 2;
    } else if (a == "--input") {
      if (!value(v)) return std::nullopt;
      cl.input = v;
    } else if (a == "--record") {
      if (!value(v)) return std::nullopt;
      cl.record = v;
    } else if (a == "--data-dir") {
      if (!value(v)) return std::nullopt;
      // Needed because value accepts an empty argument, which the shell passes for "".
      if (v.empty()) return error = "--data-dir needs a folder, not an empty name", std::nullopt;
      cl.dataDir = v;
    } else if (a == "--screenshot") {
      if (!value(v)) return std::nullopt;
      cl.screenshot = v;
    } else if (a == "--size") {
      long long w = 0, h = 0;
      if (!value(v)) return std::nullopt;
      const std::size_t x = v.find('x');
      // Splits at the first x: "1280x720" gives 1280 and 720. In "1280x720x2" the second part is
      // "720x2", which toInt refuses, and a missing side is an empty string and fails too.
      if (x == std::string::npos || !toInt(v.substr(0, x), 64, 16384, w) || !toInt(v.substr(x + 1), 64, 16384, h))
        return error = "--size needs WIDTHxHEIGHT in pixels (64 to 16384), not \"" + v + "\"", std::nullopt;
      cl.width = int(w), cl.height = int(h);
    } else if (a == "--trace") {
      if (!value(v)) return std::nullopt;
      // Splits at commas and drops empty names, so "A,,B" adds A and B. At the last name comma
      // equals the length, which puts start one past it and ends the loop.
      for (std::size_t start = 0; start <= v.size();) {
        const std::size_t comma = std::min(v.find(',', start), v.size());
        if (comma > start) cl.trace.push_back(v.substr(start, comma - start));
        start = comma + 1;
      }
    } else if (a == "--write-tiled-project") {
      if (!value(v)) return std::nullopt;
      cl.writeTiledProject = v;
    } else if (a == "--check-scene") {
      // The first file is required; the line below then takes every further argument up to the
      // next one that starts with two dashes.
      if (!value(v)) return std::nullopt;
      cl.checkScenes.push_back(v);
      while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) cl.checkScenes.push_back(args[++i]);
    } else {
      error = "unknown argument \"" + a + "\"";
      return std::nullopt;
    }
  }
  // Checked after the loop so that the options may come in any order. toInt lets no negative count
  // through, so a negative one here means that --frames was not given.
  if (!cl.screenshot.empty() && cl.frames < 0) return error = "--screenshot needs --frames N", std::nullopt;
  if (cl.headless && !cl.screenshot.empty())
    return error = "--screenshot draws a window; leave out --headless", std::nullopt;
  return cl;
}

}  // namespace ef
