#pragma once
// The single showcased game of a quit panel: when its object first becomes
// active it picks one of the games set in the scene at random and shows its
// item; ClickMe opens that game's store listing and Close quits the app.

#include <cstdint>
#include <string>
#include <vector>

#include "ads/ShowcaseProfile.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"
#include "platform/core/Vec.hpp"

namespace game {

class Type3Control : public ef::Component {
 public:
  /// Level settings: the item's size and its local position (canvas pixels).
  ef::Vec2 sizeObj, PosObj;
  /// Level settings: the games (see ShowcaseProfile.hpp).
  std::vector<std::string> ObjProfilePackages, ObjProfileSprites;
  /// Level setting: the item template.
  ef::ObjectRef ObjMore;

  /// Picks the game and builds its item under this object.
  void start() override;
  /// Opens the chosen game's store listing (nothing without games).
  void ClickMe();
  /// Quits the app.
  void Close();

  std::vector<Obj2> ObjProfile;
  /// The chosen game's index.
  std::int32_t chosen() const { return a; }

 private:
  std::int32_t a = 0;
};

}  // namespace game
