/*
 * Forwards a click to the current rating prompt maker, looked up at the moment of the call, so one
 * that took over since the scene loaded is still reached.
 */
#include "menus/RateCall.hpp"

#include "menus/RateGameCallColtrol.hpp"
#include "platform/ComponentRegistry.hpp"
#include "platform/Log.hpp"
#include "platform/SceneObject.hpp"

namespace game {

void RateCall::CallRate() {
  if (RateGameCallColtrol* rate = RateGameCallColtrol::Instance.get())
    rate->CallRate(index);
  else
    ef::Log::warning("RateCall on '" + object().name() + "': there is no RateGameCallColtrol");
}

EF_REGISTER_COMPONENT(RateCall) {
  c.setting("index", &RateCall::index);
  c.operation("CallRate", &RateCall::CallRate);
}

}  // namespace game
