// A small driver for a fuzz target without libFuzzer, so that the ordinary
// build runs every target in the test suite: each file given (a folder: each
// file in it, sorted by name) goes through LLVMFuzzerTestOneInput after the
// empty input, then a
// fixed number of inputs made from them by small mutations (bytes flipped,
// set, inserted, dropped or repeated, numbers swapped for edge values, pieces
// of one input spliced into another). The mutations come from a seeded
// generator, so every run tries the same inputs and a failure comes back on
// the next run. The long coverage-guided runs, with the sanitizers, are
// scripts/fuzz's.
//
//   NAME_inputs [--mutations N] [--seed S] [--crash-dir DIR] FILE_OR_FOLDER...
//
// A target reports a fault by crashing (an abort, a signal, an exception it
// does not catch): the driver then writes the input to DIR/crash-N (the
// working folder without --crash-dir) and says so on stderr before the
// process ends with the signal.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

// Mutated inputs stay below this size: the seeds are at most a few hundred KiB.
constexpr std::size_t kMaxSize = 1 << 20;

// The input being run, and where it goes should the target crash on it.
const Bytes* current = nullptr;
std::string currentName;
char crashFile[4096];

void writeCrash(int sig) {
  if (current) {
    const int fd = open(crashFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      const std::uint8_t* p = current->data();
      std::size_t left = current->size();
      while (left > 0) {
        const ssize_t w = write(fd, p, left);
        if (w <= 0) break;
        p += w;
        left -= static_cast<std::size_t>(w);
      }
      close(fd);
    }
    const char* parts[] = {"fuzz inputs: the target failed on ", currentName.c_str(), " (signal ", strsignal(sig),
                           "); the input is kept in ",           crashFile,           "\n"};
    for (const char* part : parts)
      if (write(STDERR_FILENO, part, std::strlen(part)) < 0) break;
  }
  signal(sig, SIG_DFL);
  raise(sig);
}

bool readFile(const fs::path& file, Bytes& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  return true;
}

// Edge values that parsers and the code behind them get wrong.
const std::string_view kNumbers[] = {
    "0",      "-1",  "1e309", "-1e309", "2147483648", "-2147483649", "9223372036854775808",
    "1e-400", "NaN", "0.0",   "-0",     "4294967296", "3",           "65536"};

class Mutator {
 public:
  explicit Mutator(std::uint32_t seed) : random_(seed) {}

  Bytes mutate(const std::vector<Bytes>& inputs) {
    Bytes b = inputs[below(inputs.size())];
    const int steps = 1 + static_cast<int>(below(4));
    for (int i = 0; i < steps; ++i) step(b, inputs);
    if (b.size() > kMaxSize) b.resize(kMaxSize);
    return b;
  }

 private:
  std::size_t below(std::size_t n) {
    return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }

  void step(Bytes& b, const std::vector<Bytes>& inputs) {
    const std::size_t n = b.size();
    switch (below(8)) {
      case 0:  // flip a bit
        if (n) b[below(n)] ^= static_cast<std::uint8_t>(1u << below(8));
        break;
      case 1:  // set a byte to anything
        if (n) b[below(n)] = static_cast<std::uint8_t>(below(256));
        break;
      case 2:  // insert a few bytes
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(below(n + 1)), 1 + below(4),
                 static_cast<std::uint8_t>(below(256)));
        break;
      case 3: {  // drop a piece
        if (!n) break;
        const std::size_t at = below(n);
        const std::size_t len = 1 + below(std::min<std::size_t>(n - at, 64));
        b.erase(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + len));
        break;
      }
      case 4: {  // repeat a piece
        if (!n) break;
        const std::size_t at = below(n);
        const std::size_t len = 1 + below(std::min<std::size_t>(n - at, 256));
        const Bytes piece(b.begin() + static_cast<std::ptrdiff_t>(at),
                          b.begin() + static_cast<std::ptrdiff_t>(at + len));
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(below(n + 1)), piece.begin(), piece.end());
        break;
      }
      case 5: {  // a number of the input becomes an edge value
        std::vector<std::size_t> starts;
        for (std::size_t i = 0; i < n; ++i)
          if (std::isdigit(b[i]) && (i == 0 || !std::isdigit(b[i - 1]))) starts.push_back(i);
        if (starts.empty()) break;
        const std::size_t at = starts[below(starts.size())];
        std::size_t end = at;
        while (end < n && (std::isdigit(b[end]) || b[end] == '.' || b[end] == 'e' || b[end] == '-')) ++end;
        const std::string_view with = kNumbers[below(std::size(kNumbers))];
        b.erase(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(end));
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), with.begin(), with.end());
        break;
      }
      case 6: {  // a piece of another input spliced in
        const Bytes& other = inputs[below(inputs.size())];
        if (other.empty()) break;
        const std::size_t at = below(other.size());
        const std::size_t len = 1 + below(std::min<std::size_t>(other.size() - at, 512));
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(below(n + 1)), other.begin() + static_cast<std::ptrdiff_t>(at),
                 other.begin() + static_cast<std::ptrdiff_t>(at + len));
        break;
      }
      default:  // cut the input short
        if (n) b.resize(below(n));
        break;
    }
  }

  std::mt19937 random_;
};

}  // namespace

int main(int argc, char** argv) {
  long mutations = 0;
  std::uint32_t seed = 1;
  fs::path crashDir = ".";
  std::vector<fs::path> files;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--mutations" || a == "--seed" || a == "--crash-dir") && i + 1 < argc) {
      const std::string v = argv[++i];
      if (a == "--mutations") mutations = std::atol(v.c_str());
      if (a == "--seed") seed = static_cast<std::uint32_t>(std::strtoul(v.c_str(), nullptr, 10));
      if (a == "--crash-dir") crashDir = v;
      continue;
    }
    if (a.rfind("--", 0) == 0) {
      std::fprintf(stderr, "usage: %s [--mutations N] [--seed S] [--crash-dir DIR] FILE_OR_FOLDER...\n", argv[0]);
      return 2;
    }
    std::error_code ec;
    if (fs::is_directory(a, ec)) {
      std::vector<fs::path> inside;
      for (const auto& entry : fs::directory_iterator(a))
        if (entry.is_regular_file() && entry.path().filename() != "README.md") inside.push_back(entry.path());
      std::sort(inside.begin(), inside.end());
      files.insert(files.end(), inside.begin(), inside.end());
    } else if (fs::is_regular_file(a, ec)) {
      files.push_back(a);
    } else {
      std::fprintf(stderr, "fuzz inputs: %s is no file or folder\n", a.c_str());
      return 2;
    }
  }

  std::error_code ec;
  fs::create_directories(crashDir, ec);
  for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) signal(sig, writeCrash);

  std::vector<Bytes> inputs;
  for (const fs::path& file : files) {
    Bytes bytes;
    if (!readFile(file, bytes)) {
      std::fprintf(stderr, "fuzz inputs: cannot read %s\n", file.c_str());
      return 2;
    }
    inputs.push_back(std::move(bytes));
  }

  long run = 0;
  auto one = [&](const Bytes& input, const std::string& name) {
    current = &input;
    currentName = name;
    std::snprintf(crashFile, sizeof crashFile, "%s/crash-%ld", crashDir.c_str(), run);
    LLVMFuzzerTestOneInput(input.data(), input.size());
    current = nullptr;
    ++run;
  };
  one(Bytes{}, "the empty input");
  for (std::size_t i = 0; i < files.size(); ++i) one(inputs[i], files[i].string());
  if (inputs.empty()) inputs.emplace_back();
  Mutator mutator(seed);
  for (long m = 0; m < mutations; ++m) {
    const Bytes input = mutator.mutate(inputs);
    one(input, "mutated input " + std::to_string(m) + " (seed " + std::to_string(seed) + ")");
  }
  std::printf("fuzz inputs: %zu files and %ld mutated inputs passed\n", files.size(), mutations);
  return 0;
}
