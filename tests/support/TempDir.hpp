#pragma once
// A folder of a test's own under the system's temporary folder ($TMPDIR when
// set): made empty when the object is made, removed with everything in it
// when the object goes, however the test ends (a failed assertion included).
// The name carries the process id and a count, so tests that ctest runs side
// by side, and two folders of one test, never share a folder.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

namespace ef::testutil {

class TempDir {
 public:
  explicit TempDir(const std::string& name) {
    static std::atomic<int> made{0};
    path_ = std::filesystem::temp_directory_path() /
            ("ef-" + name + "-" + std::to_string(getpid()) + "-" + std::to_string(made++));
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  operator const std::filesystem::path&() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& part) const { return path_ / part; }
  std::string string() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace ef::testutil
