/*
 * Settles an address in a fixed order: a sprite already held by Pictures, then a web download,
 * then a shipped file. Every branch ends by handing `done` a sprite name, with the placeholder
 * standing for any failure. Downloads come back through a callback that decodes the bytes and
 * registers them under the same key the first check looks up, so a later request for that address
 * is answered at once.
 */
#include "ads/ShowcasePicture.hpp"

#include <filesystem>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Paths.hpp"
#include "platform/downloads/Downloads.hpp"
#include "platform/downloads/Picture.hpp"
#include "platform/downloads/Pictures.hpp"

namespace game {

namespace {

// A shipped picture: the name of an SVG of data/art/showcase/ without ".svg", no folders.
bool isShippedName(const std::string& a) {
  // The name becomes part of a file path, so separators, a drive colon and a leading dot are
  // refused: "chess" passes, "../chess" does not.
  return !a.empty() && a.size() < 128 && a.find_first_of("/\\:") == std::string::npos && a != "." && a != ".." &&
         a.front() != '.';
}

std::string spriteNameOf(const std::string& address) { return "showcase:" + address; }

}  // namespace

void fetchShowcasePicture(ef::Engine& engine, const std::string& address,
                          std::function<void(const std::string&)> done) {
  ef::Pictures* pictures = engine.system<ef::Pictures>();
  const std::string sprite = spriteNameOf(address);
  if (pictures && pictures->find(sprite)) {
    done(sprite);
    return;
  }
  if (ef::isDownloadableUrl(address)) {
    ef::Downloads* downloads = engine.system<ef::Downloads>();
    if (!downloads || !pictures) {
      done(showcasePlaceholder);
      return;
    }
    ef::DownloadLimits limits;
    limits.maxBytes = maxShowcasePictureBytes;
    downloads->fetch(
        address,
        [pictures, address, sprite, done](const ef::DownloadResult& r) {
          // Two requests for one address can both be waiting; whichever comes second finds the
          // sprite here and skips decoding.
          if (pictures->find(sprite)) return done(sprite);
          if (!r.ok) return done(showcasePlaceholder);
          std::string why;
          std::optional<ef::Picture> p = ef::decodePicture(r.body, &why);
          if (!p) {
            ef::Log::warning("showcase picture " + address + ": " + why);
            return done(showcasePlaceholder);
          }
          done(pictures->add(sprite, std::move(*p)));
        },
        limits);
    return;
  }
  if (!isShippedName(address)) {
    ef::Log::warning("showcase picture '" + address.substr(0, 200) +
                     "' is neither an http(s) address nor a picture of data/art/showcase/");
    done(showcasePlaceholder);
    return;
  }
  std::error_code ec;
  // With the error code passed in, a check that fails counts as a missing file instead of
  // throwing.
  if (!std::filesystem::exists(ef::assetDir() / "art" / "showcase" / (address + ".svg"), ec)) {
    ef::Log::warning("showcase picture " + address + ": there is no data/art/showcase/" + address + ".svg");
    done(showcasePlaceholder);
    return;
  }
  done("showcase/" + address);
}

}  // namespace game
