// Fuzz target: a scene file read, checked, built into an engine and played for
// a few frames, with a pointer pressed and a few keys held, as a player would.
// Whatever the text, the loader must refuse it with messages or build it; the
// built scene must survive its first frames.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/EngineSetup.hpp"
#include "app/InputScript.hpp"
#include "platform/core/Engine.hpp"
#include "platform/scenefile/SceneFile.hpp"

namespace {

constexpr int kFrames = 6;

// Keys held and a press in the middle of the screen, fed as a headless run feeds them.
const ef::InputScript& input() {
  static const ef::InputScript script = [] {
    ef::InputScript s;
    using Kind = ef::ScriptEvent::Kind;
    s.events.push_back({1, Kind::KeyDown, ef::Key::Right, 0, {}, false, ""});
    s.events.push_back({1, Kind::KeyDown, ef::Key::Up, 0, {}, false, ""});
    s.events.push_back({1, Kind::PointerDown, ef::Key::Unknown, 1, {960, 540}, true, ""});
    s.events.push_back({3, Kind::KeyUp, ef::Key::Up, 0, {}, false, ""});
    s.events.push_back({3, Kind::PointerUp, ef::Key::Unknown, 1, {}, false, ""});
    return s;
  }();
  return script;
}

void play(const ef::SceneFile& scene) {
  ef::Engine engine;
  ef::prepareEngine(engine);
  engine.scenes().addScene("FuzzScene", [&scene](ef::Engine& e) { return ef::buildSceneFile(scene, e); });
  if (!engine.start("FuzzScene")) return;
  std::string error;
  for (int frame = 0; frame < kFrames; ++frame) {
    ef::applyScriptFrame(input(), frame, engine, error);
    engine.frame(1.0 / 60);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> errors;
  const std::optional<ef::SceneFile> scene = ef::parseSceneFile(text, "fuzz.tmj", errors);
  if (scene) play(*scene);
  return 0;
}
