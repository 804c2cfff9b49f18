#pragma once
// Where the game's data files (scenes, animations, art, sounds) are found.

#include <filesystem>

namespace ef {

/// The folder that holds scenes/, animations/, art/ and sounds/.
/// Found, in order: $EMBERFROST_DATA; data/ beside or above the executable
/// (set with setExecutablePath); data/ of the source tree; ./data.
std::filesystem::path assetDir();
/// Tells where the running executable is, so that data/ is found beside it.
void setExecutablePath(const std::filesystem::path& exe);
/// Makes assetDir() answer `dir` from now on (tests and tools).
void setAssetDir(const std::filesystem::path& dir);

}  // namespace ef
