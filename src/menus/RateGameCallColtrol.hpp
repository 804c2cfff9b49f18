#pragma once
// The rating prompt maker: creates a rating prompt from one of two templates
// (copies placed at the template's place in the world, as root objects of
// the running scene, so they go with it). It lives from its creation until
// the app ends (its object survives scene loads); the newest one takes over
// `Instance`. A template that should not show by itself sits, shown, under a
// hidden holder object, so that its copies show.

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace game {

class RateGameCallColtrol : public ef::Component {
 public:
  /// The component created most recently; empty until one is created or once its object is gone.
  static ef::Ref<RateGameCallColtrol> Instance;

  /// Level setting: the prompt template copied by CallRate(1).
  ef::ObjectRef hc;
  /// Level setting: the prompt template copied by CallRate with any other index.
  ef::ObjectRef vc;

  /// Keeps its object across scene loads and becomes `Instance`.
  void onCreate() override;

  /// Creates a new copy of `hc` when `index` is 1, of `vc` otherwise; keeps no
  /// reference to it. A template that is gone is logged and nothing is made.
  void CallRate(int index);
};

}  // namespace game
