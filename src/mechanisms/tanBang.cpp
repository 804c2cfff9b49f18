#include "mechanisms/tanBang.hpp"

#include "mechanisms/PoolChange.hpp"
#include "platform/ComponentRegistry.hpp"

namespace game {

void tanBang::tan(bool b) { tanbang = b; }

void tanBang::start() { tanbang = false; }

void tanBang::update() {
  if (tanbang && growInPlaceOf(object(), water, snowScaleMax)) tanbang = false;
}

EF_REGISTER_COMPONENT(tanBang) {
  c.setting("water", &tanBang::water);
  c.setting("snowScaleMax", &tanBang::snowScaleMax);
}

}  // namespace game
