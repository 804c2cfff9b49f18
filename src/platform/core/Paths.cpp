/*
 * Finds the data folder and remembers it: assetDir() tries its sources in turn and stores its
 * answer in a static, which setAssetDir() writes directly. Later calls return the stored path, so
 * setExecutablePath() matters only while none is stored.
 */
#include "platform/core/Paths.hpp"

#include <cstdlib>
#include <system_error>

namespace ef {
namespace {

std::filesystem::path& chosen() {
  static std::filesystem::path dir;
  return dir;
}

std::filesystem::path& exePath() {
  static std::filesystem::path exe;
  return exe;
}

// The error code overload makes a failed lookup count as false instead of throwing.
bool looksLikeData(const std::filesystem::path& dir) {
  std::error_code ec;
  return std::filesystem::is_regular_file(dir / "scenes" / "build.json", ec);
}

}  // namespace

void setExecutablePath(const std::filesystem::path& exe) { exePath() = exe; }

void setAssetDir(const std::filesystem::path& dir) { chosen() = dir; }

std::filesystem::path assetDir() {
  if (!chosen().empty()) return chosen();
  // Taken without the looksLikeData() test; an empty variable counts as unset.
  if (const char* env = std::getenv("EMBERFROST_DATA"); env && *env) return chosen() = env;
  std::error_code ec;
  if (!exePath().empty()) {
    const std::filesystem::path exeDir = std::filesystem::absolute(exePath(), ec).parent_path();
    for (const auto& candidate : {exeDir / "data", exeDir.parent_path() / "data"})
      if (looksLikeData(candidate)) return chosen() = candidate;
  }
#ifdef EMBERFROST_SOURCE_DIR
  if (const std::filesystem::path src = std::filesystem::path(EMBERFROST_SOURCE_DIR) / "data"; looksLikeData(src))
    return chosen() = src;
#endif
  return chosen() = std::filesystem::path("data");
}

}  // namespace ef
