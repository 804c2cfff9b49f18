/*
 * Works out the label's string once at start, then compares it with the text in every update, so a
 * text changed elsewhere is put back without being rewritten each frame.
 */
#include "menus/LevelNumberScript.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/Text.hpp"

namespace game {

std::int32_t LevelNumberScript::levelNumber(std::string_view sceneName, std::int32_t buildIndex) {
  // Nine digits at most give 999999999, which fits in 32 bits, so the conversion below cannot
  // overflow. A name such as "12a" fails the digit test.
  const bool digits = !sceneName.empty() && sceneName.size() <= 9 &&
                      std::all_of(sceneName.begin(), sceneName.end(),
                                  [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  if (digits) {
    std::int32_t n = 0;
    std::from_chars(sceneName.data(), sceneName.data() + sceneName.size(), n);
    return n;
  }
  // Build index 2 gives 2 + 1 - 2 = 1.
  return buildIndex + 1 - firstLevelBuildIndex;
}

void LevelNumberScript::start() {
  text = ef::Ref<ef::Text>(object().getComponent<ef::Text>());
  const ef::SceneManager& scenes = engine().scenes();
  sceneIndex = scenes.activeIndex();
  shown = "Level " + std::to_string(levelNumber(scenes.activeName(), sceneIndex));
}

void LevelNumberScript::update() {
  ef::Text* label = text.get();
  if (!label) return;
  if (label->text != shown) label->setText(shown);
}

EF_REGISTER_COMPONENT(LevelNumberScript) {}

}  // namespace game
