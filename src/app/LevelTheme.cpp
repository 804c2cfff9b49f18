/*
 * Finds a scene's theme by scanning its objects in order, with one name list behind both the
 * fallback and the setting's check.
 */
#include "app/LevelTheme.hpp"

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"

namespace ef {

const std::vector<std::string>& LevelTheme::themeNames() {
  // The first entry is the fallback of current(), so keep it equal to the default of `name`.
  static const std::vector<std::string> names{"temple", "ice-cavern", "forest-ruin", "forge"};
  return names;
}

std::string_view LevelTheme::current(const Engine& engine) {
  for (const auto& o : engine.objects()) {
    if (!o->activeInScene()) continue;
    if (const LevelTheme* t = o->getComponent<LevelTheme>(); t && t->enabled()) return t->name;
  }
  return themeNames().front();
}

EF_REGISTER_COMPONENT(LevelTheme) {
  c.setting("name", &LevelTheme::name, Need::Optional).oneOf(LevelTheme::themeNames());
}

}  // namespace ef
