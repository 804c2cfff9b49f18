#pragma once
// The horizontal showcase list: when its object first becomes active it sizes
// the scroll view and its content and fills the content with an item per
// game, the first game rightmost. The games are the provider's list when
// there is one (ConstantSdk::listMoreApp), else those set in the scene.
//
// With the provider's list, the pictures are fetched once per run: the first
// list that finds the list makes the cache ObjLoadProfile (a slot per game)
// and starts a fetch per game; each item appears when its picture has come,
// at the place of its index. Every later list builds from the cache at once,
// without fetching again.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ShowcaseProfile.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"
#include "platform/core/Vec.hpp"

namespace ef {
class UiRect;
}

namespace game {

class Type2Control : public ef::Component {
 public:
  /// Level setting (may be zero): the scroll view's size; zero keeps the scene's.
  ef::Vec2 SizeScrollView;
  /// Level settings: the scroll view's rectangle and its content's (the items' parent).
  ef::Ref<ef::UiRect> _rect, _rectContent;
  /// Level settings: an item's size, and the gap between two items (its x is used), canvas pixels.
  ef::Vec2 sizeObj, distanceObj;
  /// Level settings: the games set in the scene (see ShowcaseProfile.hpp), used without a provider's list.
  std::vector<std::string> ObjProfilePackages, ObjProfileSprites;
  /// Level setting: the item template.
  ef::ObjectRef ObjMore;

  /// The picture cache of the provider's list: a slot per game, filled as the
  /// pictures come; null until the first list makes it. Lasts for the run.
  static std::shared_ptr<std::vector<std::optional<Obj1>>> ObjLoadProfile;

  /// Builds the list.
  void start() override;
  /// Fetches the picture at `urlLoad` for game `index` of the provider's list,
  /// puts the game into its cache slot and builds its item.
  void img(const std::string& urlLoad, int index);

  std::vector<Obj1> ObjProfile;

 private:
  /// Where item i goes, from the content's centre (canvas pixels).
  ef::Vec2 place(int i) const;
  void build(const Obj1& entry, int i);

  float contentWidth_ = 0;
};

}  // namespace game
