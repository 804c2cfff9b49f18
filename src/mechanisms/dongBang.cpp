#include "mechanisms/dongBang.hpp"

#include "mechanisms/PoolChange.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/ReferenceFrame.hpp"

namespace game {

void dongBang::Freeze(bool b) { dongbang = b; }

void dongBang::start() { dongbang = false; }

void dongBang::update() {
  if (!dongbang) return;
  // Per frame of real time: the change goes on while the time scale is 0.
  const float frames = ef::referenceFrames(engine().time().unscaledDeltaTime());
  if (growInPlaceOf(object(), snow, snowScaleMax, frames)) dongbang = false;
}

EF_REGISTER_COMPONENT(dongBang) {
  c.setting("snow", &dongBang::snow);
  c.setting("snowScaleMax", &dongBang::snowScaleMax, ef::Need::Required, ef::SettingRange::positive());
}

}  // namespace game
