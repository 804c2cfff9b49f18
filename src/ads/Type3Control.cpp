/*
 * Picks one of the scene's games at start, builds its item, and opens that same game's listing on
 * a press. start fills ObjProfile and the index a, and ClickMe reads both, so the press acts on
 * the game that was shown.
 */
#include "ads/Type3Control.hpp"

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/downloads/OpenUrl.hpp"

namespace game {

void Type3Control::start() {
  ObjProfile = zipProfile(ObjProfilePackages, ObjProfileSprites, object());
  if (ObjProfile.empty()) return;
  // The draw is used directly as an index, so it has to stay below the size; the empty list has
  // already returned above.
  a = engine().random().range(0, int(ObjProfile.size()));
  makeItem(engine(), ObjMore, ObjProfile[std::size_t(a)], sizeObj, PosObj, &object().transform(), object());
}

void Type3Control::ClickMe() {
  // The index is 0 before start and also without games, so the size test is what stops a press on
  // an empty list.
  if (a >= 0 && std::size_t(a) < ObjProfile.size())
    ef::openStorePage(ef::appDetailsUrl(ObjProfile[std::size_t(a)]._package));
}

void Type3Control::Close() { engine().quit(); }

EF_REGISTER_COMPONENT(Type3Control) {
  c.setting("sizeObj", &Type3Control::sizeObj);
  c.setting("PosObj", &Type3Control::PosObj);
  c.setting("ObjProfilePackages", &Type3Control::ObjProfilePackages, ef::Need::Optional);
  c.setting("ObjProfileSprites", &Type3Control::ObjProfileSprites, ef::Need::Optional);
  c.setting("ObjMore", &Type3Control::ObjMore);
  c.operation("ClickMe", &Type3Control::ClickMe);
  c.operation("Close", &Type3Control::Close);
}

}  // namespace game
