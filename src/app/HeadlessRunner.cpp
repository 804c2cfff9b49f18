/*
 * Merges the command line with an input script, starts the game without a window and steps the
 * engine frame by frame while feeding the script's events. Where both give a value, the command
 * line wins over the script. The events of a frame are applied before the engine advances, so they
 * are in place for that frame's step. After the loop the summary fields serve twice: as the
 * printed line and as the values that the script's expectations are tested against.
 */
#include "app/HeadlessRunner.hpp"

#include <cstdio>
#include <fstream>
#include <ostream>

#include "app/AdSession.hpp"
#include "app/CommandLine.hpp"
#include "app/EngineSetup.hpp"
#include "app/InputScript.hpp"
#include "app/SceneStart.hpp"
#include "app/StoreNotices.hpp"
#include "app/Summary.hpp"
#include "app/ControlSetup.hpp"
#include "app/ClassWide.hpp"
#include "platform/core/Engine.hpp"
#include "platform/store/KeyValueStore.hpp"

namespace ef {
namespace {

constexpr double kFrameTime = 1.0 / 60.0;

}  // namespace

int runHeadless(const CommandLine& cl, std::ostream& out, std::ostream& err,
                const std::function<void(Engine&)>& prepare, const std::function<void(Engine&)>& finish) {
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
  // Zero counts as given, so --frames 0 runs no frame yet still prints a summary; a negative value
  // means unset in both places.
  const int frames = cl.frames >= 0 ? cl.frames : script.frames;
  if (frames < 0) {
    err << "emberfrost: --headless needs --frames N (or a script that gives its frames)\n";
    return 2;
  }

  // A run is an app start: the game's class-wide values start afresh, so that
  // runs in one process (tests) play exactly as runs of the binary do.
  game::resetClassWide();
  EngineConfig config;
  config.dataDir = cl.dataDir.empty() ? KeyValueStore::defaultDataDir() : cl.dataDir;
  config.seed = cl.seed ? *cl.seed : script.seed;
  // Declared before the engine, so it exists while the engine is built and is destroyed after it.
  const StoreNotices notices(err);
  Engine engine(config);
  if (!storeIsUsable(engine, config.dataDir, err)) return 2;
  setUpControls(engine, cl.players != 0 ? cl.players : script.players, script.bindings);
  engine.input().setScreenSize(script.screen);
  if (!prepareEngine(engine)) {
    err << "emberfrost: the build list cannot be read (see the log above)\n";
    return 2;
  }
  if (prepare) prepare(engine);
  AdSession ads(engine, !cl.ads.empty() ? cl.ads : script.ads, {}, config.seed);
  if (std::string why; !startFirstScene(engine, scene, &why)) {
    err << "emberfrost: " << why << "\n";
    return 2;
  }

  // The recording starts as a copy that keeps the script's events, then takes the values this run
  // uses, such as the seed and the bindings in force after setup.
  InputScript recording = script;
  recording.scene = engine.scenes().activeName();
  recording.seed = config.seed;
  recording.frames = frames;
  recording.steps.clear();
  recording.players = game::Controls::twoPlayers ? 2 : 1;
  recording.bindings = game::Controls::bindings;
  int ran = 0;
  for (int f = 0; f < frames; ++f) {
    ran = f + 1;
    std::string error;
    if (!applyScriptFrame(script, f, engine, error)) {
      err << "emberfrost: " << cl.input.string() << ": " << error << "\n";
      return 2;
    }
    // Frames past the end of the steps last 1/60 s: with 3 steps and 5 frames, frames 3 and 4 do,
    // and the recording then holds 5 steps.
    const double step = f < static_cast<int>(script.steps.size()) ? script.steps[f] : kFrameTime;
    if (!script.steps.empty()) recording.steps.push_back(step);
    engine.frame(step);
    for (const std::string& name : cl.trace) {
      // The search runs to the end without stopping, so of several objects with this name the last
      // one is traced.
      const SceneObject* o = nullptr;
      for (const auto& candidate : engine.objects())
        if (candidate->name() == name) o = candidate.get();
      if (!o) continue;
      const Vec3 p = o->transform().position();
      char line[160];
      std::snprintf(line, sizeof line, "trace frame=%d object=%s x=%.3f y=%.3f\n", f, name.c_str(), p.x, p.y);
      out << line;
    }
    // A quit request ends the run after the frame that asked for it, as the
    // desktop front end ends its loop.
    if (engine.quitRequested()) break;
  }

  if (finish) finish(engine);
  const auto fields = summaryFields(engine, ran);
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
  // A differing value lets the loop go on, so further mismatches are printed too, while an unknown
  // field name ends the run at once with 2.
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
