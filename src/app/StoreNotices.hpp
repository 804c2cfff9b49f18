#pragma once
// What the saved-progress store says (a file set aside, a folder that cannot
// be made, a save that failed) reaches the user on the error stream as well as
// the message log, while this object lives; and a run whose progress cannot be
// kept is refused before it starts, instead of playing as if it were saved.

#include <filesystem>
#include <ostream>

namespace ef {

class Engine;

class StoreNotices {
 public:
  /// Copies every message of the store to `err` from now on.
  explicit StoreNotices(std::ostream& err);
  ~StoreNotices();
  StoreNotices(const StoreNotices&) = delete;
  StoreNotices& operator=(const StoreNotices&) = delete;

 private:
  int listener_ = 0;
};

/// True when the engine's store keeps its values in its file; otherwise says
/// so on `err`, naming `dataDir`, and returns false (the caller exits with 2).
bool storeIsUsable(Engine& engine, const std::filesystem::path& dataDir, std::ostream& err);

}  // namespace ef
