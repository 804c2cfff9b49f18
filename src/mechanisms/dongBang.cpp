#include "mechanisms/dongBang.hpp"

#include "mechanisms/PoolChange.hpp"
#include "platform/ComponentRegistry.hpp"

namespace game {

void dongBang::Freeze(bool b) { dongbang = b; }

void dongBang::start() { dongbang = false; }

void dongBang::update() {
  if (dongbang && growInPlaceOf(object(), snow, snowScaleMax)) dongbang = false;
}

EF_REGISTER_COMPONENT(dongBang) {
  c.setting("snow", &dongBang::snow);
  c.setting("snowScaleMax", &dongBang::snowScaleMax);
}

}  // namespace game
