/*
 * Lays out a horizontal list of games, taken from the provider's list when there is one and
 * otherwise from the scene. Provider pictures are fetched one by one, and each item is built when
 * its picture comes, at a place that depends only on its index. The results also go into a cache
 * shared by all lists of this type, from which a later list builds its items without fetching.
 */
#include "ads/Type2Control.hpp"

#include "ads/ConstantSdk.hpp"
#include "ads/ShowcasePicture.hpp"
#include "ads/itemMoreGame.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/UiRect.hpp"

namespace game {

// Null until a list first starts with the provider's games. An empty slot is a game whose picture
// has not come yet.
std::shared_ptr<std::vector<std::optional<Obj1>>> Type2Control::ObjLoadProfile;

ef::Vec2 Type2Control::place(int i) const {
  // From the content's left edge: Wc - (g i + (i + 0.5) w + 50); its centre
  // is Wc / 2 right of that edge. The content is as tall as the view.
  const float w = sizeObj.x, g = distanceObj.x;
  // Game 0 is rightmost. With items 100 wide, a gap of 20 and 3 games, the content is 440 wide:
  // fromLeft is 340, 220 and 100, giving x of 120, 0 and -120 from the centre.
  const float fromLeft = contentWidth_ - (g * float(i) + (float(i) + 0.5f) * w + 50);
  return {fromLeft - contentWidth_ / 2, 0};
}

void Type2Control::build(const Obj1& entry, int i) {
  if (ef::UiRect* content = _rectContent.get())
    makeItem(engine(), ObjMore, entry, sizeObj, place(i), &content->object().transform(), object(), Placing::Exactly);
}

void Type2Control::start() {
  ObjProfile = zipProfile(ObjProfilePackages, ObjProfileSprites, object());
  ef::UiRect* view = _rect.get();
  ef::UiRect* content = _rectContent.get();
  if (!view || !content) return;
  if (!isZeroVector(SizeScrollView)) view->size = SizeScrollView;
  const std::shared_ptr<const std::vector<MoreAppObject>> list = ConstantSdk::listMoreApp;
  // The width counts every game before any picture has come, because place() measures from it and
  // items arriving later must fit among those already built.
  const std::size_t m = list ? list->size() : ObjProfile.size();
  contentWidth_ = sizeObj.x * float(m) + distanceObj.x * (float(m) - 1) + 100;
  if (ef::ScrollView* scroll = view->object().getComponent<ef::ScrollView>())
    scroll->setContentSize({contentWidth_, view->size.y});
  else
    content->size = {contentWidth_, view->size.y};

  if (!list) {
    for (std::size_t i = 0; i < m; ++i) build(ObjProfile[i], int(i));
    return;
  }
  if (ObjLoadProfile) {
    // Only filled slots are built, each at its own index, so the places of the others stay free.
    for (std::size_t i = 0; i < ObjLoadProfile->size(); ++i)
      if ((*ObjLoadProfile)[i]) build(*(*ObjLoadProfile)[i], int(i));
    return;
  }
  // The slots must exist before the first img call: a fetch may answer at once, and its callback
  // drops a picture that has no slot to go into.
  ObjLoadProfile = std::make_shared<std::vector<std::optional<Obj1>>>(m);
  for (std::size_t i = 0; i < m; ++i) {
    ef::Log::write((*list)[i].icon);
    img((*list)[i].icon, int(i));
  }
}

void Type2Control::img(const std::string& urlLoad, int index) {
  const std::shared_ptr<const std::vector<MoreAppObject>> list = ConstantSdk::listMoreApp;
  if (!list || index < 0 || std::size_t(index) >= list->size()) return;
  // Copied now, because the provider's list may have been replaced by the time the picture comes.
  const std::string package = (*list)[std::size_t(index)].package_name;
  // The cache is filled even when this list is gone by then: a later list shows the picture.
  std::weak_ptr<std::vector<std::optional<Obj1>>> cache = ObjLoadProfile;
  ef::Ref<Type2Control> self(this);
  fetchShowcasePicture(engine(), urlLoad, [cache, self, package, index](const std::string& sprite) {
    const std::shared_ptr<std::vector<std::optional<Obj1>>> slots = cache.lock();
    // The weak pointer keeps a late download from holding on to a cache that has been let go; its
    // picture is then dropped.
    if (!slots || std::size_t(index) >= slots->size()) return;
    (*slots)[std::size_t(index)] = Obj1{package, sprite};
    // The slot is filled first, so the picture is kept for later lists even if this one no longer
    // exists.
    if (Type2Control* list = self.get()) list->build(*(*slots)[std::size_t(index)], index);
  });
}

EF_REGISTER_COMPONENT(Type2Control) {
  c.setting("SizeScrollView", &Type2Control::SizeScrollView, ef::Need::Optional);
  c.setting("_rect", &Type2Control::_rect);
  c.setting("_rectContent", &Type2Control::_rectContent);
  c.setting("sizeObj", &Type2Control::sizeObj);
  c.setting("distanceObj", &Type2Control::distanceObj);
  c.setting("ObjProfilePackages", &Type2Control::ObjProfilePackages, ef::Need::Optional);
  c.setting("ObjProfileSprites", &Type2Control::ObjProfileSprites, ef::Need::Optional);
  c.setting("ObjMore", &Type2Control::ObjMore);
}

}  // namespace game
