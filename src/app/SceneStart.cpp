#include "app/SceneStart.hpp"

#include <charconv>

#include "platform/Engine.hpp"

namespace ef {

bool startFirstScene(Engine& engine, const std::string& scene) {
  if (scene.empty()) return engine.start(0);
  if (engine.scenes().buildIndexOf(scene) >= 0) return engine.start(scene);
  int index = 0;
  auto [p, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
  if (ec != std::errc() || p != scene.data() + scene.size()) return false;
  return engine.start(index);
}

}  // namespace ef
