#pragma once
// A small user-interface scene for tests: elements made in code on a canvas
// shown on a 1920 x 1080 screen unless a test changes the screen size, and
// pointers driven in canvas pixels.

#include <string>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiSystem.hpp"

namespace ef::test {

class UiScene {
 public:
  Engine engine;

  UiSystem& ui() { return *engine.system<UiSystem>(); }

  /// An element centred at `centre` (canvas pixels) of `size`, under `parent`.
  SceneObject& element(const std::string& name, Vec2 centre, Vec2 size, SceneObject* parent = nullptr) {
    SceneObject& o = engine.createObject(name, parent);
    o.setLayer(Layers::UI);
    o.transform().setPosition({centre.x, centre.y});
    o.addComponent<UiRect>().size = size;
    return o;
  }

  /// The screen point of a canvas point for the current screen size.
  Vec2 screen(Vec2 canvas) { return ui().canvasToScreen(canvas); }
  void down(int id, Vec2 canvas) { engine.input().pointerDown(id, screen(canvas)); }
  void move(int id, Vec2 canvas) { engine.input().pointerMove(id, screen(canvas)); }
  void up(int id, Vec2 canvas) { engine.input().pointerUp(id, screen(canvas)); }
  void frame() { engine.frame(1.0 / 60); }
};

/// Collects the error lines written while it lives.
class ErrorLog {
 public:
  ErrorLog() {
    id_ = Log::subscribe([this](const std::string& text, const std::string&, LogType type) {
      if (type == LogType::Error) lines.push_back(text);
    });
  }
  ~ErrorLog() { Log::unsubscribe(id_); }
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;

  std::vector<std::string> lines;

 private:
  int id_ = 0;
};

}  // namespace ef::test
