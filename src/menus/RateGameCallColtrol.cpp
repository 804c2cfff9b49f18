/*
 * Copies one of two prompt templates on request and survives scene loads; callers reach it through
 * the static Instance.
 */
#include "menus/RateGameCallColtrol.hpp"

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"

namespace game {

ef::Ref<RateGameCallColtrol> RateGameCallColtrol::Instance;

void RateGameCallColtrol::onCreate() {
  engine().keepAcrossLoads(object());
  // A later component replaces the earlier one here without destroying it.
  Instance = ef::Ref<RateGameCallColtrol>(this);
}

void RateGameCallColtrol::CallRate(int index) {
  const ef::ObjectRef& chosen = index == 1 ? hc : vc;
  // Looked up at each call, since this object can outlive a template from an earlier scene.
  const ef::SceneObject* original = chosen.get();
  if (!original) {
    ef::Log::warning("RateGameCallColtrol on '" + object().name() + "': the rating prompt template " +
                     (index == 1 ? "hc" : "vc") + " is gone");
    return;
  }
  engine().copy(*original);
}

EF_REGISTER_COMPONENT(RateGameCallColtrol) {
  c.setting("hc", &RateGameCallColtrol::hc);
  c.setting("vc", &RateGameCallColtrol::vc);
}

}  // namespace game
