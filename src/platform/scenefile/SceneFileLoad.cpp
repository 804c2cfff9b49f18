// Scene files as the scene manager and the check command use them.

#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <system_error>

#include "platform/core/Engine.hpp"
#include "platform/scenefile/SceneFile.hpp"
#include "platform/scenefile/SceneFileValues.hpp"

namespace ef {

// Loads scene files from disk, for building scenes by name and for checking files without building
// them. The finder reads and parses when a name is looked up, but objects are made only when the
// returned builder runs with an engine. Problems are gathered as text lines that name the file.
std::optional<std::string> readSceneFileText(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // An empty file inserts nothing and sets failbit on text; the result is then an empty string,
  // not nullopt, and the parser refuses it.
  text << in.rdbuf();
  return std::move(text).str();
}

std::optional<SceneFile> readSceneFile(const std::filesystem::path& path, std::vector<std::string>& errors) {
  const std::optional<std::string> text = readSceneFileText(path);
  if (!text) {
    errors.push_back(path.string() + ": cannot read the file");
    return std::nullopt;
  }
  return parseSceneFile(*text, path.string(), errors);
}

SceneFinder sceneFileFinder(std::filesystem::path folder) {
  return [folder = std::move(folder)](const std::string& name, std::string& error) -> SceneBuilder {
    const std::filesystem::path path = folder / (name + ".tmj");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
      error = "there is no scene file " + path.string();
      return {};
    }
    std::vector<std::string> errors;
    std::optional<SceneFile> scene = readSceneFile(path, errors);
    if (!scene) {
      for (const std::string& line : errors) error += (error.empty() ? "" : "\n") + line;
      return {};
    }
    // The builder shares ownership of the parsed scene, so it can outlive this call and run
    // repeatedly without reading the file again.
    auto shared = std::make_shared<const SceneFile>(std::move(*scene));
    return [shared](Engine& engine) { return buildSceneFile(*shared, engine); };
  };
}

int checkSceneFiles(const std::vector<std::filesystem::path>& files, std::ostream& out, std::ostream& err) {
  // Components may look for the engine while they are described; give them one
  // that has no window and keeps no saved progress.
  Engine engine{EngineConfig{}};
  int status = 0;
  for (const std::filesystem::path& file : files) {
    const std::optional<std::string> text = readSceneFileText(file);
    if (!text) {
      err << file.string() << ": cannot read the file\n";
      status = 2;
      continue;
    }
    std::vector<std::string> errors;
    if (parseSceneFile(*text, file.string(), errors)) {
      out << file.string() << ": ok\n";
      continue;
    }
    for (const std::string& line : errors) err << line << "\n";
    // An unreadable file outranks a refused one: refused, unreadable, refused gives 1, 2, 2. An
    // include that cannot be read counts as refused, since the parser reports it.
    if (status == 0) status = 1;
  }
  return status;
}

}  // namespace ef
