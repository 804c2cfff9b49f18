/*
 * Passes a button's call, with the index set on this component, to the current rating prompt
 * maker.
 */
#include "menus/RateCall.hpp"

#include "menus/RateGameCallColtrol.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"

namespace game {

void RateCall::CallRate() {
  // Looked up on each call, because a newer prompt maker may have replaced the earlier one.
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
