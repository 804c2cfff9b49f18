/*
 * Turns the text given for a scene into a call that starts it by name or by build index, and
 * gathers the errors logged during that call as the reason for a failure.
 */
#include "app/SceneStart.hpp"

#include <charconv>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"

namespace ef {

namespace {

bool start(Engine& engine, const std::string& scene) {
  if (scene.empty()) return engine.start(0);
  if (engine.scenes().buildIndexOf(scene) >= 0) return engine.start(scene);
  int index = 0;
  auto [p, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
  // The whole text has to be a number: "3x" stops the parse at the x, and "99999999999" does not
  // fit an int, so both are refused.
  if (ec != std::errc() || p != scene.data() + scene.size()) return false;
  return engine.start(index);
}

}  // namespace

bool startFirstScene(Engine& engine, const std::string& scene, std::string* why) {
  // A scene that is in the list but cannot be loaded says why in the log.
  std::string errors;
  const int listener = Log::subscribe([&errors](const std::string& text, const std::string&, LogType type) {
    if (type == LogType::Error) errors += (errors.empty() ? "" : "\n") + text;
  });
  const bool started = start(engine, scene);
  Log::unsubscribe(listener);
  if (!started && why) *why = !errors.empty() ? errors : "there is no scene \"" + scene + "\" in the build list";
  return started;
}

}  // namespace ef
