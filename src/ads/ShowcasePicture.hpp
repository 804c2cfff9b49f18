#pragma once
// Fetching a showcase picture for the layouts: an http:// or https:// address
// is downloaded (once per run, see ef::Downloads) and decoded; a plain name
// is a picture shipped as data/art/showcase/NAME.svg (the sprite
// "showcase/NAME", which scenes may name too). The result is a sprite name
// that an ef::Image shows, delivered on the frame loop; a picture that cannot
// be had gives the placeholder's sprite name, so its item shows the drawn
// placeholder instead.

#include <functional>
#include <string>

namespace ef {
class Engine;
}

namespace game {

/// The sprite drawn where a showcase picture could not be had.
inline constexpr const char* showcasePlaceholder = "showcase.placeholder";

/// Largest picture download, bytes.
inline constexpr std::size_t maxShowcasePictureBytes = 2 * 1024 * 1024;

/// Fetches the picture at `address` and calls `done` with its sprite name (or
/// the placeholder's) on the frame loop: a later frame for a download, at once
/// for a shipped file. A failure is logged with the address and the reason.
void fetchShowcasePicture(ef::Engine& engine, const std::string& address, std::function<void(const std::string&)> done);

}  // namespace game
