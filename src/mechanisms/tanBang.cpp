#include "mechanisms/tanBang.hpp"

#include "mechanisms/PoolChange.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/ReferenceFrame.hpp"

namespace game {

void tanBang::tan(bool b) { tanbang = b; }

void tanBang::start() { tanbang = false; }

void tanBang::update() {
  if (!tanbang) return;
  // Per frame of real time: the change goes on while the time scale is 0.
  const float frames = ef::referenceFrames(engine().time().unscaledDeltaTime());
  if (growInPlaceOf(object(), water, snowScaleMax, frames)) tanbang = false;
}

EF_REGISTER_COMPONENT(tanBang) {
  c.setting("water", &tanBang::water);
  c.setting("snowScaleMax", &tanBang::snowScaleMax, ef::Need::Required, ef::SettingRange::positive());
}

}  // namespace game
