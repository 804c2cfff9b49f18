#include "app/HeadlessRunner.hpp"

#include <charconv>
#include <fstream>
#include <ostream>

#include "app/CommandLine.hpp"
#include "app/EngineSetup.hpp"
#include "app/InputScript.hpp"
#include "app/Summary.hpp"
#include "platform/Engine.hpp"
#include "platform/KeyValueStore.hpp"

namespace ef {
namespace {

constexpr double kFrameTime = 1.0 / 60.0;

/// A scene named in the build list is that scene; otherwise a number is a build index.
bool startScene(Engine& engine, const std::string& scene) {
  if (engine.scenes().buildIndexOf(scene) >= 0) return engine.start(scene);
  int index = 0;
  auto [p, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
  if (ec != std::errc() || p != scene.data() + scene.size()) return false;
  return engine.start(index);
}

}  // namespace

int runHeadless(const CommandLine& cl, std::ostream& out, std::ostream& err,
                const std::function<void(Engine&)>& prepare) {
  InputScript script;
  if (!cl.input.empty()) {
    std::string error;
    std::optional<InputScript> read = readInputScript(cl.input, error);
    if (!read) {
      err << "emberfrost: " << error << "\n";
      return 2;
    }
    script = std::move(*read);
  }
  const std::string scene = !cl.scene.empty() ? cl.scene : script.scene;
  if (scene.empty()) {
    err << "emberfrost: --headless needs --scene NAME|INDEX (or a script that names its scene)\n";
    return 2;
  }
  const int frames = cl.frames >= 0 ? cl.frames : script.frames;
  if (frames < 0) {
    err << "emberfrost: --headless needs --frames N (or a script that gives its frames)\n";
    return 2;
  }

  EngineConfig config;
  config.dataDir = cl.dataDir.empty() ? KeyValueStore::defaultDataDir() : cl.dataDir;
  config.seed = cl.seed ? *cl.seed : script.seed;
  Engine engine(config);
  if (!prepareEngine(engine)) {
    err << "emberfrost: the build list cannot be read (see the log above)\n";
    return 2;
  }
  if (prepare) prepare(engine);
  if (!startScene(engine, scene)) {
    err << "emberfrost: there is no scene \"" << scene << "\" in the build list\n";
    return 2;
  }

  InputScript recording = script;
  recording.scene = engine.scenes().activeName();
  recording.seed = config.seed;
  recording.frames = frames;
  recording.steps.clear();
  for (int f = 0; f < frames; ++f) {
    std::string error;
    if (!applyScriptFrame(script, f, engine, error)) {
      err << "emberfrost: " << cl.input.string() << ": " << error << "\n";
      return 2;
    }
    const double step = f < static_cast<int>(script.steps.size()) ? script.steps[f] : kFrameTime;
    if (!script.steps.empty()) recording.steps.push_back(step);
    engine.frame(step);
  }

  const auto fields = summaryFields(engine, frames);
  out << summaryLine(fields) << "\n";

  if (!cl.record.empty()) {
    std::ofstream rec(cl.record, std::ios::binary);
    rec << writeInputScript(recording);
    if (!rec) {
      err << "emberfrost: cannot write " << cl.record.string() << "\n";
      return 2;
    }
  }

  int status = 0;
  for (const auto& [name, expected] : script.expect) {
    auto it = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == name; });
    if (it == fields.end()) {
      err << "emberfrost: " << cl.input.string() << ": expect: the summary has no field \"" << name << "\"\n";
      return 2;
    }
    if (it->second != expected) {
      err << "emberfrost: expected " << name << "=" << expected << ", got " << name << "=" << it->second << "\n";
      status = 1;
    }
  }
  return status;
}

}  // namespace ef
