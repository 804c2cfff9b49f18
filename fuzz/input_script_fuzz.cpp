// Fuzz target: an input script read, written back and read again, then fed to
// an engine frame by frame. A script that reads must write as text that reads
// to the same script, and feeding it must never break the engine.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/InputScript.hpp"
#include "platform/core/Engine.hpp"

namespace {

// Frames fed at most: enough for the events of a short script.
constexpr int kMaxFrames = 90;

[[noreturn]] void fail(const std::string& what, const std::string& text) {
  std::fprintf(stderr, "input_script_fuzz: %s\n%s\n", what.c_str(), text.c_str());
  std::abort();
}

void feed(const ef::InputScript& script) {
  ef::Engine engine(ef::EngineConfig{{}, script.seed});
  engine.scenes().addScene("FuzzScene", [](ef::Engine& e) {
    e.createObject("Ground");
    return true;
  });
  if (!engine.start("FuzzScene")) fail("the empty scene did not start", "");
  engine.input().setScreenSize(script.screen);
  const int last = script.events.empty() ? 0 : script.events.back().frame;
  const int frames = std::min(last + 2, kMaxFrames);
  std::string error;
  for (int frame = 0; frame < frames; ++frame) {
    if (!ef::applyScriptFrame(script, frame, engine, error)) return;  // an element the scene lacks
    const std::size_t step = static_cast<std::size_t>(frame);
    engine.frame(step < script.steps.size() ? script.steps[step] : 1.0 / 60);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<ef::InputScript> script = ef::parseInputScript(text, "fuzz.json", error);
  if (!script) return 0;

  const std::string written = ef::writeInputScript(*script);
  const std::optional<ef::InputScript> again = ef::parseInputScript(written, "written.json", error);
  if (!again) fail("a script that reads was written as text that does not: " + error, written);
  if (ef::writeInputScript(*again) != written) fail("a script read back from its text writes differently", written);

  feed(*script);
  return 0;
}
