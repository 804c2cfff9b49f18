/*
 * Registers the two test components and binds their level setting names to their fields, so that
 * loading a scene file can fill them and the Tiled project can list them.
 */
#include "SceneFileTestComponents.hpp"

#include "platform/core/ComponentRegistry.hpp"

namespace ef::test {

EF_REGISTER_COMPONENT(SceneTestTarget) { c.setting("value", &SceneTestTarget::value, Need::Optional); }

// The order of these calls is the member order that the Tiled project test expects, where offset
// is member 5 and style member 13.
EF_REGISTER_COMPONENT(SceneTestProbe) {
  c.setting("flag", &SceneTestProbe::flag, Need::Optional);
  c.setting("count", &SceneTestProbe::count);
  c.setting("mode", &SceneTestProbe::mode, Need::Optional);
  c.setting("speed", &SceneTestProbe::speed);
  c.setting("label", &SceneTestProbe::label, Need::Optional);
  c.setting("offset", &SceneTestProbe::offset, Need::Optional);
  c.setting("tint", &SceneTestProbe::tint, Need::Optional);
  c.setting("partner", &SceneTestProbe::partner, Need::Optional);
  c.setting("target", &SceneTestProbe::target, Need::Optional);
  c.setting("group", &SceneTestProbe::group, Need::Optional);
  c.setting("targets", &SceneTestProbe::targets, Need::Optional);
  c.setting("weights", &SceneTestProbe::weights, Need::Optional);
  c.setting("words", &SceneTestProbe::words, Need::Optional);
  c.setting("style", &SceneTestProbe::style, Need::Optional);
}

}  // namespace ef::test
