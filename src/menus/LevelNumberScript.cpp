#include "menus/LevelNumberScript.hpp"

#include <string>

#include "platform/ComponentRegistry.hpp"
#include "platform/Engine.hpp"
#include "platform/Text.hpp"

namespace game {

void LevelNumberScript::start() {
  text = ef::Ref<ef::Text>(object().getComponent<ef::Text>());
  sceneIndex = engine().scenes().activeIndex();
}

void LevelNumberScript::update() {
  ef::Text* label = text.get();
  if (!label) return;
  const std::string shown = "Level " + std::to_string(sceneIndex);
  if (label->text != shown) label->setText(shown);
}

EF_REGISTER_COMPONENT(LevelNumberScript) {}

}  // namespace game
