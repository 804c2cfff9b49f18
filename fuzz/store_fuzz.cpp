// Fuzz target: the store's SQLite file, whatever bytes it holds. Opening it must
// never crash: a bad file is moved aside and the store starts empty. A store that
// is backed by its file must keep what it read and what it saved when reopened.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/store/KeyValueStore.hpp"

namespace fs = std::filesystem;

namespace {

// Keys the game uses, and one of this target's own.
const char* const kKeys[] = {"LevelPassed",
                             "saveScence",
                             "saveScenceEasy",
                             "OpenEasyModeRB",
                             "block",
                             "\xC3\xB6"
                             "d\xC3\xBC"
                             "l",
                             "consent",
                             "levelReached",
                             ""};
constexpr const char* kWritten = "fuzzWritten";

// A folder of this process's own, in memory when the system has one; it goes
// when the process ends.
const fs::path& folder() {
  static const fs::path dir = [] {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("ef-store-fuzz-" + std::to_string(getpid()));
  }();
  // Registered after `dir` is made, so it runs before `dir` is destroyed.
  static const bool removedAtExit = std::atexit([] {
                                      std::error_code ec;
                                      fs::remove_all(folder(), ec);
                                    }) == 0;
  (void)removedAtExit;
  return dir;
}

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "store_fuzz: %s\n", what.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::error_code ec;
  fs::remove_all(folder(), ec);
  fs::create_directories(folder());
  const fs::path file = folder() / "prefs.sqlite";
  {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }

  std::vector<std::int32_t> read;
  const std::int32_t value = static_cast<std::int32_t>(size * 2654435761u);
  bool persistent = false;
  {
    ef::KeyValueStore store(file);
    for (const char* key : kKeys) read.push_back(store.getInt(key, -7));
    store.setInt(kWritten, value);
    store.save();
    persistent = store.isPersistent() && !store.isDirty();
  }
  if (!persistent) return 0;

  ef::KeyValueStore reopened(file);
  if (!reopened.isPersistent()) fail("a store that saved to its file cannot open it again");
  if (reopened.getInt(kWritten, -7) != value) fail("a saved value is lost on reopening");
  for (std::size_t i = 0; i < read.size(); ++i)
    if (reopened.getInt(kKeys[i], -7) != read[i])
      fail(std::string("the value of \"") + kKeys[i] + "\" changed on reopening");
  return 0;
}
