/*
 * Collects name and value pairs from the engine, then from functions registered beforehand, and
 * joins them into one line.
 */
#include "app/Summary.hpp"

#include <cstdio>

#include "platform/core/Engine.hpp"

namespace ef {
namespace {

// The list is a local static, built on the first call, so a field can be added while another
// source file's globals are still being initialised.
std::vector<std::pair<std::string, SummaryField>>& extraFields() {
  static std::vector<std::pair<std::string, SummaryField>> fields;
  return fields;
}

}  // namespace

bool addSummaryField(std::string name, SummaryField field) {
  extraFields().emplace_back(std::move(name), std::move(field));
  return true;
}

std::vector<std::pair<std::string, std::string>> summaryFields(Engine& engine, int frames) {
  char time[32], hash[32];
  std::snprintf(time, sizeof time, "%.3f", engine.time().time());
  // Padded to 16 hex digits, so the width never varies: 255 gives 00000000000000ff.
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(engine.transformHash()));
  std::vector<std::pair<std::string, std::string>> out{
      {"scene", engine.scenes().activeName()},
      {"index", std::to_string(engine.scenes().activeIndex())},
      {"frames", std::to_string(frames)},
      {"time", time},
      {"hash", hash},
  };
  for (const auto& [name, field] : extraFields()) out.emplace_back(name, field(engine));
  return out;
}

std::string summaryLine(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string line;
  for (const auto& [name, value] : fields) {
    // Values go in as they are; one that holds a space is not quoted.
    if (!line.empty()) line += ' ';
    line += name + '=' + value;
  }
  return line;
}

}  // namespace ef
