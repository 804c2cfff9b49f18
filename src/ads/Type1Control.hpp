#pragma once
// The vertical showcase list: when its object first becomes active it sizes
// the scroll view and its content and fills the content with an item per game
// set in the scene, the first game lowest and the last highest, 50 canvas
// pixels of margin above the last and below the first.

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

class Type1Control : public ef::Component {
 public:
  /// Level setting (may be zero): the scroll view's size; zero keeps the scene's.
  ef::Vec2 SizeScrollView;
  /// Level settings: the scroll view's rectangle and its content's (the items' parent).
  ef::Ref<ef::UiRect> _rect, _rectContent;
  /// Level settings: an item's size, and the gap between two items (its y is used), canvas pixels.
  ef::Vec2 sizeObj, distanceObj;
  /// Level settings: the games (two lists of the same length, see ShowcaseProfile.hpp).
  std::vector<std::string> ObjProfilePackages, ObjProfileSprites;
  /// Level setting: the item template.
  ef::ObjectRef ObjMore;

  /// Builds the list.
  void start() override;

  /// The games built from the two lists.
  std::vector<Obj> ObjProfile;
};

}  // namespace game
