#pragma once
// A scene of the build list played in a test through the input path of a
// headless run: keys and pointer presses on elements by name, as input
// scripts give them, frame by frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/EngineSetup.hpp"
#include "app/InputScript.hpp"
#include "app/SceneStart.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/UiSystem.hpp"

namespace game::testutil {

constexpr double kFrame = 1.0 / 60;

// A scene running headless; keys are tapped through input scripts.
class PlayedScene {
 public:
  explicit PlayedScene(const std::string& scene) {
    ok = ef::prepareEngine(engine) && ef::startFirstScene(engine, scene);
  }

  void frames(const ef::InputScript& script, int count) {
    for (int i = 0; i < count; ++i) {
      std::string error;
      ASSERT_TRUE(ef::applyScriptFrame(script, i, engine, error)) << error;
      engine.frame(kFrame);
    }
  }
  // Each key goes down for one frame, then up, then the scene runs two more frames.
  void tap(const std::vector<std::string>& keys) {
    for (const std::string& name : keys) {
      const auto key = ef::keyFromName(name);
      ASSERT_TRUE(key) << name;
      ef::InputScript s;
      s.events.push_back({0, ef::ScriptEvent::Kind::KeyDown, *key, 0, {}, false, ""});
      s.events.push_back({1, ef::ScriptEvent::Kind::KeyUp, *key, 0, {}, false, ""});
      frames(s, 4);
    }
  }
  void pointerTap(const std::string& element) {
    ef::InputScript s;
    s.events.push_back({0, ef::ScriptEvent::Kind::PointerDown, ef::Key::Unknown, 1, {}, false, element});
    s.events.push_back({1, ef::ScriptEvent::Kind::PointerUp, ef::Key::Unknown, 1, {}, false, ""});
    frames(s, 4);
  }
  ef::UiSystem& ui() { return *engine.system<ef::UiSystem>(); }
  std::string focusedName() {
    ef::SceneObject* f = ui().focused();
    return f ? f->name() : "";
  }
  std::string scene() { return engine.scenes().activeName(); }

  ef::Engine engine;
  bool ok = false;
};

}  // namespace game::testutil
