#pragma once
// Small scenes for the scene-flow tests: an engine whose build list holds
// scenes made in code, a way to run real time in frames, and a log recorder.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/GameSession.hpp"
#include "menus/GameManagerDemo.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"

namespace game::flowtest {

/// Runs frames of `step` real seconds for `seconds` in all.
inline void run(ef::Engine& e, double seconds, double step = 1.0 / 60) {
  const long frames = std::lround(seconds / step);
  for (long i = 0; i < frames; ++i) e.frame(step);
}

/// Presses `key` for one frame.
inline void tap(ef::Engine& e, ef::Key key) {
  e.input().pressKey(key);
  e.frame(1.0 / 60);
  e.input().releaseKey(key);
}

/// Adds a scene that holds only one object named after the scene.
inline void addPlainScene(ef::Engine& e, const std::string& name) {
  e.scenes().addScene(name, [name](ef::Engine& en) {
    en.createObject(name);
    return true;
  });
}

/// Keeps every log line written while it lives.
class LogRecorder {
 public:
  LogRecorder() {
    id_ =
        ef::Log::subscribe([this](const std::string& text, const std::string&, ef::LogType) { lines.push_back(text); });
  }
  ~LogRecorder() { ef::Log::unsubscribe(id_); }
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  /// Number of lines that contain `part`.
  int count(const std::string& part) const {
    int n = 0;
    for (const std::string& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }

  std::vector<std::string> lines;

 private:
  int id_ = 0;
};

/// Puts the class-wide values back to their app-start state.
class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ef::GameSession::resetClassWide();
    GameManagerDemo::Instance = {};
  }
  void TearDown() override { GameManagerDemo::Instance = {}; }
};

}  // namespace game::flowtest
