#include "ads/Type1Control.hpp"

#include "ads/itemMoreGame.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/UiRect.hpp"

namespace game {

namespace {

// Sizes the content through its scroll view when it has one (which places it again).
void sizeContent(ef::UiRect& view, ef::UiRect& content, ef::Vec2 size) {
  if (ef::ScrollView* scroll = view.object().getComponent<ef::ScrollView>())
    scroll->setContentSize(size);
  else
    content.size = size;
}

}  // namespace

void Type1Control::start() {
  ObjProfile = zipProfile(ObjProfilePackages, ObjProfileSprites, object());
  ef::UiRect* view = _rect.get();
  ef::UiRect* content = _rectContent.get();
  if (!view || !content) return;
  if (!isZeroVector(SizeScrollView)) view->size = SizeScrollView;
  const float n = float(ObjProfile.size()), h = sizeObj.y, g = distanceObj.y;
  // The content is as wide as the view and as tall as the items, their gaps and the margins.
  const float H = h * n + g * (n - 1) + 100;
  sizeContent(*view, *content, {view->size.x, H});
  for (std::size_t i = 0; i < ObjProfile.size(); ++i) {
    // From the content's top edge, y up: (i + 0.5) h + g i + 50 - H; the
    // content's centre is H / 2 below its top edge.
    const float fromTop = (float(i) + 0.5f) * h + g * float(i) + 50 - H;
    makeItem(engine(), ObjMore, ObjProfile[i], sizeObj, {0, fromTop + H / 2}, &content->object().transform(), object(),
             Placing::Exactly);
  }
}

EF_REGISTER_COMPONENT(Type1Control) {
  c.setting("SizeScrollView", &Type1Control::SizeScrollView, ef::Need::Optional);
  c.setting("_rect", &Type1Control::_rect);
  c.setting("_rectContent", &Type1Control::_rectContent);
  c.setting("sizeObj", &Type1Control::sizeObj);
  c.setting("distanceObj", &Type1Control::distanceObj);
  c.setting("ObjProfilePackages", &Type1Control::ObjProfilePackages, ef::Need::Optional);
  c.setting("ObjProfileSprites", &Type1Control::ObjProfileSprites, ef::Need::Optional);
  c.setting("ObjMore", &Type1Control::ObjMore);
}

}  // namespace game
