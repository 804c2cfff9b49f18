// A level built as a co-op puzzle needs both characters: for each character
// whose favour (the map's "favourForFire" or "favourForIce", what the partner
// must do for it) is not empty, the replay finder steering that character alone
// (`--solo`, its own budget of beam, layers and frames) must not bring it into
// its opened door. Levels whose maps have no design yet are skipped. A search
// that runs out of wall time before its budget is spent has no verdict: that
// fails too, as an error of the run, not as "the character cannot".

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "LevelDesignProperties.hpp"
#include "support/RunBinary.hpp"

namespace {

namespace fs = std::filesystem;

using ef::testutil::Outcome;

// The search alone for `who` on `level`, started at once; the script it
// finds, if any, goes to `script`. Three jobs: ctest runs the levels side by
// side on every core.
std::unique_ptr<ef::testutil::Started> startSearchAlone(const std::string& level, const std::string& who,
                                                        const fs::path& script) {
  return std::make_unique<ef::testutil::Started>(
      ef::testutil::finderCommand(level + " --solo " + who + " --jobs 3 --out " + ef::testutil::quoted(script)));
}

std::string slurp(const fs::path& file) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  std::string text;
  char buf[4096];
  for (std::size_t n; f && (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  if (f) std::fclose(f);
  return text;
}

class LevelAlone : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelAlone, NoCharacterThatNeedsAFavourReachesItsDoorAlone) {
  const std::string level = GetParam();
  const ef::testutil::LevelDesign design = ef::testutil::levelDesign(level);
  if (!design.favourForFire && !design.favourForIce)
    GTEST_SKIP() << "level " << level << " has no design in its map yet";
  const ef::testutil::TempDir dir("level-alone-" + level);
  struct Search {
    std::string who;
    std::optional<std::string> favour;
    fs::path script;
    std::unique_ptr<ef::testutil::Started> search;
  };
  std::vector<Search> searches;
  for (const auto& [who, favour] :
       {std::pair{std::string("fire"), design.favourForFire}, std::pair{std::string("ice"), design.favourForIce}})
    if (favour && !favour->empty()) searches.push_back({who, favour, dir / (who + ".json"), nullptr});
  // Both characters' searches run side by side.
  for (Search& s : searches) s.search = startSearchAlone(level, s.who, s.script);
  for (Search& s : searches) {
    const std::string& who = s.who;
    const std::string& favour = *s.favour;
    const fs::path& script = s.script;
    const Outcome f = s.search->finish();
    switch (f.status) {
      case 1: break;  // not reached within the budget: the favour is needed
      case 0:
        ADD_FAILURE() << "level " << level << ": the " << who
                      << " character reaches its opened door alone, yet its favour says the partner must help: \""
                      << favour << "\"\n"
                      << f.out << "the script that does it:\n"
                      << slurp(script);
        break;
      case 3:
        ADD_FAILURE() << "level " << level << ", the " << who
                      << " character alone: no verdict, the search ran out of wall time before its budget was spent "
                         "(a slow or overloaded machine; this is an error of the run, not a result)\n"
                      << f.out;
        break;
      default:
        ADD_FAILURE() << "level " << level << ", the " << who
                      << " character alone: the search could not run (exit status " << f.status << ")\n"
                      << f.out;
    }
  }
  if (searches.empty())
    GTEST_SKIP() << "level " << level << ": both favours are empty, each character gets through alone";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelAlone, ::testing::ValuesIn(ef::testutil::buildListLevels()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return "level" + info.param; });

}  // namespace
